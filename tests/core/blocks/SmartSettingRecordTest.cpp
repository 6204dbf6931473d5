// The display record a smart-setting trial derives for its card: port
// numbering and size, and how each chip class starts and ends its search.
// Expected values come from the load limits by hand: a card never takes a
// load wider than 1024 pixels, and chip 310 takes 256 per port column.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/blocks/SmartSettingRecord.h"
#include "core/model/DisplayList.h"
#include "core/model/DisplayObject.h"
#include "tests/support/CoreTest.h"

namespace {

class SmartSettingRecord : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Reset();
  }

  // A fresh display with one active card and default records.
  void Reset() {
    display = MakeDisplay(0);
    card = display->Card(0, 0);
  }

  StructBoardParam& board() { return *display->boardParams[0]; }
  StructDispParam& disp() { return *display->dispParams[0]; }

  std::unique_ptr<DisplayObject> display;
  CCardRecASIC* card = nullptr;
};

struct PortCase {
  std::string name;
  uint8_t activePort;
  uint8_t dataType;
  int16_t maxPorts;
  int16_t heightBefore;
  std::vector<int> firstNumbers;
  int16_t height;
  int portNum;
  int firstPortNo;
};

TEST_F(SmartSettingRecord, PortNumbersAndSize) {
  // Scan 16, break 2: one port is 32 lines high.
  const PortCase cases[] = {
      {"port 3 of 16 takes the picture", 3, 0, 16, 128, {3, 1, 2, 0, 4}, 32, 1, 3},
      {"every port of 16", 255, 0, 16, 128, {0, 1, 2, 3, 4}, 16 * 32, 16, 0},
      // 3 x 32 signals, numbered up to the cap of 72; the height stays.
      {"three signals a port", 255, 1, 32, 100, {0, 1, 2, 3, 4}, 100, 100 / 32, 0},
      // Ports without a number to trade: nothing is swapped.
      {"port 20 of 16", 20, 0, 16, 128, {0, 1, 2, 3, 4}, 32, 1, 0},
      {"port 200", 200, 0, 16, 128, {0, 1, 2, 3, 4}, 32, 1, 0},
  };
  for (const PortCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    board().scanNum = 16;
    board().breakNum = 2;
    board().uDataType = c.dataType;
    disp().nMaxPortCnt = c.maxPorts;
    disp().nCardHeight = c.heightBefore;
    for (int i = 0; i < 128; ++i) disp().tbl_portNO[i] = 200;
    ComputeSmartSetting(*card, c.activePort, 160, *display, kUnpreparedFrameRate);
    EXPECT_EQ(std::vector<int>(disp().tbl_portNO, disp().tbl_portNO + 5), c.firstNumbers);
    EXPECT_EQ(disp().nCardWidth, 160);
    EXPECT_EQ(disp().nCardHeight, c.height);
    EXPECT_EQ(card->portNum, c.portNum);
    EXPECT_EQ(card->tbl_port[0].portNo, c.firstPortNo);
  }
}

TEST_F(SmartSettingRecord, NumbersAtMost72Ports) {
  board().uDataType = 1;
  disp().nMaxPortCnt = 32;
  for (int i = 0; i < 128; ++i) disp().tbl_portNO[i] = 200;
  ComputeSmartSetting(*card, 255, 128, *display, kUnpreparedFrameRate);
  EXPECT_EQ(disp().tbl_portNO[71], 71);
  EXPECT_EQ(disp().tbl_portNO[72], 200);
}

TEST_F(SmartSettingRecord, PlainShiftChipWiderThanAnyLoadEndsInMode3) {
  board().icType = 512;
  board().width = 2000;
  ComputeSmartSetting(*card, 255, 2000, *display, kUnpreparedFrameRate);
  EXPECT_EQ(disp().uMode, 3);
  EXPECT_EQ(disp().uSubframe_num, 1);
  EXPECT_EQ(disp().ufresh_num, 1);
  EXPECT_EQ(disp().uDclk, 7);
}

TEST_F(SmartSettingRecord, RegisterShiftChipsStartOnTheirClock) {
  struct Case {
    uint16_t icType;
    uint8_t dclk;
  };
  // 780 starts on clock index 16, 778 on the common 7; both overload.
  for (const Case c : {Case{780, 16}, Case{778, 7}}) {
    SCOPED_TRACE(c.icType);
    Reset();
    board().icType = c.icType;
    board().width = 2000;
    disp().uMode = 5;
    ComputeSmartSetting(*card, 255, 2000, *display, kUnpreparedFrameRate);
    EXPECT_EQ(disp().uDclk, c.dclk);
    EXPECT_EQ(disp().uSubframe_num, 8);
    EXPECT_EQ(disp().ufresh_num, 1);
    EXPECT_EQ(disp().uMode, 0);
  }
}

TEST_F(SmartSettingRecord, SingleWireChipTakesItsTimingWithoutSearch) {
  board().icType = 1796;
  board().width = 2000;
  disp().ufresh_num = 3;
  disp().uSubframe_num = 5;
  disp().uDclk = 20;
  disp().bDmx512ReverseOdd = 1;
  disp().bDmx512ReverseEven = 1;
  ComputeSmartSetting(*card, 255, 2000, *display, kUnpreparedFrameRate);
  EXPECT_EQ(disp().dataRate_of_zeroChip, 500);
  EXPECT_EQ(disp().logic_0_time_ns_h, 500);
  EXPECT_EQ(disp().logic_1_time_ns_h, 1500);
  EXPECT_EQ(disp().nGray, 16384);
  EXPECT_EQ(disp().bDmx512ReverseOdd, 0);
  EXPECT_EQ(disp().bDmx512ReverseEven, 0);
  // No search: the refresh and sub-frame counts stay, the clock is the
  // common start.
  EXPECT_EQ(disp().ufresh_num, 3);
  EXPECT_EQ(disp().uSubframe_num, 5);
  EXPECT_EQ(disp().uDclk, 7);
  EXPECT_EQ(disp().uPhaseDCLK, 2);
}

TEST_F(SmartSettingRecord, ClockSearchStopsAtTheFirstClockOf17MHz) {
  // Chip 310 starts on index 11 and loads 256 pixels at any clock. Index 4
  // is 158333333 / 9 = 17.59 MHz, the first from 11 down reaching 17 MHz
  // (index 5 is 15.83 MHz).
  struct Case {
    uint16_t width;
    uint8_t dclk;
  };
  for (const Case c : {Case{257, 4}, Case{256, 11}}) {
    SCOPED_TRACE(c.width);
    Reset();
    board().icType = 310;
    board().width = c.width;
    disp().bDmx512ReverseOdd = 1;
    ComputeSmartSetting(*card, 255, c.width, *display, kUnpreparedFrameRate);
    EXPECT_EQ(disp().uDclk, c.dclk);
    EXPECT_EQ(disp().bDmx512ReverseOdd, 0);
    EXPECT_EQ(display->carriedClock.uChainDivisor, 2);
  }
}

TEST_F(SmartSettingRecord, OtherChipsTakeTheirStartingValues) {
  // Modules that fit: no clock search. Chip 534 starts from 8, 6 and 4 line
  // times, which its clock computation rewrites to 3, 2 and 1; its timing
  // gives no load limit.
  board().icType = 534;
  board().width = 16;
  ComputeSmartSetting(*card, 255, 16, *display, kUnpreparedFrameRate);
  EXPECT_EQ(disp().nGray, 8192);
  EXPECT_EQ(disp().nLineBlankLen, 3);
  EXPECT_EQ(disp().nLightEndTime, 2);
  EXPECT_EQ(disp().nCrTime, 1);
  EXPECT_EQ(disp().uDclk, 7);
  EXPECT_EQ(disp().uGclk, 7);

  // A code of no class and no row of its own: refresh 1, 16 sub-frames.
  Reset();
  board().icType = 2000;
  board().width = 16;
  disp().ufresh_num = 3;
  disp().uSubframe_num = 5;
  disp().uPhaseDCLK = 5;
  ComputeSmartSetting(*card, 255, 16, *display, kUnpreparedFrameRate);
  EXPECT_EQ(disp().ufresh_num, 1);
  EXPECT_EQ(disp().uSubframe_num, 16);
  EXPECT_EQ(disp().uPhaseDCLK, 2);
  EXPECT_EQ(disp().uDclk, 7);

  // Chip 261 alone takes DCLK phase 8.
  Reset();
  board().icType = 261;
  ComputeSmartSetting(*card, 255, 128, *display, kUnpreparedFrameRate);
  EXPECT_EQ(disp().uPhaseDCLK, 8);
}

}  // namespace
