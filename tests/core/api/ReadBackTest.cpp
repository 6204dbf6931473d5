// Reading the layout back: a model of a grid and a free list is written
// and saved into emulated cards, wiped, and rebuilt from one card; and a
// read-back that fails anywhere leaves the model and the library-wide
// settings as they were.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/api/CoreContext.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/FlashRecord.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayObject.h"
#include "tests/support/EmulatedCoreTest.h"

namespace {

struct CardLayout {
  uint8_t id, sender, port, board, disp;
  uint32_t state;
  int16_t left, top, width, height;
  bool operator==(const CardLayout&) const = default;
};

struct DisplayLayout {
  uint8_t type;
  int32_t left, top;
  int rows, columns;
  std::vector<CardLayout> cards;
  std::vector<StructBoardParam> boards;
  std::vector<StructDispParam> disps;
};

std::vector<DisplayLayout> LayoutOf(const CoreContext& ctx) {
  std::vector<DisplayLayout> out;
  for (int i = 0; i < ctx.displays.Count(); ++i) {
    const DisplayObject& d = *ctx.displays[i];
    DisplayLayout l{
        d.type, d.left, d.top, d.GetRowCount(kTargetCurrent), d.GetColumnCount(kTargetCurrent),
        {},     {},     {}};
    d.ForEachCard(CardFilter::All, [&](const CCardRecASIC& c) {
      l.cards.push_back({c.ID, c.transCardID, c.netPort, c.uBoardParamIndex, c.uDispParamIndex,
                         c.state, c.left, c.top, c.widthUser, c.heightUser});
    });
    for (const auto& r : d.boardParams) l.boards.push_back(*r);
    for (const auto& r : d.dispParams) l.disps.push_back(*r);
    out.push_back(std::move(l));
  }
  return out;
}

void ExpectSameLayout(const std::vector<DisplayLayout>& now,
                      const std::vector<DisplayLayout>& was) {
  ASSERT_EQ(now.size(), was.size());
  for (size_t i = 0; i < was.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(now[i].type, was[i].type);
    EXPECT_EQ(now[i].left, was[i].left);
    EXPECT_EQ(now[i].top, was[i].top);
    EXPECT_EQ(now[i].rows, was[i].rows);
    EXPECT_EQ(now[i].columns, was[i].columns);
    EXPECT_EQ(now[i].cards, was[i].cards);
    ASSERT_EQ(now[i].boards.size(), was[i].boards.size());
    for (size_t r = 0; r < was[i].boards.size(); ++r) {
      EXPECT_TRUE(now[i].boards[r] == was[i].boards[r]) << "board record " << r;
    }
    ASSERT_EQ(now[i].disps.size(), was[i].disps.size());
    for (size_t r = 0; r < was[i].disps.size(); ++r) {
      EXPECT_TRUE(now[i].disps[r] == was[i].disps[r]) << "display record " << r;
    }
  }
}

class ReadBack : public EmulatedCoreTest {
 protected:
  void SetUp() override {
    EmulatedCoreTest::SetUp();
    AddVirtualSocCard();
    // Two senders with net ports, so that each display's port can be found.
    SendingCards().clear();
    SendingCards().push_back(std::make_unique<CCardTransBase>(17, 0));
    SendingCards().push_back(std::make_unique<CCardTransBase>(17, 1));
    Vantor_AutoDecideCtrl(ctx, 0, 0);
    Settings().workMode = 3;
    BuildModel();
    ctx->AssignCardAddresses();
    for (int i = 0; i < ctx->displays.Count(); ++i) {
      const DisplayObject& d = *ctx->displays[i];
      d.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& c) {
        controller.AddReceivingCard(c.transCardID, c.netPort, c.cardAddress, d.index);
      });
    }
  }

  // Display 0: a 2 x 2 grid at (10, -20) on sending card 0, row r on net
  // port r, the right column with a narrower board record and a darker
  // display record. Display 1: a free list of three cards on sending card 1
  // at their own places, the middle one a place holder.
  void BuildModel() {
    StructBoardParam board;
    StructDispParam disp;
    board.SetDefaults();
    disp.SetDefaults();
    disp.nMaxPortCnt = 16;
    DisplayObject& grid = *Vantor_CreateDisplay(ctx);
    grid.left = 10;
    grid.top = -20;
    grid.SetRowCount(2, kTargetGrid);
    grid.SetColumnCount(2, kTargetGrid);
    *grid.boardParams[0] = board;
    *grid.dispParams[0] = disp;
    StructBoardParam narrow = board;
    narrow.width = 64;
    StructDispParam dark = disp;
    dark.uBright = 30;
    grid.AddBoardParam(narrow, false);
    grid.AddDispParam(dark, false);
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 2; ++c) {
        CCardRecASIC& card = *grid.Card(r, c);
        card.state = kCardActive;
        card.ID = static_cast<uint8_t>(c);
        card.transCardID = 0;
        card.netPort = static_cast<uint8_t>(r);
        card.uBoardParamIndex = static_cast<uint8_t>(c);
        card.uDispParamIndex = static_cast<uint8_t>(c);
      }
    }
    DisplayObject& list = *Vantor_CreateDisplay(ctx);
    list.left = 500;
    list.SetType(kDisplayTypeIrregular);
    list.SetColumnCount(3, kTargetIrregular);
    *list.boardParams[0] = board;
    *list.dispParams[0] = disp;
    for (int c = 0; c < 3; ++c) {
      CCardRecASIC& card = *list.Card(0, c);
      card.state = c == 1 ? kCardVirtual : kCardActive;
      card.ID = static_cast<uint8_t>(c);
      card.transCardID = 1;
      card.netPort = 0;
      card.left = static_cast<int16_t>(130 * c);
      card.top = static_cast<int16_t>(-7 * c);
      card.widthUser = 128;
      card.heightUser = 96;
    }
  }

  // Writes and saves the model, answers its layout as saved.
  std::vector<DisplayLayout> WriteAndSave() {
    EXPECT_EQ(Vantor_WriteRevCardParams_2(ctx, nullptr, nullptr), 0);
    EXPECT_EQ(Vantor_SaveRevCardParams(ctx, nullptr, nullptr), 0);
    return LayoutOf(*ctx);
  }

  // Another model in place of the saved one.
  void Wipe() {
    while (Vantor_GetDisplayCount(ctx) > 0 && ctx->displays.Count() > 0) {
      Vantor_DestroyDisplay(ctx, ctx->displays[0]);
    }
    Vantor_CreateDisplay(ctx)->left = 1234;
  }

  emu::ReceivingCard& FirstCard() { return *controller.FindCard(0, 0, 0); }
};

TEST_F(ReadBack, SavedLayoutIsRebuiltFromOneCard) {
  Settings().srcFrameRate = 50.0f;
  const std::vector<DisplayLayout> saved = WriteAndSave();
  ASSERT_EQ(saved.size(), 2u);
  Wipe();
  Settings().srcFrameRate = 60.0f;
  ASSERT_EQ(Vantor_ReadConnInfoFromRev(ctx, 0, 0, 0), 0);
  ExpectSameLayout(LayoutOf(*ctx), saved);
  EXPECT_EQ(ctx->displays[1]->index, 1);
  EXPECT_EQ(ctx->displays[1]->Card(0, 2)->uScreenID, 1);
  EXPECT_EQ(Settings().srcFrameRate, 50.0f);  // carried by the images
  // The card at sending card 1 serves as well as any other.
  Wipe();
  ASSERT_EQ(Vantor_ReadConnInfoFromRev(ctx, 1, 0, 2), 0);
  ExpectSameLayout(LayoutOf(*ctx), saved);
}

TEST_F(ReadBack, AnyFailureLeavesModelAndSettingsAsTheyWere) {
  struct Case {
    const char* what;
    bool saved;
    uint32_t damagedAt;  // 0: none
    int failingReads;    // flash reads that go through before the failure; -1: none
    int result;
  };
  // 128-byte reads: both records take 64, the first record pair 64 more.
  const Case cases[] = {
      {"blank cards", false, 0, -1, 55},
      {"connection record CRC", true, CardFlash::kConnRecord + 10, -1, 55},
      {"card table CRC", true, CardFlash::kCardTable + 5, -1, 55},
      {"card table read", true, 0, 32, 4321},
      {"a later parameter image read", true, 0, 128, 4321},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings().srcFrameRate = 50.0f;
    if (c.saved) WriteAndSave();
    if (c.damagedAt)
      FirstCard().flash.raw().Set(c.damagedAt, FirstCard().flash.raw().Get(c.damagedAt) ^ 4);
    Settings().srcFrameRate = 70.0f;
    Settings().lightOrderProcFront = 1;
    const std::vector<DisplayLayout> before = LayoutOf(*ctx);
    const DisplayObject* first = ctx->displays[0];
    controller.ClearFaults();
    if (c.failingReads >= 0) {
      controller.InjectFault(emu::Fault::TransportError, c.failingReads, 1000, emu::kFlashRead,
                             4321);
    }
    EXPECT_EQ(Vantor_ReadConnInfoFromRev(ctx, 0, 0, 0), c.result);
    EXPECT_EQ(ctx->displays[0], first);
    ExpectSameLayout(LayoutOf(*ctx), before);
    EXPECT_EQ(Settings().srcFrameRate, 70.0f);
    EXPECT_EQ(Settings().lightOrderProcFront, 1);
    controller.ClearFaults();
    FirstCard().flash.raw().Fill(CardFlash::kConnRecord, 2 * CardFlash::kConnRecordSize, 0xFF);
  }
  EXPECT_EQ(Vantor_ReadConnInfoFromRev(nullptr, 0, 0, 0), 7);
}

// A one-display layout written by hand into the first card's flash: a
// connection record of one section without record sources, and one card
// table entry per ID given, every card active on sending card 0, port 0.
struct HandMadeLayout {
  const char* what;
  uint8_t type;
  uint16_t gridRows, gridColumns, listRows, listColumns;
  std::vector<uint8_t> ids;
  int result;
};

void PutHandMadeLayout(emu::ReceivingCard& card, const HandMadeLayout& l) {
  std::vector<uint8_t> record(CardFlash::kConnRecordSize, 0);
  record[1] = 1;
  record[2] = l.type;
  const uint16_t counts[] = {l.gridRows, l.gridColumns, l.listRows, l.listColumns};
  for (size_t k = 0; k < 4; ++k) {
    record[7 + 2 * k] = static_cast<uint8_t>(counts[k]);
    record[8 + 2 * k] = static_cast<uint8_t>(counts[k] >> 8);
  }
  std::vector<uint8_t> table(CardFlash::kConnRecordSize, 0);
  for (size_t i = 0; i < l.ids.size(); ++i) {
    uint8_t* entry = &table[14 * i];
    entry[0] = l.ids[i];
    entry[1] = kCardActive;
    entry[10] = 64;  // 64 x 64
    entry[12] = 64;
  }
  SealFlashRecord(record.data());
  SealFlashRecord(table.data());
  card.flash.raw().Write(CardFlash::kConnRecord, record);
  card.flash.raw().Write(CardFlash::kCardTable, table);
}

TEST_F(ReadBack, HandMadeLayoutsBeyondWhatASaveWritesAreRefusedWithNothingChanged) {
  const HandMadeLayout cases[] = {
      // Accepted: proves the records are well formed, so a refusal below is
      // the reader's judgement of the counts or the IDs.
      {"an ID-255 card beside an addressable one", kDisplayTypeGrid, 1, 2, 0, 0, {255, 0}, 0},
      {"every active card has ID 255", kDisplayTypeGrid, 1, 2, 0, 0, {255, 255}, 55},
      {"a 65535 x 65535 grid", kDisplayTypeGrid, 65535, 65535, 0, 0, {0}, 55},
      {"257 cards in a row", kDisplayTypeGrid, 1, 257, 0, 0, {0}, 55},
      {"a 65535 x 65535 free list beside the grid", kDisplayTypeGrid, 1, 1, 65535, 65535, {0}, 55},
  };
  for (const HandMadeLayout& c : cases) {
    SCOPED_TRACE(c.what);
    PutHandMadeLayout(FirstCard(), c);
    const std::vector<DisplayLayout> before = LayoutOf(*ctx);
    const DisplayObject* first = ctx->displays[0];
    EXPECT_EQ(Vantor_ReadConnInfoFromRev(ctx, 0, 0, 0), c.result);
    if (c.result != 0) {
      EXPECT_EQ(ctx->displays[0], first);
      ExpectSameLayout(LayoutOf(*ctx), before);
      continue;
    }
    ASSERT_EQ(ctx->displays.Count(), 1);
    const DisplayObject& d = *ctx->displays[0];
    ASSERT_EQ(d.GetColumnCount(kTargetCurrent), 2);
    EXPECT_EQ(d.Card(0, 0)->ID, 255);
    EXPECT_EQ(d.FirstActiveCard(), d.Card(0, 1));
  }
}

}  // namespace
