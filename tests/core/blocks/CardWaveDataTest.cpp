#include "core/blocks/CardWaveData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/SendingCardList.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/model/DisplayList.h"
#include "tests/support/CoreTest.h"

namespace {

// One port of w x 32 pixels.
void OnePort(CCardRecASIC& card, int w) {
  card.ResizePortTable(1);
  card.tbl_port[0].width = static_cast<int16_t>(w);
}

// A display of two active cards on sending card 0: card 0 drives a 128-wide
// port, card 1 a 256-wide one; chip 256 on 128-wide modules.
class CardWaveDataTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    display = displays.Add();
    display->SetColumnCount(2, kTargetCurrent);
    Card(0).state = Card(1).state = kCardActive;
    OnePort(Card(0), 128);
    OnePort(Card(1), 256);
  }

  CCardRecASIC& Card(int column) { return *display->Card(0, column); }
  StructBoardParam& Board() { return *display->boardParams[0]; }
  StructDispParam& Disp() { return *display->dispParams[0]; }

  WaveGenInput Input(int column, const CardTiming& timing) {
    WaveGenInput in;
    FillWaveGenInput(Card(column), *display, timing, in);
    return in;
  }

  DisplayList displays;
  DisplayObject* display = nullptr;
  float lastPreparedCardRate = kUnpreparedFrameRate;
};

TEST_F(CardWaveDataTest, CardFrameRateComesFromTheCardsSendingCard) {
  Settings().srcFrameRate = 75.0f;
  EXPECT_EQ(PrepareTiming(Card(0), *display, lastPreparedCardRate).frameRate,
            75.0f);  // the list is empty
  EXPECT_EQ(lastPreparedCardRate, 75.0f);

  AddVirtualSocCard();
  FindSendingCard(0)->frameRate = 50.0f;
  EXPECT_EQ(PrepareTiming(Card(0), *display, lastPreparedCardRate).frameRate, 50.0f);
  EXPECT_EQ(lastPreparedCardRate, 50.0f);

  Card(1).transCardID = 3;  // no sending card of that id
  EXPECT_EQ(PrepareTiming(Card(1), *display, lastPreparedCardRate).frameRate, 75.0f);
  EXPECT_EQ(lastPreparedCardRate, 75.0f);
}

// The timing runs on the card's own records (and may write them), with the
// library's jump switch; the display carries its clock, and the next clock
// starts from the one carried.
TEST_F(CardWaveDataTest, PrepareTimingGivesTheCardsClockAndBitTimingAndTheDisplayCarriesTheClock) {
  StructBoardParam second = Board();
  second.icType = 1794;  // a single-wire chip: its clock step sets one sub-frame
  second.bJump = 1;
  Card(1).uBoardParamIndex = static_cast<uint8_t>(display->AddBoardParam(second, false));
  Settings().sysJumpOption = 1;

  StructBoardParam board = second;
  StructDispParam disp = Disp();
  StructClockParam clock;
  clock.SetDefaults();
  StructBitTiming timing;
  timing.Clear();
  ComputeClockParam(board, disp, clock, 1);
  ComputeBitTiming(board, disp, clock, timing, {}, 60.0f);

  const CardTiming prepared = PrepareTiming(Card(1), *display, lastPreparedCardRate);
  EXPECT_TRUE(prepared.clock == clock);
  EXPECT_TRUE(prepared.bitTiming == timing);
  EXPECT_TRUE(display->carriedClock == clock);
  EXPECT_EQ(Disp().uSubframe_num, 1);

  // A shift chip with its jump flag: the jump switch reaches the clock step.
  EXPECT_EQ(PrepareTiming(Card(0), *display, lastPreparedCardRate).clock.uSignalMask & 0x4000, 0);
  Board().bJump = 1;
  EXPECT_EQ(PrepareTiming(Card(0), *display, lastPreparedCardRate).clock.uSignalMask & 0x4000,
            0x4000);

  // No clock step sets the chain divisor: the carried one stays.
  display->carriedClock.uChainDivisor = 7;
  EXPECT_EQ(PrepareTiming(Card(0), *display, lastPreparedCardRate).clock.uChainDivisor, 7);
}

TEST_F(CardWaveDataTest, InputRecordFromTheCardAndTheDisplay) {
  Settings().sysJumpOption = 1;
  Settings().sysClockOption = 0;
  Settings().sysPwmWeightOption = 0;
  Settings().sysWaveOption = 2;
  Settings().simuDataToFile = 1;
  const CardTiming timing = PrepareTiming(Card(0), *display, lastPreparedCardRate);
  const WaveGenInput in = Input(0, timing);
  EXPECT_TRUE(in.board == Board());
  EXPECT_TRUE(in.disp == Disp());
  EXPECT_TRUE(in.clock == timing.clock);
  EXPECT_TRUE(in.timing == timing.bitTiming);
  const StructClockParam& c = timing.clock;
  ASSERT_EQ(c.uChannels, 16);
  ASSERT_EQ(c.bSerialColour, 0);
  // 128 outputs on the chain: 128 / 16 chips of uClocksPerChip clocks.
  EXPECT_EQ(in.regChainTicks, 128 / 16 * c.uClocksPerChip);
  EXPECT_EQ(in.dataChainTicks, 128);
  // The display's longest chain is card 1's: 256 outputs, 16 chips.
  EXPECT_EQ(in.chainUnits, 16);
  EXPECT_EQ(Input(1, timing).dataChainTicks, 256);
  EXPECT_EQ(in.sysJumpOption, 1);
  EXPECT_EQ(in.sysClockOption, 0);
  EXPECT_EQ(in.sysPwmWeightOption, 0);
  EXPECT_EQ(in.sysWaveOption, 2);
  EXPECT_EQ(in.simuDataToFile, 1);
}

// The frame in DCLK ticks: single-precision 158,333,328 / rate / n, with n
// the divider of the DCLK (index 7: 13,194,444 Hz, n = 12; index 0: n = 5;
// an index of 31 or more counts as 7), and the frame blank 250 us x 158 / n.
TEST_F(CardWaveDataTest, FrameTicksAtTheCardFrameRate) {
  struct Case {
    float rate;
    uint8_t dclk;
    int32_t frame, blank;
  };
  const Case cases[] = {
      {60.0f, 7, 219907, 3291},   // 2638888.75f / 12 = 219907.4
      {60.0f, 40, 219907, 3291},  //
      {50.0f, 7, 263888, 3291},   // 3166666.5f / 12 = 263888.9
      {60.0f, 0, 527777, 7900},   // 2638888.75f / 5 = 527777.75
  };
  AddVirtualSocCard();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz, DCLK " << int(c.dclk));
    FindSendingCard(0)->frameRate = c.rate;
    Disp().uDclk = c.dclk;
    const WaveGenInput in = Input(0, PrepareTiming(Card(0), *display, lastPreparedCardRate));
    EXPECT_EQ(in.frameTicks, c.frame);
    EXPECT_EQ(in.frameBlankTicks, c.blank);
  }
}

// Every output may be left out; the size-only pass gives the length of the
// written data, and the sizes add up to it without exceeding the card's
// wave-data room. The single-wire chip always has its data window.
TEST_F(CardWaveDataTest, WaveDataWithAndWithoutOutputs) {
  for (uint16_t chip : {uint16_t{256}, uint16_t{1794}}) {
    SCOPED_TRACE(chip);
    Board().icType = chip;
    SetDefaultDriverRegisters(Board(), Disp(), 60.0f);
    const CardTiming timing = PrepareTiming(Card(0), *display, lastPreparedCardRate);
    const int sizeOnly =
        BuildWaveData(Card(0), *display, timing, nullptr, nullptr, nullptr, nullptr);
    std::vector<uint8_t> buffer(CardFlash::kWaveDataMaxSize, 0xEE);
    uint16_t offsets[kWaveChannelCount];
    int32_t sizes[kWaveChannelCount];
    uint8_t loops[kWaveChannelCount];
    const int written =
        BuildWaveData(Card(0), *display, timing, buffer.data(), offsets, sizes, loops);
    EXPECT_EQ(written, sizeOnly);
    if (chip == 1794) {
      EXPECT_GT(written, 0);
    }
    EXPECT_LE(written, static_cast<int>(CardFlash::kWaveDataMaxSize));
    EXPECT_EQ(std::accumulate(sizes, sizes + kWaveChannelCount, 0), written);
    uint16_t layoutOnly[kWaveChannelCount];
    EXPECT_EQ(BuildWaveData(Card(0), *display, timing, nullptr, layoutOnly, nullptr, nullptr),
              written);
    EXPECT_TRUE(std::equal(offsets, offsets + kWaveChannelCount, layoutOnly));
    if (written < static_cast<int>(buffer.size())) {
      EXPECT_EQ(buffer[written], 0xEE);
    }
  }
}

}  // namespace
