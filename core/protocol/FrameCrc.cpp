#include "core/protocol/FrameCrc.h"

#include <array>

#include "core/protocol/ByteWriter.h"
#include "core/protocol/FrameLayout.h"

namespace {

// Slicing by eight: table k gives the CRC of a byte followed by k zero bytes,
// so eight input bytes are folded per step with eight look-ups.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr CrcTables MakeTables() {
  CrcTables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    t[0][i] = c;
  }
  for (uint32_t i = 0; i < 256; ++i) {
    for (size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
  }
  return t;
}

constexpr CrcTables kTables = MakeTables();

}  // namespace

uint32_t FrameCrc32Update(uint32_t crc, const uint8_t* bytes, size_t length) {
  uint32_t c = ~crc;
  while (length >= 8) {
    const uint32_t lo =
        c ^ (static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
             static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
        kTables[4][lo >> 24] ^ kTables[3][bytes[4]] ^ kTables[2][bytes[5]] ^ kTables[1][bytes[6]] ^
        kTables[0][bytes[7]];
    bytes += 8;
    length -= 8;
  }
  while (length--) c = (c >> 8) ^ kTables[0][(c ^ *bytes++) & 0xFF];
  return ~c;
}

uint32_t FrameCrc32(const uint8_t* bytes, size_t length) {
  return FrameCrc32Update(0, bytes, length);
}

bool AppendFrameCrc(uint8_t* frame, int& length, size_t capacity) {
  if (!frame || length < static_cast<int>(kFrameAddressOffset)) return false;
  size_t n = static_cast<size_t>(length);
  const size_t pad = n & 1;
  if (n + pad + kFrameCrcSize > capacity) return false;
  ByteWriter w(frame, capacity);
  if (pad) w.PutU8(n++, 0x00);
  w.PutU32(n, FrameCrc32(frame + kFrameAddressOffset, n - kFrameAddressOffset));
  length = static_cast<int>(n + kFrameCrcSize);
  return w.ok();
}

bool ReplyCrcMatches(const uint8_t* reply, int length, uint32_t* computed, uint32_t* received) {
  if (!reply || length < kReplyOverhead) return false;
  const size_t end = static_cast<size_t>(length) - kFrameCrcSize;
  const uint32_t mine = FrameCrc32(reply + kFrameAddressOffset, end - kFrameAddressOffset);
  const uint32_t theirs = ByteReader(reply, static_cast<size_t>(length)).U32(end);
  if (computed) *computed = mine;
  if (received) *received = theirs;
  return mine == theirs;
}
