// The frame rate of the card whose timing was prepared last: the rate every
// bit-timing generator and register decoder divides the frame by. Library
// state, 60.0 until the first timing preparation sets it.
#pragma once

float CardFrameRate();
void SetCardFrameRate(float rate);
