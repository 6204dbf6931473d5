// Rotation data holds a 32-bit word per tile, in row-major tile order, with
// that tile's origin in the rotated output measured in pairs of pixels.
#pragma once

#include <cstdint>

inline constexpr int kRotationDataBytes = 512;
inline constexpr int kRotationDataEntries = kRotationDataBytes / 4;

// Builds the kRotationDataBytes rotation block for a w x h source in
// tw x th tiles, output ow x oh. out is cleared first; if more than 128
// tiles would be needed it stays cleared and false is returned.
bool BuildRotationData(int rotation, int32_t w, int32_t h, int32_t ow, int32_t oh, int32_t tw,
                       int32_t th, uint8_t* out);

// Rotation data of the given size fits its block.
bool RotationTilesFit(int32_t w, int32_t h, int32_t tw, int32_t th);
