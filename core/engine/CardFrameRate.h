// The frame rate of the receiving card whose timing was prepared last, on
// whichever display: library state, 60.0 until the first preparation sets
// it. The engine takes a card's frame rate as an argument; this one is only
// read by callers that have no card of their own to take it from.
#pragma once

float CardFrameRate();
void SetCardFrameRate(float rate);
