// The write road end to end through the emulated controller: what the
// emulated cards hold afterwards is compared with the blocks built for each
// card, and the progress and results are what the caller sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardWaveData.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayObject.h"
#include "tests/support/CardGrid.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/ProgressReports.h"

namespace {

class WriteRoad : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    AddVirtualSocCard();
    board.SetDefaults();
    disp.SetDefaults();
    disp.nMaxPortCnt = 16;
    // The work mode the cards report (flash 0x8000) is taken from the test.
    Vantor_AutoDecideCtrl(ctx, 0, 0);
  }

  // A rows x columns grid of active cards on sending card 0; card (r, c)
  // gets ID r * columns + c and the net port port(r, c).
  DisplayObject* Grid(int rows, int columns, const CellNumber& port) {
    return AddActiveGrid(ctx, rows, columns, RowMajor(columns), port);
  }

  // The emulated card behind a model card, by the address the road gave it.
  emu::ReceivingCard& Emulated(const CCardRecASIC& card) {
    emu::ReceivingCard* found = controller.FindCard(0, card.netPort, card.cardAddress);
    return found ? *found : controller.AddReceivingCard(0, card.netPort, card.cardAddress);
  }

  void AddEmulatedCards(const DisplayObject& d) {
    // Addresses are numbered per port in row order: ID plus the cards of the
    // port before this display; one display here, so the ID.
    ::AddEmulatedCards(controller, d, EmulatedAt::ID);
  }

  std::vector<uint8_t> Built(DisplayObject& d, const CCardRecASIC& card, ParamGroup group) {
    const CardTiming timing = PrepareTiming(card, d, ctx->lastPreparedCardRate);
    return BuildGroupBlock(d, card, group, timing).bytes;
  }

  // The RAM-write frames to a RAM address, in order.
  std::vector<const emu::LoggedFrame*> RamWritesAt(uint32_t address) const {
    std::vector<const emu::LoggedFrame*> out;
    for (const emu::LoggedFrame* f : Sent(emu::kRamWrite)) {
      if (f->frame.object == 3 && f->frame.FieldU16(0) == address) out.push_back(f);
    }
    return out;
  }

  StructBoardParam board;
  StructDispParam disp;
  std::vector<ProgressReport> reports;
};

void ExpectProgressShape(const std::vector<ProgressReport>& reports, int result) {
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(reports.front().status, 0);
  EXPECT_EQ(reports.front().percent, 0);
  EXPECT_EQ(reports.back().status, result);
  EXPECT_EQ(reports.back().percent, 100);
  for (size_t i = 1; i < reports.size(); ++i) {
    EXPECT_GE(reports[i].percent, reports[i - 1].percent) << "report " << i;
  }
}

TEST_F(WriteRoad, OneCardDisplayGetsEveryBlockItWasBuiltWith) {
  Settings().workMode = 3;
  DisplayObject* d = Grid(1, 1, [](int, int) { return 0; });
  controller.AddReceivingCard(0, 0, 0);
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, RecordProgress, &reports), 0);
  const CCardRecASIC& card = *d->Card(0, 0);
  emu::ReceivingCard& emu = Emulated(card);
  const std::vector<uint8_t> gamma = Built(*d, card, ParamGroup::Gamma);
  EXPECT_EQ(emu.ram.Read(CardRam::kGammaRed, 512), std::vector(gamma.begin(), gamma.begin() + 512));
  EXPECT_EQ(emu.ram.Read(CardRam::kGammaBlue, 512), std::vector(gamma.begin() + 1024, gamma.end()));
  EXPECT_EQ(emu.ram.Read(CardRam::kBufWrite, 128), Built(*d, card, ParamGroup::BufWrite));
  EXPECT_EQ(emu.ram.Read(CardRam::kPsramAddr, 256), Built(*d, card, ParamGroup::PsramAddr));
  EXPECT_EQ(emu.ram.Read(CardRam::kScanOrder, 256), Built(*d, card, ParamGroup::ScanOrder));
  EXPECT_EQ(emu.ram.Read(CardRam::kBitOrder, 128), Built(*d, card, ParamGroup::BitOrder));
  // The wave code in 256-byte chunks of bank 0, 4096 address units apart.
  std::vector<uint8_t> wave = Built(*d, card, ParamGroup::WaveCode);
  const size_t chunks = (wave.size() + 255) / 256;
  wave.resize(chunks * 256, 0);
  for (size_t i = 0; i < chunks; ++i) {
    EXPECT_EQ(emu.psram.Read(CardPsram::kWaveCodeBank0 + 4096 * i, 256),
              std::vector(wave.begin() + 256 * i, wave.begin() + 256 * (i + 1)))
        << "chunk " << i;
  }
  // 16 ports: no second bank.
  EXPECT_EQ(emu.psram.Read(CardPsram::kWaveCodeBank1, 16), std::vector<uint8_t>(16, 0));
  // One card: every group goes once to the card's screen.
  for (const emu::LoggedFrame* f : RamWritesAt(CardRam::kGammaRed)) {
    EXPECT_EQ(f->frame.objectByte, 0x73);
    EXPECT_EQ(f->frame.screenByte, 0xC0 | d->index);
  }
  ExpectProgressShape(reports, 0);
}

// The clock dividers in bytes 72..74 of the control data (which a write puts
// in bank 1), worked out by hand.
// A clock index names a divisor of the 158,333,333 Hz source (index 7: 12,
// index 20: 32). The DCLK divider is split into high and low ticks by the
// duty type (2: half each; 1: two fifths high, rounded down), the GCLK one
// always half each. Byte 72 holds DCLK high - 1 and low - 1 in its high and
// low nibble, byte 73 the same of GCLK, byte 74 the two bits above each
// nibble: DCLK low, DCLK high, GCLK low, GCLK high from bit 0 up.
TEST_F(WriteRoad, ControlDataHoldsTheClockDividersSplitByTheDutyType) {
  const struct {
    uint8_t dclk, duty;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {7, 2, {0x55, 0x55, 0x00}},   // 6 and 6 ticks
      {20, 1, {0xB3, 0x55, 0x01}},  // 12 high (11 = 0x0B), 20 low (19 = 0x13)
  };
  Settings().workMode = 3;
  DisplayObject* d = Grid(1, 1, [](int, int) { return 0; });
  controller.AddReceivingCard(0, 0, 0);
  emu::ReceivingCard& emu = Emulated(*d->Card(0, 0));
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.dclk));
    disp.uDclk = c.dclk;
    disp.uDutyCycle = c.duty;
    ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
    EXPECT_EQ(emu.ram.Read(CardRam::kCtrlDataBank1 + 72, 3), c.bytes);
  }
}

TEST_F(WriteRoad, EqualCardsShareEachGroupAndDifferingOnesGetTheirOwn) {
  Settings().workMode = 3;
  DisplayObject* d = Grid(1, 2, [](int, int) { return 0; });
  AddEmulatedCards(*d);
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  EXPECT_EQ(RamWritesAt(CardRam::kGammaGreen).size(), 1u);
  EXPECT_EQ(RamWritesAt(CardRam::kGammaGreen)[0]->frame.objectByte, 0x73);
  // Each card still gets the short head of its own control data.
  int shortCtrl = 0;
  for (const emu::LoggedFrame* f : RamWritesAt(0)) {
    shortCtrl += f->frame.fields.size() == 2 + 19 && f->frame.senderByte != 0xFF;
  }
  EXPECT_EQ(shortCtrl, 2);

  // Column 0 gets a brighter record: its gamma differs, its other blocks do
  // not. Both cards hang on port 0 of sending card 0: per card on all ports.
  controller.ClearLog();
  StructDispParam bright = disp;
  bright.uBright = 40;
  ASSERT_EQ(Vantor_WriteRevCardParams_3(ctx, &board, &bright, 0, 1, 1, 0, 1, nullptr, 0, nullptr,
                                        nullptr),
            0);
  const auto gammaFrames = RamWritesAt(CardRam::kGammaGreen);
  ASSERT_EQ(gammaFrames.size(), 2u);
  for (const emu::LoggedFrame* f : gammaFrames) {
    EXPECT_EQ(f->frame.objectByte, 0x73);
    EXPECT_EQ(f->frame.senderByte, 0xF0);
  }
  EXPECT_EQ(gammaFrames[0]->frame.cardAddress, 0);
  EXPECT_EQ(gammaFrames[1]->frame.cardAddress, 1);
  EXPECT_EQ(RamWritesAt(CardRam::kBufWrite).size(), 1u);
  for (int c = 0; c < 2; ++c) {
    const CCardRecASIC& card = *d->Card(0, c);
    const std::vector<uint8_t> gamma = Built(*d, card, ParamGroup::Gamma);
    EXPECT_EQ(Emulated(card).ram.Read(CardRam::kGammaGreen, 512),
              std::vector(gamma.begin() + 512, gamma.begin() + 1024))
        << "card " << c;
  }
  EXPECT_NE(Built(*d, *d->Card(0, 0), ParamGroup::Gamma),
            Built(*d, *d->Card(0, 1), ParamGroup::Gamma));
}

// A single-wire chip has no chips on a data line of its own: its control
// data names the count of the shift card written before it on the display.
TEST_F(WriteRoad, SingleWireCardNamesTheChipsPerLineOfTheShiftCardBeforeIt) {
  Settings().workMode = 3;
  DisplayObject* d = Grid(1, 2, [](int, int) { return 0; });
  AddEmulatedCards(*d);
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  StructBoardParam wire = *d->boardParams[0];
  wire.icType = 1794;
  d->boardParams.push_back(std::make_unique<StructBoardParam>(wire));
  d->Card(0, 1)->uBoardParamIndex = 1;
  ASSERT_EQ(Vantor_WriteRevCardParams_2(ctx, nullptr, nullptr), 0);
  // Chip 256 on data type 0: one break of the widest port over 16 channels.
  const StructBoardParam& shift = *d->boardParams[0];
  ASSERT_EQ(shift.uDataType, 0);
  ASSERT_EQ(shift.bDoubleClk, 0);
  const int chips = (shift.breakNum * d->Card(0, 0)->MaxPortWidth() + 15) / 16;
  EXPECT_GT(chips, 1);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(Emulated(*d->Card(0, c)).ram.Get(CardRam::kCtrlDataBank1 + 119), chips - 1) << c;
  }
}

TEST_F(WriteRoad, DifferingCardsOnTwoPortsAreAddressedOneByOne) {
  Settings().workMode = 3;
  DisplayObject* d = Grid(2, 2, [](int r, int) { return r; });
  AddEmulatedCards(*d);
  StructDispParam bright = disp;
  bright.uBright = 30;
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  // Odd columns keep the first record, even ones take the brighter one.
  controller.ClearLog();
  ASSERT_EQ(Vantor_WriteRevCardParams_3(ctx, &board, &bright, 0, 1, 1, 0, 1, nullptr, 0, nullptr,
                                        nullptr),
            0);
  const auto frames = RamWritesAt(CardRam::kGammaRed);
  ASSERT_EQ(frames.size(), 4u);
  for (const emu::LoggedFrame* f : frames) EXPECT_EQ(f->frame.objectByte & 0x7F, 0x03);
  d->ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    const std::vector<uint8_t> gamma = Built(*d, card, ParamGroup::Gamma);
    EXPECT_EQ(Emulated(card).ram.Read(CardRam::kGammaRed, 512),
              std::vector(gamma.begin(), gamma.begin() + 512))
        << "card " << int(card.ID);
  });
}

TEST_F(WriteRoad, DisabledBlocksSendNothingYetTheProgressEnds) {
  Settings().workMode = 3;
  Grid(1, 1, [](int, int) { return 0; });
  controller.AddReceivingCard(0, 0, 0);
  Vantor_DataWriteCtrl(ctx, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, RecordProgress, &reports), 0);
  for (uint16_t address :
       {CardRam::kGammaRed, CardRam::kBufWrite, CardRam::kPsramAddr, CardRam::kScanOrder,
        CardRam::kBitOrder, CardRam::kLightOrder, CardRam::kCtrlDataBank1}) {
    EXPECT_TRUE(RamWritesAt(address).empty()) << std::hex << address;
  }
  EXPECT_TRUE(Sent(emu::kPsramWrite).empty());
  ExpectProgressShape(reports, 0);
  EXPECT_GT(reports.size(), 2u);  // the disabled steps still counted
}

TEST_F(WriteRoad, TransportFailureMidwayIsTheResultAndTheLastReport) {
  Settings().workMode = 3;
  Grid(1, 1, [](int, int) { return 0; });
  controller.AddReceivingCard(0, 0, 0);
  // Past the control block, the address generation and the short control
  // data, into the parameter groups.
  controller.InjectFault(emu::Fault::TransportError, 8, 1, -1, 4321);
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, RecordProgress, &reports), 4321);
  ExpectProgressShape(reports, 4321);
  EXPECT_EQ(
      std::count_if(reports.begin(), reports.end(),
                    [](const ProgressReport& r) { return r.status == 0 && r.percent == 100; }),
      0);
}

TEST_F(WriteRoad, RecordCheckRefusesWithoutProgressAndClampsInPlace) {
  Grid(1, 1, [](int, int) { return 0; });
  struct Case {
    uint16_t width;
    uint8_t scan, brk;
  };
  for (const Case& c : {Case{0, 32, 1}, Case{128, 0, 1}, Case{128, 32, 0}}) {
    StructBoardParam b = board;
    b.width = c.width;
    b.scanNum = c.scan;
    b.breakNum = c.brk;
    EXPECT_EQ(Vantor_WriteRevCardParams(ctx, &b, &disp, 0, RecordProgress, &reports), 7);
    EXPECT_EQ(Vantor_WriteRevCardParams_3(ctx, &b, &disp, 0, 0, 0, 0, 1, nullptr, 0, RecordProgress,
                                          &reports),
              7);
  }
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(controller.log().empty());
  disp.nLineBlankLen = 1;
  disp.nLightEndTime = 5;
  disp.nCrTime = 9;
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  EXPECT_EQ(disp.nLineBlankLen, 2);
  EXPECT_EQ(disp.nLightEndTime, 1);
  EXPECT_EQ(disp.nCrTime, 0);
  EXPECT_EQ(Vantor_GetDisplay(ctx, 0)->dispParams[0]->nCrTime, 0);
}

TEST_F(WriteRoad, SelectorsAndListEntriesAddressTheirCards) {
  DisplayObject* d = Grid(3, 3, [](int, int) { return 0; });
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  StructDispParam marked = disp;
  marked.uBright = 7;
  auto brightCards = [&] {
    std::vector<int> ids;
    d->ForEachCard(CardFilter::All, [&](const CCardRecASIC& c) {
      if (d->DispParamOf(c).uBright == 7) ids.push_back(c.ID);
    });
    return ids;
  };
  const std::vector<std::vector<int>> expected = {
      {0, 2, 3, 5, 6, 8}, {1, 4, 7}, {0, 1, 2, 6, 7, 8}, {3, 4, 5}};
  for (int selector = 1; selector <= 4; ++selector) {
    ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
    StructDispParam m = marked;
    ASSERT_EQ(Vantor_WriteRevCardParams_3(ctx, &board, &m, 0, 1, selector, 0, 1, nullptr, 0,
                                          nullptr, nullptr),
              0);
    EXPECT_EQ(brightCards(), expected[selector - 1]) << "selector " << selector;
  }
  // Sending card 0, port 0, display 0, ID 4 (the middle card).
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  const int32_t entry = 0x00000004;
  StructDispParam m = marked;
  ASSERT_EQ(
      Vantor_WriteRevCardParams_3(ctx, &board, &m, 0, 2, 0, 0, 1, &entry, 1, nullptr, nullptr), 0);
  EXPECT_EQ(brightCards(), std::vector<int>{4});
}

TEST_F(WriteRoad, PortTablesStayWithTheirCardsUnlessGiven) {
  DisplayObject* d = Grid(1, 2, [](int, int) { return 0; });
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  // Give the second card a record of its own port numbers.
  StructDispParam own = *d->dispParams[0];
  own.tbl_portNO[0] = 9;
  d->Card(0, 1)->uDispParamIndex = static_cast<uint8_t>(d->AddDispParam(own, false));
  StructDispParam m = disp;
  m.uBright = 11;
  ASSERT_EQ(
      Vantor_WriteRevCardParams_3(ctx, &board, &m, 0, 1, 0, 0, 0, nullptr, 0, nullptr, nullptr), 0);
  EXPECT_EQ(d->DispParamCount(), 2);
  EXPECT_EQ(d->DispParamOf(*d->Card(0, 0)).uBright, 11);
  EXPECT_EQ(d->DispParamOf(*d->Card(0, 1)).uBright, 11);
  EXPECT_NE(d->DispParamOf(*d->Card(0, 0)).tbl_portNO[0] == 9,
            d->DispParamOf(*d->Card(0, 1)).tbl_portNO[0] == 9);
}

TEST_F(WriteRoad, CopyNeedingMoreThan32RecordsIsRefusedWithNothingChanged) {
  DisplayObject* d = Grid(1, 34, [](int, int) { return 0; });
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  // 17 records told apart by their port tables; card i uses record i % 17.
  for (int i = 1; i < 17; ++i) {
    StructDispParam r = *d->dispParams[0];
    r.tbl_portNO[127] = static_cast<uint8_t>(i);
    d->dispParams.push_back(std::make_unique<StructDispParam>(r));
  }
  for (int c = 0; c < 34; ++c) d->Card(0, c)->uDispParamIndex = static_cast<uint8_t>(c % 17);
  std::vector<StructDispParam> before;
  for (const auto& r : d->dispParams) before.push_back(*r);
  StructDispParam m = disp;
  m.uBright = 3;
  EXPECT_EQ(Vantor_WriteRevCardParams_3(ctx, &board, &m, 0, 1, 0, 0, 0, nullptr, 0, RecordProgress,
                                        &reports),
            7);
  EXPECT_TRUE(reports.empty());
  ASSERT_EQ(d->DispParamCount(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_TRUE(*d->dispParams[i] == before[i]) << i;
  for (int c = 0; c < 34; ++c) EXPECT_EQ(d->Card(0, c)->uDispParamIndex, c % 17);
}

TEST_F(WriteRoad, CardWithoutPortsIsRefusedBeforeAnythingIsSent) {
  DisplayObject* d = Grid(1, 1, [](int, int) { return 0; });
  d->Card(0, 0)->ResizePortTable(0);
  EXPECT_EQ(ctx->WriteParams(RecordProgress, &reports), 7);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(controller.log().empty());
}

// Data type 0 lays the card's eight ports side by side, each as wide as the
// widest: one port of 8,000 pixels makes a line of 64,000, past what the
// card's layout carries; 4,000 still fit.
TEST_F(WriteRoad, CardBeyondTheDataLayoutIsRefusedBeforeAnythingIsSent) {
  const struct {
    int16_t widestPort;
    int result;
  } cases[] = {{4000, 0}, {8000, 7}};
  DisplayObject* d = Grid(1, 1, [](int, int) { return 0; });
  controller.AddReceivingCard(0, 0, 0);
  board.uDataType = 0;
  disp.portBreakNum = 8;
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widestPort);
    controller.ClearLog();
    reports.clear();
    d->Card(0, 0)->tbl_port[0].width = c.widestPort;
    EXPECT_EQ(ctx->WriteParams(RecordProgress, &reports), c.result);
    EXPECT_EQ(controller.log().empty(), c.result != 0);
    EXPECT_EQ(reports.empty(), c.result != 0);
  }
}

TEST_F(WriteRoad, DisplayWithoutActiveCardEndsTheRoadWith51) {
  Settings().workMode = 3;
  Grid(1, 1, [](int, int) { return 0; });
  DisplayObject* empty = Grid(1, 1, [](int, int) { return 0; });
  Vantor_RevEnterInit(empty, 0, 0);
  controller.AddReceivingCard(0, 0, 0);
  EXPECT_EQ(Vantor_WriteRevCardParams_2(ctx, RecordProgress, &reports), 51);
  ExpectProgressShape(reports, 51);
  // The first display's groups went out; no sending-card step followed.
  EXPECT_FALSE(RamWritesAt(CardRam::kGammaRed).empty());
}

// Cards of ID 255 have no address of their own: a display holding only such
// active cards is no target of the write or the save, which end with 51
// before anything reaches its port, as for a display without active cards.
TEST_F(WriteRoad, DisplayWhoseActiveCardsAllLackAnIdEndsBothRoadsWith51) {
  const struct {
    const char* what;
    int (*road)(CoreContext*, ProgressCallback, void*);
  } roads[] = {{"write", Vantor_WriteRevCardParams_2}, {"save", Vantor_SaveRevCardParams}};
  Settings().workMode = 3;
  Grid(1, 1, [](int, int) { return 0; });
  DisplayObject* unaddressed = Grid(1, 2, [](int, int) { return 1; });
  for (int c = 0; c < 2; ++c) Vantor_RevSetID(unaddressed, 0, c, 255);
  controller.AddReceivingCard(0, 0, 0);
  controller.AddReceivingCard(0, 1, 255);
  for (const auto& r : roads) {
    SCOPED_TRACE(r.what);
    controller.ClearLog();
    reports.clear();
    EXPECT_EQ(r.road(ctx, RecordProgress, &reports), 51);
    ExpectProgressShape(reports, 51);
    int toFirst = 0;
    for (const emu::LoggedFrame& f : controller.log()) {
      toFirst += f.frame.netPort == 0 ? 1 : 0;
      EXPECT_NE(f.frame.netPort, 1) << "command " << int{f.frame.command};
    }
    EXPECT_GT(toFirst, 0);  // display 0 was reached
  }
}

TEST_F(WriteRoad, TimerTestSendsToEveryCardAndReportsTheFirstFailure) {
  DisplayObject* d = Grid(1, 2, [](int, int) { return 0; });
  AddEmulatedCards(*d);
  ASSERT_EQ(Vantor_WriteRevCardParams(ctx, &board, &disp, 0, nullptr, nullptr), 0);
  controller.ClearLog();
  controller.InjectFault(emu::Fault::TransportError, 0, 1, emu::kRamWrite, 77);
  EXPECT_EQ(Vantor_CmdTimerTest(ctx), 77);
  const auto frames = RamWritesAt(22);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1]->frame.fields.size(), 2u + 9u);
  EXPECT_EQ(frames[1]->frame.cardAddress, 1);
  EXPECT_EQ(Vantor_CmdTimerTest(nullptr), 7);
}

}  // namespace
