// How shift-register drivers cut a frame: a list of sub-frames, and in each a
// list of slices, a slice being one PWM bit lit for a whole number of units.
//
// A plain shift chip's layout depends on its bit depth, uMode and the number
// of sub-frames S. All layouts of one (depth, uMode) cell give every bit the
// same unit total R[b], which keeps the weights independent of S. Three
// layouts break that rule: 11 bits uMode 1 (its default comes from uMode 0),
// 13 bits uMode 0 at S = 16, and the default of 15 bits uMode 0. Register
// shift chips light two slices a sub-frame, taken from tables of bit pairs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct LayoutSlice {
  uint8_t bit;
  int16_t repeat;
};

// Sub-frames in order, each with its slices. A layout may hold more or fewer
// sub-frames than asked: the timing uses the first S.
using SliceLayout = std::vector<std::vector<LayoutSlice>>;

// Bit depth of a grey level count for the plain shift layouts (10 .. 16; any
// other count uses 12 bits).
int ShiftLayoutBits(int32_t nGray);
// Bit depth for the register shift bit pairs (12 .. 16; other counts: 12).
int RegisterShiftBits(int32_t nGray);

// The plain shift layout for the depth, uMode and sub-frame count.
const SliceLayout& ShiftChipLayout(int bits, int uMode, int subframes);

// The bit pairs of the register shift chips, one per sub-frame; null when
// the depth has no table for that sub-frame count.
const std::vector<std::pair<uint8_t, uint8_t>>* RegisterShiftPairs(int bits, int subframes);

// Whether a layout is one of the three that do not share their cell's totals
// (S = 0 asks about the default layout).
bool IsShiftLayoutException(int bits, int uMode, int subframes);
