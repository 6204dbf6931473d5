#include "chips/engine/RegisterGains.h"

#include <algorithm>

namespace register_gains {

QString percent(float value) { return QString::number(value, 'f', 2); }

int sixBitsDecode(uint32_t word) { return static_cast<int>(word & 0x3Fu); }

uint32_t sixBitsEncode(uint32_t word, int value) {
  return (word & 0xFFC0u) | (static_cast<uint32_t>(value) & 0x3Fu);
}

int shownValue(const GainCodec& codec, uint32_t word) {
  return std::clamp(codec.decode(word), codec.minimum, codec.maximum);
}

uint32_t storeGain(const GainCodec& codec, uint32_t word, int value) {
  // Only the low half reaches the chip, so a stored word never carries the
  // high half on, whether the gain was moved or not.
  if (shownValue(codec, word) == value) return word & 0xFFFFu;
  return codec.encode(word, value);
}

}  // namespace register_gains
