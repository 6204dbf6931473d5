// Request frames written out byte by byte from the frame format, with the
// emulator's own CRC, for tests that check what went on the wire against a
// frame nobody but the test composed.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/emulator/EmulatorCrc.h"

namespace frames {

// Seven 0x55, 0xD5, the address (two sync bytes, object, sender, screen,
// card), the command, the length field (the field count unless given), the
// fields, a pad to even length and the CRC-32 of everything from the
// address on, low byte first.
inline std::vector<uint8_t> Request(uint8_t object, uint8_t sender, uint8_t screen, uint8_t card,
                                    uint8_t command, const std::vector<uint8_t>& fields,
                                    int lengthField = -1) {
  const int l = lengthField >= 0 ? lengthField : static_cast<int>(fields.size());
  std::vector<uint8_t> f = {0x55,
                            0x55,
                            0x55,
                            0x55,
                            0x55,
                            0x55,
                            0x55,
                            0xD5,
                            0x55,
                            0xAA,
                            object,
                            sender,
                            screen,
                            card,
                            command,
                            static_cast<uint8_t>(l),
                            static_cast<uint8_t>(l >> 8)};
  // push_back, not insert: GCC 12 warns falsely on inserting a range here.
  for (uint8_t b : fields) f.push_back(b);
  if (f.size() % 2) f.push_back(0);
  const uint32_t crc = emu::Crc32(f.data() + 8, f.size() - 8);
  for (int i = 0; i < 4; ++i) f.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return f;
}

}  // namespace frames
