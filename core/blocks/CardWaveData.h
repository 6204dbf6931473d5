// Before a card's blocks are built its timing is prepared; its wave code is
// then generated from an input record made of its records and that timing.
#pragma once

#include <cstdint>

#include "core/engine/CardTiming.h"
#include "core/wave/WaveformGenerator.h"

class CCardRecASIC;
class DisplayObject;

// The card's timing: its sending card's rate (the source rate without one),
// and the clock and bit timing of its records, the clock computed from the
// display's carried clock, which then becomes the new clock. The frame rate
// also goes to lastPreparedCardRate: what is built or answered later without
// a card of its own is at the rate of the card prepared last, on whichever
// display.
CardTiming PrepareTiming(const CCardRecASIC& card, DisplayObject& display,
                         float& lastPreparedCardRate);

// What a block of the whole display is built at when no card is prepared for
// it: the display's carried clock at the rate of the card prepared last, no
// bit timing.
CardTiming CarriedTiming(const DisplayObject& display, float lastPreparedCardRate);

// Generates the card's wave code from its records and its timing into buffer (at most
// CardFlash::kWaveDataMaxSize bytes) and returns its length. Each output may be null; with a null
// buffer only the layout is computed. Data longer than the buffer gives 0
// and an empty layout, with or without a buffer.
int BuildWaveData(const CCardRecASIC& card, const DisplayObject& display, const CardTiming& timing,
                  uint8_t* buffer, uint16_t* blockOffsets, int32_t* blockSizes,
                  uint8_t* loopCounts);

// Fills in from the card's two records, its timing, its longest chains, the
// frame and its blank counted in DCLK ticks, and the library's wave
// switches.
void FillWaveGenInput(const CCardRecASIC& card, const DisplayObject& display,
                      const CardTiming& timing, WaveGenInput& in);

// The wave code of a filled input, as BuildWaveData describes it.
int GenerateWaveData(const WaveGenInput& in, uint8_t* buffer, uint16_t* blockOffsets,
                     int32_t* blockSizes, uint8_t* loopCounts);
