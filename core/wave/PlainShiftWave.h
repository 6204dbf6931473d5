// What sets one chip's plain shift wave apart from the common one, by chip
// code: when its latch pulses, and the register write ahead of its loop.
#pragma once

#include <cstdint>

// Whether the chip latches on the tick after the last shift tick rather than
// on it.
bool LatchesLate(int icType);

// The register write ahead of the loop when the record asks for one: a pulse
// on both latch and clock, `pulseHigh` ticks after `pulseLow` (none when both
// are 0), then the write, the latch high for its last `tail` ticks. A code
// without a row takes the common write: no pulse, a tail of 4.
struct SingleWrite {
  int32_t pulseLow;
  int32_t pulseHigh;
  int32_t tail;
};
SingleWrite SingleWriteOf(int icType);
