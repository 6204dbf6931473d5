/*
 * Converts the gain value to and from its register word and to percent text, gathered in one codec
 * object.
 */
#include "chips/mbi/MBI5253Gain.h"

namespace register_gains {

namespace {

int mbi5253Decode(uint32_t word) { return static_cast<int>(word & 0x3Fu); }

uint32_t mbi5253Encode(uint32_t word, int value) {
  // Clears bits 16-31 too: 0x12345 with value 1 gives 0x2341.
  return (word & 0xFFC0u) | (static_cast<uint32_t>(value) & 0x3Fu);
}

QString mbi5253Text(int value) {
  const float gain = (static_cast<float>(value) * 0.875f / 63.0f + 0.125f) * 100.0f;
  return QString::number(static_cast<double>(gain), 'f', 1);
}

}  // namespace

const GainCodec& mbi5253() {
  static const GainCodec codec{0, 0, 63, mbi5253Decode, mbi5253Encode, mbi5253Text};
  return codec;
}

}  // namespace register_gains
