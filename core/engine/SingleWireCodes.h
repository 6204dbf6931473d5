// The code patterns of single-wire driver chips: which DCLK slots of a bit
// are high for a 0 and for a 1.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// Bit masks of the DCLK slots driven high when sending a 0 bit and a 1 bit
// on the one-wire bus; bit 0 stands for the earliest of `slots`.
void ComputeCodePatterns(const StructBoardParam& board, const StructDispParam& disp, int slots,
                         uint16_t& code0, uint16_t& code1);
