/*
 * Reads, writes and describes a five-bit gain position held in word 0. One static GainCodec
 * bundles the three helpers with the word number and the range 0 to 31.
 */
#include "chips/sm/SM16227Gain.h"

namespace register_gains {

namespace {

constexpr int kShift = 3;
constexpr uint32_t kPositionBits = 0x1Fu;

int sm16227Decode(uint32_t word) { return static_cast<int>((word >> kShift) & kPositionBits); }

uint32_t sm16227Encode(uint32_t word, int value) {
  // The mask clears bits 3-7 and keeps bits 0-2 and 8-15.
  return (word & 0xFF07u) | ((static_cast<uint32_t>(value) & kPositionBits) << kShift);
}

QString sm16227Text(int value) {
  const auto bits = static_cast<uint32_t>(value) & kPositionBits;
  // Position 20 is 10100 in binary: coarse 1, fine 0.5, low 12/15, which gives "40.00".
  const float coarse = (bits & 0x10u) != 0 ? 1.0f : 0.25f;
  const float fine = (bits & 0x08u) != 0 ? 1.0f : 0.5f;
  // Each clear bit of the low three takes its weight in fifteenths off.
  const float low = 1.0f - ((bits & 0x4u) == 0 ? 4.0f : 0.0f) / 15.0f -
                    ((bits & 0x2u) == 0 ? 2.0f : 0.0f) / 15.0f -
                    ((bits & 0x1u) == 0 ? 1.0f : 0.0f) / 15.0f;
  return QString::number(100.0f * coarse * fine * low, 'f', 2);
}

}  // namespace

const GainCodec& sm16227() {
  static const GainCodec codec{0, 0, 31, sm16227Decode, sm16227Encode, sm16227Text};
  return codec;
}

}  // namespace register_gains
