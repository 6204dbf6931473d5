/*
 * Converts the low byte of word 17 to a slider position, back, and to the percentage shown. One
 * codec object carries the three functions for both chips.
 */
#include "chips/icn/ICN1065SGain.h"

#include <algorithm>

namespace register_gains {

namespace {

constexpr int kGainWord = 17;
// The position a byte outside both ranges shows.
constexpr int kUncodedPosition = 64;

}  // namespace

int icn1065sGainPosition(uint32_t word) {
  const uint32_t byte = word & 0xFFu;
  // Bytes 0x00 and 0x80 both show 64, which encodes as 0xC0, so they do not survive a round trip.
  if ((byte & 0x40u) == 0) return kUncodedPosition;
  return static_cast<int>(byte & 0x3Fu) + ((byte & 0x80u) != 0 ? 64 : 0);
}

uint32_t icn1065sGainWord(uint32_t word, int value) {
  // Unclamped, 128 would give 256 and spill into bit 8, which belongs to the part kept.
  const auto held = static_cast<uint32_t>(std::clamp(value, 0, 127));
  const uint32_t byte = held < 64 ? held + 64u : held + 128u;
  return (word & 0xFF00u) | byte;
}

QString icn1065sGainText(int value) {
  const double percent = value < 64 ? (value + 64) * 0.793 : value * 1.59;
  return QString::number(static_cast<float>(percent), 'f', 1);
}

const GainCodec& icn1065s() {
  static const GainCodec codec{kGainWord,       0, 127, icn1065sGainPosition, icn1065sGainWord,
                               icn1065sGainText};
  return codec;
}

const GainCodec& icn2153s() { return icn1065s(); }

}  // namespace register_gains
