/*
 * Converts the low byte of a register word to and from a gain in thousandths, and bundles both
 * directions with the text form as one codec.
 */
#include "chips/dp/DP3264Gain.h"

#include <algorithm>
#include <cmath>

namespace register_gains {

namespace {

// Truncates the result: 0xFF gives 4 * 64 / 128 * 1000 = 2000, while 0x19 gives 203.125 and
// returns 203.
int dp3264Decode(uint32_t word) {
  const auto range = static_cast<float>((word >> 6) & 0x3u);
  const auto mantissa = static_cast<float>(word & 0x3Fu);
  return static_cast<int>((range + 1.0f) * (mantissa + 1.0f) * 0.0078125f * 1000.0f);
}

// Takes the smallest range that reaches the value, which has the finest step: 1000 gives range 1
// and mantissa 63.
uint32_t dp3264Encode(uint32_t word, int value) {
  const float x = static_cast<float>(value) / 1000.0f;
  uint32_t range = 0;
  float divisor = 1.0f;
  if (x > 1.5f) {
    range = 3;
    divisor = 4.0f;
  } else if (x > 1.0f) {
    range = 2;
    divisor = 3.0f;
  } else if (x > 0.5f) {
    range = 1;
    divisor = 2.0f;
  }
  const long mantissa = std::lround(x * 128.0f / divisor) - 1;
  const auto bits = static_cast<uint32_t>(std::clamp(mantissa, 0L, 63L));
  return (word & 0xFF00u) | (range << 6) | bits;
}

QString dp3264Text(int value) { return QString::number(static_cast<float>(value) / 10.0f, 'f', 1); }

}  // namespace

const GainCodec& dp3264() {
  static const GainCodec codec{6, 200, 2000, dp3264Decode, dp3264Encode, dp3264Text};
  return codec;
}

}  // namespace register_gains
