// The current gain of the MBI5153: six bits in word 0, bit 5 picking the
// range and bits 0-4 the step within it.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// With b the low five bits: (3b + 32) / 256 while bit 5 is clear, (3b + 33)
// / 65 while it is set, both in single precision (the sum times 100, then
// divided by 65 or multiplied by 1/256); the text has one decimal, an exact
// half rounded up.
const GainCodec& mbi5153();

}  // namespace register_gains
