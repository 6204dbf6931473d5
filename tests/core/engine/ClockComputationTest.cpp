/*
 * Checks how a clock index, a wanted frequency and the board and display records turn into data
 * clock settings. The first tests call free functions that divide a base of 158,333,333 Hz by a
 * whole number: index to clock, frequency to nearest clock, and clock to high and low ticks. The
 * fixture then runs ComputeClockParam, which fills a clock record but also writes back into the
 * board and display records. Those writes carry over from one computation to the next, so cases
 * that must not influence each other call Reset before Compute.
 */
#include <gtest/gtest.h>

#include "core/base/LibrarySettings.h"
#include "core/engine/ClockComputation.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

// Index 0 stands for divider 5 and index 7 for divider 12. 158333333 / 5 = 31666666.67 gives entry
// 31666667 but clock 31666666; in these cases the two differ just where the fraction is above one
// half. Indices 31 and 255 give the clock of index 7. The exported getter must agree with
// DclkOfIndex, and it answers 0 without a context.
TEST(ClockTable, EntriesAndReachableClocksByIndex) {
  // Table entry = round(158333333 / d); the reachable clock = floor(158333333 / d).
  struct Case {
    int index;
    int32_t entry, clock;
  };
  const Case cases[] = {
      {0, 31666667, 31666666},      {7, 13194444, 13194444},
      {11, 9895833, 9895833},       {13, 8796296, 8796296},
      {14, 7916667, 7916666},       {30, 3044872, 3044871},
      {31, 13194444, 13194444},     {255, 13194444, 13194444},
      {256, 31666667, 31666666},  // only the low byte counts
      {256 + 14, 7916667, 7916666},
  };
  CoreContext* ctx = Vantor_Init();
  for (const Case& c : cases) {
    EXPECT_EQ(DclkTableEntry(c.index), c.entry) << c.index;
    EXPECT_EQ(DclkOfIndex(c.index), c.clock) << c.index;
    EXPECT_EQ(Vantor_GetClkFreq(ctx, c.index), c.clock) << c.index;
  }
  EXPECT_EQ(Vantor_GetClkFreq(nullptr, 7), 0);
  Vantor_DeInit(ctx);
}

// The expected ends are divider 4 (39583333 Hz) and divider 63 (2513227 Hz). 13000000 lies 194,444
// below the clock of divider 12 and 820,513 above that of divider 13, so 12 wins. Zero and
// negative requests end at the slowest clock.
TEST(NearestClock, ChoosesTheClosestDividerAndSaturatesOutOfReach) {
  EXPECT_EQ(NearestClock(0), 2513227);  // 158333333 / 63
  EXPECT_EQ(NearestClock(13194444), 13194444);
  EXPECT_EQ(NearestClock(13000000), 13194444);
  // 29,027,777 lies 2,638,889 from both n = 5 and n = 6: the smaller divisor wins.
  EXPECT_EQ(NearestClock(29027777), 31666666);
  EXPECT_EQ(NearestClock(29027778), 31666666);
  EXPECT_EQ(NearestClock(29027776), 26388888);
  // Far beyond the fastest clock (12,370 kHz x 16 slots): saturates instead of 0.
  EXPECT_EQ(NearestClock(int64_t(12370) * 16 * 1000), 39583333);
  // This product is about 8.4 billion, more than 32 bits hold. Cut to a signed 32-bit value it
  // would turn negative and select the slowest clock instead of the fastest, so it has to stay in
  // 64 bits.
  EXPECT_EQ(NearestClock(int64_t(32767) * 255 * 1000), 39583333);
  EXPECT_EQ(NearestClock(-200000000), 2513227);
  EXPECT_EQ(NearestClock(int64_t(-32768) * 16 * 1000), 2513227);
}

// Index 7 gives divider 12, and the duty type picks the high share: 0 a quarter (3), 1 a third
// (4), 2 a half (6), 3 gives 7 and 4 three quarters (9). The low part is the remainder, so each
// row adds up to 12. Type 9 gets the even split of type 2.
TEST(SplitDivider, DutyTypesAtDividerTwelveAndByteWrap) {
  const int32_t f = DclkOfIndex(7);
  struct Case {
    int duty;
    int high, low;
  };
  const Case cases[] = {{0, 3, 9}, {1, 4, 8}, {2, 6, 6}, {3, 7, 5}, {4, 9, 3}, {9, 6, 6}};
  for (const Case& c : cases) {
    uint8_t high = 0, low = 0;
    SplitDivider(f, c.duty, high, low);
    EXPECT_EQ(high, c.high) << c.duty;
    EXPECT_EQ(low, c.low) << c.duty;
  }
  // A divider of 600 splits into 300 + 300, each stored as a byte (44).
  uint8_t high = 0, low = 0;
  // 158333333 / 600 truncates to 263888, and dividing the base by that gives 600 again. The stored
  // bytes add up to 88, so they no longer tell the divider once a half exceeds 255.
  SplitDivider(158333333 / 600, 2, high, low);
  EXPECT_EQ(high, 300 & 0xFF);
  EXPECT_EQ(low, 300 & 0xFF);
  EXPECT_EQ(DividerOfClock(0), 0);
}

class ClockParamTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Reset();
  }
  void Reset() {
    board.SetDefaults();
    disp.SetDefaults();
    clk.SetDefaults();
  }
  // Works on the records as they stand and does not reset them, so a test can change one field
  // between two calls and watch its effect. The jump argument is separate from board.bJump.
  void Compute(int icType, int jump = 0) {
    board.icType = static_cast<uint16_t>(icType);
    ComputeClockParam(board, disp, clk, jump);
  }
  StructBoardParam board{};
  StructDispParam disp{};
  StructClockParam clk{};
};

// Chip steps on the default records (scanNum 32, decoder 0: row lines 0x7C).
TEST_F(ClockParamTest, ChipStepsOfRepresentativeCodes) {
  struct Case {
    int icType;
    int shift, pwm, bitCount, latchCount, latchMode;
    uint16_t mask, mask2, mask3, optK;
    int channels, clocksPerChip;
  };
  // The masks already include the row lines: 0x24FF is 0x2483 | 0x7C. Code 1280 is the exception,
  // its 0x6483 has none of them. Shift and PWM are never both 1 here, and the rows with neither
  // have a bit count of 1.
  const Case cases[] = {
      {0, 1, 0, 13, 1, 1, 0x24FF, 0, 0, 125, 16, 16},
      {128, 1, 0, 12, 0, 0, 0x04FF, 0x04FF, 1, 0, 16, 16},
      {250, 1, 0, 12, 1, 2, 0x24FF, 0x24FF, 1, 0, 16, 16},
      {256, 1, 0, 12, 1, 2, 0x24FF, 0x24FF, 1, 0, 16, 16},
      {257, 1, 0, 12, 0, 0, 0x04FF, 0x04FF, 1, 0, 16, 16},
      {770, 1, 0, 12, 1, 3, 0x24FF, 0x24FF, 1, 0, 16, 16},
      {1025, 1, 0, 12, 1, 1, 0x24FF, 0x24FF, 1, 0, 16, 16},
      {780, 1, 0, 12, 1, 1, 0x3CFF, 0x3CFF, 1, 0, 18, 8},
      {261, 1, 0, 16, 11, 1, 0x20FF, 0, 0x0400, 0, 48, 16},
      {1, 0, 1, 16, 33, 6, 0x20FF, 0, 0x0400, 0, 16, 16},
      {274, 0, 1, 16, 24, 6, 0x20FF, 0, 0x0400, 0, 16, 16},
      {1702, 0, 1, 16, 1, 6, 0x20FF, 0, 0x0400, 0, 16, 16},
      {534, 0, 1, 16, 16, 1, 0x20FF, 0, 0x0400, 125, 16, 16},
      {271, 0, 1, 16, 1, 5, 0x24FF, 0, 0, 125, 16, 16},
      {273, 0, 1, 16, 1, 5, 0x20FF, 0, 0x0400, 125, 16, 16},
      {1151, 0, 1, 16, 1, 3, 0x24FF, 0, 0, 125, 16, 16},
      {280, 1, 0, 16, 16, 1, 0x20FF, 0, 0x0400, 125, 16, 16},
      {281, 1, 0, 16, 16, 1, 0x20FF, 0, 0x0400, 0, 16, 16},
      {525, 0, 1, 16, 1, 1, 0x24FF, 0, 0, 125, 16, 16},
      {531, 0, 1, 16, 1, 6, 0x25FF, 0, 0, 381, 16, 16},
      {1050, 0, 1, 16, 1, 2, 0x24FF, 0, 0, 125, 16, 16},
      {1280, 1, 0, 16, 2, 13, 0x6483, 0, 0x0400, 0, 3, 10},
      {310, 0, 0, 1, 1, 1, 0x38FC, 0, 0x0C00, 0, 192, 16},
      {1792, 0, 0, 1, 1, 1, 0x20FC, 0, 0, 0, 3, 16},
      {1793, 0, 0, 1, 0, 0, 0x20FC, 0, 0, 0, 3, 0},
      {1795, 0, 0, 1, 1, 1, 0x38FC, 0, 0, 0, 16, 6},
      {1796, 0, 0, 1, 0, 0, 0x00FC, 0, 0, 0, 16, 16},
      {1850, 0, 0, 1, 0, 0, 0x18FC, 0, 0, 0, 16, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icType);
    Reset();
    Compute(c.icType);
    EXPECT_EQ(clk.bShiftChip, c.shift);
    EXPECT_EQ(clk.bPwmChip, c.pwm);
    EXPECT_EQ(clk.uBitCount, c.bitCount);
    EXPECT_EQ(clk.uLatchCount, c.latchCount);
    EXPECT_EQ(clk.uLatchMode, c.latchMode);
    EXPECT_EQ(clk.uSignalMask, c.mask);
    EXPECT_EQ(clk.uSignalMask2, c.mask2);
    EXPECT_EQ(clk.uSignalMask3, c.mask3);
    EXPECT_EQ(clk.uOptK, c.optK);
    EXPECT_EQ(clk.uChannels, c.channels);
    EXPECT_EQ(clk.uClocksPerChip, c.clocksPerChip);
  }
}

// Count and mode vary independently: 275 and 1220 both latch 21, but in modes 6 and 1. uOptE must
// be 1 for each of these codes.
TEST_F(ClockParamTest, LatchCountsOfEveryPwmGroupCode) {
  // (code, latch count, latch mode) for the PWM groups.
  const int cases[][3] = {{1, 33, 6},    {274, 24, 6},  {275, 21, 6},  {276, 21, 6},  {277, 17, 6},
                          {282, 17, 6},  {283, 11, 6},  {534, 16, 1},  {781, 24, 6},  {1053, 17, 6},
                          {1054, 16, 6}, {1055, 16, 6}, {1056, 17, 6}, {1220, 21, 1}, {1230, 13, 1},
                          {1231, 13, 1}, {1232, 13, 1}, {1233, 13, 1}, {1300, 11, 1}, {1301, 15, 1},
                          {1702, 1, 6},  {272, 1, 5},   {782, 1, 5},   {783, 1, 5},   {1150, 1, 5},
                          {526, 1, 3},   {530, 1, 3},   {533, 1, 3},   {1048, 1, 4},  {1049, 1, 4},
                          {1051, 1, 7},  {1052, 1, 7},  {1680, 1, 2},  {1700, 1, 4},  {1701, 1, 5}};
  for (const auto& c : cases) {
    Reset();
    Compute(c[0]);
    EXPECT_EQ(clk.uLatchCount, c[1]) << c[0];
    EXPECT_EQ(clk.uLatchMode, c[2]) << c[0];
    EXPECT_EQ(clk.uOptE, 1) << c[0];
  }
}

TEST_F(ClockParamTest, SideEffectsOnTheRecords) {
  Compute(534);
  EXPECT_EQ(disp.nLineBlankLen, 3);
  EXPECT_EQ(disp.nLightEndTime, 2);
  EXPECT_EQ(disp.nCrTime, 1);
  EXPECT_EQ(clk.uSignalMaskExt, 0x2002);
  EXPECT_EQ(clk.bDoubleEdge, 1);

  Reset();
  board.uDriverChipCnt = 9;
  Compute(1280);
  EXPECT_EQ(board.bJump, 1);
  EXPECT_EQ(board.uDriverChipCnt, 0);

  for (int code : {310, 1792, 1796, 1798, 1850}) {
    Reset();
    Compute(code);
    EXPECT_EQ(disp.uSubframe_num, 1) << code;
  }

  Reset();
  Compute(128);
  EXPECT_EQ(disp.uPhaseDCLK_2, 10);  // data type 0 leaves it
  // There is no Reset before this second run. The phase is still 10 from the first one, so the 7
  // comes from data type 2.
  board.uDataType = 2;
  Compute(128);
  EXPECT_EQ(disp.uPhaseDCLK_2, 7);  // (12 >> 1) + 1
}

TEST_F(ClockParamTest, ChipSpecificFlags) {
  Compute(0);
  EXPECT_EQ(clk.uOptC, 1);
  const uint8_t optM[8] = {205, 0, 255, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(clk.tbl_optM[i], optM[i]);

  Reset();
  Compute(128);  // step 1 clears the display defaults of tbl_optM
  for (int i = 0; i < 8; ++i) EXPECT_EQ(clk.tbl_optM[i], 0);

  Reset();
  board.uDataType = 1;
  Compute(260);
  EXPECT_EQ(clk.bDoubleEdge, 1);
  EXPECT_EQ(clk.bSerialColour, 1);
  EXPECT_EQ(clk.uColourPasses, 3);

  Reset();
  board.bDoubleClk = 1;
  Compute(1537);
  EXPECT_EQ(clk.uClocksPerChip, 16);
  EXPECT_EQ(clk.uOptH, 1);
  EXPECT_EQ(clk.uOptI, 1);

  Reset();
  disp.tbl_DriverRegRed[21] = 1;
  Compute(1220);
  EXPECT_EQ(clk.bDoubleEdge, 1);
  // clk still holds bDoubleEdge 1 from the run before, so the computation must be able to clear
  // the flag as well as set it.
  disp.tbl_DriverRegRed[21] = 2;
  Compute(1220);
  EXPECT_EQ(clk.bDoubleEdge, 0);

  Reset();
  Compute(1793);
  EXPECT_EQ(clk.uOptA, 0);
  EXPECT_EQ(clk.uCodeBits, 8);
  EXPECT_EQ(clk.bSingleWire, 1);
  Reset();
  Compute(310);
  EXPECT_EQ(clk.bSingleWire, 0);
  EXPECT_EQ(clk.uCode0Pattern, 0);
  EXPECT_EQ(clk.uCode1Pattern, 1);
}

TEST_F(ClockParamTest, SingleWireCodeAndDataClock) {
  // 500 kHz x 16 slots = 8 MHz -> 7,916,666 Hz, divider 20: slots of 300 ns
  // and 900 ns span ceil(2.375) = 3 and ceil(7.125) = 8.
  Compute(1796);
  EXPECT_EQ(clk.uCode0Pattern, 0x0006);
  EXPECT_EQ(clk.uCode1Pattern, 0x00FF);
  EXPECT_EQ(clk.uDclkHigh, 10);
  EXPECT_EQ(clk.uDclkLow, 10);
  // A data rate the card cannot reach saturates at divider 4 (2 + 2 ticks).
  Reset();
  // 20000 kHz x 16 slots asks for 320 MHz, far above the 39,583,333 Hz of divider 4. A slot then
  // lasts about 25.3 ns and 900 ns would need 36 of them, more than the 16 available.
  disp.dataRate_of_zeroChip = 20000;
  Compute(1796);
  EXPECT_EQ(clk.uDclkHigh, 2);
  EXPECT_EQ(clk.uDclkLow, 2);
  EXPECT_EQ(clk.uCode1Pattern, 0xFFFF);  // 900 ns fills all 16 slots
}

TEST_F(ClockParamTest, RowAddressLinesByDecoderAndScan) {
  struct Case {
    int mos, scan;
    uint16_t lines, mask3Add;
  };
  // Row lines start at bit 2. Decoder 0 takes as many as are needed to number the rows: 17 rows
  // need five, 0x7C, and a single row needs none. Decoder 7 has at least three, so 2 rows still
  // give 0x1C. Decoder 32 shows five for 64 rows, although numbering them takes six. Decoder 8
  // takes one line per row, 0x0C for 2 and 0x7C for 5.
  const Case cases[] = {
      {0, 2, 0x04, 0},      {0, 3, 0x0C, 0},      {0, 4, 0x0C, 0},    {0, 8, 0x1C, 0},
      {0, 16, 0x3C, 0},     {0, 17, 0x7C, 0},     {34, 32, 0x7C, 0},  {6, 5, 0x1C, 0},
      {7, 2, 0x1C, 0},      {7, 16, 0x3C, 0},     {32, 64, 0x7C, 0},  {3, 32, 0x1C, 0x10},
      {11, 32, 0x1C, 0x18}, {128, 4, 0x1C, 0x10}, {8, 2, 0x0C, 0x78}, {8, 3, 0x1C, 0x78},
      {8, 4, 0x3C, 0x78},   {8, 5, 0x7C, 0x78},   {4, 32, 0, 0},      {0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mos " << c.mos << " scan " << c.scan);
    Reset();
    board.mosType = static_cast<uint16_t>(c.mos);
    board.scanNum = static_cast<uint8_t>(c.scan);
    Compute(128);  // shift chip: mask 0x0483, mask2 0x0483, mask3 1
    EXPECT_EQ(clk.uSignalMask, 0x0483 | c.lines);
    EXPECT_EQ(clk.uSignalMask2, 0x0483 | c.lines);
    EXPECT_EQ(clk.uSignalMask3, 1 | c.mask3Add);
    Reset();
    board.mosType = static_cast<uint16_t>(c.mos);
    board.scanNum = static_cast<uint8_t>(c.scan);
    Compute(274);  // mask2 is 0 and stays 0
    EXPECT_EQ(clk.uSignalMask, 0x2083 | c.lines);
    EXPECT_EQ(clk.uSignalMask2, 0);
  }
}

// Bit 0x4000 depends on the jump argument: board.bJump is 1 in both runs, yet the bit is missing
// when the argument is 0.
TEST_F(ClockParamTest, CommonEndSwitchesAndCodesWithoutAStep) {
  board.bJump = 1;
  Compute(128, 1);
  EXPECT_EQ(clk.uSignalMask & 0x4000, 0x4000);
  Reset();
  board.bJump = 1;
  Compute(128, 0);
  EXPECT_EQ(clk.uSignalMask & 0x4000, 0);

  Reset();
  // With the default records code 256 gets 0x24FF in uSignalMask2; this option at 0 leaves the
  // mask empty.
  Settings().sysClockOption = 0;
  Compute(256);
  EXPECT_EQ(clk.uSignalMask2, 0);

  for (int code : {784, 1047, 1681}) {
    Reset();
    board.mosType = 4;  // a decoder that adds no row lines
    Compute(code);
    EXPECT_EQ(clk.bShiftChip, 1) << code;
    EXPECT_EQ(clk.bPwmChip, 0) << code;
    EXPECT_EQ(clk.uSignalMask, 0x6481) << code;
    EXPECT_EQ(clk.uSignalMask3, 1024) << code;
  }
}

// The bit count is the base-2 logarithm rounded down: 3000 lies between 2048 and 4096 and gives
// 11. Levels of 1 or less, negative ones included, give 0.
TEST_F(ClockParamTest, BitCountFromGreyLevels) {
  const std::pair<int32_t, int> cases[] = {{4096, 12}, {65536, 16}, {3000, 11}, {2, 1},
                                           {1, 0},     {0, 0},      {-64, 0}};
  for (auto [gray, bits] : cases) {
    Reset();
    disp.nGray = gray;
    Compute(784);
    EXPECT_EQ(clk.uBitCount, bits) << gray;
  }
}

}  // namespace
