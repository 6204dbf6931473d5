/*
 * Turns a gain position into percentage text on top of the shared six-bit conversions: 0 gives 8.5
 * / 40, or 21.25, and 63 gives 40 / 40, or 100.
 */
#include "chips/cfd455c/CFD455CGain.h"

namespace register_gains {

namespace {

QString cfd455cText(int value) {
  const auto bits = static_cast<uint32_t>(value) & 0x3Fu;
  const double half = static_cast<double>(bits >> 1) + 0.5 * static_cast<double>(bits & 1u);
  const auto quotient = static_cast<float>((half + 8.5) / 40.0);
  return percent(quotient * 100.0f);
}

}  // namespace

const GainCodec& cfd455c() {
  static const GainCodec codec{0, 0, 63, sixBitsDecode, sixBitsEncode, cfd455cText};
  return codec;
}

}  // namespace register_gains
