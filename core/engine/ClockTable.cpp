/*
 * Turns clock choices into integer dividers of the base clock. A table index gives a frequency,
 * which is snapped to a quotient that a divider can produce. Dividing the base clock by that
 * quotient gives the divider, ready to split into high and low ticks.
 */
#include "core/engine/ClockTable.h"

#include <cstdlib>

namespace {

// Divisors of the selectable clocks: 5 .. 18, then 20, 22, .. 52.
constexpr int DclkDivisor(int index) { return index <= 13 ? 5 + index : 20 + 2 * (index - 14); }
constexpr int kDefaultClockIndex = 7;
constexpr int kFirstDivider = 4;
constexpr int kLastDivider = 63;

}  // namespace

int32_t DclkTableEntry(int index) {
  const int i = index & 0xFF;
  const int d = DclkDivisor(i < kDclkTableSize ? i : kDefaultClockIndex);
  return (kBaseClockHz + d / 2) / d;
}

int32_t NearestClock(int64_t frequency) {
  // The start value is also the reach: from 197,916,666 Hz up, even the n = 4 clock is too far
  // away and result stays 0.
  int64_t bestDistance = kBaseClockHz;
  int32_t result = 0;
  for (int n = kFirstDivider; n <= kLastDivider; ++n) {
    const int32_t c = kBaseClockHz / n;
    const int64_t distance = std::llabs(frequency - c);
    if (distance < bestDistance) {
      result = c;
      bestDistance = distance;
    }
  }
  if (result != 0) return result;
  // Nothing within reach: a clock of 0 would divide by zero downstream.
  return frequency > 0 ? kBaseClockHz / kFirstDivider : kBaseClockHz / kLastDivider;
}

// The snap matters: index 0 gives 31,666,667 Hz, which would divide back to 4, while the reachable
// 31,666,666 Hz gives 5.
int32_t DclkOfIndex(int index) { return NearestClock(DclkTableEntry(index)); }

int32_t DividerOfClock(int32_t value) { return value == 0 ? 0 : kBaseClockHz / value; }

int DividerByteOfIndex(int index) { return DividerOfClock(DclkOfIndex(index)) & 0xFF; }

int32_t DutyHighTicks(int32_t n, int dutyType) {
  switch (dutyType) {
    case 0:
      return n / 4;
    case 1:
      return (2 * n) / 5;
    case 3:
      return (3 * n) / 5;
    case 4:
      return (3 * n) / 4;
    default:
      return n / 2;
  }
}

void SplitDivider(int32_t frequency, int dutyType, uint8_t& high, uint8_t& low) {
  const int32_t n = DividerOfClock(frequency);
  const int32_t h = DutyHighTicks(n, dutyType);
  high = static_cast<uint8_t>(h);
  // Low takes the rounding remainder: 13 ticks at duty type 0 split into 3 and 10.
  low = static_cast<uint8_t>(n - h);
}
