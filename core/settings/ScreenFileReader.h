// The fast road of a screen-file load: simdjson's On-Demand API fills the
// displays as it reads. It takes only documents it can read exactly as the
// JsonCpp road would; on anything else it declines, and that road decides.
#pragma once

#include <cstddef>

#include "core/settings/ScreenFileParts.h"

// Extra readable bytes the text's buffer needs past its end.
size_t OnDemandPadding();

// Files from this size on are read screen by screen where they are laid out
// as a save writes them.
inline constexpr size_t kByScreensFrom = size_t{32} << 20;

struct OnDemandOptions {
  size_t byScreensFrom = kByScreensFrom;
  // The first screen's window; each later one starts from the size of the
  // screen before.
  size_t firstWindow = size_t{256} << 10;
};

enum class OnDemandRead { Declined, Whole, ByScreens };

// Reads the text (size bytes in a buffer of capacity bytes, capacity at
// least size + OnDemandPadding()) into loaded, the chip defaults at
// lastPreparedCardRate as the JsonCpp road takes them; Declined leaves
// loaded half-filled.
OnDemandRead ReadScreensOnDemand(const char* text, size_t size, size_t capacity,
                                 LoadedScreens& loaded, float lastPreparedCardRate,
                                 const OnDemandOptions& options = {});
