// The current gain of the MBI5153: six bits in word 0, bit 5 picking the
// range and bits 0-4 the step within it.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// b = bits 4-0. Bit 5 clear: (3b + 32) / 256; bit 5 set: (3b + 33) / 65.
// Computed in float as the sum x 100, then x 1/256 or / 65; one decimal,
// exact halves rounding up.
const GainCodec& mbi5153();

}  // namespace register_gains
