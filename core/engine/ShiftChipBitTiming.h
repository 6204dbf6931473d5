// Bit timing of the shift-register families. ShiftChipBitTiming lays the
// slices out from the layout tables and also serves any chip code with no
// rule of its own; RegisterShiftBitTiming always uses two slices per
// sub-frame. Both trust their inputs: check BitTimingInputsUsable first.
#pragma once

#include <cstdint>

#include "core/engine/BitTiming.h"
#include "core/engine/BitTimingLimits.h"
#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

// The cycles in which a register shift chip shifts its chain, which bound its
// load width, by chip code: one unit time less 2 for a code without a row.
enum class ChainUnits : uint8_t { OneUnit, TwoUnits, OneUnitLess14 };
ChainUnits ChainUnitsOf(int icType);

void ShiftChipBitTiming(const StructBoardParam& board, const StructDispParam& disp,
                        const StructClockParam& clk, StructBitTiming& timing,
                        const DispLimitOutputs& out, float frameRate);
void RegisterShiftBitTiming(const StructBoardParam& board, const StructDispParam& disp,
                            const StructClockParam& clk, StructBitTiming& timing,
                            const DispLimitOutputs& out, float frameRate);
