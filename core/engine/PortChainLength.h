// How long a port's shift chain is, either as a count of driver outputs
// (capped at 256) or as the DCLK cycles needed to shift it (no cap).
#pragma once

#include <cstdint>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

int16_t ComputePortChainLength(const StructBoardParam& board, const StructClockParam& clk,
                               int portWidth, bool bounded);
