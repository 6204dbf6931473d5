/*
 * Checks the limits exported for a board and display record, and the default width and scan
 * offered for a chip and decoder. Vantor_GetDispLimits works without a context, may write into the
 * caller's records as well as the outputs, and returns 0 on success or 7 for input it refuses. The
 * fixture starts the outputs at -1, so a written value can be told from an untouched one. The
 * export for the defaults does need a context.
 */
#include <gtest/gtest.h>

#include "core/engine/ChipCatalogue.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

class DisplayLimitsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Reset();
  }
  void Reset() {
    board.SetDefaults();
    disp.SetDefaults();
  }
  int Limits() {
    return Vantor_GetDispLimits(nullptr, &board, &disp, &width, &height, &ratio, &lsb);
  }
  StructBoardParam board{};
  StructDispParam disp{};
  int32_t width = -1, height = -1, lsb = -1;
  float ratio = -1.0f;
};

TEST_F(DisplayLimitsTest, DefaultRecordsThroughTheExport) {
  // Chip 256 (register shift, latch mode 2) needs no handle.
  EXPECT_EQ(Limits(), 0);
  EXPECT_EQ(width, 208);
  EXPECT_EQ(height, 1024);
  EXPECT_NEAR(ratio, 0.878f, 5e-4f);
  EXPECT_EQ(lsb, 102);
  // Just the chip code changes; the records keep whatever the first call left in them.
  board.icType = 128;
  EXPECT_EQ(Limits(), 0);
  EXPECT_EQ(width, 133);
  EXPECT_EQ(height, 1024);
  EXPECT_NEAR(ratio, 0.6145f, 5e-4f);
  EXPECT_EQ(lsb, 72);
}

TEST_F(DisplayLimitsTest, ChipsWithoutLimitsKeepTheCallersValues) {
  for (int code : {0, 534, 1280}) {
    Reset();
    board.icType = static_cast<uint16_t>(code);
    width = height = lsb = 4242;
    ratio = 42.0f;
    // A return of 0 does not prove that the outputs were written: for these codes the call
    // succeeds and the values put in beforehand remain.
    EXPECT_EQ(Limits(), 0) << code;
    EXPECT_EQ(width, 4242) << code;
    EXPECT_EQ(height, 4242) << code;
    EXPECT_EQ(lsb, 4242) << code;
    EXPECT_EQ(ratio, 42.0f) << code;
  }
  board.icType = 534;
  // With no limits to report, the call still changes the display record, with the same three
  // values that the clock computation writes for code 534.
  Limits();
  EXPECT_EQ(disp.nLineBlankLen, 3);
  EXPECT_EQ(disp.nLightEndTime, 2);
  EXPECT_EQ(disp.nCrTime, 1);
}

TEST_F(DisplayLimitsTest, TheCallersRecordsReceiveTheComputationsWrites) {
  board.uDataType = 2;
  Limits();
  EXPECT_EQ(disp.uPhaseDCLK_2, 7);
  board.icType = 1280;
  Limits();
  EXPECT_EQ(board.bJump, 1);
  Reset();
  board.icType = 274;
  SetDefaultDriverRegisters(board, disp, 60.0f);
  Limits();
  EXPECT_EQ(disp.uSubframe_num, 38);
}

TEST_F(DisplayLimitsTest, UnusableRecordsAreRefusedUntouched) {
  struct Case {
    const char* what;
    int icType;
    void (*spoil)(StructBoardParam&, StructDispParam&);
  };
  const Case cases[] = {
      {"breakNum 0", 256, [](StructBoardParam& b, StructDispParam&) { b.breakNum = 0; }},
      {"scanNum 0", 271, [](StructBoardParam& b, StructDispParam&) { b.scanNum = 0; }},
      {"portBreakNum 0", 128, [](StructBoardParam&, StructDispParam& d) { d.portBreakNum = 0; }},
      {"uSubframe_num 0", 128, [](StructBoardParam&, StructDispParam& d) { d.uSubframe_num = 0; }},
      {"ufresh_num 0", 256, [](StructBoardParam&, StructDispParam& d) { d.ufresh_num = 0; }},
  };
  for (const Case& c : cases) {
    Reset();
    board.icType = static_cast<uint16_t>(c.icType);
    board.uDataType = 2;  // would rewrite uPhaseDCLK_2 if computed
    c.spoil(board, disp);
    // The copies are taken after the field is zeroed, so the comparison covers just what the
    // refused call does.
    const StructBoardParam boardBefore = board;
    const StructDispParam dispBefore = disp;
    EXPECT_EQ(Limits(), 7) << c.what;
    // Reset does not touch the outputs, so the fixture's -1 has to survive each refused call in
    // turn.
    EXPECT_EQ(width, -1) << c.what;
    EXPECT_EQ(ratio, -1.0f) << c.what;
    EXPECT_TRUE(board == boardBefore) << c.what;
    EXPECT_TRUE(disp == dispBefore) << c.what;
  }
  EXPECT_EQ(Vantor_GetDispLimits(nullptr, nullptr, &disp, &width, nullptr, nullptr, nullptr), 7);
  EXPECT_EQ(Vantor_GetDispLimits(nullptr, &board, nullptr, &width, nullptr, nullptr, nullptr), 7);
}

TEST(SmartSettingDefaults, WidthAndScanByChipAndDecoder) {
  struct Case {
    int icType, mosType;
    int width, scan;
  };
  // The decoder matters for some chips: 1050 gives scan 5 with decoder 8 and 16 with decoder 0,
  // while 261 gives 80 and 64 with either.
  const Case cases[] = {
      {1050, 8, 256, 5},   {1050, 0, 256, 16}, {0, 3, 256, 80},   {0, 34, 256, 32},
      {0, 8, 256, 5},      {534, 15, 256, 32}, {1, 3, 256, 64},   {1, 0, 256, 32},
      {1702, 6, 256, 32},  {261, 8, 80, 64},   {261, 0, 80, 64},  {310, 8, 240, 1},
      {780, 0, 144, 16},   {1537, 8, 144, 5},  {1795, 0, 224, 1}, {1796, 3, 170, 1},
      {1850, 0, 256, 1},   {526, 8, 256, 5},   {526, 0, 256, 8},  {1054, 8, 256, 16},
      {1280, 8, 256, 4},   {128, 8, 256, 5},   {128, 3, 256, 32}, {272, 3, 256, 32},
      {1233, 11, 256, 64},
  };
  CoreContext* ctx = Vantor_Init();
  for (const Case& c : cases) {
    uint16_t width = 0;
    uint8_t scan = 0;
    Vantor_DefaultConfForSmartSetting(ctx, c.icType, c.mosType, &width, &scan);
    EXPECT_EQ(width, c.width) << c.icType << "/" << c.mosType;
    EXPECT_EQ(scan, c.scan) << c.icType << "/" << c.mosType;
  }
  uint16_t width = 7;
  uint8_t scan = 7;
  // A null width pointer skips that output and scan is still filled. Without a context nothing is
  // written, so width keeps its 7 and scan the 16 from the call before.
  Vantor_DefaultConfForSmartSetting(ctx, 1050, 0, nullptr, &scan);
  EXPECT_EQ(scan, 16);
  Vantor_DefaultConfForSmartSetting(nullptr, 1050, 0, &width, &scan);
  EXPECT_EQ(width, 7);
  EXPECT_EQ(scan, 16);
  Vantor_DeInit(ctx);
}

}  // namespace
