// The receiving card's timing preparation and its wave code: the generator's
// input record as the card's records and the display's timing fill it.
#pragma once

#include <cstdint>

#include "core/wave/WaveformGenerator.h"

class CCardRecASIC;
class DisplayObject;

// Runs first for a card whose blocks are to be built: takes its sending
// card's frame rate as the card frame rate (the source frame rate when the
// list has no such card), then computes the display's clockParam and
// bitTiming from the card's records.
void PrepareTiming(const CCardRecASIC& card, DisplayObject& display);

// Generates the card's wave code from its records and the display's clock
// and bit-timing records into buffer (at most CardFlash::kWaveDataMaxSize
// bytes) and returns its length. Each output may be null; with a null
// buffer only the layout is computed. Data longer than the buffer gives 0
// and an empty layout, with or without a buffer.
int BuildWaveData(const CCardRecASIC& card, const DisplayObject& display, uint8_t* buffer,
                  uint16_t* blockOffsets, int32_t* blockSizes, uint8_t* loopCounts);

// The card's board and display records, the display's clock and bit-timing
// records, the chain lengths of the card and display, the frame and frame
// blank in DCLK ticks at the card frame rate, and the library's wave
// switches.
void FillWaveGenInput(const CCardRecASIC& card, const DisplayObject& display, WaveGenInput& in);

// The wave code of a filled input, as BuildWaveData describes it.
int GenerateWaveData(const WaveGenInput& in, uint8_t* buffer, uint16_t* blockOffsets,
                     int32_t* blockSizes, uint8_t* loopCounts);
