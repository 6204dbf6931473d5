// DCLK choices as integer divisions of the 158,333,333 Hz source: the table
// itself, snapping a wanted frequency to the closest one, and splitting a
// divider into its high and low phase lengths.
#pragma once

#include <cstdint>

inline constexpr int32_t kBaseClockHz = 158333333;
inline constexpr int kDclkTableSize = 31;

// A clock the user can select by index: the base clock divided by the index's
// divisor, to the nearest hertz. Indexes from 31 give 13,194,444 Hz; bits
// above the low byte are ignored.
int32_t DclkTableEntry(int index);

// The reachable clock (158333333 / n, n = 4 .. 63) nearest to the frequency;
// a tie goes to the smaller divisor. A frequency beyond every candidate's
// reach saturates to the nearest end of the range instead of giving 0.
int32_t NearestClock(int64_t frequency);

// The table's frequency for index & 0xFF, snapped to a reachable clock.
int32_t DclkOfIndex(int index);

// 158333333 / value (0 for a value of 0): a reachable clock's divider and back.
int32_t DividerOfClock(int32_t value);

// The divider of DclkOfIndex(index) as the byte the card registers hold.
int DividerByteOfIndex(int index);

// High part of a period of n base ticks for a duty type (type 2, half, for
// any unknown type).
int32_t DutyHighTicks(int32_t n, int dutyType);

// Splits the divider n = 158333333 / frequency into high and low ticks by the
// duty type. Each part is kept as a byte: dividers from 256 on wrap.
void SplitDivider(int32_t frequency, int dutyType, uint8_t& high, uint8_t& low);
