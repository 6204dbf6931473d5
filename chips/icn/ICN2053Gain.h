// The current gain of the ICN2053 and the ICN2163, which code it alike:
// nine bits of word 1 in two ranges, the slider in tenths of a per cent.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bits 1-9 of word 1 hold F: bit 9 of the word picks the range, the low
// eight bits of F a step plus 64. The low range runs from 12.5 % to 50 %
// in 191 steps, the high one from 50 % to 200 %. The slider holds tenths
// of a per cent (125 to 2000) and the text is those tenths as a per cent
// with one decimal.
//
// Both directions truncate, so a position stored and read back may come
// back a step lower (161.5 as 160.7); the engine's rule that an unmoved
// slider keeps its bits stops that from walking a gain down.
const GainCodec& icn2053();

}  // namespace register_gains
