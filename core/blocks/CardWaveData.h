// The wave code of a receiving card: the generator's input record as the
// card's records and the display's timing fill it. CCardRecASIC's
// PrepareTiming and BuildWaveData (CardRecASIC.h) are built on it.
#pragma once

#include <cstdint>

#include "core/wave/WaveformGenerator.h"

class CCardRecASIC;
class DisplayObject;

// The card's board and display records, the display's clock and bit-timing
// records, the chain lengths of the card and display, the frame and frame
// blank in DCLK ticks at the card frame rate, and the library's wave
// switches.
void FillWaveGenInput(const CCardRecASIC& card, const DisplayObject& display, WaveGenInput& in);

// The wave code of a filled input into buffer (at most
// CardFlash::kWaveDataMaxSize bytes), as CCardRecASIC::BuildWaveData
// describes it.
int GenerateWaveData(const WaveGenInput& in, uint8_t* buffer, uint16_t* blockOffsets,
                     int32_t* blockSizes, uint8_t* loopCounts);
