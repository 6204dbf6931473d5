// The code patterns of single-wire driver chips: which DCLK slots of a bit
// are high for a 0 and for a 1.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// Slot patterns of a 0 bit and a 1 bit of a single-wire code (bit 0 = the
// first of `slots` DCLK slots).
void ComputeCodePatterns(const StructBoardParam& board, const StructDispParam& disp, int slots,
                         uint16_t& code0, uint16_t& code1);
