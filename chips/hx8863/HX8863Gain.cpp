#include "chips/hx8863/HX8863Gain.h"

#include <algorithm>

namespace register_gains {

namespace {

int hx8863Decode(uint32_t word) {
  return static_cast<int>(word & 0x7Fu) + ((word & 0x80u) != 0 ? 86 : 0);
}

uint32_t hx8863Encode(uint32_t word, int value) {
  const auto held = static_cast<uint32_t>(std::clamp(value, 0, 213));
  const uint32_t code = held < 128 ? held : ((held - 86u) | 0x80u);
  return (word & 0xFF00u) | (code & 0xFFu);
}

QString hx8863Text(int value) {
  // The upper range's text counts from 85 where the code counts from 86;
  // the chip's tool has always shown it so.
  if (value < 128) return percent(static_cast<float>(value) * 0.52f);
  return percent(static_cast<float>(value - 85) * 1.56f);
}

}  // namespace

const GainCodec& hx8863() {
  static const GainCodec codec{2, 0, 213, hx8863Decode, hx8863Encode, hx8863Text};
  return codec;
}

}  // namespace register_gains
