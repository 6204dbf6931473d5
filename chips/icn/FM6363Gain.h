// The current gain of the FM6363: nine bits in word 1 (bits 1-9), two
// ranges of 256 and 192 steps.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

const GainCodec& fm6363();

}  // namespace register_gains
