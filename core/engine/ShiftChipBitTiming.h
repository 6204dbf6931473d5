// Bit timing for shift-register drivers, in two flavours: slice layout from
// the tables (plain chips, and the fallback for any chip lacking its own
// rule), and a fixed two slices per sub-frame for register-configured
// chips. Callers must first pass BitTimingInputsUsable.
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
