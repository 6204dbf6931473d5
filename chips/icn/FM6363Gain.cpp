/*
 * Converts the FM6363 gain between slider position, register bits and percent text; bit 9 selects
 * the upper range, which starts at position 256.
 */
#include "chips/icn/FM6363Gain.h"

#include <algorithm>

namespace register_gains {

namespace {

int fm6363Decode(uint32_t word) {
  const int steps = static_cast<int>((word >> 1) & 0xFFu);
  if ((word & 0x200u) == 0) return std::max(steps, 64);
  return std::max(256 + (steps - 64), 256);
}

uint32_t fm6363Encode(uint32_t word, int value) {
  const auto held = static_cast<uint32_t>(std::clamp(value, 0, 447));
  // Position 398 gives 206 | 0x100 = 462, doubled to 0x39C; decoding reads 206 steps and returns
  // 256 + 142 = 398.
  const uint32_t code = held <= 255 ? 2u * held : 2u * ((held - 192u) | 0x100u);
  return (word & 0xFC01u) | (code & 0x3FEu);
}

QString fm6363Text(int value) {
  if (value <= 256) return percent(static_cast<float>(value - 64) * 0.1953125f + 12.5f);
  return percent(static_cast<float>(value - 256) * 0.78125f + 50.0f);
}

}  // namespace

const GainCodec& fm6363() {
  static const GainCodec codec{1, 64, 447, fm6363Decode, fm6363Encode, fm6363Text};
  return codec;
}

}  // namespace register_gains
