// The current gain of the SM16380: six bits in word 0, bits 0-5, shown with
// the SM family's 64-step texts.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// A code outside 0-63 reads "12.50", as code 0 does.
const GainCodec& sm16380();

}  // namespace register_gains
