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
// display's last one. The display keeps the result as its
// lastTiming, and the frame rate becomes the library's CardFrameRate, which
// the engine's generators divide by.
CardTiming PrepareTiming(const CCardRecASIC& card, DisplayObject& display);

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
