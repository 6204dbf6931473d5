// Builder of a receiving card's 165-byte control block: the card's window
// into the source picture, PSRAM layout and readout, clock dividers and
// chip settings, and the start offset and loop count of each wave block.
#pragma once

#include <cstdint>

#include "core/engine/CardTiming.h"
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

// How the chips on one data line are counted: from the board record's
// chain (its jump, data type and breaks), or as three outputs a pixel of
// the widest port, whatever the record says.
enum class LineChips : uint8_t { OfTheRecord, ColourOutputs };
LineChips LineChipsOf(int icType);

// The layout the card is told when no wave data is written: fixed offsets,
// zero sizes and loop counts.
WaveCodeLayout DefaultWaveCodeLayout();

// Fills bytes 0..164 of a zero-filled 256-byte buffer from the card's timing
// (PrepareTiming) and its records. displays places the card's picture; wave
// (ControlWaveLayout) only reaches bytes 81..113 and 146..161. For shift and
// PWM chips the display's carriedChipsPerLine becomes the chips on one data
// line of the card (a zero channel, scan or width count then counts as 1);
// a single-wire card's byte 119 takes it as it stands.
void BuildControlData(const CCardRecASIC& card, uint8_t* out, DisplayObject& display,
                      const DisplayList& displays, const WaveCodeLayout& wave,
                      const CardTiming& timing);
