#include "tests/support/emulator/EmulatorCrc.h"

#include <array>

namespace emu {

namespace {

// One 256-entry table, filled bit by bit from the polynomial on first use.
const std::array<uint32_t, 256>& Table() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

}  // namespace

uint32_t Crc32(const uint8_t* bytes, size_t length) {
  const std::array<uint32_t, 256>& t = Table();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) crc = (crc >> 8) ^ t[(crc ^ bytes[i]) & 0xFF];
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
