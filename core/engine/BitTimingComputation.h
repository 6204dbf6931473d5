// Bit timing of a display: how a frame is cut into sub-frames and slices,
// which PWM bit each slice shows and for how long, and the load limits that
// the timing leaves (largest card width and height, lit share, shortest
// pulse). Shift chips go to the slice-layout generators of
// ShiftChipBitTiming.h; PWM chips take their periods from the register
// decoders; a few chips are handled inline.
#pragma once

#include <cstdint>

#include "core/engine/BitTiming.h"
#include "core/engine/BitTimingLimits.h"
#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

// Which computation a chip's timing takes; a code without a row of its own
// takes the shift chips' slice tables.
enum class TimingPath : uint8_t {
  ShiftTables,
  RegisterShift,
  Fixed3352,
  PwmA,
  PwmB,
  PwmC,
  PwmD,
  PwmE,
  Single534,
  Single1280,
  SingleWire,
};

TimingPath TimingPathOf(int icType);

// Whether the records carry every divisor the chip's timing path needs
// (breakNum, scanNum, horizontal port count, refresh and sub-frame counts).
// ComputeBitTiming leaves the record cleared and writes no output otherwise.
bool BitTimingInputsUsable(const StructBoardParam& board, const StructDispParam& disp);

// Computes timing from the records as described at the top of this file, for
// a card running at frameRate; disp.uSubframe_num may be adjusted. 0 on
// success, 7 for unusable records.
int ComputeBitTiming(const StructBoardParam& board, StructDispParam& disp,
                     const StructClockParam& clk, StructBitTiming& timing,
                     const DispLimitOutputs& out, float frameRate);
