/*
 * Turns the wizard's answers into test-pattern commands, trial board records and a verdict on
 * whether the point table can be built. The pattern functions fill a fixed-length buffer through
 * CommandWriter, which zeroes it first and drops whatever would land past its end. Each trial
 * board starts from firstRunBoard, and the plain and final runs then overwrite the fields their
 * formulas cover. The formulas branch on the data type: 1, the serial types 4 to 9, and the rest.
 * geometryProblem judges the figures of step5Geometry, so a change to one formula usually concerns
 * the other and the boards too. Nothing is kept between calls.
 */
#include "wizard/SmartSettingPatterns.h"

#include <QCoreApplication>
#include <algorithm>

#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/ChipNames.h"

namespace smartpattern {

namespace {

// Caps the identity scan order written by applyDefaultConfig; kOrderEntries does the same for the
// light and jump orders and is also the most points geometryProblem accepts.
constexpr int kScanOrderEntries = 128;
constexpr int kOrderEntries = 1024;
constexpr int kRectanglesAt = 16;
// Lines start one byte later than rectangles because writeLines puts a 1 in byte 16. In a
// 1024-byte command 126 rectangles end exactly at 16 + 8 * 126 = 1024, while a 126th line would
// end at 1025, hence the limit of 125 lines.
constexpr int kLinesAt = 17;
constexpr int kItemBytes = 8;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};

// Writes little-endian fields into a command, never past its length.
class CommandWriter {
 public:
  // Zeroing first means every byte no later call sets is sent as 0. The buffer is only borrowed
  // and must outlive the writer.
  CommandWriter(uint8_t* bytes, int length) : bytes(bytes), length(length) {
    std::fill(bytes, bytes + length, uint8_t(0));
  }
  // A position outside the command is dropped silently, and only the low eight bits of the value
  // are kept.
  void u8(int at, int value) {
    if (at >= 0 && at < length) bytes[at] = uint8_t(value);
  }
  // Low byte first: 300 is written as 0x2C, 0x01.
  void u16(int at, int value) {
    u8(at, value & 0xFF);
    u8(at + 1, (value >> 8) & 0xFF);
  }
  void rgb(int at, Rgb colour) {
    u8(at, colour.r);
    u8(at + 1, colour.g);
    u8(at + 2, colour.b);
  }
  // The items from offset at, as many as fit; answers how many were written.
  int items(int at, const std::vector<Item>& list, int most) {
    int written = 0;
    for (const Item& item : list) {
      // The test is on the end of the item about to be written, so no item is cut in half. A
      // 32-byte command takes one line (17 + 8 = 25, the next would end at 33) or two rectangles
      // (16 + 16 = 32).
      if (written >= most || at + kItemBytes * (written + 1) > length) break;
      const int base = at + kItemBytes * written;
      u16(base, item.a);
      u16(base + 2, item.b);
      u16(base + 4, item.c);
      u16(base + 6, item.d);
      ++written;
    }
    return written;
  }
  // The part common to the three kinds. Bytes 1 to 4 stay 0, and byte 12 is left for the item
  // count.
  void head(int kind, int width, int height, Rgb colour) {
    u8(0, kind);
    u16(5, width);
    u16(7, height);
    rgb(9, colour);
  }

 private:
  uint8_t* bytes;
  int length;
};

// Index 0 and anything unexpected give red.
Rgb stateColour(int stateIndex) {
  if (stateIndex == 1) return Rgb{0, 255, 0};
  if (stateIndex == 2) return Rgb{0, 0, 255};
  return kRed;
}

// Rounds up for counts that are not negative: ceilDiv(33, 16) is 3. A divisor of 0 gives 0, so a
// chip without channels ends as a point total of 0, which geometryProblem refuses.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

int channels(const SmartSettingState& state) {
  return CommonService::chipChannels(state.first.driver);
}

// The context must stay the same as in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation.
QString tipText(const char* text) {
  return QCoreApplication::translate("SmartSettingDialog", text);
}

}  // namespace

void writeFill(uint8_t* command, int length, int width, int height, Rgb colour) {
  CommandWriter writer(command, length);
  writer.head(0, width, height, colour);
}

void writeRectangles(uint8_t* command, int length, int width, int height, Rgb background,
                     Rgb foreground, const std::vector<Item>& items) {
  CommandWriter writer(command, length);
  writer.head(1, width, height, background);
  writer.rgb(13, foreground);
  // The count comes from items() itself, so byte 12 tells how many rectangles really went in, not
  // how many were asked for.
  writer.u8(12, writer.items(kRectanglesAt, items, kMaxRectangles));
}

void writeLines(uint8_t* command, int length, int width, int height, Rgb background, Rgb foreground,
                const std::vector<Item>& items) {
  CommandWriter writer(command, length);
  writer.head(2, width, height, background);
  writer.rgb(13, foreground);
  writer.u8(16, 1);
  writer.u8(12, writer.items(kLinesAt, items, kMaxLines));
}

int dotCount(int dataType) {
  static constexpr int kDots[] = {16, 12, 8, 4, 2, 1};
  // isSerial guards the index: type 4 reads 16 and type 9 reads 1. Callers that divide by or step
  // with the result must check isSerial first, since the other types give 0.
  return isSerial(dataType) ? kDots[dataType - 4] : 0;
}

bool isSerial(int dataType) { return dataType >= 4 && dataType <= 9; }

LongCommand colourPattern(const SmartSettingState& state, const StructBoardParam& firstRun,
                          int stateIndex) {
  LongCommand command{};
  const int dt = state.first.dataType;
  if (isSerial(dt)) {
    const int n = dotCount(dt);
    std::vector<Item> items;
    // Each group is 3 * n dots wide, n per colour, and the state index picks which third is lit.
    // With n = 16 and index 1 the white bars start at 16, 64, 112 and so on.
    for (int x = n * stateIndex; x < firstRun.width && int(items.size()) < kMaxRectangles;
         x += 3 * n) {
      items.push_back({x, 0, n, 128});
    }
    writeRectangles(command.data(), kLongCommand, firstRun.width, 128, kBlack, kWhite, items);
    return command;
  }
  int height = firstRun.scanNum * firstRun.breakNum;
  if (dt == 1) height *= 3 * state.first.maxPortCount;
  // The sending card takes this height as one byte.
  writeFill(command.data(), kLongCommand, firstRun.width, height & 0xFF, stateColour(stateIndex));
  return command;
}

ShortCommand rowsLitPattern(int dataType, int windowWidth, int windowHeight) {
  if (dataType == 1) return rowsPerBreakPattern(windowWidth, windowHeight);
  ShortCommand command{};
  writeFill(command.data(), kShortCommand, windowWidth, windowHeight, kWhite);
  return command;
}

// A single line ends at byte 25, so it fits the short command.
ShortCommand rowsPerBreakPattern(int windowWidth, int windowHeight) {
  ShortCommand command{};
  writeLines(command.data(), kShortCommand, windowWidth, windowHeight, kBlack, kWhite,
             {{0, 0, windowWidth, 0}});
  return command;
}

LongCommand pointPattern(int dataType, int windowWidth, int windowHeight, const LitRange& first,
                         const LitRange& second) {
  std::vector<Item> items;
  LongCommand command{};
  if (!isSerial(dataType)) {
    if (first.x1 > first.x0) items.push_back({first.x0, first.y0, first.x1, first.y0});
    if (second.x1 > second.x0) {
      for (int y = second.y0; y < second.y1 && int(items.size()) < kMaxLines; ++y)
        items.push_back({second.x0, y, second.x1, y});
    }
    writeLines(command.data(), kLongCommand, windowWidth, windowHeight, kBlack, kWhite, items);
    return command;
  }
  const int n = dotCount(dataType);
  const int lit = first.x1 - first.x0;
  const int groups = lit / n;
  const int rest = lit % n;
  if (lit > 0 && groups >= 1)
    items.push_back({first.x0, first.y0, first.x0 + 3 * n * groups, first.y0});
  // A chip group not yet whole lights its first `rest` dots in each colour.
  if (rest > 0) {
    for (int k = 0; k < 3; ++k) {
      const int start = first.x0 + (3 * groups + k) * n;
      items.push_back({start, first.y0, start + rest, first.y0});
    }
  }
  // These rows are as wide as the whole groups of the first range; the second range's own x1 only
  // decides whether they are drawn.
  if (second.x1 > second.x0) {
    for (int y = second.y0; y < second.y1 && int(items.size()) < kMaxLines; ++y)
      items.push_back({second.x0, y, second.x0 + 3 * n * groups, y});
  }
  writeLines(command.data(), kLongCommand, windowWidth, windowHeight, kBlack, kRed, items);
  return command;
}

void applyDefaultConfig(StructBoardParam& board, uint16_t driver, uint16_t decoder) {
  if (driver == 261) {
    board.uDataType = 4;
    board.mosType = 0xFFFF;
  } else if (driver == 310 || (driver >= 1792 && driver <= 1798)) {
    board.uDataType = 1;
    board.mosType = 0xFFFF;
  } else if (driver == 1280) {
    board.uDataType = 0;
    board.mosType = 0xFFFF;
  } else {
    board.uDataType = 0;
    board.mosType = decoder;
  }
  board.icType = driver;
  // Must be set before the loops below, which use it as their row count. Width and scanNum
  // likewise have to come from the core first.
  board.breakNum = 1;
  board.bColScan = 0;
  board.bDoubleClk = 0;
  board.bJump = 0;
  board.ch1SigNo = 0;
  board.ch2SigNo = 1;
  board.ch3SigNo = 2;
  // The core is asked with the decoder as given, not the 0xFFFF stored above.
  RyxCoreAPI::instance().defaultConfForSmartSetting(driver, decoder, &board.width, &board.scanNum);
  for (int i = 0; i < std::min<int>(board.scanNum, kScanOrderEntries); ++i)
    board.tbl_ScanOrder[i] = uint8_t(i);
  for (int i = 0; i < board.breakNum; ++i) {
    for (int j = 0; j < board.width; ++j) {
      const int entry = i * board.width + j;
      // Ends the fill once the tables are full, when the core's width exceeds 1024.
      if (entry >= kOrderEntries) return;
      board.tbl_LightOrder[entry] = uint16_t(entry);
      board.tbl_JumpOrder[entry] = 1;
    }
  }
}

StructBoardParam firstRunBoard(const SmartSettingState& state) {
  StructBoardParam board;
  board.SetDefaults();
  applyDefaultConfig(board, state.first.driver, state.first.mos);
  return board;
}

// Keeps the data type and identity orders that applyDefaultConfig chose by driver; only width and
// scan count follow the answers, and the branch is taken on the user's data type.
StructBoardParam plainRunBoard(const SmartSettingState& state) {
  StructBoardParam board = firstRunBoard(state);
  const int w = state.first.width;
  const int r = state.lightedRowNum;
  const int b = std::max(1, state.lightedBreakNum);
  const int m = channels(state);
  const int c = state.first.chipCount;
  const bool normal = state.first.isNormalBoard != 0;
  const int dt = state.first.dataType;
  if (dt == 1) {
    board.width = uint16_t(r * w);
  } else if (isSerial(dt)) {
    board.scanNum = uint8_t(w / b);
    // A break count larger than the width gives 0 scans, which must not reach the division below.
    const int scans = std::max<int>(1, board.scanNum);
    board.width = uint16_t(normal ? m * ceilDiv(3 * (w / scans) * (r / 3), m) : c * m);
  } else {
    board.scanNum = uint8_t(r / b);
    // Parallel example: 64 columns, 2 rows per break and 16 channels give 128 points, already a
    // multiple of 16; 60 columns give 120, rounded up to 128. A board that is not normal uses its
    // chip count instead.
    board.width = uint16_t(normal ? m * ceilDiv(w * b, m) : c * m);
  }
  return board;
}

StructBoardParam finalRunBoard(const SmartSettingState& state, const PointMarks& marks) {
  StructBoardParam board = firstRunBoard(state);
  const int w = state.first.width;
  const int r = state.lightedRowNum;
  const int b = std::max(1, state.lightedBreakNum);
  const int dt = state.first.dataType;
  if (dt == 1) {
    board.breakNum = uint8_t(r);
  } else if (isSerial(dt)) {
    board.bColScan = 1;
    board.breakNum = uint8_t(r / 3);
    board.scanNum = uint8_t(w / b);
  } else {
    board.breakNum = uint8_t(b);
    board.scanNum = uint8_t(r / b);
  }
  // The plain module width, not rounded up to whole chips as in plainRunBoard.
  board.width = uint16_t(w);
  board.uDataType = uint8_t(dt);
  board.bJump = marks.hasNullPoints() ? 1 : 0;
  board.bDoubleClk = state.first.isDoubleClock;
  board.uDriverChipCnt = uint8_t(state.first.chipCount);
  board.ch1SigNo = uint8_t(state.second.firstState);
  board.ch2SigNo = uint8_t(state.second.secondState);
  board.ch3SigNo = uint8_t(state.second.thirdState);
  // Comes last and replaces the identity orders with those worked out from the marks.
  marks.fillBoardTables(board.tbl_ScanOrder, board.tbl_LightOrder, board.tbl_JumpOrder);
  return board;
}

int runPort(const StructBoardParam& trial, const SmartSettingState& state) {
  // Looks at the trial board's data type, not the user's answer; the two can differ, because the
  // first and plain runs take theirs from the driver code.
  return trial.uDataType != 0 ? 255 : state.first.port;
}

// Unlike the board functions it does not raise a break count of 0 to 1, so the scan count becomes
// 0 and geometryProblem can report it. Serial example: 64 columns, 24 rows, 4 per break and 16
// channels give 16 scans, 8 group rows and 32 points, counted for one colour.
Geometry step5Geometry(const SmartSettingState& state) {
  const int w = state.first.width;
  const int r = state.lightedRowNum;
  const int b = state.lightedBreakNum;
  const int m = channels(state);
  const int c = state.first.chipCount;
  const bool normal = state.first.isNormalBoard != 0;
  const int dt = state.first.dataType;
  Geometry g;
  g.columnCount = w;
  g.dataType = dt;
  if (dt == 1) {
    g.scanCount = 1;
    g.groupRows = r;
    g.pointTotal = r * w;
  } else if (isSerial(dt)) {
    g.scanCount = b > 0 ? w / b : 0;
    g.groupRows = r / 3;
    g.pointTotal =
        g.scanCount > 0 ? (normal ? m * ceilDiv((w / g.scanCount) * (r / 3), m) : m * c) : 0;
  } else {
    g.scanCount = b > 0 ? r / b : 0;
    g.groupRows = b;
    g.pointTotal = normal ? m * ceilDiv(b * w, m) : m * c;
  }
  return g;
}

QString geometryProblem(const SmartSettingState& state) {
  const Geometry g = step5Geometry(state);
  const bool serial = isSerial(g.dataType);
  // Catches a quotient rounded down to 0, such as 3 lit rows with 4 per break, or fewer than 3 lit
  // rows on a serial module.
  if (state.lightedBreakNum < 1 || g.scanCount < 1 || g.groupRows < 1)
    return tipText(
        QT_TRANSLATE_NOOP("SmartSettingDialog",
                          "The rows lit per break do not fit the rows lit and the module width!"));
  // The board holds the scan count in one byte, so 256 would be stored as 0.
  if (serial && g.scanCount > 255)
    return tipText(QT_TRANSLATE_NOOP("SmartSettingDialog",
                                     "The module width is too large for the rows per break!"));
  if (g.pointTotal < 1 || g.pointTotal > kOrderEntries)
    return tipText(QT_TRANSLATE_NOOP(
        "SmartSettingDialog",
        "The module has more points than a receiving card can hold (at most 1024)!"));
  // The point pattern draws one line for row 0, three items for a chip
  // group not yet whole, and a line for each further scan line.
  const int largestPattern = 1 + (serial ? 3 : 0) + (g.scanCount - 1);
  // With 125 items at most, a serial module may have 122 scan lines and the others 125.
  if (largestPattern > kMaxLines)
    return tipText(QT_TRANSLATE_NOOP(
        "SmartSettingDialog", "The module has more scan lines than the test pattern can show!"));
  return QString();
}

}  // namespace smartpattern
