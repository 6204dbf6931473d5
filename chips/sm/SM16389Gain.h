// The current gain of the SM16389: six bits of word 22, the percentage
// read from the shared 64-step SM table, codes outside it shown as code 0.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bits 0-5 of word 22 hold the code 0-63; the store keeps bits 6-15.
const GainCodec& sm16389();

}  // namespace register_gains
