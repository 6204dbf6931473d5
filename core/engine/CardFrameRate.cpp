/*
 * Keeps one frame rate shared by the whole library.
 */
#include "core/engine/CardFrameRate.h"

#include "core/base/LibraryState.h"

namespace {
constexpr float kInitialCardFrameRate = 60.0f;
float g_cardFrameRate = kInitialCardFrameRate;

void ResetCardFrameRate() { g_cardFrameRate = kInitialCardFrameRate; }
// Registering during static initialisation lets a library state reset bring back 60.0.
const bool g_registered = RegisterStateReset(ResetCardFrameRate);
}  // namespace

float CardFrameRate() {
  (void)g_registered;
  return g_cardFrameRate;
}

void SetCardFrameRate(float rate) { g_cardFrameRate = rate; }
