#include "tests/support/emulator/EmulatorCrc.h"

namespace emu {

uint32_t Crc32(const uint8_t* bytes, size_t length) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return ~crc;
}

std::vector<uint8_t> MakeReply(const uint8_t header[9], const uint8_t* data, size_t length) {
  std::vector<uint8_t> r(8, 0x55);
  r[7] = 0xD5;
  r.insert(r.end(), header, header + 9);
  if (data) r.insert(r.end(), data, data + length);
  const uint32_t crc = Crc32(r.data() + 8, r.size() - 8);
  for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return r;
}

std::vector<uint8_t> MakeAck() {
  // 0x55 0xAA, object 0, sender 0, screen 0xC0, card 0, command 5, length 0,
  // then the pad byte that makes the frame even.
  const uint8_t header[9] = {0x55, 0xAA, 0x00, 0x00, 0xC0, 0x00, 0x05, 0x00, 0x00};
  const uint8_t pad = 0x00;
  return MakeReply(header, &pad, 1);
}

}  // namespace emu
