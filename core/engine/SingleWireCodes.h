// The code patterns of single-wire driver chips: which DCLK slots of a bit
// are high for a 0 and for a 1.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// How a chip codes its bits on the wire, by chip code: as slot patterns timed
// from the display's code times, or plainly (a 0 as 0, a 1 as 1).
enum class CodeForm : uint8_t { SlotPatterns, PlainBits };
CodeForm CodeFormOf(int icType);

// Bit masks of the DCLK slots driven high when sending a 0 bit and a 1 bit
// on the one-wire bus; bit 0 stands for the earliest of `slots`.
void ComputeCodePatterns(const StructBoardParam& board, const StructDispParam& disp, int slots,
                         uint16_t& code0, uint16_t& code1);
