// The frame CRC is the CRC-32 of Ethernet, the value zlib's crc32() gives:
// polynomial 0xEDB88320 bit-reversed, register preset to 0xFFFFFFFF and
// inverted at the end. libdeflate computes it.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t FrameCrc32(const uint8_t* bytes, size_t length);

// Continues a CRC over more bytes: FrameCrc32Update(FrameCrc32(a), b) is the
// CRC of a followed by b.
uint32_t FrameCrc32Update(uint32_t crc, const uint8_t* bytes, size_t length);

// length in: header + fields + data; length out: the full frame size. Adds a
// zero byte if needed to make the size even, then the little-endian CRC
// computed from offset 8 through that padding. Fails without touching the
// frame if length is shorter than the header or capacity is too small.
bool AppendFrameCrc(uint8_t* frame, int& length, size_t capacity);

// Checks a reply's trailing 4-byte CRC against one computed from offset 8
// up to it. A reply too short to hold header and CRC never matches.
bool ReplyCrcMatches(const uint8_t* reply, int length, uint32_t* computed, uint32_t* received);
