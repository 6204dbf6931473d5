// Checked conversions and divisions of the timing arithmetic: records come
// from files and editors, so a quotient must never trap and a float must
// never turn into an undefined integer.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Truncates toward zero; NaN gives 0 and values beyond the int32 range
// saturate.
inline int32_t TruncToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

// std::ceil followed by TruncToInt, so NaN and overflow behave as there.
inline int32_t CeilToInt(double x) { return TruncToInt(std::ceil(x)); }

// Holds a 64-bit intermediate to the int32 range.
inline int32_t Sat(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// A zero field counts as 1, so that it can divide.
inline int32_t OrOne(int32_t v) { return v == 0 ? 1 : v; }

// Truncating 64-bit division that counts a zero divisor as 1 (operands are
// int32 values or their products, so the quotient cannot overflow).
inline int64_t Div64Or1(int64_t a, int64_t b) { return b == 0 ? a : a / b; }

// Truncating int32 division that counts a zero divisor as 1, and keeps the
// one overflowing quotient (INT32_MIN / -1) in range.
inline int32_t DivOr1(int32_t a, int32_t b) {
  if (b == 0) return a;
  if (b == -1 && a == std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::max();
  return a / b;
}

// Integer ceiling of a / b for b > 0 (a zero divisor counts as 1); the one
// quotient beyond the int32 range (INT32_MIN / -1) saturates.
inline int32_t CeilDiv(int32_t a, int32_t b) {
  if (b == 0) b = 1;
  return CeilToInt(static_cast<double>(a) / b);
}

// Bits needed for nGray levels: trunc(ln n / ln 2), evaluated in double
// (4096 -> 12). Counts below 1 give 0.
inline int GrayBitCount(int32_t nGray) {
  if (nGray <= 0) return 0;
  return TruncToInt(std::log(static_cast<double>(nGray)) / std::log(2.0));
}
