#include "chips/sm/RT5967Gain.h"

namespace register_gains {

namespace {

constexpr uint32_t kGainBits = 0x3Fu;
constexpr int kCodeOffset = 6;
constexpr int kHighest = 57;

int rt5967Decode(uint32_t word) { return static_cast<int>(word & kGainBits) - kCodeOffset; }

uint32_t rt5967Encode(uint32_t word, int value) {
  const auto code = static_cast<uint32_t>(value + kCodeOffset) & kGainBits;
  return (word & 0xFFFFu & ~kGainBits) | code;
}

QString rt5967Text(int value) {
  if (value < 0 || value > kHighest) return QStringLiteral("100.00");
  // Every position is a multiple of 1/8, exact in double: the text rounds
  // the halves of the third decimal up, as the chip's tables print them.
  return QString::number(51.25 + 1.875 * value, 'f', 2);
}

}  // namespace

const GainCodec& rt5967() {
  static const GainCodec codec{3, 0, kHighest, rt5967Decode, rt5967Encode, rt5967Text};
  return codec;
}

}  // namespace register_gains
