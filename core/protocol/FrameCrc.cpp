/*
 * Computes the frame CRC and applies it both ways, to complete an outgoing frame and to check a
 * reply. In either case the sum starts at offset 8, leaving out the preamble and start byte.
 */
#include "core/protocol/FrameCrc.h"

#include <libdeflate.h>

#include "core/protocol/ByteWriter.h"
#include "core/protocol/FrameLayout.h"

uint32_t FrameCrc32Update(uint32_t crc, const uint8_t* bytes, size_t length) {
  // libdeflate answers 0 for a null buffer whatever the running value; an
  // empty continuation must leave the running value as it is.
  if (length == 0) return crc;
  return libdeflate_crc32(crc, bytes, length);
}

uint32_t FrameCrc32(const uint8_t* bytes, size_t length) {
  return FrameCrc32Update(0, bytes, length);
}

bool AppendFrameCrc(uint8_t* frame, int& length, size_t capacity) {
  // The length must reach offset 8, or the subtraction below would wrap around.
  if (!frame || length < static_cast<int>(kFrameAddressOffset)) return false;
  size_t n = static_cast<size_t>(length);
  const size_t pad = n & 1;
  if (n + pad + kFrameCrcSize > capacity) return false;
  ByteWriter w(frame, capacity);
  // A bare 17-byte head gets its pad at offset 17 and the CRC at 18, for a final length of 22.
  if (pad) w.PutU8(n++, 0x00);
  w.PutU32(n, FrameCrc32(frame + kFrameAddressOffset, n - kFrameAddressOffset));
  length = static_cast<int>(n + kFrameCrcSize);
  return w.ok();
}

bool ReplyCrcMatches(const uint8_t* reply, int length, uint32_t* computed, uint32_t* received) {
  // The outputs stay unwritten on this path, so callers preset them.
  if (!reply || length < kReplyOverhead) return false;
  const size_t end = static_cast<size_t>(length) - kFrameCrcSize;
  const uint32_t mine = FrameCrc32(reply + kFrameAddressOffset, end - kFrameAddressOffset);
  const uint32_t theirs = ByteReader(reply, static_cast<size_t>(length)).U32(end);
  if (computed) *computed = mine;
  if (received) *received = theirs;
  return mine == theirs;
}
