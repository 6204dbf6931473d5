#include "chips/icn/ICN2053Gain.h"

#include <algorithm>

namespace register_gains {

namespace {

constexpr uint32_t kGainBits = 0x03FEu;

// Read in single precision, multiply, divide, add, the tenths cut toward
// zero: the positions cards configured before show must not move by a step.
// A step below 64 (never written, but a card may hold it) goes through the
// same formula.
int icn2053Decode(uint32_t word) {
  const uint32_t f = (word & kGainBits) >> 1;
  const auto step = static_cast<float>(static_cast<int>(f & 0xFFu) - 64);
  const float gain = f >= 256u ? step * 150.0f / 191.0f + 50.0f : step * 37.5f / 191.0f + 12.5f;
  return static_cast<int>(gain * 10.0f);
}

// The high range is coded in single precision, the low one in double from
// the single-precision gain: the mix decides which step a position lands
// on, and the steps must stay those cards in the field already hold.
uint32_t icn2053Encode(uint32_t word, int value) {
  const float gain = static_cast<float>(value) / 10.0f;
  int f = 0;
  if (gain > 50.0f)
    f = static_cast<int>((gain - 50.0f) * 191.0f / 150.0f + 64.0f + 256.0f);
  else
    f = static_cast<int>((static_cast<double>(gain) - 12.5) * 191.0 / 37.5 + 64.0);
  const auto held = static_cast<uint32_t>(std::clamp(f, 0, 511));
  return (word & 0xFFFFu & ~kGainBits) | (held << 1);
}

QString icn2053Text(int value) { return QString::number(value / 10.0, 'f', 1); }

}  // namespace

const GainCodec& icn2053() {
  static const GainCodec codec{1, 125, 2000, icn2053Decode, icn2053Encode, icn2053Text};
  return codec;
}

}  // namespace register_gains
