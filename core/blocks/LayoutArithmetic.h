// Integer arithmetic of the card layout and block builders. Their operands
// come from records read from files and may be zero: a zero divisor then
// counts as 1 (a zero modulus gives 0) instead of trapping, and ceilings are
// taken in double precision before truncation.
#pragma once

#include <cstdint>

#include "core/engine/EngineMath.h"

namespace layout_math {

inline int32_t Div(int32_t a, int32_t b) { return DivOr1(a, b); }
inline int32_t Mod(int32_t a, int32_t b) { return b == 0 || b == -1 ? 0 : a % b; }
inline int32_t Ceil(int32_t a, int32_t b) { return CeilDiv(a, b); }

}  // namespace layout_math
