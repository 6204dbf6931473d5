// How long a port's shift chain is, either as a count of driver outputs
// (capped at 256) or as the DCLK cycles needed to shift it (no cap).
#pragma once

#include <cstdint>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

// How a chip's chain differs from the plain count, by chip code. ColourOutputs:
// the chain holds three outputs a pixel for every data type. NoSerialShift:
// with data type 1 no cycles go to shifting the chain.
enum class ChainForm : uint8_t { PlainCount, ColourOutputs, NoSerialShift };
ChainForm ChainFormOf(int icType);

int16_t ComputePortChainLength(const StructBoardParam& board, const StructClockParam& clk,
                               int portWidth, bool bounded);
