/*
 * Converts the six-bit gain to and from its register word and to percent text, gathered in one
 * codec object.
 */
#include "chips/my9866/MY9866Gain.h"

namespace register_gains {

namespace {

constexpr uint32_t kGainBits = 0x3Fu;

int my9866Decode(uint32_t word) { return static_cast<int>(word & kGainBits); }

uint32_t my9866Encode(uint32_t word, int value) {
  // Keeps bits 6-15 and clears bits 16-31: 0xC5 with value 63 gives 0xFF.
  return (word & 0xFFFFu & ~kGainBits) | (static_cast<uint32_t>(value) & kGainBits);
}

QString my9866Text(int value) {
  const float percent = static_cast<float>(value) * 98.44f / 63.0f + 1.56f;
  return QString::number(static_cast<double>(percent), 'f', 1);
}

}  // namespace

const GainCodec& my9866() {
  static const GainCodec codec{0, 0, 63, my9866Decode, my9866Encode, my9866Text};
  return codec;
}

}  // namespace register_gains
