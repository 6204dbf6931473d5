// Clocks of a receiving card: every LED timing signal is a whole division of
// the 158,333,333 Hz base clock. The DCLK table, the nearest reachable clock,
// the split of a divider into high and low ticks, and the clock record of a
// display.
#pragma once

#include <cstdint>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

inline constexpr int32_t kBaseClockHz = 158333333;
inline constexpr int kDclkTableSize = 31;

// Entry of the selectable-clock table: the base clock over the index's
// divisor, rounded to the nearest hertz (13,194,444 Hz for 31 or more). Only
// the low byte of the index counts.
int32_t DclkTableEntry(int index);

// The reachable clock (158333333 / n, n = 4 .. 63) nearest to the frequency;
// a tie goes to the smaller divisor. A frequency beyond every candidate's
// reach saturates to the nearest end of the range instead of giving 0.
int32_t NearestClock(int64_t frequency);

// NearestClock of the table entry of the index's low byte.
int32_t DclkOfIndex(int index);

// 158333333 / value (0 for a value of 0): a reachable clock's divider and back.
int32_t DividerOfClock(int32_t value);

// The divider of DclkOfIndex(index) as the byte the card registers hold.
int DividerByteOfIndex(int index);

// High part of a period of n base ticks for a duty type (type 2, half, for
// any unknown type).
int32_t DutyHighTicks(int32_t n, int dutyType);

// n = 158333333 / frequency split by the duty type; both parts stored as
// bytes, so a divider of 256 or more wraps.
void SplitDivider(int32_t frequency, int dutyType, uint8_t& high, uint8_t& low);

// Fills the clock record from the board and display records. Chips 534 and
// 1280 and the single-wire chips write back into the records; a board with
// uDataType other than 0 gets a new uPhaseDCLK_2.
void ComputeClockParam(StructBoardParam& board, StructDispParam& disp, StructClockParam& clk,
                       int jumpFlag);
