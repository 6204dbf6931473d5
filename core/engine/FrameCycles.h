// Cycles of one frame of a display at the card frame rate, in DCLK or GCLK
// terms, and the conversion of a time in nanoseconds to clock cycles.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// A time in nanoseconds as a count of the clock's cycles, at least 1: the
// quotient time x 158.33333 / n / 1000 rounded up in single precision, where
// n is the clock's divider byte (0 taken as 1).
int32_t NsToDclk(int32_t timeNs, int32_t clockHz);

// DCLK (which non-zero) or GCLK cycles of one frame at the card frame rate,
// in single precision as the card computes it.
int32_t CyclesPerFrame(int which, const StructDispParam& disp);
// Cycles of the frame blanking time, integer arithmetic.
int32_t FrameBlankCycles(int which, const StructDispParam& disp);

// Budget(K): DCLK cycles of a frame less the frame blank and K.
int32_t FrameBudget(const StructDispParam& disp, int32_t k, bool inDclk);
