// The current gain of the MBI5253: six bits in word 0, linear from 12.5 %
// at 0 to 100 % at 63.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// ((v x 0.875) / 63 + 0.125) x 100 in single precision, in that order;
// the text has one decimal.
const GainCodec& mbi5253();

}  // namespace register_gains
