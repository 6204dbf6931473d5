// What sets one latch-command chip's wave (the PWM common family) apart from
// the others of its family, by chip code.
#pragma once

#include <cstdint>

// Whether the chip's command preamble carries the mark pulse (11 ticks high
// after a gap) between its first pulse and its command.
bool HasPreambleMark(int icType);

// How many ticks the output enable lights the chip's first row; a code
// without a row takes 12, every later row 4.
int32_t FirstRowOnOf(int icType);
