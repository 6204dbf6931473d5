// Clocks of a receiving card: every LED timing signal is a whole division of
// the 158,333,333 Hz base clock. The clock record of a display.
#pragma once

#include <cstdint>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

// Fills the clock record from the board and display records. Chips 534 and
// 1280 and the single-wire chips write back into the records; a board with
// uDataType other than 0 gets a new uPhaseDCLK_2.
void ComputeClockParam(StructBoardParam& board, StructDispParam& disp, StructClockParam& clk,
                       int jumpFlag);
