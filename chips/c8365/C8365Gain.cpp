/*
 * Supplies the C8365 gain codec: the shared six-bit packing combined with this chip's own
 * percentage formula.
 */
#include "chips/c8365/C8365Gain.h"

namespace register_gains {

namespace {

// Position 0 reads 17 / 80 = 21.25 % and position 63 reads 100 %; the float divisor prevents
// integer division.
QString c8365Text(int value) { return percent(static_cast<float>(value + 17) / 80.0f * 100.0f); }

}  // namespace

const GainCodec& c8365() {
  static const GainCodec codec{0, 0, 63, sixBitsDecode, sixBitsEncode, c8365Text};
  return codec;
}

}  // namespace register_gains
