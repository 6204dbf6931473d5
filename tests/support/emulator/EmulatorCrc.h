// The emulated controller's own CRC-32 (IEEE 802.3, reflected, one table),
// kept apart from the library's so that a fault in one cannot hide in both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace emu {

uint32_t Crc32(const uint8_t* bytes, size_t length);

// A device reply: seven 0x55, 0xD5, the 9-byte header, data, and the CRC of
// bytes 8 up to the CRC, low byte first.
std::vector<uint8_t> MakeReply(const uint8_t header[9], const uint8_t* data, size_t length);

// The acknowledgement a card sends after a write.
std::vector<uint8_t> MakeAck();

}  // namespace emu
