// The fast road of a screen-file load: simdjson's On-Demand API fills the
// displays as it reads. It takes only documents it can read exactly as the
// JsonCpp road would; on anything else it declines, and that road decides.
#pragma once

#include <cstddef>

#include "core/settings/ScreenFileParts.h"

// Extra readable bytes the text's buffer needs past its end.
size_t OnDemandPadding();

// Reads the text (size bytes in a buffer of capacity bytes, capacity at
// least size + OnDemandPadding()) into loaded; false when it declines, with
// loaded then left half-filled.
bool ReadScreensOnDemand(const char* text, size_t size, size_t capacity, LoadedScreens& loaded);
