/*
 * Computes the reflected CRC-32 bit by bit, without a table; empty input gives 0.
 */
#include "core/cards/SendingCardMath.h"

uint32_t SendingCardCrc32(const uint8_t* data, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}
