#include "chips/icn/ICN2038SGain.h"

#include <algorithm>

namespace register_gains {

namespace {

constexpr uint32_t kGainBits = 0x0780u;

int icn2038sDecode(uint32_t word) { return static_cast<int>((word & kGainBits) >> 7); }

uint32_t icn2038sEncode(uint32_t word, int value) {
  const auto held = static_cast<uint32_t>(std::clamp(value, 0, 15));
  return (word & 0xFFFFu & ~kGainBits) | (held << 7);
}

QString icn2038sText(int value) {
  // Every step is a multiple of 1/8, exact in binary: the one decimal
  // rounds the halves (31.25, 43.75 ...) upward.
  const double percent = value <= 6 ? 25.0 + 3.125 * value : 50.0 + 6.25 * (value - 7);
  return QString::number(percent, 'f', 1);
}

}  // namespace

const GainCodec& icn2038s() {
  static const GainCodec codec{0, 0, 15, icn2038sDecode, icn2038sEncode, icn2038sText};
  return codec;
}

}  // namespace register_gains
