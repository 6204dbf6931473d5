// The current gain of the ICN2038S: four bits of word 0, a percentage on two
// slopes.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bits 7-10 of word 0, the slider position itself (0 to 15). The text is
// 25 % plus 3.125 points a step up to 6, then 50 % plus 6.25 points a step
// from 7, one decimal, halves upward.
const GainCodec& icn2038s();

}  // namespace register_gains
