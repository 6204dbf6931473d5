#include <gtest/gtest.h>

#include "core/api/CoreContext.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/RegisterDecoders.h"
#include "core/engine/SingleWireCodes.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

// Default display record (DCLK and GCLK index 7: divider 12, 60 Hz, line
// blank 16, frame blank 250 us) unless a test says otherwise. There a frame
// is trunc(158333328 / 60 / 12) = 219907 cycles and the blank 250 x 158 / 12 =
// 3291, so Budget(K) = 216616 - K.
class DecoderTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    board.SetDefaults();
    disp.SetDefaults();
  }
  void Defaults(int icType, int scan = 32) {
    board.icType = static_cast<uint16_t>(icType);
    board.scanNum = static_cast<uint8_t>(scan);
    disp.SetDefaults();
    SetDefaultDriverRegisters(board, disp, 60.0f);
  }
  void SetAll(int k, int32_t value) {
    disp.tbl_DriverRegRed[k] = value;
    disp.tbl_DriverRegGreen[k] = value;
    disp.tbl_DriverRegBlue[k] = value;
  }
  StructBoardParam board{};
  StructDispParam disp{};
};

TEST_F(DecoderTest, DefaultRegistersOfTellingChips) {
  struct Case {
    int icType;
    float rho;
    int lineD, lineG, litD, litG, refresh, gray;
  };
  const Case cases[] = {
      // 271: cycle pattern v 138, c 8: 16 + 138 + 8; 215627 / (32 x 162) = 41.
      {271, 1.0f, 162, 162, 138, 138, 41, 41 * 128},
      // 1: PLL a = 0x08, b = 2 at 13.19 MHz -> 2.0; g = 4 x 32 + 2 x 24 + 1 = 177;
      // 177 / 2 + 16 = 104; 177 + 16 x 2 = 209; 0x1F + 1 = 32 scans; 32 x 4 x 32.
      {1, 2.0f, 104, 209, 64, 128, 32, 4096},
      // 280: x = 7, f = 43, m = 215776 / (32 x 32) = 210 > 50.
      {280, 1.0f, 210, 210, 43, 43, 32, 2048},
      // 1054: R[5] = 0x072C: ratio 2, h = 256; r = 215703 / (32 x 64) = 105.
      {1054, 2.0f, 105, 210, 128, 256, 64, 64 * 256},
      // 1702: b = 72, rho = 3 / 2; 48 + 16 + 4; 1.5 x 20 + 72; 213777 / 2176 = 98.
      {1702, 1.5f, 68, 102, 48, 72, 98, 98 * 64},
      // 1220: c = 268 / 3 + 16 = 105, stretched to 215773 / 2048 = 105; lit 256.
      {1220, 3.0f, 105, 315, 85, 256, 64, 64 * 256},
      // 1048: R[0] = 0xFF39 selects v 131 (c 8); 215745 / (32 x 155) = 43.
      {1048, 1.0f, 155, 155, 131, 131, 43, 16384},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icType);
    Defaults(c.icType);
    EXPECT_FLOAT_EQ(GetGclkDivider(board, disp), c.rho);
    EXPECT_EQ(GetLinePeriod(board, disp, 1, 60.0f), c.lineD);
    EXPECT_EQ(GetLinePeriod(board, disp, 0, 60.0f), c.lineG);
    EXPECT_EQ(GetLitPeriod(board, disp, 1), c.litD);
    EXPECT_EQ(GetLitPeriod(board, disp, 0), c.litG);
    EXPECT_EQ(GetRefreshMultiple(board, disp, 60.0f), c.refresh);
    EXPECT_EQ(GetGrayLevelCount(board, disp, 60.0f), c.gray);
  }
}

TEST_F(DecoderTest, PllRatioTableAndItsClockBoundary) {
  struct Case {
    int32_t a, b;
    int dclkIndex;  // 7: 13.19 MHz, 13: 8.80 MHz, 14: 7.92 MHz, 30: 3.04 MHz
    float rho;
  };
  const Case cases[] = {
      {8, 3, 7, 1.0f},
      {8, 3, 30, 2.0f},
      {12, 0, 7, 6.0f},
      {12, 0, 30, 10.0f},
      {7, 3, 7, 0.875f},
      {10, 3, 7, 1.25f},
      {9, 3, 7, 1.5f},
      {7, 2, 7, 1.75f},
      {10, 2, 7, 2.5f},
      {11, 2, 7, 3.0f},
      {9, 1, 7, 4.5f},
      {11, 0, 7, 5.5f},
      {8, 0, 13, 4.0f},
      {8, 0, 14, 8.0f},
      {8, 2, 14, 4.0f},
      {9, 0, 14, 9.0f},
      {7 + 32, 3 + 4, 7, 0.875f},  // only the low 5 and 2 bits count
  };
  Defaults(1);
  for (const Case& c : cases) {
    disp.tbl_DriverRegRed[5] = c.a;
    disp.tbl_DriverRegRed[6] = c.b;
    disp.uDclk = static_cast<uint8_t>(c.dclkIndex);
    EXPECT_FLOAT_EQ(GetGclkDivider(board, disp), c.rho)
        << "a " << c.a << " b " << c.b << " index " << c.dclkIndex;
  }
}

TEST_F(DecoderTest, RegisterFieldRules) {
  // 525: bits 11-12 read 1, bit 13 clear: 4092 GCLK cycles, line adds 16 + 8.
  Defaults(525);
  disp.tbl_DriverRegRed[0] = 0x0800;
  EXPECT_EQ(GetLitPeriod(board, disp, 0), 4092);
  EXPECT_EQ(GetLinePeriod(board, disp, 0, 60.0f), 4092 + 24);
  disp.tbl_DriverRegRed[0] = 0x2800;  // bit 13 set
  EXPECT_EQ(GetLitPeriod(board, disp, 0), 252);
  EXPECT_EQ(GetGrayLevelCount(board, disp, 60.0f), 4096);

  // 1151: bits 9 and 8 set -> 32768, halved above 32 scans.
  Defaults(1151, 40);
  disp.tbl_DriverRegRed[0] = 0x0300;
  EXPECT_EQ(GetGrayLevelCount(board, disp, 60.0f), 16384);
  board.scanNum = 32;
  EXPECT_EQ(GetGrayLevelCount(board, disp, 60.0f), 32768);

  // 1701 with bit 15 of entry 2: w from the short table plus d.
  Defaults(1701);
  disp.tbl_DriverRegRed[0] = 0xF000;  // w index 3 -> 32, d row 3
  disp.tbl_DriverRegRed[2] = 0x8000;
  disp.tbl_DriverRegRed[4] = 0x6000;  // d column 6 -> 10
  EXPECT_EQ(GetLitPeriod(board, disp, 0), 17 + 32 + 10);
  disp.tbl_DriverRegRed[2] = 0x0004;  // no bit 15, bit 2: w halved, no d
  EXPECT_EQ(GetLitPeriod(board, disp, 0), 17 + 64);

  // 283: ratio from bits 3-7 over bits 1-2 of entry 2, each "or 1".
  Defaults(283);
  disp.tbl_DriverRegRed[2] = (6 << 3) | (2 << 1);
  EXPECT_FLOAT_EQ(GetGclkDivider(board, disp), 3.0f);
  disp.tbl_DriverRegRed[2] = 0;
  EXPECT_FLOAT_EQ(GetGclkDivider(board, disp), 1.0f);

  // 1300: (field + 9) / (2^a x 2^b).
  Defaults(1300);
  disp.tbl_DriverRegRed[8] = (3 << 1) | (1 << 6) | (1 << 4);
  EXPECT_FLOAT_EQ(GetGclkDivider(board, disp), 12.0f / 4.0f);
}

TEST_F(DecoderTest, Dp3264StretchesShortLinesAndRewritesEntryTwo) {
  // One scan fits far more than 64 times: entry 2 gets C - 1 = 63 in its low
  // 7 bits (high bits kept per colour) and the refresh multiple is 64.
  Defaults(1231, 1);
  SetAll(2, 0x0400 | 5);
  disp.tbl_DriverRegGreen[2] = 0x1200 | 5;
  EXPECT_EQ(GetRefreshMultiple(board, disp, 60.0f), 64);
  EXPECT_EQ(disp.tbl_DriverRegRed[2], 0x0400 + 63);
  EXPECT_EQ(disp.tbl_DriverRegGreen[2], 0x1200 + 63);
  // 32 scans: d = 215703 / 2048 = 105, C = (3 x 89 - 12) / 4 = 63 -> 62.
  Defaults(1230, 32);
  GetLinePeriod(board, disp, 1, 60.0f);
  EXPECT_EQ(disp.tbl_DriverRegBlue[2] & 0x7F, 62);
  // A line long enough for at most 64 scans leaves entry 2 alone.
  Defaults(1233, 32);
  SetAll(2, 0x047F);
  EXPECT_EQ(GetLinePeriod(board, disp, 1, 60.0f), (127 * 4 + 4 + 12) / 3 + 16);
  EXPECT_EQ(disp.tbl_DriverRegRed[2], 0x047F);
}

TEST_F(DecoderTest, UnusableRegisterSetsNeitherTrapNorGoInfinite) {
  // 277 with R[4] & 3 = 0: the zero denominator counts as 1.
  Defaults(277);
  disp.tbl_DriverRegRed[4] = 0;
  disp.tbl_DriverRegRed[3] = 6;
  EXPECT_FLOAT_EQ(GetGclkDivider(board, disp), 6.0f);
  // Numerator 0 too: a ratio of 0, and the DCLK line stays finite.
  disp.tbl_DriverRegRed[3] = 0;
  EXPECT_FLOAT_EQ(GetGclkDivider(board, disp), 0.0f);
  const int line = GetLinePeriod(board, disp, 1, 60.0f);
  EXPECT_GT(line, 0);
  EXPECT_LT(line, 2000);
  // A line of 0 cycles (line blank -146 against 138 + 8): one scan per frame.
  Defaults(271);
  disp.nLineBlankLen = -146;
  EXPECT_EQ(GetLinePeriod(board, disp, 1, 60.0f), 0);
  EXPECT_EQ(GetRefreshMultiple(board, disp, 60.0f), 1);
  // 1220 with a line of 0 cycles: as many scans fit as wanted, so the line
  // stretches to 64 scans per frame: 215773 / (32 x 64) = 105.
  Defaults(1220);
  SetAll(2, 0);
  SetAll(3, 0);
  SetAll(4, 0);
  disp.nLineBlankLen = -8;
  EXPECT_EQ(GetLinePeriod(board, disp, 1, 60.0f), 105);
  EXPECT_EQ(GetRefreshMultiple(board, disp, 60.0f), 64);
  // Scan count 0 reaches the budget divisions without trapping.
  Defaults(280, 0);
  EXPECT_GT(GetLinePeriod(board, disp, 1, 60.0f), 0);
}

TEST_F(DecoderTest, CodePatternsAndTheirSixteenSlotBound) {
  struct Case {
    int16_t rateKhz, t0, t1;
    uint16_t code0, code1;
  };
  const Case cases[] = {
      {500, 300, 900, 0x0006, 0x00FF},   // divider 20: 3 and 8 slots
      {500, 1, 900, 0x0000, 0x00FF},     // one slot: bit 0 stays clear in code0
      {2475, 300, 900, 0x0FFE, 0xFFFF},  // divider 4: 12 slots and 36 -> 16
      {2475, 32767, 32767, 0xFFFE, 0xFFFF}, {500, -300, -900, 0x0000, 0x0001},
  };
  board.icType = 1796;
  for (const Case& c : cases) {
    disp.dataRate_of_zeroChip = c.rateKhz;
    disp.logic_0_time_ns_h = c.t0;
    disp.logic_1_time_ns_h = c.t1;
    uint16_t code0 = 0x5555, code1 = 0x5555;
    ComputeCodePatterns(board, disp, 16, code0, code1);
    EXPECT_EQ(code0, c.code0) << c.rateKhz << " " << c.t0;
    EXPECT_EQ(code1, c.code1) << c.rateKhz << " " << c.t1;
  }
  board.icType = 310;
  uint16_t code0 = 9, code1 = 9;
  ComputeCodePatterns(board, disp, 16, code0, code1);
  EXPECT_EQ(code0, 0);
  EXPECT_EQ(code1, 1);
}

TEST_F(DecoderTest, Exports) {
  CoreContext* ctx = Vantor_Init();
  Defaults(271);
  ctx->lastPreparedCardRate = 59.6f;  // rounds to 60; the budget uses 59.6 itself
  const int refresh = GetRefreshMultiple(board, disp, 59.6f);
  EXPECT_EQ(Vantor_Driver_GetFreshRate(ctx, &board, &disp), refresh * 60);
  ctx->lastPreparedCardRate = 60.0f;
  EXPECT_EQ(Vantor_Driver_GetFreshRate(ctx, &board, &disp), 41 * 60);
  EXPECT_EQ(Vantor_Driver_GetFreshRate(nullptr, &board, &disp), 0);
  EXPECT_EQ(Vantor_Driver_GetFreshRate(ctx, nullptr, &disp), 0);

  // 5248 levels -> ceil(log2) = 13.
  EXPECT_EQ(Vantor_Driver_GetBitCnt(ctx, &board, &disp), 13);
  Defaults(525);
  disp.tbl_DriverRegRed[0] = 0x2000;  // 4096 levels
  EXPECT_EQ(Vantor_Driver_GetBitCnt(ctx, &board, &disp), 12);
  // 1054 counts in powers of two above the count: 32 x 128 = 4096 -> 8192.
  Defaults(1054);
  disp.tbl_DriverRegRed[1] = 2 << 6;  // 32 rows
  disp.tbl_DriverRegRed[5] = 0x0720;  // h = 128
  EXPECT_EQ(GetGrayLevelCount(board, disp, 60.0f), 4096);
  EXPECT_EQ(Vantor_Driver_GetBitCnt(ctx, &board, &disp), 13);
  board.scanNum = 0;
  EXPECT_EQ(Vantor_Driver_GetBitCnt(ctx, &board, &disp), 0);
  EXPECT_EQ(Vantor_Driver_GetBitCnt(nullptr, &board, &disp), 0);

  Defaults(1702);
  EXPECT_FLOAT_EQ(Vantor_Driver_GClkDiv(ctx, &board, &disp), 1.5f);
  EXPECT_EQ(Vantor_Driver_GClkDiv(nullptr, &board, &disp), 0.0f);
  EXPECT_EQ(Vantor_Driver_GClkDiv(ctx, &board, nullptr), 0.0f);
  Vantor_DeInit(ctx);
}

}  // namespace
