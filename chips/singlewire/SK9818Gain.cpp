/*
 * Converts between a colour's register word and its current step, and words the step in
 * milliamperes, as three plain functions gathered in one codec.
 */
#include "chips/singlewire/SK9818Gain.h"

namespace register_gains {

namespace {

constexpr int kTopStep = 31;

int sk9818Decode(uint32_t word) { return static_cast<int>(static_cast<int32_t>(word)); }

// The old word is ignored, so no earlier bits survive.
uint32_t sk9818Encode(uint32_t, int value) { return static_cast<uint32_t>(value) & 0xFFFFu; }

QString sk9818Text(int value) {
  // Step 0 gives 0.2 and step 30 gives 6.2; the formula would give 6.4 for step 31.
  const float milliamperes =
      value == kTopStep ? 6.5f : static_cast<float>(static_cast<double>(value) * 0.2 + 0.2);
  return QString::number(static_cast<double>(milliamperes), 'g', 6) + QStringLiteral("mA");
}

}  // namespace

const GainCodec& sk9818() {
  static const GainCodec codec{0, 0, kTopStep, sk9818Decode, sk9818Encode, sk9818Text};
  return codec;
}

}  // namespace register_gains
