// Slice layouts of the shift-register driver chips: for each sub-frame its
// slices, each showing one PWM bit for a number of unit times.
//
// Layouts of plain shift chips are chosen by bit depth, uMode and sub-frame
// count S. Within one (depth, uMode) cell every layout shows each bit the
// same total number of units R[b], so the weights do not depend on S; the
// exceptions are 11 bits uMode 1 (its default is borrowed from uMode 0), 13
// bits uMode 0 with S = 16 and the 15-bit uMode 0 default. Register shift
// chips show two slices per sub-frame from bit-pair tables.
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
