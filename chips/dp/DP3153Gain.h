// The current gain of the DP3153: a byte of word 6 in four segments of ever
// wider steps.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

const GainCodec& dp3153();

}  // namespace register_gains
