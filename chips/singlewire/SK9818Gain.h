// The current step of the single-wire SK9818: each colour's whole word 0
// is its step, 0 to 31, shown in milliamperes.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// The step is word 0 read as the signed word the record holds, so a word
// above 31 shows the slider at 31 and a negative one at 0; a moved slider
// replaces the whole word with its step. The text is 0.2 mA a step from
// 0.2, worked in double and rounded to single precision, except the top
// step 31, which drives 6.5 mA; six significant digits and "mA" after.
const GainCodec& sk9818();

}  // namespace register_gains
