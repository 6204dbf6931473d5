// The current gain of the SM16237: five bits in word 1, bits 0-4.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// The texts are the chip's own list of 32, which is close to but not the
// SM16227's curve (7 reads 12.48, not 12.50); a position outside 0-31 reads
// as 7 does.
const GainCodec& sm16237();

}  // namespace register_gains
