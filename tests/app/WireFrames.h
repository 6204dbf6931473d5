// Request frames written out byte by byte for the transport tests, and the
// replies the emulated controller must send for them, built from the frame
// format with the emulator's own CRC (not the core's).
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/HandBuiltFrames.h"
#include "tests/support/emulator/EmulatorCommands.h"
#include "tests/support/emulator/EmulatorCrc.h"

namespace wire {

// A request to receiving card `card` on sending card 0, net port 0.
inline std::vector<uint8_t> request(uint8_t objectByte, uint8_t command,
                                    const std::vector<uint8_t>& fields, uint8_t card = 0) {
  return frames::Request(objectByte, 0x00, 0x00, card, command, fields);
}

// Reads size bytes of a receiving card's RAM at address.
inline std::vector<uint8_t> ramRead(uint16_t address, uint16_t size, uint8_t card = 0) {
  return request(0x83, emu::kRamRead,
                 {static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8),
                  static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)},
                 card);
}

// Writes data into a receiving card's RAM at address.
inline std::vector<uint8_t> ramWrite(uint16_t address, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> fields{static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8)};
  for (uint8_t b : data) fields.push_back(b);
  return request(0x03, emu::kRamWrite, fields);
}

// The card's reply to a RAM read of `data.size()` bytes.
inline std::vector<uint8_t> ramReadReply(const std::vector<uint8_t>& data, uint8_t card = 0) {
  const uint16_t n = static_cast<uint16_t>(data.size());
  const uint8_t header[9] = {0x55,
                             0xAA,
                             0x83,
                             0x00,
                             0x00,
                             card,
                             emu::kRamRead,
                             static_cast<uint8_t>(n),
                             static_cast<uint8_t>(n >> 8)};
  return emu::MakeReply(header, data.data(), data.size());
}

}  // namespace wire
