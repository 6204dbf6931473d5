// Bit timing of a display: how a frame is cut into sub-frames and slices,
// which PWM bit each slice shows and for how long, and the load limits that
// the timing leaves (largest card width and height, lit share, shortest
// pulse). Shift chips go to the slice-layout generators of
// ShiftChipBitTiming.h; PWM chips take their periods from the register
// decoders; a few chips are handled inline.
#pragma once

#include <cstdint>

#include "core/engine/BitTiming.h"
#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

// Capacity of the per-sub-frame tables of StructBitTiming.
inline constexpr int kMaxSubframes = 128;

// The four optional outputs of a timing computation; a null pointer skips
// that output, and an output a path does not write keeps the caller's value.
struct DispLimitOutputs {
  int32_t* maxLoadWidth = nullptr;
  int32_t* maxLoadHeight = nullptr;
  float* lightRatio = nullptr;
  int32_t* lsbTime = nullptr;
};

// max(1, ceil(time x 158.33333 / n / 1000)) in single precision, n the divider
// byte of the clock (a divider byte of 0 counts as 1).
int32_t NsToDclk(int32_t timeNs, int32_t clockHz);

// DCLK (which non-zero) or GCLK cycles of one frame at the card frame rate,
// in single precision as the card computes it.
int32_t CyclesPerFrame(int which, const StructDispParam& disp);
// Cycles of the frame blanking time, integer arithmetic.
int32_t FrameBlankCycles(int which, const StructDispParam& disp);

// Ports side by side: nPortNumH_Irregular for an irregular layout, else
// portBreakNum.
int HorizontalPortCount(const StructDispParam& disp);
// Port rows the card's port count allows (0 when there is no horizontal port).
int MaxPortRows(const StructBoardParam& board, const StructDispParam& disp);

// Whether the records carry every divisor the chip's timing path needs
// (breakNum, scanNum, horizontal port count, refresh and sub-frame counts).
// ComputeBitTiming leaves the record cleared and writes no output otherwise.
bool BitTimingInputsUsable(const StructBoardParam& board, const StructDispParam& disp);

// Fills the bit-timing record (see the header comment). May write the
// display's uSubframe_num. Returns 0, or 7 when the records are unusable.
int ComputeBitTiming(const StructBoardParam& board, StructDispParam& disp,
                     const StructClockParam& clk, StructBitTiming& timing,
                     const DispLimitOutputs& out);
