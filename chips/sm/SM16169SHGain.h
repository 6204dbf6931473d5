// The current gain of the SM16169SH and SM16380SH: a six-bit code in bits
// 0-5 of word 20, shown as the percentage of the SM gain table, with any
// code outside 0-63 shown as 100 %.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

const GainCodec& sm16169sh();

}  // namespace register_gains
