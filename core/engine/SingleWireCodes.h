// The code patterns of single-wire driver chips: which DCLK slots of a bit
// are high for a 0 and for a 1.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// The high slots of a 0 and of a 1 on the single wire, one bit per DCLK slot
// with bit 0 the first of `slots`.
void ComputeCodePatterns(const StructBoardParam& board, const StructDispParam& disp, int slots,
                         uint16_t& code0, uint16_t& code1);
