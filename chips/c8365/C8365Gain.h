// The current gain of the C8365: six bits in word 0, the sum (v + 17) / 80
// as a percentage in single precision.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

const GainCodec& c8365();

}  // namespace register_gains
