// The driver-chip wrappers over the real core library: each answers with the
// program's context in front (a null context answers 0 or does nothing).
#include <gtest/gtest.h>

#include "app/corelink/RyxCoreAPI.h"

namespace {

StructBoardParam boardFor(int icType) {
  StructBoardParam board{};
  board.SetDefaults();
  board.icType = static_cast<uint16_t>(icType);
  return board;
}

StructDispParam dispFor(StructBoardParam& board) {
  StructDispParam disp{};
  disp.SetDefaults();
  Vantor_chipRegDefault(RyxCoreAPI::instance().handle(), &board, &disp);
  return disp;
}

TEST(RyxCoreAPIDriverChip, ClockTable) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  EXPECT_EQ(api.getClkFreq(0), 158333333 / 5);
  EXPECT_EQ(api.getClkFreq(7), 158333333 / 12);
  // Past the 31 entries the program reads the default clock.
  EXPECT_EQ(api.getClkFreq(31), 13194444);
}

TEST(RyxCoreAPIDriverChip, SmartSettingDefaults) {
  uint16_t width = 0;
  uint8_t scan = 0;
  RyxCoreAPI::instance().defaultConfForSmartSetting(256, 0, &width, &scan);
  EXPECT_EQ(width, 256);
  EXPECT_NE(scan, 0);
  width = 0;
  RyxCoreAPI::instance().defaultConfForSmartSetting(256, 0, &width, nullptr);
  EXPECT_EQ(width, 256);
}

TEST(RyxCoreAPIDriverChip, LimitsAndRegisterComputations) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  StructBoardParam board = boardFor(256);
  StructDispParam disp = dispFor(board);
  int32_t width = 0, height = 0, lsb = 0;
  float ratio = 0.0f;
  ASSERT_EQ(api.getDispLimits(&board, &disp, &width, &height, &ratio, &lsb), 0);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  board.scanNum = 0;  // no scan count to divide by
  EXPECT_EQ(api.getDispLimits(&board, &disp, &width, &height, &ratio, &lsb),
            VANTOR_INVALID_PARAMETER);

  // A PWM chip: its refresh rate is a whole multiple of the 60 Hz frame rate.
  StructBoardParam pwm = boardFor(271);
  StructDispParam pwmDisp = dispFor(pwm);
  const int fresh = api.driverGetFreshRate(&pwm, &pwmDisp);
  EXPECT_GT(fresh, 0);
  EXPECT_EQ(fresh % 60, 0);
  EXPECT_GT(api.driverGetBitCnt(&pwm, &pwmDisp), 0);

  StructBoardParam gclk = boardFor(1702);
  StructDispParam gclkDisp = dispFor(gclk);
  EXPECT_GT(api.driverGClkDiv(&gclk, &gclkDisp), 0.0f);
}

}  // namespace
