// What sets one latch-width chip's wave (the ICN2163 family) apart from the
// others of its family, by chip code.
#pragma once

#include <cstdint>

// How many ticks longer the chip's first row pulse is than the others; 0
// for a code without a row.
int32_t FirstRowExtraOf(int icType);
