// Small arithmetic shared by the sending-card blocks.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Truncates a single-precision value toward zero into int32. Values the
// conversion cannot represent (NaN, infinities, out of range) give 0 instead
// of undefined behaviour; callers range-check their results.
inline int32_t FloatToInt32(float value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 2147483648.0f || value < -2147483648.0f) return 0;
  return static_cast<int32_t>(value);
}

// value rounded up to a multiple of unit (unit > 0, value >= 0).
inline int32_t RoundUpToMultiple(int32_t value, int32_t unit) {
  const int32_t rest = value % unit;
  return rest > 0 ? value + (unit - rest) : value;
}
