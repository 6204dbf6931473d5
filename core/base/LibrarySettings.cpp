#include "core/base/LibrarySettings.h"

#include "core/base/LibraryState.h"

namespace {
LibrarySettings g_settings;

void ResetSettings() { g_settings = LibrarySettings{}; }
const bool g_registered = RegisterStateReset(ResetSettings);
}  // namespace

LibrarySettings& Settings() {
  (void)g_registered;
  return g_settings;
}

float ClampSrcFrameRate(float rate) {
  // NaN fails every comparison: it takes the lower bound rather than reaching
  // a screen file as null.
  if (!(rate >= 10.0f)) return 10.0f;
  if (rate > 120.0f) return 120.0f;
  return rate;
}
