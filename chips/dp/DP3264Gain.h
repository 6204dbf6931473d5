// The current gain of the DP3264 and DP3265: a byte of word 6 as range and
// mantissa of a gain from 0.2 to 2.0, in single precision; the text in
// tenths of a percent.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

const GainCodec& dp3264();

}  // namespace register_gains
