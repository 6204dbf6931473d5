// What the network roads look at in a controller frame and its answer: the
// read flag of a request, the acknowledgement a write must get back byte for
// byte, and the bounded copy of a reply into the caller's buffer.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "app/device/LinkChannel.h"

namespace replies {

// Bytes of a frame before its data: preamble, sync and the head fields up to
// the 16-bit length at bytes 15 and 16.
inline constexpr int kHeadLength = 17;
inline constexpr int kCrcLength = 4;

// The acknowledgement of a write: object 0, screen bits C0, command 5, no
// data, one pad byte and the CRC.
inline constexpr std::array<uint8_t, 22> kWriteAck = {
    0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5, 0x55, 0xAA, 0x00,
    0x00, 0xC0, 0x00, 0x05, 0x00, 0x00, 0x00, 0x8E, 0xC3, 0x0B, 0xEB};

// Bit 7 of byte 10 marks a request that is answered by data.
inline bool isReadCommand(const uint8_t* frame) { return frame[10] & 0x80; }

// The whole length of the reply whose first kHeadLength bytes are head:
// head, data and CRC. Unlike a request, a reply carries no pad byte.
int replyLength(const uint8_t* head);

// The bytes as lower-case hexadecimal pairs separated by blanks.
QString hexText(const uint8_t* bytes, size_t size);

// Copies the reply into the request's receive buffer, at most its length.
void copyBounded(const uint8_t* reply, size_t size, const ExchangeRequest& request);

// 0 when the reply is exactly expected, else 1106 after logging why.
int checkAck(const uint8_t* reply, size_t size, const uint8_t* expected, size_t expectedSize);

template <size_t N>
int checkAck(const uint8_t* reply, size_t size, const std::array<uint8_t, N>& expected) {
  return checkAck(reply, size, expected.data(), N);
}

}  // namespace replies
