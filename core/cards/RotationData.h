// Rotation data: one 32-bit word per picture tile, tiles taken row by row,
// giving the tile's start in the turned output in two-pixel units.
#pragma once

#include <cstdint>

inline constexpr int kRotationDataBytes = 512;
inline constexpr int kRotationDataEntries = kRotationDataBytes / 4;

// Fills out (kRotationDataBytes, zeroed first) for a w x h picture cut into
// tw x th tiles with the output size ow x oh. False, with out left zero, when
// the tiles do not fit the block's 128 entries.
bool BuildRotationData(int rotation, int32_t w, int32_t h, int32_t ow, int32_t oh, int32_t tw,
                       int32_t th, uint8_t* out);

// Rotation data of the given size fits its block.
bool RotationTilesFit(int32_t w, int32_t h, int32_t tw, int32_t th);
