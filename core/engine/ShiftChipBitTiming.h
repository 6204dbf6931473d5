// The two bit-timing generators of shift-register driver chips: table-driven
// slice layouts (plain shift chips and every chip without a rule of its own)
// and two slices per sub-frame (shift chips with configuration registers).
// Both expect records that BitTimingInputsUsable accepts.
#pragma once

#include "core/engine/BitTiming.h"
#include "core/engine/BitTimingLimits.h"
#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

void ShiftChipBitTiming(const StructBoardParam& board, const StructDispParam& disp,
                        const StructClockParam& clk, StructBitTiming& timing,
                        const DispLimitOutputs& out);
void RegisterShiftBitTiming(const StructBoardParam& board, const StructDispParam& disp,
                            const StructClockParam& clk, StructBitTiming& timing,
                            const DispLimitOutputs& out);
