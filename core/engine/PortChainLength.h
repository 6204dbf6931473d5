// Length of one port's shift chain: the driver-chip outputs on the chain
// (bounded, at most 256) or the data clock cycles that shift it (unbounded).
#pragma once

#include <cstdint>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

int16_t ComputePortChainLength(const StructBoardParam& board, const StructClockParam& clk,
                               int portWidth, bool bounded);
