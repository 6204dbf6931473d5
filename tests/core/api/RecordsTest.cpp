/*
 * Pins down the binary layout of the parameter records at compile time and their defaults and
 * equality at run time. The offset checks come first, so a moved or resized field stops the build
 * before a test can run. The default tests for the board and display records fill the memory with
 * a pattern before SetDefaults, which exposes a checked field left unwritten. The equality tests
 * then start from defaults and change one table entry at a time.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "vantor/VantorRecords.h"

namespace {

// The records cross the library boundary, so their layout is fixed: natural
// alignment in the field order of the interface.
static_assert(std::is_standard_layout_v<StructBoardParam>);
static_assert(offsetof(StructBoardParam, icType) == 8);
static_assert(offsetof(StructBoardParam, ch3SigNo) == 18);
static_assert(offsetof(StructBoardParam, tbl_ScanOrder) == 19);
// 19 + 128: the first scan order has 128 one-byte entries.
static_assert(offsetof(StructBoardParam, tbl_ScanOrder_B) == 147);
// One padding byte after the second scan order.
static_assert(offsetof(StructBoardParam, tbl_LightOrder) == 276);
// The two light orders lie between: 2 x 1024 entries of 2 bytes make 4096.
static_assert(offsetof(StructBoardParam, tbl_JumpOrder) == 276 + 4096);
// The two jump orders take 2 x 1024 single bytes, and the left exchange table 6 more.
static_assert(offsetof(StructBoardParam, tbl_sig_exchange_right) == 276 + 4096 + 2048 + 6);
// The right exchange table starts at 6426 and its 6 bytes end at 6432, a multiple of 4, so no
// padding follows.
static_assert(sizeof(StructBoardParam) == 6432);

static_assert(offsetof(StructDispParam, nGray) == 8);
static_assert(offsetof(StructDispParam, nFrameBlankTimeUs) == 16);
static_assert(offsetof(StructDispParam, uMosReg) == 44);
static_assert(offsetof(StructDispParam, uCalType) == 60);
static_assert(offsetof(StructDispParam, tbl_DriverRegRed) == 64);
// Three register tables of 64 entries, 4 bytes each, put this field at 832.
static_assert(offsetof(StructDispParam, portBreakNum) == 64 + 3 * 256);
static_assert(offsetof(StructDispParam, tblPortsCoor) == 832 + 4 + 1 + 256 + 3);
// The port table starts at 1096 and holds 512 entries of 2 bytes, which gives 2120 in all.
static_assert(sizeof(StructDispParam) == 1096 + 1024);
static_assert(sizeof(StructGammaInfo) == 4 + 3 * 2048);

TEST(BoardParam, DefaultsGiveIdentityOrdersAndBlankJumps) {
  StructBoardParam b;
  std::memset(&b, 0xA5, sizeof b);
  b.SetDefaults();
  EXPECT_EQ(b.width, 128);
  EXPECT_EQ(b.scanNum, 32);
  EXPECT_EQ(b.breakNum, 1);
  EXPECT_EQ(b.connDir, 1);
  EXPECT_EQ(b.icType, 256);
  EXPECT_EQ(b.mosType, 0);
  EXPECT_EQ(b.ch1SigNo, 0);
  EXPECT_EQ(b.ch2SigNo, 1);
  EXPECT_EQ(b.ch3SigNo, 2);
  for (int i = 0; i < 128; ++i) {
    ASSERT_EQ(b.tbl_ScanOrder[i], i);
    ASSERT_EQ(b.tbl_ScanOrder_B[i], i);
  }
  for (int i = 0; i < 1024; ++i) {
    ASSERT_EQ(b.tbl_LightOrder[i], i);
    ASSERT_EQ(b.tbl_LightOrder_B[i], i);
    // 0xFF marks a blank jump; 0 would not do, being a valid entry in the other orders.
    ASSERT_EQ(b.tbl_JumpOrder[i], 0xFF);
    ASSERT_EQ(b.tbl_JumpOrder_B[i], 0xFF);
  }
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(b.tbl_sig_exchange_left[i], 0);
    EXPECT_EQ(b.tbl_sig_exchange_right[i], 0);
  }
}

TEST(DispParam, Defaults) {
  StructDispParam d;
  std::memset(&d, 0x5A, sizeof d);
  d.SetDefaults();
  EXPECT_EQ(d.nCardWidth, 128);
  EXPECT_EQ(d.nCardHeight, 128);
  EXPECT_EQ(d.nGray, 4096);
  EXPECT_EQ(d.ufresh_num, 1);
  EXPECT_EQ(d.uSubframe_num, 16);
  EXPECT_EQ(d.nFrameBlankTimeUs, 250);
  EXPECT_EQ(d.uClrTemperature, 6500);
  EXPECT_EQ(d.uDclk, 7);
  EXPECT_EQ(d.uGclk, 7);
  EXPECT_EQ(d.uPhaseDCLK, 1);
  EXPECT_EQ(d.uPhaseDCLK_2, 10);
  EXPECT_EQ(d.uDutyCycle, 2);
  EXPECT_EQ(d.bFadeIn, 1);
  EXPECT_EQ(d.dataRate_of_zeroChip, 500);
  EXPECT_EQ(d.logic_0_time_ns_h, 300);
  EXPECT_EQ(d.logic_1_time_ns_h, 900);
  EXPECT_EQ(d.nMaxPortCnt, 32);
  EXPECT_EQ(d.nPortNumH_Irregular, 1);
  for (int i = 0; i < 64; ++i) {
    ASSERT_EQ(d.tbl_DriverRegRed[i], 0);
    ASSERT_EQ(d.tbl_DriverRegGreen[i], 0);
    ASSERT_EQ(d.tbl_DriverRegBlue[i], 0);
  }
}

TEST(GammaInfo, Defaults) {
  StructGammaInfo g;
  g.SetDefaults();
  EXPECT_EQ(g.uGamma, 28);
  EXPECT_EQ(g.uGammaType, 0);
  EXPECT_EQ(g.uGammaCount, 256);
  // The tables have 1024 entries whatever uGammaCount says, so the last one is checked too.
  EXPECT_EQ(g.tbl_gammaR[0], 0xFFFF);
  EXPECT_EQ(g.tbl_gammaB[1023], 0xFFFF);
}

TEST(BoardParam, EqualityIgnoresPaddingAndSeesEveryField) {
  StructBoardParam a;
  StructBoardParam b;
  // Opposite fills leave different padding bytes behind, as SetDefaults writes the fields only. A
  // comparison by memcmp would therefore call these equal records different.
  std::memset(&a, 0x00, sizeof a);
  std::memset(&b, 0xFF, sizeof b);
  a.SetDefaults();
  b.SetDefaults();
  ASSERT_NE(std::memcmp(&a, &b, sizeof a), 0) << "padding should differ for this test";
  EXPECT_TRUE(a == b);
  b.tbl_sig_exchange_right[5] = 1;
  EXPECT_FALSE(a == b);
  // Undoes the previous change, so that the next one alone must make the records differ.
  b = a;
  b.tbl_LightOrder_B[1023] = 0;
  EXPECT_FALSE(a == b);
}

TEST(DispParam, EqualitySeesTablesAtTheirEnds) {
  StructDispParam a;
  a.SetDefaults();
  StructDispParam b = a;
  EXPECT_TRUE(a == b);
  b.tblPortsCoor[511] = 3;
  EXPECT_FALSE(a == b);
  b = a;
  // The last register entry, right before portBreakNum.
  b.tbl_DriverRegBlue[63] = 1;
  EXPECT_FALSE(a == b);
}

}  // namespace
