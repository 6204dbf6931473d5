// The smart-setting trial through the emulated controller, and the hand-over
// of its records to every display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockCache.h"
#include "core/blocks/CardWaveData.h"
#include "core/blocks/ParamGroups.h"
#include "core/cards/CardMemoryMap.h"
#include "core/model/DisplayObject.h"
#include "tests/support/EmulatedCoreTest.h"
#include "tests/support/ProgressReports.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }

class SmartSetting : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    // A two-port sending card 0; the work mode is the test's.
    sender = &emu::AddEmulatedSendingCard(controller, 0, 16);
    ASSERT_EQ(Vantor_ScanLedSystem(ctx), 1);
    Vantor_AutoDecideCtrl(ctx, 0, 0);
    Settings().workMode = 3;
    board.SetDefaults();
    trial = Vantor_GetDisplayForSmartSetting(ctx);
    controller.ClearLog();
  }

  // A receiving card at address 0 on net port 0 whose product block names a
  // 16-port model.
  emu::ReceivingCard& SixteenPortCard() {
    emu::ReceivingCard& card = controller.AddReceivingCard(0, 0, 0);
    const char model[] = "qel7720-L16-1";
    card.flash.raw().Write(CardFlash::kProductInfo + 16, reinterpret_cast<const uint8_t*>(model),
                           sizeof model);
    return card;
  }

  // Writes of a parameter block to the receiving cards' RAM.
  std::vector<const emu::LoggedFrame*> GammaWrites() const {
    std::vector<const emu::LoggedFrame*> out;
    for (const emu::LoggedFrame* f : Sent(emu::kRamWrite)) {
      if (f->frame.object == 3 && f->frame.FieldU16(0) == CardRam::kGammaRed) out.push_back(f);
    }
    return out;
  }

  emu::EmulatedSendingCard* sender = nullptr;
  DisplayObject* trial = nullptr;
  StructBoardParam board;
  std::vector<ProgressReport> reports;
};

TEST_F(SmartSetting, TrialReachesTheBuiltInCardAndThePortLayoutOfSendingCardZero) {
  emu::ReceivingCard& emulated = SixteenPortCard();
  CardBlockCache before(ctx->lastPreparedCardRate);
  const int64_t sizeBefore = DisplayWriteSize(*trial, false, before);

  ASSERT_EQ(Vantor_SmartSetting(ctx, 8, 255, 128, &board, RecordProgress, &reports), 0);

  // The card's port count was read (16, not the 8 offered); every port
  // takes a share: 16 ports of 32 lines.
  const StructDispParam& derived = *trial->dispParams[0];
  EXPECT_EQ(trial->DispParamCount(), 1);
  EXPECT_EQ(*trial->boardParams[0], board);
  EXPECT_EQ(derived.nMaxPortCnt, 16);
  EXPECT_EQ(derived.nCardWidth, 128);
  EXPECT_EQ(derived.nCardHeight, 16 * 32);

  // The gamma block built from the derived record is what the card holds.
  const CCardRecASIC& card = *trial->Card(0, 0);
  const CardTiming timing = PrepareTiming(card, *trial, ctx->lastPreparedCardRate);
  const std::vector<uint8_t> gamma = BuildGroupBlock(*trial, card, ParamGroup::Gamma, timing).bytes;
  EXPECT_EQ(emulated.ram.Read(CardRam::kGammaRed, 512),
            std::vector(gamma.begin(), gamma.begin() + 512));

  // Sending card 0: both ports show the module's width and 256 lines.
  const std::vector<uint8_t> layout = sender->fpgaRam.Read(0, 256);
  for (size_t port = 0; port < 2; ++port) {
    EXPECT_EQ(U16(layout, 19 + 8 * port), 0u);
    EXPECT_EQ(U16(layout, 23 + 8 * port), 128u);
    EXPECT_EQ(U16(layout, 25 + 8 * port), 256u);
  }

  // The total measures the derived records, not those the display had.
  CardBlockCache after(ctx->lastPreparedCardRate);
  const int64_t sizeAfter = DisplayWriteSize(*trial, false, after);
  EXPECT_NE(sizeAfter, sizeBefore);
  EXPECT_EQ(ctx->progressTotal, sizeAfter);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().status, 0);
  EXPECT_EQ(reports.front().percent, 0);
}

TEST_F(SmartSetting, AFailedWriteIsTheResultWithoutAClosingReport) {
  SixteenPortCard();
  // The wave code, the first block, goes to PSRAM.
  controller.InjectFault(emu::Fault::TransportError, 0, 1, emu::kPsramWrite, 4321);
  EXPECT_EQ(Vantor_SmartSetting(ctx, 8, 255, 128, &board, RecordProgress, &reports), 4321);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().percent, 0);
  // The failing chunk reports its share; no report closes the trial at 100.
  for (const ProgressReport& r : reports) EXPECT_LT(r.percent, 100);
  // No port layout followed.
  EXPECT_EQ(sender->fpgaRam.Read(0, 64), std::vector<uint8_t>(64, 0));
}

TEST_F(SmartSetting, OfferedPortCountStandsInAndNoneIsRefused) {
  // No receiving card answers the port-count read.
  ASSERT_EQ(Vantor_SmartSetting(ctx, 8, 3, 64, &board, nullptr, nullptr), 0);
  EXPECT_FALSE(GammaWrites().empty());
  EXPECT_EQ(trial->dispParams[0]->nMaxPortCnt, 8);
  EXPECT_EQ(trial->dispParams[0]->nCardHeight, 32);

  controller.ClearLog();
  EXPECT_EQ(Vantor_SmartSetting(ctx, 0, 255, 64, &board, nullptr, nullptr),
            VANTOR_INVALID_PARAMETER);
  EXPECT_TRUE(GammaWrites().empty());
  EXPECT_TRUE(Sent(emu::kPsramWrite).empty());
}

TEST_F(SmartSetting, RefusesBoardsWithoutADivisorChangingNothing) {
  const StructBoardParam kept = *trial->boardParams[0];
  struct Case {
    uint16_t width;
    uint8_t scan, brk;
  };
  for (const Case& c : {Case{0, 32, 1}, Case{128, 0, 1}, Case{128, 32, 0}}) {
    StructBoardParam b = board;
    b.width = c.width;
    b.scanNum = c.scan;
    b.breakNum = c.brk;
    EXPECT_EQ(Vantor_SmartSetting(ctx, 8, 255, 128, &b, RecordProgress, &reports),
              VANTOR_INVALID_PARAMETER);
  }
  EXPECT_EQ(Vantor_SmartSetting(ctx, 8, 255, 128, nullptr, RecordProgress, &reports),
            VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(Vantor_SmartSetting(nullptr, 8, 255, 128, &board, RecordProgress, &reports),
            VANTOR_INVALID_PARAMETER);
  EXPECT_EQ(*trial->boardParams[0], kept);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(controller.log().empty());
}

TEST_F(SmartSetting, ResultGoesToEveryDisplayAsItsOnlyRecordPair) {
  DisplayObject* first = Vantor_CreateDisplay(ctx);
  DisplayObject* second = Vantor_CreateDisplay(ctx);
  Vantor_SetRevNumV(second, 2);
  Vantor_SetRevNumH(second, 2);
  StructBoardParam otherBoard = board;
  otherBoard.scanNum = 16;
  second->AddBoardParam(otherBoard, false);
  StructDispParam otherDisp;
  otherDisp.SetDefaults();
  otherDisp.nGray = 8192;
  second->AddDispParam(otherDisp, false);

  // The trial's record: port 3 swapped to the front, more ports than the
  // port table has.
  board.icType = 512;
  trial->AddBoardParam(board, true);
  StructDispParam& derived = *trial->dispParams[0];
  derived.nCardWidth = 64;
  derived.nCardHeight = 32;
  derived.nMaxPortCnt = 200;
  derived.tbl_portNO[0] = 3;
  derived.tbl_portNO[3] = 0;

  StructBoardParam boardOut{};
  StructDispParam dispOut{};
  Vantor_SmartSetResult(ctx, &boardOut, &dispOut);
  EXPECT_EQ(boardOut, board);
  for (int i = 0; i < 128; ++i) ASSERT_EQ(dispOut.tbl_portNO[i], i);
  for (DisplayObject* d : {first, second}) {
    EXPECT_EQ(d->BoardParamCount(), 1);
    EXPECT_EQ(d->DispParamCount(), 1);
    EXPECT_EQ(*d->boardParams[0], boardOut);
    EXPECT_EQ(*d->dispParams[0], dispOut);
    EXPECT_EQ(d->resetCoordinates, 1);
    d->ForEachCard(CardFilter::All, [](const CCardRecASIC& card) {
      EXPECT_EQ(card.uBoardParamIndex, 0);
      EXPECT_EQ(card.uDispParamIndex, 0);
      EXPECT_EQ(card.widthUser, 64);
      EXPECT_EQ(card.heightUser, 32);
    });
  }
  // The outputs are optional, a null handle does nothing, nothing is sent.
  Vantor_SmartSetResult(ctx, nullptr, nullptr);
  Vantor_SmartSetResult(nullptr, &boardOut, &dispOut);
  EXPECT_TRUE(controller.log().empty());
}

}  // namespace
