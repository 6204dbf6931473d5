#include "chips/engine/RegisterGains.h"

#include <algorithm>
#include <cmath>

namespace register_gains {

namespace {

QString percent(float value) { return QString::number(value, 'f', 2); }

int sixBitsDecode(uint32_t word) { return static_cast<int>(word & 0x3Fu); }

uint32_t sixBitsEncode(uint32_t word, int value) {
  return (word & 0xFFC0u) | (static_cast<uint32_t>(value) & 0x3Fu);
}

QString c8365Text(int value) { return percent(static_cast<float>(value + 17) / 80.0f * 100.0f); }

QString cfd455cText(int value) {
  const auto bits = static_cast<uint32_t>(value) & 0x3Fu;
  const double half = static_cast<double>(bits >> 1) + 0.5 * static_cast<double>(bits & 1u);
  const auto quotient = static_cast<float>((half + 8.5) / 40.0);
  return percent(quotient * 100.0f);
}

// Bits 6-7 pick the segment, bits 0-5 the step within it.
constexpr int kSegmentOffset[4] = {-25, 7, 28, 44};

int dp3153Decode(uint32_t word) {
  return static_cast<int>(word & 0x3Fu) + kSegmentOffset[(word >> 6) & 0x3u];
}

int dp3153Segment(int value) {
  if (value <= 38) return 0;
  if (value <= 70) return 1;
  if (value <= 91) return 2;
  return 3;
}

uint32_t dp3153Encode(uint32_t word, int value) {
  const int held = std::clamp(value, 0, 107);
  const int segment = dp3153Segment(held);
  const auto step = static_cast<uint32_t>(held - kSegmentOffset[segment]) & 0x3Fu;
  return (word & 0xFF00u) | (static_cast<uint32_t>(segment) << 6) | step;
}

QString dp3153Text(int value) {
  if (value < 0 || value > 107) return QStringLiteral("150.00");
  const int segment = dp3153Segment(value);
  const int step = value - kSegmentOffset[segment];
  // A multiple of 1/32: exact in double, so only the halves need rounding,
  // and the text rounds them up.
  return QString::number((step + 1) * (segment + 1) * 0.78125, 'f', 2);
}

int dp3264Decode(uint32_t word) {
  const auto range = static_cast<float>((word >> 6) & 0x3u);
  const auto mantissa = static_cast<float>(word & 0x3Fu);
  return static_cast<int>((range + 1.0f) * (mantissa + 1.0f) * 0.0078125f * 1000.0f);
}

uint32_t dp3264Encode(uint32_t word, int value) {
  const float x = static_cast<float>(value) / 1000.0f;
  uint32_t range = 0;
  float divisor = 1.0f;
  if (x > 1.5f) {
    range = 3;
    divisor = 4.0f;
  } else if (x > 1.0f) {
    range = 2;
    divisor = 3.0f;
  } else if (x > 0.5f) {
    range = 1;
    divisor = 2.0f;
  }
  const long mantissa = std::lround(x * 128.0f / divisor) - 1;
  const auto bits = static_cast<uint32_t>(std::clamp(mantissa, 0L, 63L));
  return (word & 0xFF00u) | (range << 6) | bits;
}

QString dp3264Text(int value) { return QString::number(static_cast<float>(value) / 10.0f, 'f', 1); }

int fm6363Decode(uint32_t word) {
  const int steps = static_cast<int>((word >> 1) & 0xFFu);
  if ((word & 0x200u) == 0) return std::max(steps, 64);
  return std::max(256 + (steps - 64), 256);
}

uint32_t fm6363Encode(uint32_t word, int value) {
  const auto held = static_cast<uint32_t>(std::clamp(value, 0, 447));
  const uint32_t code = held <= 255 ? 2u * held : 2u * ((held - 192u) | 0x100u);
  return (word & 0xFC01u) | (code & 0x3FEu);
}

QString fm6363Text(int value) {
  if (value <= 256) return percent(static_cast<float>(value - 64) * 0.1953125f + 12.5f);
  return percent(static_cast<float>(value - 256) * 0.78125f + 50.0f);
}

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

int shownValue(const GainCodec& codec, uint32_t word) {
  return std::clamp(codec.decode(word), codec.minimum, codec.maximum);
}

uint32_t storeGain(const GainCodec& codec, uint32_t word, int value) {
  // Only the low half reaches the chip, so a stored word never carries the
  // high half on, whether the gain was moved or not.
  if (shownValue(codec, word) == value) return word & 0xFFFFu;
  return codec.encode(word, value);
}

const GainCodec& c8365() {
  static const GainCodec codec{0, 0, 63, sixBitsDecode, sixBitsEncode, c8365Text};
  return codec;
}

const GainCodec& cfd455c() {
  static const GainCodec codec{0, 0, 63, sixBitsDecode, sixBitsEncode, cfd455cText};
  return codec;
}

const GainCodec& dp3153() {
  static const GainCodec codec{6, 0, 107, dp3153Decode, dp3153Encode, dp3153Text};
  return codec;
}

const GainCodec& dp3264() {
  static const GainCodec codec{6, 200, 2000, dp3264Decode, dp3264Encode, dp3264Text};
  return codec;
}

const GainCodec& fm6363() {
  static const GainCodec codec{1, 64, 447, fm6363Decode, fm6363Encode, fm6363Text};
  return codec;
}

const GainCodec& hx8863() {
  static const GainCodec codec{2, 0, 213, hx8863Decode, hx8863Encode, hx8863Text};
  return codec;
}

}  // namespace register_gains
