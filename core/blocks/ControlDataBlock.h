// The control data of a receiving card: the 165 bytes that tell its
// controller which part of the picture is its own, how the picture sits in
// PSRAM and is read back, the clock dividers and driver-chip settings, and
// where each wave-code block starts and how often it loops.
#pragma once

#include <cstdint>

#include "core/wave/WaveformGenerator.h"

class CCardRecASIC;
class DisplayObject;
class DisplayList;

inline constexpr int kControlDataSize = 165;
// The buffer the block is built into (and the size saved to flash).
inline constexpr int kControlDataBufferSize = 256;
inline constexpr int kWaveCodeBlocks = kWaveChannelCount;

// Where the wave-code blocks lie, as the control data names them.
struct WaveCodeLayout {
  uint16_t blockOffsets[kWaveCodeBlocks];
  int32_t blockSizes[kWaveCodeBlocks];
  uint8_t loopCounts[kWaveCodeBlocks];
};

// The layout the card is told when no wave data is written: fixed offsets,
// zero sizes and loop counts.
WaveCodeLayout DefaultWaveCodeLayout();

// Writes bytes 0..164 of out (the caller zero-fills the 256-byte buffer) for
// the card, after PrepareTiming has filled the display's clock and bit-timing
// records. displays gives the card's place among all displays; wave is where
// its wave-code blocks lie (ControlWaveLayout), which only bytes 81..113 and
// 146..161 carry. For shift and PWM chips the display's uChipsPerLine becomes
// the chips on one data line of the card; a zero channel, scan or width count
// then counts as 1.
void BuildControlData(const CCardRecASIC& card, uint8_t* out, DisplayObject& display,
                      const DisplayList& displays, const WaveCodeLayout& wave);
