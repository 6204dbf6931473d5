// The current gain of the MY9866, which the FM6129 shares: six bits of
// word 0 below the two reaction-speed bits.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bits 0-5 of word 0, the slider 0 to 63. The text is the percentage
// v x 98.44 / 63 + 1.56 worked in single precision, in that order, with one
// decimal: 1.6 at 0, 100.0 at 63.
const GainCodec& my9866();

}  // namespace register_gains
