// The current gain of the MBI5034B: six bits in word 0, two straight
// segments that meet with a jump between positions 31 and 32.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Below 32 the gain is (3v + 32) / 256, from 32 on (3v - 63) / 65; the
// integer is converted to single precision first and the quotient formed
// there, and the text has two decimals.
const GainCodec& mbi5034b();

}  // namespace register_gains
