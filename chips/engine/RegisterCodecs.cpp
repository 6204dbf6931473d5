#include "chips/engine/RegisterCodecs.h"

#include <algorithm>
#include <cmath>

#include "chips/engine/PanelFigures.h"

namespace register_codecs {

uint32_t checkBit(bool checked, bool inverted) { return checked != inverted ? 1u : 0u; }

bool isChecked(uint32_t bit, bool inverted) { return (bit != 0) != inverted; }

uint32_t invertedNumber(int value, int width) {
  if (width <= 0) return 0;
  const int held = std::min(width, 16);
  const int all = (1 << held) - 1;
  return static_cast<uint32_t>(all - std::clamp(value, 0, all));
}

uint32_t gammaCode(int level) {
  const int held = std::clamp(level, 0, 32);
  const int eighths = held / 8;
  const int rest = held % 8;
  uint32_t code = 0;
  if (eighths >= 1) code |= 0x08u | static_cast<uint32_t>(eighths - 1);
  if (rest != 0) code |= 0x80u | (static_cast<uint32_t>(rest) << 4);
  return code;
}

int gammaLevel(uint32_t byte) {
  const int rest = static_cast<int>((byte >> 4) & 0x7u);
  if ((byte & 0x08u) == 0) return rest;
  return 8 * (static_cast<int>(byte & 0x7u) + 1) + rest;
}

int gammaLevelFlagged(uint32_t byte) {
  const int eighths = (byte & 0x08u) != 0 ? 8 * static_cast<int>(byte & 0x7u) + 8 : 0;
  const int rest = (byte & 0x80u) != 0 ? static_cast<int>((byte >> 4) & 0x7u) : 0;
  return eighths + rest;
}

int coefficientCode(int tenths) {
  if (tenths < 5 || tenths > 20) return 6;
  return 3 * tenths / 2 - 1;
}

int coefficientTenths(int code) {
  for (int tenths = 5; tenths <= 20; ++tenths) {
    if (coefficientCode(tenths) == code) return tenths;
  }
  return 5;
}

int tenthsOf(double value) { return static_cast<int>(std::trunc(value * 10.0)); }

int wholeMegahertz(int hz) { return hz < 1000000 ? 0 : hz / 1000000; }

int dclkWholeMegahertz(int dclkIndex) {
  return wholeMegahertz(PanelFigures::current().clkFreq(dclkIndex));
}

namespace {

// The coefficient box's range, in tenths.
constexpr int kLeastCoefficientTenths = 5;
constexpr int kMostCoefficientTenths = 20;

}  // namespace

std::optional<int> clockCount(int tenths, int megahertz, int factor) {
  if (megahertz <= 0) return std::nullopt;
  // Worked in hundredths so the product of a tenths value, 0.4, the clock
  // in MHz and (d + 1) stays an integer until the final division.
  const long long scaled = static_cast<long long>(tenths) * 4 * megahertz * (factor + 1) - 100;
  return static_cast<int>(std::clamp<long long>(scaled / 100, 0, 31));
}

uint32_t storeClockCoefficient(uint32_t word4, double value, int megahertz) {
  const int factor = static_cast<int>(word4 & 0x7u);
  const std::optional<int> count =
      clockCount(static_cast<int>(std::lround(value * 10.0)), megahertz, factor);
  if (!count) return word4 & 0xFFFFu;
  return (word4 & 0xFF07u) | (static_cast<uint32_t>(*count) << 3);
}

float loadClockCoefficient(uint32_t word4, int megahertz) {
  if (megahertz <= 0) return 0.5f;
  const int factor = static_cast<int>(word4 & 0x7u);
  const int count = static_cast<int>((word4 >> 3) & 0x1Fu);
  // The box shows tenths, and the least coefficient of a count seldom is
  // one: rounded to the nearest tenth it would often store one count less
  // at the next Apply, though nobody touched the box. The least tenth of
  // the box's range that stores this count again is shown instead.
  for (int tenths = kLeastCoefficientTenths; tenths <= kMostCoefficientTenths; ++tenths) {
    if (clockCount(tenths, megahertz, factor) == count) return static_cast<float>(tenths) / 10.0f;
  }
  // No tenth stores this count: its least coefficient.
  const double periods = (factor + 1) * (static_cast<double>(static_cast<float>(megahertz)) * 0.4);
  return static_cast<float>((count + 1) / periods);
}

SwitchList switchListOf(const SwitchListCodec& codec, uint32_t code) {
  SwitchList state;
  state.checked = code != 0;
  state.index = static_cast<int>(code) - codec.offset;
  return state;
}

std::optional<uint32_t> switchListCode(const SwitchListCodec& codec, bool checked, int index) {
  if (!checked) return 0u;
  if (index < 0 && !codec.storesWithoutItem) return std::nullopt;
  const int code = std::max(index, -1) + codec.offset;
  if (code < 0) return std::nullopt;
  return static_cast<uint32_t>(code);
}

}  // namespace register_codecs
