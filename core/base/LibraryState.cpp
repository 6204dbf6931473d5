/*
 * Collects reset functions and runs them in the order they were registered.
 */
#include "core/base/LibraryState.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& Resets() {
  // Built on first use, so initialisers in other files can register whatever the initialisation
  // order.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool RegisterStateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetLibraryState() {
  for (auto& reset : Resets()) reset();
}
