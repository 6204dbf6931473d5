/*
 * Converts between a register word, a gain position from 0 to 63 and its percentage text, with the
 * three functions tied together in one codec.
 */
#include "chips/mbi/MBI5153Gain.h"

namespace register_gains {

namespace {

int mbi5153Decode(uint32_t word) { return static_cast<int>(word & 0x3Fu); }

uint32_t mbi5153Encode(uint32_t word, int value) {
  // Bits 6-15 survive and bits 16-31 are cleared: 0x1234 with value 43 becomes 0x122B.
  return (word & 0xFFC0u) | (static_cast<uint32_t>(value) & 0x3Fu);
}

// For 43, bit 5 is set and the step is 11, so (33 + 33) * 100 / 65 prints as 101.5.
QString mbi5153Text(int value) {
  const int step = value & 0x1F;
  const float gain = (value & 0x20) != 0 ? static_cast<float>(3 * step + 33) * 100.0f / 65.0f
                                         : static_cast<float>(3 * step + 32) * 100.0f * 0.00390625f;
  return QString::number(static_cast<double>(gain), 'f', 1);
}

}  // namespace

const GainCodec& mbi5153() {
  static const GainCodec codec{0, 0, 63, mbi5153Decode, mbi5153Encode, mbi5153Text};
  return codec;
}

}  // namespace register_gains
