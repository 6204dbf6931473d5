/*
 * Unpacks, repacks and prints a six-bit gain through three functions that one shared codec bundles
 * for its callers.
 */
#include "chips/mbi/MBI5034BGain.h"

namespace register_gains {

namespace {

int mbi5034bDecode(uint32_t word) { return static_cast<int>(word & 0x3Fu); }

uint32_t mbi5034bEncode(uint32_t word, int value) {
  // The mask keeps bits 6-15 and clears bits 16-31.
  return (word & 0xFFC0u) | (static_cast<uint32_t>(value) & 0x3Fu);
}

QString mbi5034bText(int value) {
  // Position 31 gives 125 / 256, shown as 48.83, and 32 gives 33 / 65, shown as 50.77.
  const float gain = value >= 32 ? static_cast<float>(3 * value - 63) / 65.0f * 100.0f
                                 : static_cast<float>(3 * value + 32) * 0.00390625f * 100.0f;
  return QString::number(static_cast<double>(gain), 'f', 2);
}

}  // namespace

const GainCodec& mbi5034b() {
  static const GainCodec codec{0, 0, 63, mbi5034bDecode, mbi5034bEncode, mbi5034bText};
  return codec;
}

}  // namespace register_gains
