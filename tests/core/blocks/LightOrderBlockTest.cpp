#include "core/blocks/LightOrderBlock.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/model/DisplayList.h"
#include "tests/support/CoreTest.h"

namespace {

class LightOrderBlockTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    display = MakeDisplay(0);
    out.assign(kLightOrderEntries, 0xAAAA);
  }

  CCardRecASIC& Card() { return *display->Card(0, 0); }
  StructBoardParam& Board() { return *display->boardParams[0]; }
  StructClockParam& Clock() { return clock; }

  void OnePort(int w, int h) {
    Card().ResizePortTable(1);
    Card().tbl_port[0].width = static_cast<int16_t>(w);
    Card().tbl_port[0].height = static_cast<int16_t>(h);
  }

  // 16-pixel modules, two to a 32-wide port: a chain of 32 outputs (16
  // channels), 16 of them a module.
  void TwoModuleChain(int icType) {
    Board().icType = static_cast<uint16_t>(icType);
    Board().width = 16;
    Board().scanNum = 16;
    OnePort(32, 16);
  }

  void MakePwm() {
    Clock().bShiftChip = 0;
    Clock().bPwmChip = 1;
  }

  void Build() {
    BuildLightOrderData(Card(), std::span<uint16_t, kLightOrderEntries>(out), *display, clock);
  }

  std::unique_ptr<DisplayObject> display;
  std::vector<uint16_t> out;
  // The clock the block is built under, a new display's unless a test
  // changes it.
  StructClockParam clock = CardTiming().clock;
};

TEST_F(LightOrderBlockTest, ModuleVariantNumbersModulesByConnectionDirection) {
  MakePwm();
  TwoModuleChain(1700);
  Build();
  // connDir 1: position p shows light-order entry p mod 16 of module p / 16.
  for (int p = 0; p < 32; ++p) EXPECT_EQ(out[p], p) << p;
  EXPECT_EQ(out[32], 0);

  Board().connDir = 0;
  Build();
  for (int p = 0; p < 32; ++p) EXPECT_EQ(out[p], p < 16 ? p + 16 : p - 16) << p;
}

TEST_F(LightOrderBlockTest, JumpAdjustmentShiftsTheEntriesFromALeftOutPosition) {
  MakePwm();
  TwoModuleChain(1700);
  Board().tbl_JumpOrder[3] = 0;
  Build();
  const std::vector<uint16_t> first(out.begin(), out.begin() + 16);
  EXPECT_EQ(first, std::vector<uint16_t>({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST_F(LightOrderBlockTest, ModuleVariantStopsAtTheLastEntry) {
  MakePwm();
  Board().icType = 1700;
  Board().width = 256;
  Board().breakNum = 8;  // 2048 positions, more than the block holds
  OnePort(256, 16);
  Build();
  EXPECT_EQ(out[1023], 1023);
}

TEST_F(LightOrderBlockTest, SerialVariantWalksTheChainByConnectionDirection) {
  TwoModuleChain(256);  // shift chip, data type 0, light order behind the card
  for (int j = 0; j < 16; ++j) Board().tbl_LightOrder[j] = static_cast<uint16_t>(15 - j);
  // The pixel with order c mod 16 is j = 15 - c mod 16; module t = i / 16,
  // 16 outputs a unit: entry j + 16 t.
  Build();
  for (int i = 0; i < 32; ++i) EXPECT_EQ(out[i], 15 - i % 16 + 16 * (i / 16)) << i;
  Board().connDir = 0;
  Build();
  for (int i = 0; i < 32; ++i) EXPECT_EQ(out[i], 15 - i % 16 + 16 * (1 - i / 16)) << i;
}

TEST_F(LightOrderBlockTest, SerialVariantSkipsJumpPositionsAndDoublesForDoubleClock) {
  TwoModuleChain(256);
  Board().tbl_JumpOrder[2] = 0;  // chain positions 2 and 18
  Build();
  // Skipped positions hold 0 and do not advance the pixel counter c, so
  // position 16 (module 1) shows pixel 15 and position 17 pixel 0 again.
  const std::vector<uint16_t> first(out.begin(), out.begin() + 20);
  EXPECT_EQ(first, std::vector<uint16_t>(
                       {0, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 31, 16, 0, 17}));

  Board().tbl_JumpOrder[2] = 0xFF;
  Board().bDoubleClk = 1;
  Build();
  for (int i = 0; i < 64; ++i) EXPECT_EQ(out[i], i / 2) << i;
}

TEST_F(LightOrderBlockTest, ParallelVariantBehindTheCardPlacesColoursByTheWordLayout) {
  // Data type 4, 64-pixel scan-16 modules: 4 pixels a break group in one
  // 16-place word; a chain of 16 outputs is 5 pixels, of which the marked
  // places hold 4. Place j = q gives O = 3j - 2j = j at x = q, q + 16, q + 32.
  Board().icType = 256;
  Board().width = 64;
  Board().scanNum = 16;
  Board().uDataType = 4;
  OnePort(64, 16);
  Build();
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(out[q], q);
    EXPECT_EQ(out[q + 16], q + 16);
    EXPECT_EQ(out[q + 32], q + 32);
  }
  EXPECT_EQ(out[4], 0);
  EXPECT_EQ(out[20], 0);
}

TEST_F(LightOrderBlockTest, ParallelVariantInFrontReadsTheLightOrderPerScanStep) {
  Board().icType = 256;
  Board().width = 64;
  Board().scanNum = 16;
  Board().uDataType = 4;
  Board().bMultiFormat = 1;
  for (int i = 0; i < 4; ++i) Board().tbl_LightOrder[i] = static_cast<uint16_t>(100 + i);
  OnePort(64, 16);
  Build();
  // One 64-pixel span, steps of 16: entry i = A[i] in unit 0.
  EXPECT_EQ(std::vector<uint16_t>(out.begin(), out.begin() + 5),
            std::vector<uint16_t>({100, 101, 102, 103, 0}));
}

TEST_F(LightOrderBlockTest, SingleWireBitsRunThroughTheColourSlots) {
  Clock().bShiftChip = 0;
  Clock().bPwmChip = 0;
  Clock().uCodeBits = 8;
  Clock().uOptG = 0;
  Board().icType = 1795;
  OnePort(64, 8);
  Build();
  // 8 pixels of 24 entries; pixel 1's base is 1 x 32. Downward: bit 0 last.
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(out[7 - k], k) << k;
    EXPECT_EQ(out[24 + 7 - k], 32 + k) << k;
    EXPECT_EQ(out[24 + 8 + 7 - k], 32 + 8 + k) << k;
  }
  EXPECT_EQ(out[8 * 24], 0);

  // Chips 1792, 1793 and 1798 put the colours in the slots the signal
  // numbers name; upward with uOptG set.
  Board().icType = 1792;
  Board().ch1SigNo = 2;
  Board().ch2SigNo = 0;
  Board().ch3SigNo = 1;
  Clock().uOptG = 1;
  Build();
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(out[16 + k], k);      // red in slot 2
    EXPECT_EQ(out[k], 8 + k);       // green in slot 0
    EXPECT_EQ(out[8 + k], 16 + k);  // blue in slot 1
  }
}

}  // namespace
