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

// On entry length covers head, fields and data. Pads to even length with
// 0x00, appends the CRC of bytes 8 to the end of the pad, low byte first, and
// leaves in length the bytes to send. Returns false (frame untouched) when
// the result would not fit in capacity bytes or length is below the head.
bool AppendFrameCrc(uint8_t* frame, int& length, size_t capacity);

// The CRC a reply carries: over bytes 8 up to the last four, which hold it.
// False for a reply shorter than the head and CRC.
bool ReplyCrcMatches(const uint8_t* reply, int length, uint32_t* computed, uint32_t* received);
