// The output timing block a sending card presents on its video input: the
// size as text, a display-identification base block (E-EDID 1.3 layout), an
// optional CEA-861 extension and a CRC-32 over all of it.
#pragma once

#include <cstdint>

inline constexpr int kTimingBlockSize = 292;
inline constexpr int kTimingTextOffset = 0;
inline constexpr int kTimingBaseOffset = 32;
inline constexpr int kTimingExtensionOffset = 160;
inline constexpr int kTimingCrcOffset = 288;
inline constexpr int kIdentificationBlockSize = 128;

// Fills the block in the table form when width x height is one of the fixed
// 60 Hz sizes; returns false (block untouched) otherwise.
bool BuildTimingBlock60(int width, int height, uint8_t* block, bool withExtension);

// Fills the block in the computed form, for any size and rate.
void BuildTimingBlock(int width, int height, int rate, uint8_t* block, bool withExtension);

// Writes the 128-byte CEA-861 extension with its checksum.
void BuildCeaExtension(uint8_t* out);

// Writes the 128-byte base identification block (with its checksum) for the
// given detailed timing; the timing-block builders and the receiver scripts
// share it.
struct DetailedTiming {
  uint32_t pixelClock10kHz = 0;
  int width = 0;
  int height = 0;
  int verticalBlank = 0;
  int verticalSync = 0;
};
void BuildIdentificationBlock(const DetailedTiming& timing, bool withExtension, uint8_t* out);

// The detailed timing of each form.
DetailedTiming TableTiming(int width, int height);
DetailedTiming ComputedTiming(int width, int height, int rate);
bool IsTableTimingSize(int width, int height);
