#include <gtest/gtest.h>

#include "core/engine/BitTimingComputation.h"
#include "core/engine/BitTimingLimits.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/ClockTable.h"
#include "core/engine/FrameCycles.h"
#include "core/engine/PortChainLength.h"
#include "tests/support/TimingRecordsTest.h"

namespace {

// Default records at 60 Hz (see ShiftChipBitTimingTest for the frame
// arithmetic): frame 219907 DCLK cycles, blank 3291, chain 128 cycles. Chips
// get their default registers.
class BitTimingTest : public TimingRecordsTest {
 protected:
  void Run(int icType, bool registers = true) { TimingRecordsTest::Run(icType, registers); }
};

TEST_F(BitTimingTest, GeneratorAOnChip274) {
  Run(274);
  // latch 6 x (128 + 64) = 1152; (219907 - 3291 - 1152) / (16 x 32).
  EXPECT_EQ(timing.nUnit, 420);
  EXPECT_EQ(timing.tbl_sliceCount[0], 16);
  // PLL 0x07 / 3 -> 0.875; g = 4 x 32 + 2 x (4 + 1 + 1) + 1 = 141;
  // trunc(141 / 0.875 + 16) = 177 and trunc(128 / 0.875) = 146.
  EXPECT_EQ(timing.tbl_subframeTime[0], 177);
  EXPECT_EQ(timing.tbl_bitWeight[0], 0);
  // (216616 - 988) / (32 x 177) = 38 scans per frame.
  EXPECT_EQ(disp.uSubframe_num, 38);
  EXPECT_FLOAT_EQ(ratio, 146.0f / 177.0f);
  EXPECT_EQ(width, 256);
  EXPECT_EQ(height, 1024);
  EXPECT_EQ(lsb, -1);  // PWM paths leave the shortest pulse alone
  EXPECT_EQ(timing.nLineBlankLen, 16);
}

TEST_F(BitTimingTest, GeneratorBConvertsToGclkCycles) {
  disp.uGclk = 14;  // divider 20 against the DCLK's 12
  Run(271);
  // latch 5 x 192 = 960: (219907 - 3291 - 960) / 512.
  EXPECT_EQ(timing.nUnit, 421);
  // GCLK line 138 + (16 + 8) x 12 / 20; DCLK line 16 + 138 x 20 / 12 + 8 = 254.
  EXPECT_EQ(timing.tbl_subframeTime[0], 152);
  EXPECT_EQ(timing.tbl_bitWeight[0], 138);
  EXPECT_EQ(disp.uSubframe_num, 215627 / (32 * 254));
  EXPECT_EQ(timing.nLineBlankLen, 16 * 12 / 20);
  EXPECT_EQ(timing.nLightEndTime, 12 * 12 / 20);
  EXPECT_EQ(timing.nCrTime, 8 * 12 / 20);
  EXPECT_FLOAT_EQ(ratio, 138.0f / 152.0f);
}

TEST_F(BitTimingTest, GeneratorBBudgetOf1150IsItsScansPerFrame) {
  Run(1150);
  // v = 36 (R[0] = 0xFEE1), c = 0: line 16 + 36 = 52 DCLK cycles;
  // (216616 - 2448) / (32 x 52) = 128 scans, budget 52 x 32 x 128 = 212992.
  EXPECT_EQ(disp.uSubframe_num, 128);
  EXPECT_EQ(timing.nUnit, (212992 - 3291 - 5 * 192) / 512);
  EXPECT_EQ(timing.tbl_subframeTime[0], 52);
  EXPECT_EQ(timing.tbl_bitWeight[0], 36);
}

TEST_F(BitTimingTest, GeneratorsCAndDBitOrderAndRatio) {
  Run(280);
  // latch 1 x 192: (219907 - 768 - 3291 - 192) / (32 x 14).
  EXPECT_EQ(timing.nUnit, 481);
  EXPECT_EQ(disp.uSubframe_num, 14);
  const uint8_t lowFirst[14] = {5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8, 7, 6};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(timing.tbl_sliceBit[i], lowFirst[i]) << i;
    EXPECT_EQ(timing.tbl_sliceCount[i], 1) << i;
  }
  EXPECT_EQ(timing.tbl_sliceCount[14], 0);
  EXPECT_EQ(timing.tbl_subframeTime[0], 210);
  EXPECT_EQ(timing.tbl_bitWeight[0], 43);
  // 32 scans x 32 x (43 - 11) x 60 / 13194444 Hz.
  EXPECT_NEAR(ratio, 32.0f * 32 * 32 * 60 / 13194444.0f, 1e-6f);

  Reset();
  board.icType = 280;
  SetDefaultDriverRegisters(board, disp, 60.0f);
  disp.tbl_DriverRegRed[16] = 1;
  Run(280, false);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(timing.tbl_sliceBit[i], 13 - i) << i;
  EXPECT_EQ(timing.tbl_subframeTime[0], 43 + 7);  // R[16] set: f + x

  Reset();
  Run(281);
  EXPECT_EQ(disp.uSubframe_num, 14);
  // lit 64 GCLK, 64 scans (bit 1 of R[3]), rho 4 / 2.
  EXPECT_NEAR(ratio, 64.0f * 32 * 64 * 60 / (2.0f * 13194444), 1e-6f);
}

TEST_F(BitTimingTest, GeneratorEOnChip1702StaysInDclkTerms) {
  Run(1702);
  // 94 % of the frame: 206712; latch 6 x 192.
  EXPECT_EQ(timing.nUnit, (206712 - 3291 - 1152) / 512);
  EXPECT_EQ(timing.tbl_subframeTime[0], 68);
  EXPECT_EQ(timing.tbl_bitWeight[0], 48);
  EXPECT_EQ(disp.uSubframe_num, 98);
  EXPECT_EQ(timing.nLineBlankLen, 16);
  EXPECT_FLOAT_EQ(ratio, 48.0f / 68.0f);
}

TEST_F(BitTimingTest, DispatchGoesByClassFirst) {
  // Codes without a rule take the slice tables: 3 slices per sub-frame at S 16.
  for (int code : {784, 1047, 1681, 1028, 1536}) {
    Reset();
    Run(code, false);
    EXPECT_EQ(timing.tbl_sliceCount[0], 3) << code;
    EXPECT_EQ(timing.nUnit, 135) << code;
    EXPECT_EQ(disp.uSubframe_num, 16) << code;
  }
  // The 18-channel register chips take the two-slice generator.
  Reset();
  Run(780);
  EXPECT_EQ(timing.tbl_sliceCount[0], 2);
  // 261 is a PWM chip on generator A.
  Reset();
  Run(261);
  EXPECT_EQ(timing.tbl_sliceCount[0], 16);
  EXPECT_EQ(timing.tbl_sliceCount[1], 0);
}

TEST_F(BitTimingTest, FixedTimingOfQel3352DependsOnGreyLevels) {
  for (int gray : {4096, 8192}) {
    Reset();
    disp.nGray = gray;
    Run(0);
    EXPECT_EQ(disp.uSubframe_num, 1);
    EXPECT_EQ(timing.tbl_sliceCount[0], 13);
    EXPECT_EQ(timing.tbl_sliceBit[0], 11);
    EXPECT_EQ(timing.tbl_sliceBit[31], 7);
    EXPECT_EQ(timing.tbl_bitWeight[8], 175);
    EXPECT_EQ(timing.tbl_bitWeight[12], 0);
  }
  Reset();
  disp.nGray = 16384;
  Run(0);
  EXPECT_EQ(timing.tbl_sliceCount[0], 13);
  EXPECT_EQ(disp.uSubframe_num, 16);
  for (int b = 0; b < 16; ++b) EXPECT_EQ(timing.tbl_bitWeight[b], 0);
  EXPECT_EQ(timing.tbl_sliceBit[0], 0);
  EXPECT_EQ(width, -1);
  EXPECT_EQ(ratio, -1.0f);
}

TEST_F(BitTimingTest, SingleWireLimits) {
  Run(1796);
  EXPECT_EQ(width, 170);
  EXPECT_EQ(height, 32);
  EXPECT_NEAR(ratio, 1.0f - 45.0f / (1000000.0f / 60), 1e-6f);
  EXPECT_NEAR(ratio, 0.9973f, 1e-4f);
  EXPECT_EQ(lsb, -1);
  Reset();
  Run(1850);
  EXPECT_EQ(width, 347);  // 1000000 / 60 / 3 / 16
  EXPECT_NEAR(ratio, 0.9832f, 1e-4f);
  Reset();
  disp.portBreakNum = 8;
  Run(1850);
  EXPECT_EQ(width, 1024);  // 8 x 347 held to 1024
  Reset();
  board.breakNum = 2;
  Run(1795);
  EXPECT_EQ(width, 112);
  EXPECT_EQ(height, 64);
}

TEST_F(BitTimingTest, NullOutputsAreSkippedAndUnwrittenOnesKept) {
  board.icType = 128;
  ComputeClockParam(board, disp, clk, 0);
  ComputeBitTiming(board, disp, clk, timing, {}, 60.0f);
  EXPECT_EQ(timing.nUnit, 135);
  int32_t w = -7;
  ComputeBitTiming(board, disp, clk, timing, {&w, nullptr, nullptr, nullptr}, 60.0f);
  EXPECT_EQ(w, 133);
  for (int code : {534, 1280}) {
    Reset();
    Run(code);
    EXPECT_EQ(width, -1) << code;
    EXPECT_EQ(height, -1) << code;
    EXPECT_EQ(ratio, -1.0f) << code;
    EXPECT_EQ(lsb, -1) << code;
    EXPECT_EQ(disp.uSubframe_num, 1) << code;
    EXPECT_EQ(timing.tbl_sliceCount[0], 16) << code;
  }
  EXPECT_EQ(timing.tbl_sliceBit[0], 15);  // 1280 shows the bits high first
  EXPECT_EQ(timing.tbl_sliceBit[15], 0);
}

TEST_F(BitTimingTest, RecordsWithoutTheirDivisorsGiveNoTiming) {
  struct Case {
    const char* what;
    int icType;
    void (*spoil)(StructBoardParam&, StructDispParam&);
  };
  const Case cases[] = {
      {"breakNum 0", 128, [](StructBoardParam& b, StructDispParam&) { b.breakNum = 0; }},
      {"scanNum 0", 274, [](StructBoardParam& b, StructDispParam&) { b.scanNum = 0; }},
      {"portBreakNum 0", 1796, [](StructBoardParam&, StructDispParam& d) { d.portBreakNum = 0; }},
      {"irregular 0", 280,
       [](StructBoardParam&, StructDispParam& d) {
         d.bIrregular = 1;
         d.nPortNumH_Irregular = 0;
       }},
      {"ufresh_num 0", 258, [](StructBoardParam&, StructDispParam& d) { d.ufresh_num = 0; }},
  };
  for (const Case& c : cases) {
    Reset();
    board.icType = static_cast<uint16_t>(c.icType);
    SetDefaultDriverRegisters(board, disp, 60.0f);
    c.spoil(board, disp);
    ComputeClockParam(board, disp, clk, 0);
    EXPECT_FALSE(BitTimingInputsUsable(board, disp)) << c.what;
    EXPECT_EQ(ComputeBitTiming(board, disp, clk, timing, {&width, &height, &ratio, &lsb}, 60.0f), 7)
        << c.what;
    EXPECT_EQ(timing.nUnit, 0) << c.what;
    EXPECT_EQ(width, -1) << c.what;
    EXPECT_EQ(ratio, -1.0f) << c.what;
  }
  // A PWM chip rewrites the sub-frame count, so 0 there is no fault.
  Reset();
  disp.uSubframe_num = 0;
  board.icType = 274;
  EXPECT_TRUE(BitTimingInputsUsable(board, disp));
}

TEST_F(BitTimingTest, RefreshMultipleHeldToTheSubframeTables) {
  // Two scan rows of chip 283 fit several hundred scans into a frame.
  board.scanNum = 2;
  Run(283);
  EXPECT_EQ(disp.uSubframe_num, kMaxSubframes);
}

TEST(BitTimingHelpers, FrameArithmetic) {
  StructDispParam disp{};
  disp.SetDefaults();
  EXPECT_EQ(CyclesPerFrame(1, disp, 60.0f), 219907);
  EXPECT_EQ(FrameBlankCycles(1, disp), 3291);
  disp.uGclk = 30;                                   // divider 52
  EXPECT_EQ(CyclesPerFrame(0, disp, 60.0f), 50747);  // 2638888.75 / 52
  EXPECT_EQ(FrameBlankCycles(0, disp), 250 * 158 / 52);
  EXPECT_EQ(NsToDclk(200, DclkOfIndex(7)), 3);
  EXPECT_EQ(NsToDclk(1, DclkOfIndex(7)), 1);
  EXPECT_EQ(NsToDclk(-100, DclkOfIndex(7)), 1);
  EXPECT_EQ(NsToDclk(1000, 1000000000), 159);  // a divider byte of 0 counts as 1

  StructBoardParam board{};
  board.SetDefaults();
  disp.nMaxPortCnt = 32;
  disp.portBreakNum = 2;
  EXPECT_EQ(MaxPortRows(board, disp), 16);
  board.uDataType = 1;
  EXPECT_EQ(MaxPortRows(board, disp), 36);
  board.uDataType = 2;
  board.bDoubleClk = 1;
  EXPECT_EQ(MaxPortRows(board, disp), 96);
  disp.bIrregular = 1;
  disp.nPortNumH_Irregular = 0;
  EXPECT_EQ(MaxPortRows(board, disp), 0);
}

TEST(PortChainLength, BoundedAndUnboundedLengths) {
  StructBoardParam board{};
  board.SetDefaults();
  StructClockParam clk{};
  clk.SetDefaults();
  clk.uChannels = 16;
  clk.uClocksPerChip = 16;
  // 128 outputs per module width; cycles (d / 16) x 16.
  EXPECT_EQ(ComputePortChainLength(board, clk, 128, true), 128);
  EXPECT_EQ(ComputePortChainLength(board, clk, 128, false), 128);
  EXPECT_EQ(ComputePortChainLength(board, clk, 384, true), 256);  // 384 held
  EXPECT_EQ(ComputePortChainLength(board, clk, 384, false), 384);
  // Data type 1: the unbounded length ignores the port width.
  board.uDataType = 1;
  clk.uLatchMode = 2;
  EXPECT_EQ(ComputePortChainLength(board, clk, 100, false), 32);
  EXPECT_EQ(ComputePortChainLength(board, clk, 900, false), 32);
  EXPECT_EQ(ComputePortChainLength(board, clk, 900, true), 256);
  board.icType = 1794;
  EXPECT_EQ(ComputePortChainLength(board, clk, 100, false), 0);
  // 261: 48 channels, ceil(128 x 3 / 48) = 8 chips per module.
  board.icType = 261;
  board.uDataType = 0;
  clk.uChannels = 48;
  EXPECT_EQ(ComputePortChainLength(board, clk, 256, true), 256);
  EXPECT_EQ(ComputePortChainLength(board, clk, 100, false), 8 * 16);
  // A module width of 0 does not trap.
  board.icType = 128;
  board.width = 0;
  clk.uChannels = 16;
  EXPECT_EQ(ComputePortChainLength(board, clk, 64, true), 0);
}

}  // namespace
