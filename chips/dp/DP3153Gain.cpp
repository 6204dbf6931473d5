#include "chips/dp/DP3153Gain.h"

#include <algorithm>

namespace register_gains {

namespace {

// Bits 6-7 pick the segment, bits 0-5 the step within it.
constexpr int kSegmentOffset[4] = {-25, 7, 28, 44};

int dp3153Decode(uint32_t word) {
  return static_cast<int>(word & 0x3Fu) + kSegmentOffset[(word >> 6) & 0x3u];
}

int dp3153Segment(int value) {
  if (value <= 38) return 0;
  if (value <= 70) return 1;
  if (value <= 91) return 2;
  return 3;
}

uint32_t dp3153Encode(uint32_t word, int value) {
  const int held = std::clamp(value, 0, 107);
  const int segment = dp3153Segment(held);
  const auto step = static_cast<uint32_t>(held - kSegmentOffset[segment]) & 0x3Fu;
  return (word & 0xFF00u) | (static_cast<uint32_t>(segment) << 6) | step;
}

QString dp3153Text(int value) {
  if (value < 0 || value > 107) return QStringLiteral("150.00");
  const int segment = dp3153Segment(value);
  const int step = value - kSegmentOffset[segment];
  // A multiple of 1/32: exact in double, so only the halves need rounding,
  // and the text rounds them up.
  return QString::number((step + 1) * (segment + 1) * 0.78125, 'f', 2);
}

}  // namespace

const GainCodec& dp3153() {
  static const GainCodec codec{6, 0, 107, dp3153Decode, dp3153Encode, dp3153Text};
  return codec;
}

}  // namespace register_gains
