// The current gain of the ICN2065 family (ICN2065, FM6565, FM6373): one
// byte in bits 0-7 of word 28, two ranges picked by bit 7, shown in tenths
// of a percent.
#pragma once

#include "chips/engine/RegisterGains.h"

namespace register_gains {

// Bit 7 clear: code x 0.525 %; set: (code - 127) x 1.56 %. The position is
// read in double precision and written back from its whole per cents in
// single precision, which is what puts each code the technician reads
// where the chip expects it; the text is the position in tenths with one
// decimal.
const GainCodec& icn2065();

}  // namespace register_gains
