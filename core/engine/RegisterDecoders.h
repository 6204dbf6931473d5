// Timing quantities that PWM driver chips keep in their configuration
// registers, decoded by chip family from the display's register tables and
// clock settings: the GCLK ratio, line and lit periods, the refresh multiple
// and the grey level count.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// Chips 1230-1233 rewrite entry 2 of the register tables while a line period
// is decoded, so the display record is taken by non-const reference. The
// quantities that fill a frame are decoded at frameRate, the frame rate of
// the card the records serve.

// Whether the chip has decoders of its own; a chip without them gets each
// quantity's plain value below.
bool HasRegisterDecoders(int icType);

// How many GCLK periods fit one DCLK period; 1.0 unless the chip says else.
float GetGclkDivider(const StructBoardParam& board, const StructDispParam& disp);
// Length of a scan line, counted in DCLK when inDclk is non-zero, else GCLK.
int GetLinePeriod(const StructBoardParam& board, StructDispParam& disp, int inDclk,
                  float frameRate);
// The share of that line the LEDs are on, counted the same way.
int GetLitPeriod(const StructBoardParam& board, const StructDispParam& disp, int inDclk);
// How often the whole scan repeats in a frame: 1 for a chip without a rule,
// and 1 when a line of 0 cycles or a scan count of 0 gives no quotient.
int GetRefreshMultiple(const StructBoardParam& board, StructDispParam& disp, float frameRate);
// The grey levels a frame shows; a chip without a rule keeps the display's
// nGray.
int GetGrayLevelCount(const StructBoardParam& board, StructDispParam& disp, float frameRate);
