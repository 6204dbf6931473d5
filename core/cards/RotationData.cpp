/*
 * Works out for each source tile where its corner lands once the picture is turned by 90, 180 or
 * 270 degrees, and stores that place as a linear offset. Another angle leaves the tile where it
 * was.
 */
#include "core/cards/RotationData.h"

#include <cstring>

#include "core/cards/SendingCardMath.h"
#include "core/protocol/ByteWriter.h"

namespace {

int32_t TileCount(int32_t size, int32_t tile) {
  if (size <= 0 || tile <= 0) return 0;
  return (size + tile - 1) / tile;
}

int32_t PositiveOrZero(int32_t v) { return v > 0 ? v : 0; }

}  // namespace

bool RotationTilesFit(int32_t w, int32_t h, int32_t tw, int32_t th) {
  // The product is taken in 64 bits because two large tile counts could overflow 32.
  return static_cast<int64_t>(TileCount(w, tw)) * TileCount(h, th) <= kRotationDataEntries;
}

bool BuildRotationData(int rotation, int32_t w, int32_t h, int32_t ow, int32_t oh, int32_t tw,
                       int32_t th, uint8_t* out) {
  std::memset(out, 0, kRotationDataBytes);
  if (!RotationTilesFit(w, h, tw, th)) return false;
  const int32_t columns = TileCount(w, tw);
  const int32_t rows = TileCount(h, th);
  const int32_t pitch = RoundUpToMultiple(ow, 8);
  ByteWriter writer(out, kRotationDataBytes);
  int entry = 0;
  for (int32_t i = 0; i < rows; ++i) {
    for (int32_t j = 0; j < columns; ++j) {
      int32_t x = j * tw, y = i * th;
      switch (rotation) {
        case 90:
          // A last row that sticks out past the picture would start below zero: with ow 100, th 32
          // and i 3, 100 - 128 becomes 0.
          x = PositiveOrZero(ow - (i + 1) * th);
          y = j * tw;
          break;
        case 180:
          x = PositiveOrZero(ow - (j + 1) * tw);
          y = PositiveOrZero(oh - (i + 1) * th);
          break;
        case 270:
          x = i * th;
          y = PositiveOrZero(w - (j + 1) * tw);
          break;
        default:
          break;
      }
      // With ow 100 the pitch is 104, so x 32 and y 16 give (32 + 104 * 16) / 2 = 848.
      const int64_t value = (static_cast<int64_t>(x) + static_cast<int64_t>(pitch) * y) / 2;
      writer.PutU32(static_cast<size_t>(4 * entry++), static_cast<uint32_t>(value));
    }
  }
  return writer.ok();
}
