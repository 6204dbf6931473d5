/*
 * Holds a five-bit gain position in word 1 and shows it through a fixed table instead of a
 * formula.
 */
#include "chips/sm/SM16237Gain.h"

#include <iterator>

namespace register_gains {

namespace {

constexpr uint32_t kPositionBits = 0x1Fu;

// The position is the index, so order matters: 16 reads "26.69" and 31 reads "100.00".
constexpr const char* kTexts[] = {
    "6.67",  "7.50",  "8.33",  "9.16",  "9.99",  "10.82", "11.65", "12.48",
    "13.31", "15.00", "16.67", "18.34", "20.01", "21.68", "23.35", "25.02",
    "26.69", "30.00", "33.33", "36.66", "39.99", "43.32", "46.65", "49.98",
    "53.31", "60.00", "66.67", "73.34", "80.01", "86.68", "93.35", "100.00",
};
constexpr const char* kOutOfRange = "12.48";

int sm16237Decode(uint32_t word) { return static_cast<int>(word & kPositionBits); }

uint32_t sm16237Encode(uint32_t word, int value) {
  // Bits 5-15 survive; only the low five bits of the value are stored, so 32 would become 0.
  return (word & 0xFFE0u) | (static_cast<uint32_t>(value) & kPositionBits);
}

QString sm16237Text(int value) {
  // This check keeps the table index within bounds.
  if (value < 0 || value >= static_cast<int>(std::size(kTexts))) return QLatin1String(kOutOfRange);
  return QLatin1String(kTexts[value]);
}

}  // namespace

const GainCodec& sm16237() {
  static const GainCodec codec{1, 0, 31, sm16237Decode, sm16237Encode, sm16237Text};
  return codec;
}

}  // namespace register_gains
