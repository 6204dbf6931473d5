/*
 * Converts the ICN1063 gain between positions 0 to 127, the low byte of a register word and a
 * percentage; 0x80 marks the upper 64 positions.
 */
#include "chips/icn/ICN1063Gain.h"

namespace register_gains {

namespace {

constexpr uint32_t kStepBits = 0x3Fu;
constexpr uint32_t kAlwaysSet = 0x40u;
constexpr uint32_t kUpperHalf = 0x80u;

int icn1063Decode(uint32_t word) {
  return static_cast<int>(word & kStepBits) + ((word & kUpperHalf) != 0 ? 64 : 0);
}

uint32_t icn1063Encode(uint32_t word, int value) {
  const auto position = static_cast<uint32_t>(value);
  // Position 100 gives 36 | 0x40 | 0x80 = 0xE4, which decodes as 36 + 64 = 100 and reads "156.25".
  const uint32_t low = (position & kStepBits) | kAlwaysSet | (value >= 64 ? kUpperHalf : 0u);
  return (word & 0xFF00u) | low;
}

QString icn1063Text(int value) {
  const float gain = value < 64 ? static_cast<float>(value) * 0.0078125f + 0.5f
                                : static_cast<float>(value - 64) * 0.015625f + 1.0f;
  return QString::number(gain * 100.0f, 'f', 2);
}

}  // namespace

const GainCodec& icn1063() {
  static const GainCodec codec{5, 0, 127, icn1063Decode, icn1063Encode, icn1063Text};
  return codec;
}

}  // namespace register_gains
