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

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/cards/CardMemoryMap.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/RegisterDecoders.h"
#include "core/model/DisplayList.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/support/CoreTest.h"
#include "tests/support/NamedChipCodes.h"
#include "vantor/Vantor.h"

namespace {

// The named codes and one code no chip has.
std::vector<int> CodesUnderTest() {
  std::vector<int> codes = NamedChipCodes();
  // 65535 is the largest value the 16-bit icType can hold, so the casts in both tests keep it as
  // it is.
  codes.push_back(65535);
  return codes;
}

// Both tests pick from here with rng() % 7, so that modulus has to change with the number of
// entries: too large reads past the end, too small leaves entries out.
constexpr int32_t kExtremes32[] = {
    0,      1,   -1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
    0xFFFF, 0x7F};
constexpr float kRates[] = {60.0f, 1.0f, 240.0f, 0.5f};

class HostileRecordsTest : public CoreTest {};

// For each code, one default record and 39 random ones go through the queries. The driver exports
// and period decoders only have to return; the limit query and the register defaults also have
// their results checked.
TEST_F(HostileRecordsTest, QueriesSurviveExtremeAndRandomRecords) {
  CoreContext* ctx = Vantor_Init();
  // The fixed seed gives the same numbers in every run, so the chip and round in the trace are
  // enough to find a failing record again. Adding or removing one draw shifts all later records.
  std::mt19937 rng(20261215);
  auto any32 = [&] { return static_cast<int32_t>(rng()); };
  for (int code : CodesUnderTest()) {
    for (int round = 0; round < 40; ++round) {
      SCOPED_TRACE(testing::Message() << "chip " << code << " round " << round);
      StructBoardParam board{};
      StructDispParam disp{};
      board.SetDefaults();
      disp.SetDefaults();
      board.icType = static_cast<uint16_t>(code);
      ctx->lastPreparedCardRate = kRates[round % 4];
      // Round 0 keeps the defaults, so each code also meets a plain record.
      if (round > 0) {
        board.width = static_cast<uint16_t>(rng());
        // A random byte is zero only about once in 256 draws, so rounds 4, 9, 14 and so on force a
        // scan count of zero, which divisions by the scan count have to survive.
        board.scanNum = static_cast<uint8_t>(round % 5 == 4 ? 0 : rng());
        board.breakNum = static_cast<uint8_t>(rng());
        board.uDataType = static_cast<uint8_t>(rng() % 9);
        board.mosType = static_cast<uint16_t>(rng() % 40);
        board.bJump = static_cast<uint8_t>(rng() & 1);
        board.uDriverChipCnt = static_cast<uint8_t>(rng());
        board.bDoubleClk = static_cast<uint8_t>(rng() & 1);
        // Every third round takes an edge value, since a random 32-bit draw would hardly ever hit
        // 0, -1 or the limits.
        disp.nGray = round % 3 == 0 ? kExtremes32[rng() % 7] : any32();
        disp.uMode = static_cast<uint8_t>(rng());
        disp.ufresh_num = static_cast<uint8_t>(rng());
        disp.uSubframe_num = static_cast<uint8_t>(rng());
        disp.nFrameBlankTimeUs = static_cast<int16_t>(rng());
        disp.nLineBlankLen =
            round % 2 ? kExtremes32[rng() % 7] : static_cast<int32_t>(rng() % 4096);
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
          disp.tbl_DriverRegRed[k] = round % 3 == 1 ? kExtremes32[rng() % 7] : any32();
          disp.tbl_DriverRegGreen[k] = any32();
          disp.tbl_DriverRegBlue[k] = any32();
        }
      }
      // Marker values: after a result of 7, width and ratio must still hold theirs, which shows
      // that the query left them alone.
      constexpr int32_t kUnset = -12345;
      int32_t width = kUnset, height = kUnset, lsb = kUnset;
      float ratio = -2.0f;
      // The queries work on copies because decoding can rewrite register entries. The originals
      // stay unchanged for the comparison and for the fresh copies taken later.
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
      // Start again from the originals, as the limit query may have changed its copies. The six
      // calls below then share b and d, so an entry rewritten by one is what the next one reads.
      b = board;
      d = disp;
      Vantor_Driver_GetFreshRate(ctx, &b, &d);
      Vantor_Driver_GetBitCnt(ctx, &b, &d);
      Vantor_Driver_GClkDiv(ctx, &b, &d);
      // The last argument selects the clock the cycles are counted in: 1 for DCLK, 0 for GCLK.
      GetLitPeriod(b, d, 1);
      GetLitPeriod(b, d, 0);
      GetLinePeriod(b, d, 0, kRates[round % 4]);
      b = board;
      d = disp;
      EXPECT_EQ(Vantor_chipRegDefault(nullptr, &b, &d), 0);
    }
  }
  Vantor_DeInit(ctx);
}

// The wave code and the control data of a card whose records, ports and
// library switches are extreme or random. The wave data never outgrows the
// card's room: a size-only pass gives what a write writes, or the write gives
// nothing when the data would not fit.
TEST_F(HostileRecordsTest, WaveAndControlDataSurviveExtremeAndRandomRecords) {
  DisplayList displays;
  DisplayObject& display = *displays.Add();
  float lastPreparedCardRate = kUnpreparedFrameRate;
  CCardRecASIC& card = *display.Card(0, 0);
  StructBoardParam& board = *display.boardParams[0];
  StructDispParam& disp = *display.dispParams[0];
  constexpr int32_t kCapacity = static_cast<int32_t>(CardFlash::kWaveDataMaxSize);
  std::vector<uint8_t> buffer(kCapacity);
  CWaveformGenerator generator;
  std::mt19937 rng(20261216);
  LibrarySettings& settings = Settings();
  for (int code : CodesUnderTest()) {
    // Six rounds are enough to reach each forced zero: the channel count in rounds 2 and 5, the
    // port widths in 3, the scan count in 4 and the board width in 5.
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE(testing::Message() << "chip " << code << " round " << round);
      board.SetDefaults();
      disp.SetDefaults();
      board.icType = static_cast<uint16_t>(code);
      card.ResizePortTable(1 + round % 3);
      settings.srcFrameRate = kRates[round % 4];
      // Rounds 0 to 3 give the two switches the pairs (0, 0), (1, 0), (0, 1) and (1, 1).
      settings.sysClockOption = round % 2;
      settings.sysPwmWeightOption = (round / 2) % 2;
      // Round 0 runs on default records, but twoBankFlag and workMode are assigned only in this
      // branch, so the loop does not reset them between codes.
      if (round > 0) {
        board.width = static_cast<uint16_t>(round % 6 == 5 ? 0 : rng());
        board.scanNum = static_cast<uint8_t>(round % 5 == 4 ? 0 : rng());
        board.breakNum = static_cast<uint8_t>(rng());
        board.uDataType = static_cast<uint8_t>(rng() % 10);
        board.mosType = static_cast<uint16_t>(rng() % 40);
        board.bColScan = static_cast<uint8_t>(rng() & 1);
        board.connDir = static_cast<uint8_t>(rng() % 4);
        board.bJump = static_cast<uint8_t>(rng() & 1);
        board.uDriverChipCnt = static_cast<uint8_t>(rng());
        board.bDoubleClk = static_cast<uint8_t>(rng() & 1);
        board.ch1SigNo = static_cast<uint8_t>(rng());
        for (int k = 0; k < 6; ++k) {
          board.tbl_sig_exchange_left[k] = static_cast<uint8_t>(rng());
          board.tbl_sig_exchange_right[k] = static_cast<uint8_t>(rng());
        }
        disp.nGray = round % 3 == 0 ? kExtremes32[rng() % 7] : static_cast<int32_t>(rng());
        disp.ufresh_num = static_cast<uint8_t>(rng());
        disp.uSubframe_num = static_cast<uint8_t>(rng());
        disp.nFrameBlankTimeUs = static_cast<int16_t>(rng());
        disp.nLineBlankLen =
            round % 2 ? kExtremes32[rng() % 7] : static_cast<int32_t>(rng() % 4096);
        disp.nLightEndTime = static_cast<int32_t>(rng());
        disp.nCrTime = static_cast<int32_t>(rng());
        disp.uDclk = static_cast<uint8_t>(rng());
        disp.uGclk = static_cast<uint8_t>(rng());
        disp.uMosReg = kExtremes32[rng() % 7];
        disp.dataRate_of_zeroChip = static_cast<int16_t>(rng());
        disp.portBreakNum = static_cast<int16_t>(rng() % 300);
        disp.nMaxPortCnt = static_cast<int16_t>(rng());
        disp.uCalType = static_cast<uint8_t>(rng() % 3);
        for (int k = 0; k < 64; ++k) {
          disp.tbl_DriverRegRed[k] =
              round % 3 == 1 ? kExtremes32[rng() % 7] : static_cast<int32_t>(rng());
          disp.tbl_DriverRegGreen[k] = static_cast<int32_t>(rng());
          disp.tbl_DriverRegBlue[k] = static_cast<int32_t>(rng());
        }
        for (StructPortRect& port : card.tbl_port) {
          port.width = static_cast<int16_t>(round % 4 == 3 ? 0 : rng());
          port.height = static_cast<int16_t>(rng());
          port.x = static_cast<int16_t>(rng() % 512);
        }
        display.twoBankFlag = static_cast<int32_t>(rng() & 1);
        settings.workMode = static_cast<int>(rng() % 4);
      }
      CardTiming timing = PrepareTiming(card, display, lastPreparedCardRate);
      // Zeroed after the preparation, so the generator meets a channel count of zero whatever
      // PrepareTiming worked out. The control data below gets a newly prepared timing, so this
      // zero does not reach it.
      if (round % 3 == 2) timing.clock.uChannels = 0;

      WaveGenInput in;
      FillWaveGenInput(card, display, timing, in);
      uint16_t offsets[kWaveChannelCount];
      int32_t sizes[kWaveChannelCount];
      uint8_t loops[kWaveChannelCount];
      // With a null buffer and null arrays only the size comes back. It may exceed kCapacity,
      // which the comparison with the written count allows for.
      const int32_t sizeOnly =
          generator.Generate(in, nullptr, kCapacity, nullptr, nullptr, nullptr);
      const int32_t written =
          generator.Generate(in, buffer.data(), kCapacity, offsets, sizes, loops);
      EXPECT_GE(written, 0);
      EXPECT_LE(written, kCapacity);
      // For example, a size-only result of kCapacity + 1 must turn into 0 written bytes, not into
      // a block cut off at the capacity.
      EXPECT_EQ(written, sizeOnly <= kCapacity ? sizeOnly : 0);
      int32_t total = 0;
      // The arrays start uninitialised, so this sum also relies on Generate filling in every size,
      // even when it writes nothing and the sizes must add up to 0.
      for (int32_t size : sizes) total += size;
      EXPECT_EQ(total, written);
      // Starting from the card itself must give the same count as filling the input by hand, the
      // zeroed channel count included.
      const int fromCard = BuildWaveData(card, display, timing, nullptr, nullptr, nullptr, nullptr);
      EXPECT_EQ(fromCard, written);

      // The control data over the same timing records and the same random
      // geometry: module widths up to 65535, any break count, ports of any
      // size the record holds.
      timing = PrepareTiming(card, display, lastPreparedCardRate);
      settings.writeWaveData = round % 2;
      // Cleared first, so that a non-zero byte past kControlDataSize can only come from
      // BuildControlData.
      uint8_t block[kControlDataBufferSize] = {};
      BuildControlData(card, block, display, displays,
                       ControlWaveLayout(nullptr, display, card, timing), timing);
      EXPECT_EQ(block[162], 99);
      EXPECT_EQ(block[164], 100);
      for (int i = kControlDataSize; i < kControlDataBufferSize; ++i) ASSERT_EQ(block[i], 0);
    }
  }
}

}  // namespace
