// The current gain of the SM16509_389SF: six bits of word 22, the
// percentage read from the shared 64-step SM table, codes outside it shown
// as 100 %.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bits 0-5 of word 22 hold the code 0-63; the store keeps bits 6-15.
const GainCodec& sm16509_389sf();

}  // namespace register_gains
