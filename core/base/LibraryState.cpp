#include "core/base/LibraryState.h"

#include <vector>

#include "core/api/CoreContext.h"

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool RegisterStateReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetLibraryState() {
  DestroyContext();
  for (auto& reset : Resets()) reset();
}
