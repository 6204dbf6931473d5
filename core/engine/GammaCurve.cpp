#include "core/engine/GammaCurve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kTableSize = kGammaCurveSize;
constexpr int kMostLevels = 65536;

// Each insertion makes steps smaller or leaves them, so the passes stop once a
// pass changes nothing, even if several inputs still reach the top level then.
// A usual curve takes some 250 passes at most; the cap is there only to bound
// the time, and the last pass is kept when it is reached.
constexpr int kMaxFillPasses = 4096;

// Steps 1..255 of the curve plus one spare slot that insertions push into.
using Steps = std::array<int, kTableSize + 1>;

int LevelBits(int levelCount) {
  if (levelCount <= 1) return 0;
  return static_cast<int>(std::ceil(std::log(static_cast<double>(levelCount)) / std::log(2.0)));
}

// One pass: the running sum of the steps, held at the top level. Returns how
// many of inputs 1..255 sit at the top.
int FillPass(const Steps& d, int top, std::array<int, kTableSize>& out) {
  out[0] = 0;
  int atTop = 0;
  for (int i = 1; i < kTableSize; ++i) {
    out[i] = std::min(out[i - 1] + d[i], top);
    if (out[i] == top) ++atTop;
  }
  return atTop;
}

// Repeats the smallest step above a rising threshold, count times, pushing the
// larger steps towards the spare slot. Returns whether a used step changed.
bool InsertSteps(Steps& d, int count) {
  bool changed = false;
  int threshold = 1;
  for (int n = 0; n < count; ++n) {
    int j = 2;
    while (j <= kTableSize && d[j] <= threshold) ++j;
    if (j > kTableSize) break;  // the threshold only grows: no later insertion finds one
    for (int k = kTableSize; k > j; --k) {
      if (k < kTableSize && d[k] != d[k - 1]) changed = true;
      d[k] = d[k - 1];
    }
    threshold = d[j];
  }
  return changed;
}

void MonotoneFill(const std::array<uint16_t, kTableSize>& q, int top,
                  std::array<int, kTableSize>& out) {
  Steps d{};
  for (int i = 1; i < kTableSize; ++i) d[i] = std::max(q[i] - q[i - 1], 1);
  for (int i = 2; i < kTableSize; ++i) d[i] = std::max(d[i], d[i - 1]);
  for (int pass = 1;; ++pass) {
    const int atTop = FillPass(d, top, out);
    if (atTop <= 1 || pass == kMaxFillPasses) return;
    if (!InsertSteps(d, atTop - 1)) return;
  }
}

}  // namespace

uint16_t QuantizeLevel(float value, int bits) {
  if (value <= 0.5f) return 0;
  const int width = std::clamp(bits, 0, 16);
  if (value >= std::ldexp(1.0f, bits)) return static_cast<uint16_t>((1u << width) - 1);
  const float whole = std::floor(value);
  uint32_t level = static_cast<uint32_t>(whole);
  if (value - whole > 0.5f) level |= 1;
  return static_cast<uint16_t>(std::min<uint32_t>(level, 0xFFFF));
}

float GammaCurveExponent(float gamma, int contrast) {
  return static_cast<float>(contrast - 50) * (gamma - 1.0f) / 50.0f + gamma;
}

void BuildGammaCurve(float gamma, int contrast, int gain, int brightness, int levelCount,
                     bool aligned, std::span<uint16_t, kGammaCurveSize> out) {
  const int levels = std::min(std::max(levelCount, 0), kMostLevels);
  const int bits = LevelBits(levels);
  const int top = std::max(levels - 1, 0);
  const float m = GammaCurveExponent(gamma, contrast);

  std::array<uint16_t, kTableSize> q{};
  for (int i = 1; i < kTableSize; ++i) {
    const float x = static_cast<float>(i) / 255.0f;
    float target = static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(m)));
    target = target * static_cast<float>(levels);
    target = target * static_cast<float>(brightness);
    target = target * static_cast<float>(gain);
    target = target / 100.0f;
    target = target / 255.0f;
    q[i] = QuantizeLevel(target, bits);
  }

  std::array<int, kTableSize> level{};
  if (brightness < 5 || levels < kTableSize) {
    for (int i = 1; i < kTableSize; ++i) level[i] = std::min<int>(q[i], top);
  } else {
    MonotoneFill(q, top, level);
  }

  const int shift = (!aligned && bits < 16) ? 16 - bits : 0;
  for (int i = 0; i < kTableSize; ++i) {
    out[i] = static_cast<uint16_t>(static_cast<uint32_t>(level[i]) << shift);
  }
}
