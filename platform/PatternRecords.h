// Binary layout of the pattern-window parameter records, fixed by the
// library that consumes them: little-endian, int32 on 4-byte boundaries,
// one byte per flag, colours as red | green << 8 | blue << 16 with a zero
// top byte. Padding is declared explicitly so `{}` zeroes every byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Opaque handle of one pattern window; null means no window.
using MozrelHandle = void*;

// Called on the GUI thread after the user moved or sized a window with the
// mouse: (unused, x, y, width, height, the user data given at creation).
using PatternGeometryCallback = void (*)(int, int, int, int, int, void*);

// The largest window side, in desktop pixels.
inline constexpr int kPatternWindowMaxSide = 8192;

struct MonochromeParams {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t color = 0;
  int32_t grayValue = 0;
  uint8_t showValue = 0;
  uint8_t padding0[3] = {};
  int32_t reserved1 = 0;
  int32_t reserved2 = 0;
};
static_assert(sizeof(MonochromeParams) == 36);
static_assert(offsetof(MonochromeParams, color) == 16);
static_assert(offsetof(MonochromeParams, grayValue) == 20);
static_assert(offsetof(MonochromeParams, showValue) == 24);
static_assert(offsetof(MonochromeParams, reserved1) == 28);
static_assert(offsetof(MonochromeParams, reserved2) == 32);

// Note the order of bytes 2 and 3: right oblique, then left.
struct GridLineParams {
  uint8_t horizontal = 0;
  uint8_t vertical = 0;
  uint8_t rightOblique = 0;
  uint8_t leftOblique = 0;
  int32_t lineWidth = 0;
  int32_t gridDistance = 0;
  int32_t lineOffset = 0;
  uint32_t lineColor = 0;
};
static_assert(sizeof(GridLineParams) == 20);
static_assert(offsetof(GridLineParams, rightOblique) == 2);
static_assert(offsetof(GridLineParams, leftOblique) == 3);
static_assert(offsetof(GridLineParams, lineWidth) == 4);
static_assert(offsetof(GridLineParams, gridDistance) == 8);
static_assert(offsetof(GridLineParams, lineOffset) == 12);
static_assert(offsetof(GridLineParams, lineColor) == 16);

struct VittaColorParams {
  uint8_t redOn = 0;
  uint8_t greenOn = 0;
  uint8_t blueOn = 0;
  uint8_t whiteOn = 0;
  int32_t stripeHeight = 0;
  int32_t stretchLength = 0;
  int32_t colorCount = 0;
  int32_t stripeOffset = 0;
  int32_t grayLevels = 0;
};
static_assert(sizeof(VittaColorParams) == 24);
static_assert(offsetof(VittaColorParams, whiteOn) == 3);
static_assert(offsetof(VittaColorParams, stripeHeight) == 4);
static_assert(offsetof(VittaColorParams, stretchLength) == 8);
static_assert(offsetof(VittaColorParams, colorCount) == 12);
static_assert(offsetof(VittaColorParams, stripeOffset) == 16);
static_assert(offsetof(VittaColorParams, grayLevels) == 20);

struct BlurScreenParams {
  int32_t showMode = 0;
  uint32_t color = 0;
};
static_assert(sizeof(BlurScreenParams) == 8);
static_assert(offsetof(BlurScreenParams, color) == 4);

// mode: 0 nothing, 1 the grid, 2 the colour. Right oblique at 7, left at 8.
struct AgeingTestParams {
  int32_t mode = 0;
  uint8_t showGrid = 0;
  uint8_t horizontal = 0;
  uint8_t vertical = 0;
  uint8_t rightOblique = 0;
  uint8_t leftOblique = 0;
  uint8_t padding0[3] = {};
  int32_t gridDistance = 0;
  int32_t lineOffset = 0;
  uint8_t showColor = 0;
  uint8_t padding1[3] = {};
  uint32_t color = 0;
};
static_assert(sizeof(AgeingTestParams) == 28);
static_assert(offsetof(AgeingTestParams, showGrid) == 4);
static_assert(offsetof(AgeingTestParams, rightOblique) == 7);
static_assert(offsetof(AgeingTestParams, leftOblique) == 8);
static_assert(offsetof(AgeingTestParams, gridDistance) == 12);
static_assert(offsetof(AgeingTestParams, lineOffset) == 16);
static_assert(offsetof(AgeingTestParams, showColor) == 20);
static_assert(offsetof(AgeingTestParams, color) == 24);

// One cell of the data-group exchange picture: a rectangle from (left, top)
// up to but not including (right, bottom). The window fills it with the
// first colour, frames it in the second when flag is 1, and writes its text
// in the third.
struct GridCellParams {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  uint32_t firstColor = 0;
  uint32_t secondColor = 0;
  uint32_t thirdColor = 0;
  int32_t flag = 0;
  char16_t text[16] = {};  // zero-filled UTF-16
};
static_assert(sizeof(GridCellParams) == 64);
static_assert(offsetof(GridCellParams, firstColor) == 16);
static_assert(offsetof(GridCellParams, secondColor) == 20);
static_assert(offsetof(GridCellParams, thirdColor) == 24);
static_assert(offsetof(GridCellParams, flag) == 28);
static_assert(offsetof(GridCellParams, text) == 32);

// No record has hidden padding, so every byte of one is a member's.
static_assert(std::has_unique_object_representations_v<MonochromeParams>);
static_assert(std::has_unique_object_representations_v<GridLineParams>);
static_assert(std::has_unique_object_representations_v<VittaColorParams>);
static_assert(std::has_unique_object_representations_v<BlurScreenParams>);
static_assert(std::has_unique_object_representations_v<AgeingTestParams>);
static_assert(std::has_unique_object_representations_v<GridCellParams>);

// The wizard's pattern commands: kind in byte 0, width and height (16-bit)
// at 5 and 7, the fill or background colour at 9..11, the item count at 12,
// the items' colour at 13..15; rectangles of 8 bytes from byte 16, lines of
// 8 bytes from byte 17. Every item is four 16-bit values.
namespace PatternCommand {
inline constexpr uint8_t kFill = 0;
inline constexpr uint8_t kRectangles = 1;
inline constexpr uint8_t kLines = 2;
inline constexpr uint8_t kStop = 3;
inline constexpr int kWidthAt = 5;
inline constexpr int kHeightAt = 7;
inline constexpr int kColorAt = 9;
inline constexpr int kItemCountAt = 12;
inline constexpr int kItemColorAt = 13;
inline constexpr int kRectanglesAt = 16;
inline constexpr int kLinesAt = 17;
inline constexpr int kItemSize = 8;
}  // namespace PatternCommand
