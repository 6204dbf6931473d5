// Questions the program asks the engine before anything is written: the load
// limits of a board and display pair, and the starting width and scan count
// of the smart-setting wizard for a chip and decoder.
#pragma once

#include <cstdint>

#include "core/engine/BitTimingComputation.h"
#include "vantor/VantorRecords.h"

// Runs the clock and bit-timing computations, at frameRate, on private
// records. The board and display records receive the writes those
// computations make. Returns 7 and touches nothing when the records lack a
// divisor the chip's timing needs; otherwise 0.
int GetDispLimits(StructBoardParam& board, StructDispParam& disp, const DispLimitOutputs& out,
                  float frameRate);

uint16_t SmartSettingWidth(int icType);
uint8_t SmartSettingScan(int icType, int mosType);
