// Timing quantities that PWM driver chips keep in their configuration
// registers, decoded by chip family from the display's register tables and
// clock settings: the GCLK ratio, line and lit periods, the refresh multiple
// and the grey level count.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// Chips 1230-1233 rewrite entry 2 of the register tables while a line period
// is decoded, so the display record is taken by non-const reference.

// GCLK cycles per DCLK cycle (1.0 for chips without a rule).
float GetGclkDivider(const StructBoardParam& board, const StructDispParam& disp);
// Clock cycles of one scan line in DCLK (inDclk non-zero) or GCLK terms.
int GetLinePeriod(const StructBoardParam& board, StructDispParam& disp, int inDclk);
// The lit part of a line in DCLK or GCLK terms.
int GetLitPeriod(const StructBoardParam& board, const StructDispParam& disp, int inDclk);
// How often the whole scan repeats in a frame: 1 for a chip without a rule,
// and 1 when a line of 0 cycles or a scan count of 0 gives no quotient.
int GetRefreshMultiple(const StructBoardParam& board, StructDispParam& disp);
// The grey levels a frame shows; a chip without a rule keeps the display's
// nGray.
int GetGrayLevelCount(const StructBoardParam& board, StructDispParam& disp);
