// Limits of a bit timing: the capacity of its sub-frame tables, and the load
// limits it leaves for the cards (the optional outputs of a timing
// computation and the port counts they are made of).
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// Capacity of the per-sub-frame tables of StructBitTiming.
inline constexpr int kMaxSubframes = 128;

// The widest load a card takes, in pixels.
inline constexpr int32_t kMaxLoadWidth = 1024;

// Where a timing computation writes its four results; each may be null to
// leave it out. A result the chip's road does not produce keeps the value the
// caller put there.
struct DispLimitOutputs {
  int32_t* maxLoadWidth = nullptr;
  int32_t* maxLoadHeight = nullptr;
  float* lightRatio = nullptr;
  int32_t* lsbTime = nullptr;
};

// Ports side by side: nPortNumH_Irregular for an irregular layout, else
// portBreakNum.
int HorizontalPortCount(const StructDispParam& disp);
// Port rows the card's port count allows (0 when there is no horizontal port).
int MaxPortRows(const StructBoardParam& board, const StructDispParam& disp);

// Writes the width and height limits of a multiplexed load: the chain of
// widthBase outputs (at most 256) shared by the breaks, times the ports side
// by side, and the port rows times the breaks (times the scans for data type
// 0; other data types carry three scans in a width instead).
void WriteLoadLimits(const StructBoardParam& board, const StructDispParam& disp, int32_t widthBase,
                     const DispLimitOutputs& out);
