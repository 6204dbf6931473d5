// Records from files and register editors can hold any value. Every query
// over every chip code must come back without trapping or undefined
// behaviour (the sanitizer build turns either into a failure) and with
// bounded limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/engine/CardFrameRate.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/RegisterDecoders.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

std::vector<int> NamedCodes() {
  std::vector<int> codes = {0, 1, 128, 250, 280, 281, 310, 1280, 1850, 1665, 65535};
  const std::pair<int, int> ranges[] = {{250, 283},   {512, 534},   {768, 784},   {1024, 1056},
                                        {1150, 1151}, {1200, 1233}, {1300, 1301}, {1536, 1537},
                                        {1664, 1681}, {1700, 1702}, {1792, 1798}};
  for (auto [first, last] : ranges) {
    for (int c = first; c <= last; ++c) codes.push_back(c);
  }
  return codes;
}

class HostileRecordsTest : public CoreTest {};

TEST_F(HostileRecordsTest, QueriesSurviveExtremeAndRandomRecords) {
  CoreContext* ctx = Vantor_Init();
  std::mt19937 rng(20261215);
  auto any32 = [&] { return static_cast<int32_t>(rng()); };
  const int32_t extremes32[] = {
      0,      1,   -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
      0xFFFF, 0x7F};
  const float rates[] = {60.0f, 1.0f, 240.0f, 0.5f};
  for (int code : NamedCodes()) {
    for (int round = 0; round < 40; ++round) {
      SCOPED_TRACE(testing::Message() << "chip " << code << " round " << round);
      StructBoardParam board{};
      StructDispParam disp{};
      board.SetDefaults();
      disp.SetDefaults();
      board.icType = static_cast<uint16_t>(code);
      SetCardFrameRate(rates[round % 4]);
      if (round > 0) {
        board.width = static_cast<uint16_t>(rng());
        board.scanNum = static_cast<uint8_t>(round % 5 == 4 ? 0 : rng());
        board.breakNum = static_cast<uint8_t>(rng());
        board.uDataType = static_cast<uint8_t>(rng() % 9);
        board.mosType = static_cast<uint16_t>(rng() % 40);
        board.bJump = static_cast<uint8_t>(rng() & 1);
        board.uDriverChipCnt = static_cast<uint8_t>(rng());
        board.bDoubleClk = static_cast<uint8_t>(rng() & 1);
        disp.nGray = round % 3 == 0 ? extremes32[rng() % 7] : any32();
        disp.uMode = static_cast<uint8_t>(rng());
        disp.ufresh_num = static_cast<uint8_t>(rng());
        disp.uSubframe_num = static_cast<uint8_t>(rng());
        disp.nFrameBlankTimeUs = static_cast<int16_t>(rng());
        disp.nLineBlankLen = round % 2 ? extremes32[rng() % 7] : static_cast<int32_t>(rng() % 4096);
        disp.nLightEndTime = any32();
        disp.nCrTime = any32();
        disp.uDclk = static_cast<uint8_t>(rng());
        disp.uGclk = static_cast<uint8_t>(rng());
        disp.uDutyCycle = static_cast<uint8_t>(rng());
        disp.dataRate_of_zeroChip = static_cast<int16_t>(rng());
        disp.logic_0_time_ns_h = static_cast<int16_t>(rng());
        disp.logic_1_time_ns_h = static_cast<int16_t>(rng());
        disp.portBreakNum = static_cast<int16_t>(rng() % 300);
        disp.nMaxPortCnt = static_cast<int16_t>(rng());
        for (int k = 0; k < 64; ++k) {
          disp.tbl_DriverRegRed[k] = round % 3 == 1 ? extremes32[rng() % 7] : any32();
          disp.tbl_DriverRegGreen[k] = any32();
          disp.tbl_DriverRegBlue[k] = any32();
        }
      }
      constexpr int32_t kUnset = -12345;
      int32_t width = kUnset, height = kUnset, lsb = kUnset;
      float ratio = -2.0f;
      StructBoardParam b = board;
      StructDispParam d = disp;
      const int result = Vantor_GetDispLimits(nullptr, &b, &d, &width, &height, &ratio, &lsb);
      if (result == 7) {
        EXPECT_EQ(width, kUnset);
        EXPECT_EQ(ratio, -2.0f);
        EXPECT_TRUE(b == board && d == disp);
      } else {
        EXPECT_EQ(result, 0);
        EXPECT_LE(width, 1024);
        EXPECT_FALSE(std::isnan(ratio));
      }
      b = board;
      d = disp;
      Vantor_Driver_GetFreshRate(ctx, &b, &d);
      Vantor_Driver_GetBitCnt(ctx, &b, &d);
      Vantor_Driver_GClkDiv(ctx, &b, &d);
      GetLitPeriod(b, d, 1);
      GetLitPeriod(b, d, 0);
      GetLinePeriod(b, d, 0);
      b = board;
      d = disp;
      EXPECT_EQ(Vantor_chipRegDefault(nullptr, &b, &d), 0);
    }
  }
  Vantor_DeInit(ctx);
}

}  // namespace
