/*
 * Turns the 7-bit gain code of word 14 into a slider position, back, and into percent text;
 * icn1065l() hands the three functions out as one codec.
 */
#include "chips/icn/ICN1065LGain.h"

namespace register_gains {

namespace {

constexpr uint32_t kCodeBits = 0x7Fu;

int icn1065lDecode(uint32_t word) {
  const int code = static_cast<int>(word & kCodeBits);
  if (code < 32) return 0;
  if (code < 64) return code - 32;
  if (code < 96) return 32;
  return code - 64;
}

uint32_t icn1065lEncode(uint32_t word, int value) {
  // Neighbouring positions 31 and 32 give codes 63 and 96, read as 98.4 and 100.0 percent.
  const int code = value < 32 ? value + 32 : value + 64;
  // Bits 7-15 stay, bits 16-31 come out 0.
  return (word & 0xFF80u) | (static_cast<uint32_t>(code) & kCodeBits);
}

QString icn1065lText(int value) {
  const float gain =
      value < 32 ? static_cast<float>(value + 32) * 1.5625f : static_cast<float>(value) * 3.125f;
  return QString::number(gain, 'f', 1);
}

}  // namespace

const GainCodec& icn1065l() {
  static const GainCodec codec{14, 0, 63, icn1065lDecode, icn1065lEncode, icn1065lText};
  return codec;
}

}  // namespace register_gains
