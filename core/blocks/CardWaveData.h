// Before a card's blocks are built its timing is prepared; its wave code is
// then generated from an input record made of its records and that timing.
#pragma once

#include <cstdint>

#include "core/wave/WaveformGenerator.h"

class CCardRecASIC;
class DisplayObject;

// Takes the frame rate from the card's sending card (the source rate if it
// has none) and computes the display's clockParam and bitTiming from the
// card's records. Must run before any block builder, which all read them.
void PrepareTiming(const CCardRecASIC& card, DisplayObject& display);

// Generates the card's wave code from its records and the display's clock
// and bit-timing records into buffer (at most CardFlash::kWaveDataMaxSize
// bytes) and returns its length. Each output may be null; with a null
// buffer only the layout is computed. Data longer than the buffer gives 0
// and an empty layout, with or without a buffer.
int BuildWaveData(const CCardRecASIC& card, const DisplayObject& display, uint8_t* buffer,
                  uint16_t* blockOffsets, int32_t* blockSizes, uint8_t* loopCounts);

// Fills in from the card's two records, the prepared timing, its longest
// chains, the frame and its blank counted in DCLK ticks, and the library's
// wave switches.
void FillWaveGenInput(const CCardRecASIC& card, const DisplayObject& display, WaveGenInput& in);

// The wave code of a filled input, as BuildWaveData describes it.
int GenerateWaveData(const WaveGenInput& in, uint8_t* buffer, uint16_t* blockOffsets,
                     int32_t* blockSizes, uint8_t* loopCounts);
