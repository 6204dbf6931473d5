// The current gain of the ICN1065L: a 7-bit code in bits 0-6 of word 14
// that only two bands of 32 codes can hold.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Slider positions 0-31 are codes 32-63, positions 32-63 codes 96-127, so
// bit 5 is always set. A code below a band shows that band's lowest
// position (0 below 32, 32 from 64 to 95). The gain is (v + 32) x 1.5625 %
// in the lower band and v x 3.125 % in the upper, in single precision,
// shown with one decimal.
const GainCodec& icn1065l();

}  // namespace register_gains
