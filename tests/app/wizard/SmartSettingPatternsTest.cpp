// The wizard's pattern commands byte by byte, its trial boards and the
// point-order geometry per data type, and the limits it refuses. Expected
// bytes follow the command layout: kind at 0, width at 5, height at 7, the
// background or fill colour at 9, the item count at 12, the item colour at
// 13, the line flag at 16, rectangles from 16 and lines from 17.
#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <vector>

#include "wizard/SmartSettingPatterns.h"

namespace {

using namespace smartpattern;
using Bytes = std::map<int, uint8_t>;

// Every byte of the command: those named hold their value, all others 0.
template <size_t N>
void expectBytes(const std::array<uint8_t, N>& command, const Bytes& named, const char* what) {
  // Only indexes below N are looked up, so a key in named has an effect only when it lies inside
  // the command. A byte that the table leaves out must be 0, which makes a stray write fail as
  // surely as a wrong value.
  for (size_t i = 0; i < N; ++i) {
    const auto it = named.find(int(i));
    EXPECT_EQ(command[i], it == named.end() ? 0 : it->second) << what << " byte " << i;
  }
}

// The arguments are the data type, the module width, the rows lit and the rows lit per break. The
// rest of the record keeps its defaults: a regular board, port 0, no chip count and 32 ports.
SmartSettingState module(int dataType, int width, int rows, int perBreak) {
  SmartSettingState s;
  s.first.driver = 513;  // 16 channels, the core's default width 256 and 32 scans
  s.first.mos = 0;
  s.first.dataType = uint8_t(dataType);
  s.first.width = width;
  s.lightedRowNum = rows;
  s.lightedBreakNum = perBreak;
  return s;
}

TEST(SmartSettingPatterns, ColourPatterns) {
  SmartSettingState parallel = module(0, 64, 16, 1);
  const StructBoardParam first = firstRunBoard(parallel);
  // The first run takes the chip's default width of 256, not the 64 entered for the module, since
  // the module's wiring is still to be found out.
  ASSERT_EQ(first.width, 256);
  ASSERT_EQ(first.scanNum, 32);
  // A width of 256 is 0x0100 with the low byte first, so byte 5 stays 0 and byte 6 holds 1. The
  // last argument moves the 255 along from byte 9: 0 puts it at 9, 1 at 10 and 2 at 11.
  expectBytes(colourPattern(parallel, first, 1), {{6, 1}, {7, 32}, {10, 255}}, "green fill");
  expectBytes(colourPattern(parallel, first, 0), {{6, 1}, {7, 32}, {9, 255}}, "red fill");

  // Single bus: the height 3 * 32 ports * 1 * 5 scans = 480 keeps its low byte.
  SmartSettingState bus = module(1, 64, 16, 1);
  // Decoder 8 brings the scan number down from 32 to 5, which is the last factor of the height
  // below.
  bus.first.mos = 8;
  const StructBoardParam busBoard = firstRunBoard(bus);
  ASSERT_EQ(busBoard.scanNum, 5);
  // 480 is 0x1E0. Byte 7 holds 0xE0, and byte 8 is not named, so the 1 above it must not appear in
  // the command.
  expectBytes(colourPattern(bus, busBoard, 2), {{6, 1}, {7, 0xE0}, {11, 255}}, "blue fill");

  // 16 dots per group, state 3 on a board 256 wide: blocks at 32, 80, ... 224.
  SmartSettingState serial = module(4, 64, 16, 1);
  // Kind 1 draws rectangles, here five white ones. Bytes 9 to 11 are left out, so the background
  // must be black.
  Bytes rects = {{0, 1}, {6, 1}, {7, 128}, {12, 5}, {13, 255}, {14, 255}, {15, 255}};
  // Three colour blocks of 16 dots make a period of 48 columns, and argument 2 selects the block
  // that starts 2 * 16 = 32 columns in. The next start after 224 would be 272, past the width of
  // 256.
  const int xs[5] = {32, 80, 128, 176, 224};
  for (int i = 0; i < 5; ++i) {
    // A rectangle takes 8 bytes: x at +0, y at +2, width at +4 and height at +6, each with its low
    // byte first. The y of 0 is not named.
    const int at = 16 + 8 * i;
    rects[at] = uint8_t(xs[i]);
    rects[at + 4] = 16;
    rects[at + 6] = 128;
  }
  expectBytes(colourPattern(serial, first, 2), rects, "serial blocks");
}

TEST(SmartSettingPatterns, RowPatternsOnTheWindow) {
  // Kind 2 draws lines. The single item runs from (0, 0) to (64, 0): its end x is byte 21, and the
  // other three coordinates are 0 and so not named.
  const Bytes line = {{0, 2},    {5, 64},   {7, 32}, {12, 1}, {13, 255},
                      {14, 255}, {15, 255}, {16, 1}, {21, 64}};
  // For data type 0 the whole window is filled white through the background colour and there are
  // no items. Data type 1 gets one line along row 0 instead, the same command that the
  // rows-per-break pattern sends.
  expectBytes(rowsLitPattern(0, 64, 32), {{5, 64}, {7, 32}, {9, 255}, {10, 255}, {11, 255}},
              "white window");
  expectBytes(rowsLitPattern(1, 64, 32), line, "single bus row");
  expectBytes(rowsPerBreakPattern(64, 32), line, "one row");
}

TEST(SmartSettingPatterns, PointPatterns) {
  // This is shared by the parallel cases below. The item count at byte 12 is left out, so used
  // alone it expects a command without lines.
  const Bytes head = {{0, 2}, {5, 64}, {7, 32}, {13, 255}, {14, 255}, {15, 255}, {16, 1}};
  // Each braced area reads left, top, right, bottom with the far edges excluded. The first is the
  // row of points lit so far and the second the full scan lines below it; an empty area adds no
  // line.
  expectBytes(pointPattern(0, 64, 32, {0, 0, 0, 1}, {}), head, "nothing lit yet");
  Bytes one = head;
  one[12] = 1, one[21] = 1;
  expectBytes(pointPattern(0, 64, 32, {0, 0, 1, 1}, {}), one, "first point blinking");
  // The area {0, 1, 8, 3} covers rows 1 and 2, so together with row 0 there are three lines.
  Bytes rows = head;
  rows[12] = 3;
  rows[21] = 8;                                          // row 0 to 8
  // Line items are 8 bytes apart, at 17, 25 and 33. Inside an item the start y is at +2, the end x
  // at +4 and the end y at +6; the start x is 0 here and not named.
  rows[25 + 2] = 1, rows[25 + 4] = 8, rows[25 + 6] = 1;  // row 1
  rows[33 + 2] = 2, rows[33 + 4] = 8, rows[33 + 6] = 2;  // row 2
  expectBytes(pointPattern(0, 64, 32, {0, 0, 8, 1}, {0, 1, 8, 3}), rows, "scan lines");

  // 8 dots per group, 19 outputs lit: two whole groups of three colours
  // (48 dots), then the first 3 dots of each colour of the third group.
  Bytes serial = {{0, 2}, {5, 64}, {7, 32}, {12, 4}, {13, 255}, {16, 1}, {21, 48}};
  // The 19 outputs split into 2 * 8 + 3. The whole groups fill 2 * 24 = 48 columns, and the colour
  // blocks of the third group start 8 apart. Their ends are 51, 59 and 67, so the last one passes
  // the window width of 64 without being cut. Only byte 13 of the item colour is set, unlike the
  // white parallel lines.
  const int starts[3] = {48, 56, 64};
  for (int k = 0; k < 3; ++k) {
    const int at = 25 + 8 * k;
    serial[at] = uint8_t(starts[k]);
    serial[at + 4] = uint8_t(starts[k] + 3);
  }
  expectBytes(pointPattern(6, 64, 32, {0, 0, 19, 1}, {}), serial, "serial partial group");
}

TEST(SmartSettingPatterns, ItemsStopAtWhatFits) {
  const LongCommand lines = pointPattern(0, 64, 32, {0, 0, 5, 1}, {0, 1, 5, 300});
  // Row 0 and rows 1 to 299 ask for 300 lines. With 8 bytes each from byte 17, a 126th line would
  // need bytes 1017 to 1024, one more than the command has.
  EXPECT_EQ(lines[12], 125);
  // Item 124 (row 124) is the last, ending at byte 1016.
  EXPECT_EQ(lines[17 + 8 * 124 + 2], 124);
  for (int i = 17 + 8 * 125; i < kLongCommand; ++i) EXPECT_EQ(lines[size_t(i)], 0) << i;

  LongCommand rects{};
  std::vector<Item> many(200, Item{1, 2, 3, 4});
  writeRectangles(rects.data(), kLongCommand, 10, 10, {}, {}, many);
  // Rectangles start one byte earlier than lines, so 16 + 126 * 8 = 1024 fills the command exactly
  // and one more item fits.
  EXPECT_EQ(rects[12], 126);
  // The last item, number 125, starts at 16 + 8 * 125 = 1016. Its x and its height are read back
  // to show that it was written whole.
  EXPECT_EQ(rects[1016], 1);
  EXPECT_EQ(rects[1022], 4);

  ShortCommand small{};
  writeLines(small.data(), kShortCommand, 1, 1, {}, {}, many);
  // The first line ends before byte 25, and a second would need bytes up to 32, one past the end.
  EXPECT_EQ(small[12], 1) << "one line fits in 32 bytes";
}

TEST(SmartSettingPatterns, DefaultConfigByDriverCode) {
  // The decoder is kept in mosType only for chip 513 here; the other rows expect 0xFFFF, even
  // where decoder 8 is passed with chip 310. For chip 513 the decoder also decides the scans: 32
  // with decoder 5, but 5 with decoder 8.
  const struct {
    uint16_t driver, decoder;
    uint8_t dataType;
    uint16_t mosType;
    uint16_t width;
    uint8_t scans;
  } cases[] = {
      {261, 0, 4, 0xFFFF, 80, 64},  {310, 8, 1, 0xFFFF, 240, 1}, {1795, 0, 1, 0xFFFF, 224, 1},
      {1280, 0, 0, 0xFFFF, 256, 4}, {513, 5, 0, 5, 256, 32},     {513, 8, 0, 8, 256, 5},
  };
  for (const auto& c : cases) {
    StructBoardParam b;
    b.SetDefaults();
    // These fields are moved off the values expected below, so the checks show that the call
    // resets them and does not merely leave them alone.
    b.breakNum = 3, b.bColScan = 1, b.bJump = 1, b.ch1SigNo = 2;
    applyDefaultConfig(b, c.driver, c.decoder);
    EXPECT_EQ(b.uDataType, c.dataType) << c.driver;
    EXPECT_EQ(b.mosType, c.mosType) << c.driver;
    EXPECT_EQ(b.icType, c.driver);
    EXPECT_EQ(b.width, c.width) << c.driver;
    EXPECT_EQ(b.scanNum, c.scans) << c.driver << " with decoder " << c.decoder;
    EXPECT_EQ(b.breakNum, 1);
    EXPECT_EQ(b.bColScan, 0);
    EXPECT_EQ(b.bJump, 0);
    EXPECT_EQ((std::array<int, 3>{b.ch1SigNo, b.ch2SigNo, b.ch3SigNo}),
              (std::array<int, 3>{0, 1, 2}));
    // The light order counts up from 0, so its last used entry equals its own index. The jump
    // order holds 1 for each used output and 0xFF from the width onwards: for width 80, entry 79
    // is 1 and entry 80 is 0xFF.
    EXPECT_EQ(b.tbl_LightOrder[c.width - 1], c.width - 1);
    EXPECT_EQ(b.tbl_JumpOrder[c.width - 1], 1) << c.driver;
    EXPECT_EQ(b.tbl_JumpOrder[c.width], 0xFF) << c.driver;
  }
}

TEST(SmartSettingPatterns, TrialBoardsAndGeometryPerDataType) {
  // For parallel drive the group rows are rows lit / rows per break, 16 / 4 = 4, and the points 64
  // * 4 = 256. For serial types the scans are width / break, 64 / 8 = 8, the group rows 12 / 3 =
  // 4, and the points 8 * 4 = 32, run at a plain width of 3 * 32 = 96. Irregular boards count
  // chips * 16 channels instead: 5 * 16 = 80.
  const struct {
    const char* name;
    SmartSettingState state;
    bool normal;
    int chips;
    int plainWidth, plainScans;
    Geometry geometry;
    int finalBreak, finalScans, finalColScan;
  } cases[] = {
      {"parallel", module(0, 64, 16, 4), true, 0, 256, 4, {64, 4, 4, 0, 256}, 4, 4, 0},
      {"parallel irregular", module(0, 64, 16, 4), false, 5, 80, 4, {64, 4, 4, 0, 80}, 4, 4, 0},
      {"single bus", module(1, 64, 16, 1), true, 0, 1024, 32, {64, 1, 16, 1, 1024}, 16, 32, 0},
      {"8 dot serial", module(6, 64, 12, 8), true, 0, 96, 8, {64, 8, 4, 6, 32}, 4, 8, 1},
      {"8 dot serial irregular", module(6, 64, 12, 8), false, 3, 48, 8, {64, 8, 4, 6, 48}, 4, 8, 1},
  };
  for (auto c : cases) {
    c.state.first.isNormalBoard = c.normal ? 1 : 0;
    c.state.first.chipCount = c.chips;
    c.state.first.isDoubleClock = 1;
    // The colour states are out of their default order on purpose of the check below: they must
    // reach the final board as signal numbers 2, 0 and 1.
    c.state.second = {false, 2, 0, 1};
    const StructBoardParam plain = plainRunBoard(c.state);
    EXPECT_EQ(plain.width, c.plainWidth) << c.name;
    EXPECT_EQ(plain.scanNum, c.plainScans) << c.name;
    EXPECT_EQ(plain.bColScan, 0) << c.name;
    const Geometry g = step5Geometry(c.state);
    EXPECT_EQ(
        (std::array<int, 5>{g.columnCount, g.scanCount, g.groupRows, g.dataType, g.pointTotal}),
        (std::array<int, 5>{c.geometry.columnCount, c.geometry.scanCount, c.geometry.groupRows,
                            c.geometry.dataType, c.geometry.pointTotal}))
        << c.name;
    EXPECT_TRUE(geometryProblem(c.state).isEmpty()) << c.name;

    PointMarks marks;
    // The marks must be set up from the same geometry as the board. The single null that follows
    // takes the first output position.
    marks.setup(g.columnCount, g.scanCount, g.groupRows, uint8_t(g.dataType), g.pointTotal);
    marks.addNull();
    const StructBoardParam last = finalRunBoard(c.state, marks);
    EXPECT_EQ(last.breakNum, c.finalBreak) << c.name;
    EXPECT_EQ(last.scanNum, c.finalScans) << c.name;
    EXPECT_EQ(last.bColScan, c.finalColScan) << c.name;
    // The final board goes back to the module's own width of 64, whatever width the plain run
    // used.
    EXPECT_EQ(last.width, 64) << c.name;
    EXPECT_EQ(last.uDataType, c.state.first.dataType) << c.name;
    EXPECT_EQ(last.bJump, 1) << c.name;
    EXPECT_EQ(last.bDoubleClk, 1) << c.name;
    EXPECT_EQ(last.uDriverChipCnt, c.chips) << c.name;
    EXPECT_EQ((std::array<int, 3>{last.ch1SigNo, last.ch2SigNo, last.ch3SigNo}),
              (std::array<int, 3>{2, 0, 1}))
        << c.name;
    // The null turns output 0 into a skipped one, marked 0, while the next output keeps the
    // default 1.
    EXPECT_EQ(last.tbl_JumpOrder[0], 0) << c.name;
    EXPECT_EQ(last.tbl_JumpOrder[1], 1) << c.name;
  }
}

TEST(SmartSettingPatterns, RunsOutsideParallelDriveAddressPort255) {
  SmartSettingState s = module(0, 64, 16, 1);
  s.first.port = 6;
  EXPECT_EQ(runPort(firstRunBoard(s), s), 6);
  // Chip 310 outranks the answers given: the record still says data type 0 and decoder 5, yet the
  // board becomes single bus without a decoder, and the chosen port 6 gives way to 255.
  s.first.driver = 310;
  s.first.mos = 5;
  const StructBoardParam bus = firstRunBoard(s);
  EXPECT_EQ(bus.uDataType, 1);
  EXPECT_EQ(bus.mosType, 0xFFFF);
  EXPECT_EQ(runPort(bus, s), 255);
}

TEST(SmartSettingPatterns, AnswersThatCannotMakeTheTableAreRefused) {
  const QString rows = "The rows lit per break do not fit the rows lit and the module width!";
  const QString wide = "The module width is too large for the rows per break!";
  const QString points =
      "The module has more points than a receiving card can hold (at most 1024)!";
  const QString lines = "The module has more scan lines than the test pattern can show!";
  SmartSettingState irregular = module(0, 64, 16, 1);
  // The chip count keeps its default of 0, so an irregular module has no outputs to count points
  // from.
  irregular.first.isNormalBoard = 0;
  // The quotients decide most rows: 2 / 4 rows and 4 / 8 columns come to 0, and 256 / 1 serial
  // scans no longer fit a byte. The single bus has 128 * 16 = 2048 points. The scan-line limit is
  // the 125 lines that a long command holds, so 128 is refused and 125 passes with an empty text.
  const struct {
    const char* name;
    SmartSettingState state;
    QString text;
  } cases[] = {
      {"more per break than lit", module(0, 64, 2, 4), rows},
      {"serial with fewer than 3 rows", module(6, 64, 2, 8), rows},
      {"serial narrower than a break", module(6, 4, 12, 8), rows},
      {"no rows per break", module(0, 64, 16, 0), rows},
      {"serial scan count past a byte", module(9, 256, 3, 1), wide},
      {"single bus of 2048 points", module(1, 128, 16, 1), points},
      {"irregular without chips", irregular, points},
      {"128 scan lines", module(0, 1, 128, 1), lines},
      {"serial, 128 columns of scan lines", module(6, 256, 3, 2), lines},
      {"125 scan lines fit", module(0, 1, 125, 1), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(geometryProblem(c.state), c.text) << c.name;
}

}  // namespace
