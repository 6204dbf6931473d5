// The save road through the emulated controller: the frames of a one-card
// save and its progress, failures on the way with the cards' flash
// protection back on, the control-data check, and a wall too large for the
// layout records.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/ControlDataBlock.h"
#include "core/blocks/FlashRecord.h"
#include "core/blocks/ParamImage.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayObject.h"
#include "tests/support/CardGrid.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/ProgressReports.h"

namespace {

// A receiving-card command and the memory address it starts at; a flash
// write that continues the one before it is part of the same step.
using Step = std::pair<int, uint32_t>;

class SaveRoad : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    AddVirtualSocCard();
    Vantor_AutoDecideCtrl(ctx, 0, 0);
    Settings().workMode = 3;
    board.SetDefaults();
    disp.SetDefaults();
    disp.nMaxPortCnt = 16;
  }

  // A rows x columns grid of active cards on sending card 0, card (r, c)
  // with ID r * columns + c on net port port(r, c), each with an emulated
  // card at the address the road will give it.
  DisplayObject* Grid(int rows, int columns, const CellNumber& port, bool emulated = true) {
    DisplayObject* d = AddActiveGrid(ctx, rows, columns, RowMajor(columns), port);
    ctx->AssignCardAddresses();
    if (emulated) AddEmulatedCards(controller, *d);
    return d;
  }

  int Save() { return Vantor_SaveRevCardParams_2(ctx, &board, &disp, RecordProgress, &reports); }

  std::vector<Step> ReceivingCardSteps() const {
    std::vector<Step> steps;
    uint32_t next = 0;
    for (const emu::LoggedFrame& f : controller.log()) {
      if (f.frame.object != 3) continue;
      const int command = f.frame.command;
      const bool flash = command == emu::kFlashWrite || command == emu::kEraseBlock ||
                         command == emu::kEraseSector;
      const uint32_t at = flash                       ? f.frame.FieldU24(0)
                          : command == emu::kRamWrite ? f.frame.FieldU16(0)
                                                      : 0;
      if (command == emu::kFlashWrite && !steps.empty() && steps.back().first == command &&
          at == next) {
        next += static_cast<uint32_t>(f.frame.fields.size() - 3);
        continue;
      }
      if (command == emu::kFlashWrite) next = at + static_cast<uint32_t>(f.frame.fields.size() - 3);
      steps.emplace_back(command, at);
    }
    return steps;
  }

  // Protection was asked for again after it went off, and every emulated
  // card's flash is protected once more.
  void ExpectProtectedAgain(const char* what) {
    const auto steps = ReceivingCardSteps();
    ASSERT_FALSE(steps.empty()) << what;
    const auto off = std::find(steps.begin(), steps.end(), Step{emu::kProtectOff, 0});
    const auto on = std::find(steps.begin(), steps.end(), Step{emu::kProtectOn, 0});
    EXPECT_NE(on, steps.end()) << what;
    EXPECT_LT(off, on) << what;
    for (const emu::SendingCard& s : controller.sendingCards()) {
      for (const emu::NetPort& p : s.ports) {
        for (const emu::ReceivingCard& c : p.chain) EXPECT_TRUE(c.flash.writeProtected()) << what;
      }
    }
  }

  // The index among the flash writes of the first one to address.
  int FlashWriteIndex(uint32_t address) const {
    const auto writes = Sent(emu::kFlashWrite);
    for (size_t i = 0; i < writes.size(); ++i) {
      if (writes[i]->frame.object == 3 && writes[i]->frame.FieldU24(0) == address) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  StructBoardParam board;
  StructDispParam disp;
  std::vector<ProgressReport> reports;
};

TEST_F(SaveRoad, OneCardSaveSendsEveryStepInOrderWithItsProgress) {
  DisplayObject* d = Grid(1, 1, [](int, int) { return 0; });
  ASSERT_EQ(Save(), 0);
  using F = emu::NorFlash;
  const std::vector<Step> expected = {
      // The control block, the address generations, the short control data.
      {emu::kRamWrite, 0},
      {emu::kGenAddr, 0},
      {emu::kGenAddr, 0},
      {emu::kRamWrite, 0},
      {emu::kProtectOff, 0},
      {emu::kEraseBlock, CardFlash::kWaveData},
      {emu::kEraseBlock, CardFlash::kWaveData + F::kBlockSize},
      {emu::kEraseSector, CardFlash::kLightOrder},
      {emu::kEraseSector, CardFlash::kDriverReg},
      {emu::kEraseSector, CardFlash::kBufWrite},
      {emu::kEraseSector, CardFlash::kPsramAddr},
      {emu::kEraseSector, CardFlash::kScanOrder},
      {emu::kEraseSector, CardFlash::kBitOrder},
      {emu::kEraseSector, CardFlash::kGamma},
      {emu::kEraseSector, CardFlash::kParamImage},
      {emu::kEraseSector, CardFlash::kTableImage},
      {emu::kEraseSector, CardFlash::kConnRecord},
      {emu::kEraseSector, CardFlash::kCardTable},
      {emu::kEraseSector, CardFlash::kCtrlData},
      {emu::kFlashWrite, CardFlash::kCtrlData},
      {emu::kFlashWrite, CardFlash::kWaveData},
      {emu::kFlashWrite, CardFlash::kGamma},
      {emu::kFlashWrite, CardFlash::kDriverReg},
      {emu::kFlashWrite, CardFlash::kBitOrder},
      {emu::kFlashWrite, CardFlash::kLightOrder},
      {emu::kFlashWrite, CardFlash::kScanOrder},
      {emu::kFlashWrite, CardFlash::kBufWrite},
      {emu::kFlashWrite, CardFlash::kPsramAddr},
      // Each of the two pairs of records is written in one run.
      {emu::kFlashWrite, CardFlash::kParamImage},
      {emu::kFlashWrite, CardFlash::kConnRecord},
      {emu::kProtectOn, 0},
  };

  EXPECT_EQ(ReceivingCardSteps(), expected);
  const auto screenErase = Sent(emu::kEraseSector).back();
  EXPECT_EQ(screenErase->frame.screenByte, 0xC0 | d->index);
  EXPECT_EQ(controller.log().back().frame.object, 8);  // the sending card's data last

  const std::vector<ProgressReport> erase = {{0, 0},  {0, 7},  {0, 14}, {0, 15}, {0, 15},
                                             {0, 16}, {0, 16}, {0, 17}, {0, 17}, {0, 18},
                                             {0, 18}, {0, 19}, {0, 19}};
  ASSERT_GT(reports.size(), erase.size());
  EXPECT_EQ(std::vector<ProgressReport>(reports.begin(), reports.begin() + erase.size()), erase);
  for (size_t i = erase.size(); i < reports.size(); ++i) {
    EXPECT_GE(reports[i].percent, std::max(20, reports[i - 1].percent)) << i;
  }
  EXPECT_EQ(reports.back(), (ProgressReport{0, 100}));

  emu::ReceivingCard& card = *controller.FindCard(0, 0, 0);
  EXPECT_TRUE(card.flash.writeProtected());
  EXPECT_TRUE(FlashRecordIntact(card.flash.Read(CardFlash::kTableImage, kFlashRecordSize).data()));
  EXPECT_TRUE(FlashRecordIntact(card.flash.Read(CardFlash::kCardTable, kFlashRecordSize).data()));
  EXPECT_EQ(card.flash.Read(CardFlash::kConnRecord, 2), (std::vector<uint8_t>{0, 1}));
}

TEST_F(SaveRoad, FailureOnTheWayIsTheResultWithProtectionBackOn) {
  Grid(1, 1, [](int, int) { return 0; });
  ASSERT_EQ(Save(), 0);
  const int image = FlashWriteIndex(CardFlash::kParamImage);
  const int records = FlashWriteIndex(CardFlash::kConnRecord);
  ASSERT_GT(image, 1);
  ASSERT_GT(records, image);
  struct Case {
    const char* what;
    uint8_t command;
    int skip;
  };
  const Case cases[] = {
      {"an erase", emu::kEraseSector, 3},
      {"the first group", emu::kFlashWrite, 1},
      {"the parameter image", emu::kFlashWrite, image},
      {"the layout records", emu::kFlashWrite, records},
  };
  for (const Case& c : cases) {
    controller.ClearLog();
    reports.clear();
    controller.InjectFault(emu::Fault::TransportError, c.skip, 1, c.command,
                           emu::EmulatedController::kNoAnswerCode);
    EXPECT_EQ(Save(), emu::EmulatedController::kNoAnswerCode) << c.what;
    EXPECT_EQ(reports.back(), (ProgressReport{emu::EmulatedController::kNoAnswerCode, 100}))
        << c.what;
    ExpectProtectedAgain(c.what);
  }
  // A failing protect-off sends no erase, and protection is still asked for.
  controller.ClearLog();
  controller.InjectFault(emu::Fault::TransportError, 0, 1, emu::kProtectOff, 1234);
  EXPECT_EQ(Save(), 1234);
  EXPECT_TRUE(Sent(emu::kEraseBlock).empty());
  EXPECT_EQ(Sent(emu::kProtectOn).size(), 1u);
}

TEST_F(SaveRoad, ControlDataOfEachCardIsVerified) {
  // The search for the display's port needs a sender with net ports.
  SendingCards().clear();
  SendingCards().push_back(std::make_unique<CCardTransBase>(17, 0));
  struct Case {
    const char* what;
    int cardsPresent;  // of the two
    int failingWrites;
    int result;
  };
  const Case cases[] = {
      {"both verify", 2, 0, 0},         {"the first attempt fails", 2, 1, 0},
      {"both attempts fail", 2, 2, 56}, {"one card is missing", 1, 0, 0},
      {"no card answers", 0, 0, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vantor_DestroyDisplay(ctx, Vantor_GetDisplay(ctx, 0));
    controller.sendingCards().clear();
    controller.ClearLog();
    DisplayObject* d = Grid(
        1, 2, [](int, int) { return 0; }, false);
    for (int i = 0; i < c.cardsPresent; ++i) controller.AddReceivingCard(0, 0, i, d->index);
    controller.InjectFault(emu::Fault::WriteFailure, 0, c.failingWrites, emu::kFlashWrite);
    EXPECT_EQ(Save(), c.result);
    ExpectProtectedAgain(c.what);
    for (int i = 0; i < c.cardsPresent && c.result == 0; ++i) {
      const CCardRecASIC& card = *d->Card(0, i);
      uint8_t block[CardFlash::kCtrlDataSize] = {};
      CardTiming timing = PrepareTiming(card, *d, ctx->lastPreparedCardRate);
      BuildControlData(card, block, *d, ctx->displays, ControlWaveLayout(nullptr, *d, card, timing),
                       timing);
      EXPECT_EQ(controller.FindCard(0, 0, card.cardAddress)->flash.Read(CardFlash::kCtrlData, 128),
                std::vector<uint8_t>(block, block + 128));
    }
  }
}

TEST_F(SaveRoad, ProbeTellsAnAbsentCardFromADamagedReply) {
  constexpr int kShort = emu::EmulatedController::kReadErrorCode;
  struct Case {
    const char* what;
    emu::Fault fault;
    int times;   // probes of the first card that get the fault
    int result;  // of the save
    int probes;  // of the first card
    bool firstSaved;
  };
  const Case cases[] = {
      // Silent once is silent: a card that sends nothing is not asked again.
      {"never answers", emu::Fault::NoAnswer, 1, 0, 1, false},
      {"bad CRC once", emu::Fault::BadCrc, 1, 0, 2, true},
      {"bad preamble once", emu::Fault::BadPreamble, 1, 0, 2, true},
      {"short reply once", emu::Fault::ShortReply, 1, 0, 2, true},
      {"bad CRC twice", emu::Fault::BadCrc, 2, VANTOR_COMM_CHECKSUM, 2, false},
      {"short reply twice", emu::Fault::ShortReply, 2, kShort, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vantor_DestroyDisplay(ctx, Vantor_GetDisplay(ctx, 0));
    controller.sendingCards().clear();
    controller.ClearLog();
    reports.clear();
    // Two cards on ports of their own: each is probed where it is.
    DisplayObject* d = Grid(1, 2, [](int, int c) { return c; });
    const CCardRecASIC& firstCard = *d->Card(0, 0);
    emu::ReceivingCard& first = *controller.FindCard(0, 0, firstCard.cardAddress);
    emu::ReceivingCard& second = *controller.FindCard(0, 1, d->Card(0, 1)->cardAddress);
    controller.InjectFault(c.fault, 0, c.times, emu::kRamRead);
    EXPECT_EQ(Save(), c.result);
    EXPECT_EQ(reports.back(), (ProgressReport{c.result, 100}));
    ExpectProtectedAgain(c.what);

    int probes = 0;
    for (const emu::LoggedFrame* f : Sent(emu::kRamRead)) {
      if (f->frame.netPort == 0 && f->frame.cardAddress == firstCard.cardAddress) ++probes;
    }
    EXPECT_EQ(probes, c.probes);
    uint8_t block[CardFlash::kCtrlDataSize] = {};
    CardTiming timing = PrepareTiming(firstCard, *d, ctx->lastPreparedCardRate);
    BuildControlData(firstCard, block, *d, ctx->displays,
                     ControlWaveLayout(nullptr, *d, firstCard, timing), timing);
    const std::vector<uint8_t> saved(block, block + 128);
    const std::vector<uint8_t> erased(128, 0xFF);
    EXPECT_EQ(first.flash.Read(CardFlash::kCtrlData, 128), c.firstSaved ? saved : erased);
    // A failed probe ends the save: the next card is not reached.
    EXPECT_EQ(second.flash.Read(CardFlash::kCtrlData, 128) == erased, c.result != 0);
  }
}

// The display's cards share net port 1 of a sender with several ports, so
// the save first looks for the port on which card address 0 answers: port
// 0 stays silent, and the faults land on port 1's probe.
TEST_F(SaveRoad, PortSearchTellsASilentPortFromADamagedReply) {
  SendingCards().clear();
  SendingCards().push_back(std::make_unique<CCardTransBase>(17, 0));
  ASSERT_GT(SendingCards()[0]->PortCount(), 2);
  constexpr int kShort = emu::EmulatedController::kReadErrorCode;
  struct Case {
    const char* what;
    emu::Fault fault;
    int times;       // probes of port 1 that get the fault
    int result;      // of the save
    int port1Reads;  // of card address 0 on port 1: the search's, then the card's own
  };
  const Case cases[] = {
      {"bad CRC once", emu::Fault::BadCrc, 1, 0, 3},
      {"bad preamble once", emu::Fault::BadPreamble, 1, 0, 3},
      {"short reply once", emu::Fault::ShortReply, 1, 0, 3},
      {"bad CRC twice", emu::Fault::BadCrc, 2, VANTOR_COMM_CHECKSUM, 2},
      {"bad preamble twice", emu::Fault::BadPreamble, 2, VANTOR_COMM_DATA_ERROR, 2},
      {"short reply twice", emu::Fault::ShortReply, 2, kShort, 2},
      // Silence is an absent card, asked once: no port answers, nothing saved.
      {"port 1 silent", emu::Fault::NoAnswer, 1, VANTOR_NO_RECEIVING_CARD, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vantor_DestroyDisplay(ctx, Vantor_GetDisplay(ctx, 0));
    controller.sendingCards().clear();
    controller.ClearLog();
    reports.clear();
    DisplayObject* d = Grid(1, 2, [](int, int) { return 1; });
    controller.InjectFault(c.fault, 1, c.times, emu::kRamRead);
    EXPECT_EQ(Save(), c.result);
    EXPECT_EQ(reports.back(), (ProgressReport{c.result, 100}));
    ExpectProtectedAgain(c.what);

    int port0Reads = 0;
    int port1Reads = 0;
    for (const emu::LoggedFrame* f : Sent(emu::kRamRead)) {
      if (f->frame.cardAddress != 0) continue;
      if (f->frame.netPort == 0) ++port0Reads;
      if (f->frame.netPort == 1) ++port1Reads;
    }
    EXPECT_EQ(port0Reads, 1);
    EXPECT_EQ(port1Reads, c.port1Reads);
    const std::vector<uint8_t> erased(128, 0xFF);
    for (int i = 0; i < 2; ++i) {
      const CCardRecASIC& card = *d->Card(0, i);
      uint8_t block[CardFlash::kCtrlDataSize] = {};
      CardTiming timing = PrepareTiming(card, *d, ctx->lastPreparedCardRate);
      BuildControlData(card, block, *d, ctx->displays, ControlWaveLayout(nullptr, *d, card, timing),
                       timing);
      const std::vector<uint8_t> saved(block, block + 128);
      EXPECT_EQ(controller.FindCard(0, 1, card.cardAddress)->flash.Read(CardFlash::kCtrlData, 128),
                c.result == 0 ? saved : erased)
          << "card " << i;
    }
  }
}

TEST_F(SaveRoad, WallBeyondTheCardTableSavesItsParametersAndReportsTheLayoutAsNotSaved) {
  DisplayObject* d = Grid(20, 20, [](int r, int) { return r; });
  EXPECT_EQ(Save(), 7);
  EXPECT_EQ(reports.back(), (ProgressReport{7, 100}));
  ExpectProtectedAgain("400 cards");
  EXPECT_TRUE(Sent(emu::kFlashWrite).size() > 400u);
  EXPECT_EQ(controller.log().back().frame.object, 8);  // the sending card still saved
  emu::ReceivingCard* found = controller.FindCard(0, 19, d->Card(19, 19)->cardAddress);
  ASSERT_NE(found, nullptr);
  emu::ReceivingCard& last = *found;
  EXPECT_TRUE(FlashRecordIntact(last.flash.Read(CardFlash::kParamImage, kFlashRecordSize).data()));
  EXPECT_EQ(last.flash.Read(CardFlash::kConnRecord, 2 * kFlashRecordSize),
            std::vector<uint8_t>(2 * kFlashRecordSize, 0xFF));
}

TEST_F(SaveRoad, UnusableModelIsRefusedBeforeAnythingIsSent) {
  DisplayObject* d = Grid(1, 1, [](int, int) { return 0; });
  d->Card(0, 0)->ResizePortTable(0);
  EXPECT_EQ(Vantor_SaveRevCardParams(ctx, RecordProgress, &reports), 7);
  StructBoardParam narrow = board;
  narrow.width = 0;
  EXPECT_EQ(Vantor_SaveRevCardParams_2(ctx, &narrow, &disp, RecordProgress, &reports), 7);
  EXPECT_EQ(Vantor_SaveRevCardParams(nullptr, RecordProgress, &reports), 7);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(controller.log().empty());
}

}  // namespace
