// The current gain of the SM16227: five bits in word 0, bits 3-7.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bit 4 of the position halves the range twice over when clear, bit 3 once,
// and the low three bits scale it from 8/15 to 15/15: 100 % at 31 down to
// 6.67 % at 0. Worked in single precision, which gives the same two-decimal
// text as exact arithmetic at every position; bits above 4 are not read.
const GainCodec& sm16227();

}  // namespace register_gains
