// The current gain of the HX8863: a byte of word 2, two ranges, the upper
// one offset by 86.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

const GainCodec& hx8863();

}  // namespace register_gains
