// Computes a display's clock record. All LED timing on the card is derived
// by integer division of one 158,333,333 Hz source.
#pragma once

#include <cstdint>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

// Computes the clock record of a board and display pair. Some chip steps also
// change the records (534 its line times, 1280 the jump and chip count, the
// single-wire chips the sub-frame count), and any uDataType but 0 rewrites
// uPhaseDCLK_2.
void ComputeClockParam(StructBoardParam& board, StructDispParam& disp, StructClockParam& clk,
                       int jumpFlag);
