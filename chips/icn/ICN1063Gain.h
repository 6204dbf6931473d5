// The current gain of the ICN1063, which the ICN1065 shares: a 7-bit
// position in the low byte of word 5, two half ranges of 64 steps.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bits 0-5 the step within the half, bit 7 the upper half; bit 6 is not
// read and a moved slider writes it as 1. Below 64 the gain rises from 50 %
// in steps of 1/128, from 64 on from 100 % in steps of 1/64, worked in
// single precision (exact for every position) and shown with two decimals.
const GainCodec& icn1063();

}  // namespace register_gains
