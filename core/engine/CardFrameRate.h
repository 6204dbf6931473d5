// The frame rate of the receiving card whose timing was prepared last, on
// whichever display: library state, 60.0 until the first preparation sets
// it. The bit-timing computation, the frame length in DCLK ticks, the gamma
// tables of a chip that follow the frame rate, the driver-chip refresh
// export and the sending card's output window all take it from here; a card's
// own CardTiming carries the same rate for the block builders.
#pragma once

float CardFrameRate();
void SetCardFrameRate(float rate);
