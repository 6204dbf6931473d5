// The current gain of the CFD455C: six bits in word 0, the half-step curve
// of the high five bits and the lowest bit, divided in double and scaled in
// single precision.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

const GainCodec& cfd455c();

}  // namespace register_gains
