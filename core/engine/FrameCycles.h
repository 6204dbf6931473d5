// Cycles of one frame of a display at a card's frame rate, in DCLK or GCLK
// terms, and the conversion of a time in nanoseconds to clock cycles.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// Clock cycles covering timeNs, never fewer than 1. The clock enters only as
// its divider byte (0 counts as 1); the arithmetic is float, rounded up, and
// must stay so: a double would move some counts by one.
int32_t NsToDclk(int32_t timeNs, int32_t clockHz);

// DCLK (which non-zero) or GCLK cycles of one frame at frameRate, in single
// precision as the card computes it.
int32_t CyclesPerFrame(int which, const StructDispParam& disp, float frameRate);
// Cycles of the frame blanking time, integer arithmetic.
int32_t FrameBlankCycles(int which, const StructDispParam& disp);

// Budget(K): DCLK cycles of a frame less the frame blank and K.
int32_t FrameBudget(const StructDispParam& disp, int32_t k, bool inDclk, float frameRate);
