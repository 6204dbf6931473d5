// The current gain of the RT5967: six bits of word 3 whose lowest six
// codes the slider cannot reach.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bits 0-5 of word 3 hold the slider position plus 6, so the slider runs
// 0 to 57 over the codes 6 to 63; a code below 6 shows the slider at 0 and,
// as long as nobody moves it, stays as it was. The text is
// 51.25 + 1.875 x v in double precision with two decimals, "100.00" for a
// position outside 0 to 57.
const GainCodec& rt5967();

}  // namespace register_gains
