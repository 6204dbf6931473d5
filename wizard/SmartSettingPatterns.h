// Everything the wizard puts on the wall and the cards: test-pattern command
// bytes, the boards of its trial runs and the size of the point-order
// table, worked out from the answers alone (applyDefaultConfig alone asks
// the core, for a chip's default width and scan count).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "vantor/Vantor.h"
#include "wizard/PointMarks.h"
#include "wizard/SmartSettingState.h"

namespace smartpattern {

constexpr int kLongCommand = 1024;
constexpr int kShortCommand = 32;
constexpr int kMaxRectangles = 126;
constexpr int kMaxLines = 125;
constexpr uint8_t kStopCommand = 3;

using LongCommand = std::array<uint8_t, kLongCommand>;
using ShortCommand = std::array<uint8_t, kShortCommand>;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};
// x, y, w, h of a rectangle or x0, y0, x1, y1 of a line.
struct Item {
  int a = 0, b = 0, c = 0, d = 0;
};

// Kind 0: the whole area in one colour.
void writeFill(uint8_t* command, int length, int width, int height, Rgb colour);
// Kind 1 (rectangles) and kind 2 (lines) on a background; items past what
// fits in length are left out.
void writeRectangles(uint8_t* command, int length, int width, int height, Rgb background,
                     Rgb foreground, const std::vector<Item>& items);
void writeLines(uint8_t* command, int length, int width, int height, Rgb background, Rgb foreground,
                const std::vector<Item>& items);

// Dots per chip group of a serial data type (4 to 9); 0 for the others.
int dotCount(int dataType);
bool isSerial(int dataType);

// The colour question's pattern for state index s (0, 1, 2), drawn for the
// first-run trial board.
LongCommand colourPattern(const SmartSettingState& state, const StructBoardParam& firstRun,
                          int stateIndex);
// Rows lit: the whole window white, or for single bus one line on row 0.
ShortCommand rowsLitPattern(int dataType, int windowWidth, int windowHeight);
// Rows per break: one line on row 0.
ShortCommand rowsPerBreakPattern(int windowWidth, int windowHeight);
// The point pattern of the point-order step from its lit ranges.
LongCommand pointPattern(int dataType, int windowWidth, int windowHeight, const LitRange& first,
                         const LitRange& second);

// A trial board from a board of defaults: data type and decoder by the
// driver code, the core's default width and scan count, identity orders.
void applyDefaultConfig(StructBoardParam& board, uint16_t driver, uint16_t decoder);

StructBoardParam firstRunBoard(const SmartSettingState& state);
StructBoardParam plainRunBoard(const SmartSettingState& state);
StructBoardParam finalRunBoard(const SmartSettingState& state, const PointMarks& marks);

// The net port a run addresses: 255 for every data type but parallel drive.
int runPort(const StructBoardParam& trial, const SmartSettingState& state);

struct Geometry {
  int columnCount = 0;
  int scanCount = 0;
  int groupRows = 0;
  int dataType = 0;
  int pointTotal = 0;
};
Geometry step5Geometry(const SmartSettingState& state);
// Empty when the answers fit the formulas, the board's tables and the point
// pattern; else the reason, in the user's words.
QString geometryProblem(const SmartSettingState& state);

}  // namespace smartpattern
