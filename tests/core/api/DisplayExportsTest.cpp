/*
 * Exercises the exports that create, find, change and destroy displays and the cards inside them.
 * Each test starts with a fresh handle in ctx, adds displays to its list and reads the result
 * through getters or the objects themselves. A display has a position in the list, which shifts
 * when an earlier one is destroyed, and an index, which stays. Apart from the list the context has
 * a built-in display that stands in while no listed display has an active card. Null handles and
 * places outside the grid are expected to change nothing and to read as zero or null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/api/CoreContext.h"
#include "core/model/DisplayList.h"
#include "tests/support/CoreTest.h"
#include "vantor/Vantor.h"

namespace {

class DisplayExports : public CoreTest {
 protected:
  void SetUp() override {
    // The override replaces the base set-up, which runs only because it is called here.
    CoreTest::SetUp();
    ctx = Vantor_Init();
  }
  CoreContext* ctx = nullptr;
};

TEST_F(DisplayExports, InitBuildsTheOneCardSmartSettingDisplay) {
  DisplayObject* smart = Vantor_GetDisplayForSmartSetting(ctx);
  // The handle is the context's own object, not a copy, so changes made through it are seen by the
  // context.
  ASSERT_EQ(smart, &ctx->smartSettingDisplay);
  EXPECT_EQ(Vantor_GetRevNumV(smart), 1);
  EXPECT_EQ(Vantor_GetRevNumH(smart), 1);
  EXPECT_EQ(Vantor_RevIsActive(smart, 0, 0), 1);
  EXPECT_EQ(Vantor_RevGetLeft(smart, 0, 0), 0);
  EXPECT_EQ(Vantor_RevGetTop(smart, 0, 0), 0);
  EXPECT_EQ(Vantor_RevGetTransID(smart, 0, 0), 0);
  EXPECT_EQ(Vantor_GetDisplayForSmartSetting(nullptr), nullptr);
}

TEST_F(DisplayExports, CreateGivesOneActiveCardUpTo128Displays) {
  DisplayObject* d = Vantor_CreateDisplay(ctx);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Vantor_GetRevNumV(d), 1);
  EXPECT_EQ(Vantor_GetRevNumH(d), 1);
  EXPECT_EQ(Vantor_RevIsActive(d, 0, 0), 1);
  EXPECT_EQ(Vantor_GetDisplayType(d), 1);
  // Starts at 1 because d is the first display: 1 + 127 fills the list, and the next create
  // returns null.
  for (int i = 1; i < 128; ++i) ASSERT_NE(Vantor_CreateDisplay(ctx), nullptr) << i;
  EXPECT_EQ(Vantor_CreateDisplay(ctx), nullptr);
  // 128 is 0x80, which a signed 8-bit count would read as -128.
  EXPECT_EQ(Vantor_GetDisplayCount(ctx), 128);  // not -128
  EXPECT_EQ(GetEffectiveDisplay(*ctx, 127), ctx->displays[127]);
  EXPECT_EQ(Vantor_CreateDisplay(nullptr), nullptr);
}

TEST_F(DisplayExports, EffectiveCountNeedsAnActiveCard) {
  // With nothing active the count is 1, for the built-in display. Vantor_GetDisplay looks in the
  // list alone and so finds nothing, while GetEffectiveDisplay gives the built-in display even for
  // position 5.
  EXPECT_EQ(Vantor_GetDisplayCount(ctx), 1);
  EXPECT_EQ(Vantor_GetDisplay(ctx, 0), nullptr);
  EXPECT_EQ(GetEffectiveDisplay(*ctx, 5), &ctx->smartSettingDisplay);

  DisplayObject* d[3];
  for (auto& display : d) {
    display = Vantor_CreateDisplay(ctx);
    // A new display starts with an active card, which has to leave that state for the display to
    // stop counting.
    Vantor_RevEnterVirtual(display, 0, 0);
  }
  EXPECT_EQ(Vantor_GetDisplayCount(ctx), 1);
  EXPECT_EQ(GetEffectiveDisplay(*ctx, 2), &ctx->smartSettingDisplay);

  // One active card anywhere switches the count to the full list. d[2] is then found although its
  // own card is still virtual, and position 3 is past the end instead of falling back to the
  // built-in display.
  Vantor_RevEnterActive(d[1], 0, 0);
  EXPECT_EQ(Vantor_GetDisplayCount(ctx), 3);
  EXPECT_EQ(GetEffectiveDisplay(*ctx, 2), d[2]);
  EXPECT_EQ(GetEffectiveDisplay(*ctx, 3), nullptr);
  EXPECT_EQ(Vantor_GetDisplayCount(nullptr), 0);
}

TEST_F(DisplayExports, DestroyKeepsIndexesAndANewDisplayTakesTheLowestFreeOne) {
  DisplayObject* d[3];
  for (auto& display : d) display = Vantor_CreateDisplay(ctx);
  EXPECT_EQ(d[2]->index, 2);
  // d[1] and d[2] move to positions 0 and 1 but keep indexes 1 and 2. The lowest free index is
  // then 0, and after that 3; an index taken from the list's length would have been 2 again.
  Vantor_DestroyDisplay(ctx, d[0]);
  ASSERT_EQ(ctx->displayCount, 2);
  EXPECT_EQ(Vantor_GetDisplay(ctx, 0), d[1]);
  EXPECT_EQ(Vantor_GetDisplay(ctx, 1), d[2]);
  EXPECT_EQ(d[1]->index, 1);
  EXPECT_EQ(d[2]->index, 2);

  DisplayObject* fresh = Vantor_CreateDisplay(ctx);
  EXPECT_EQ(fresh->index, 0);  // never a second display with index 2
  // The card's screen number follows the index of its display.
  EXPECT_EQ(fresh->Card(0, 0)->uScreenID, 0);
  EXPECT_EQ(Vantor_CreateDisplay(ctx)->index, 3);

  // A display on the stack was never in the list, so destroying it must leave both it and the list
  // alone. The count stays at 3 - 1 + 2 = 4.
  DisplayObject stranger;
  Vantor_DestroyDisplay(ctx, &stranger);
  Vantor_DestroyDisplay(ctx, nullptr);
  Vantor_DestroyDisplay(nullptr, d[1]);
  EXPECT_EQ(ctx->displayCount, 4);
}

TEST_F(DisplayExports, GetDisplayTakesThePositionsLow8Bits) {
  DisplayObject* first = Vantor_CreateDisplay(ctx);
  Vantor_CreateDisplay(ctx);
  // 256 is 0x100, whose low 8 bits are 0. In the same way -1 becomes 255, which lies past the two
  // displays.
  EXPECT_EQ(Vantor_GetDisplay(ctx, 256), first);
  EXPECT_EQ(Vantor_GetDisplay(ctx, 2), nullptr);
  EXPECT_EQ(Vantor_GetDisplay(ctx, -1), nullptr);
  EXPECT_EQ(Vantor_GetDisplay(nullptr, 0), nullptr);
}

TEST_F(DisplayExports, CardAccessorsStoreTheFieldWidths) {
  DisplayObject* d = Vantor_CreateDisplay(ctx);
  // Grows the grid to 2 x 3, so card (1, 2) is the last one.
  Vantor_SetRevNumV(d, 2);
  Vantor_SetRevNumH(d, 3);
  EXPECT_EQ(Vantor_GetRevNumV(d), 2);
  EXPECT_EQ(Vantor_GetRevNumH(d), 3);

  Vantor_RevSetWidthUser(d, 1, 2, 70000);  // signed 16-bit
  Vantor_RevSetHeightUser(d, 1, 2, -5);
  Vantor_RevSetLeft(d, 1, 2, 40000);
  Vantor_RevSetTop(d, 1, 2, 12);
  Vantor_RevSetID(d, 1, 2, 300);  // unsigned 8-bit
  Vantor_RevSetTransID(d, 1, 2, 6);
  Vantor_RevSetNetport(d, 1, 2, 257);
  // Values wrap to the field's width: 70000 - 65536 = 4464 and 40000 - 65536 = -25536 in 16 bits,
  // 300 - 256 = 44 and 257 - 256 = 1 in 8 bits.
  EXPECT_EQ(Vantor_RevGetWidthUser(d, 1, 2), 4464);
  EXPECT_EQ(Vantor_RevGetHeightUser(d, 1, 2), -5);
  EXPECT_EQ(Vantor_RevGetLeft(d, 1, 2), -25536);
  EXPECT_EQ(Vantor_RevGetTop(d, 1, 2), 12);
  EXPECT_EQ(Vantor_RevGetID(d, 1, 2), 44);
  EXPECT_EQ(Vantor_RevGetTransID(d, 1, 2), 6);
  EXPECT_EQ(Vantor_RevGetNetport(d, 1, 2), 1);

  // Cards added by growing the grid begin in the init state, unlike the first card, which begins
  // active. Entering one state leaves the other.
  EXPECT_EQ(Vantor_RevIsInit(d, 1, 2), 1);
  Vantor_RevEnterVirtual(d, 1, 2);
  EXPECT_EQ(Vantor_RevIsVirtual(d, 1, 2), 1);
  EXPECT_EQ(Vantor_RevIsInit(d, 1, 2), 0);
  Vantor_RevEnterInit(d, 0, 0);
  EXPECT_EQ(Vantor_RevIsInit(d, 0, 0), 1);
  EXPECT_EQ(Vantor_RevIsActive(d, 0, 0), 0);
}

TEST_F(DisplayExports, OutOfRangePlacesAndNullHandlesAreQuiet) {
  DisplayObject* d = Vantor_CreateDisplay(ctx);
  // {256, 256} would name card (0, 0) if rows and columns were cut to 8 bits as display positions
  // are.
  const struct { int row, column; } outside[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {256, 256}};
  for (const auto& p : outside) {
    Vantor_RevSetID(d, p.row, p.column, 5);
    Vantor_RevEnterVirtual(d, p.row, p.column);
    EXPECT_EQ(Vantor_RevGetWidthUser(d, p.row, p.column), 0);
    EXPECT_EQ(Vantor_RevIsInit(d, p.row, p.column), 0);
  }
  // The one real card kept its ID and state, so none of the writes above landed on it.
  EXPECT_EQ(Vantor_RevGetID(d, 0, 0), 0);
  EXPECT_EQ(Vantor_RevIsActive(d, 0, 0), 1);

  Vantor_SetDisplayLeft(nullptr, 5);
  Vantor_SetRevNumV(nullptr, 5);
  Vantor_RevEnterActive(nullptr, 0, 0);
  Vantor_DeleteAllRev(nullptr);
  Vantor_RevCardDelete(nullptr, 0);
  EXPECT_EQ(Vantor_GetDisplayLeft(nullptr), 0);
  EXPECT_EQ(Vantor_GetDisplayWidth(nullptr), 0);
  EXPECT_EQ(Vantor_GetDisplayType(nullptr), 0);
  EXPECT_EQ(Vantor_RevIsActive(nullptr, 0, 0), 0);
  EXPECT_EQ(Vantor_RevGetID(nullptr, 0, 0), 0);
  EXPECT_EQ(Vantor_RevCardAdd(nullptr), 0);
}

TEST_F(DisplayExports, DisplayPlaceSizeAndType) {
  DisplayObject* d = Vantor_CreateDisplay(ctx);
  Vantor_SetDisplayLeft(d, -20);
  Vantor_SetDisplayTop(d, 300);
  EXPECT_EQ(Vantor_GetDisplayLeft(d), -20);
  EXPECT_EQ(Vantor_GetDisplayTop(d), 300);
  Vantor_SetRevNumH(d, 2);
  // The added card is in the init state until this call. Two cards 64 wide side by side then give
  // a width of 128.
  Vantor_RevEnterActive(d, 0, 1);
  EXPECT_EQ(Vantor_GetDisplayWidth(d), 128);
  EXPECT_EQ(Vantor_GetDisplayHeight(d), 64);

  Vantor_SetDisplayType(d, 0x102);  // low 8 bits: 2
  EXPECT_EQ(Vantor_GetDisplayType(d), 2);
  EXPECT_EQ(Vantor_GetRevNumH(d), 2);  // the free list got both active cards
  EXPECT_EQ(Vantor_RevGetLeft(d, 0, 1), 64);
  // The result is the column of the new card, after columns 0 and 1. Deleting card 0 brings three
  // cards back to two. An emptied list starts at 0 again, the same value a null handle gives.
  EXPECT_EQ(Vantor_RevCardAdd(d), 2);
  Vantor_RevCardDelete(d, 0);
  EXPECT_EQ(Vantor_GetRevNumH(d), 2);
  Vantor_DeleteAllRev(d);
  EXPECT_EQ(Vantor_GetRevNumV(d), 0);
  EXPECT_EQ(Vantor_RevCardAdd(d), 0);
}

TEST_F(DisplayExports, GetRecordsCopiesRecordZeroOfAnEffectiveDisplay) {
  StructBoardParam board;
  board.SetDefaults();
  // Zero marks the record as untouched; a copy from the display would overwrite it.
  board.icType = 0;
  StructDispParam disp;
  disp.SetDefaults();
  disp.uBright = 0;

  Vantor_GetBoardParam(ctx, 0, &board);  // no display: nothing
  EXPECT_EQ(board.icType, 0);

  DisplayObject* d = Vantor_CreateDisplay(ctx);
  d->boardParams[0]->icType = 2053;
  d->dispParams[0]->uBright = 77;
  Vantor_GetBoardParam(ctx, 0, &board);
  Vantor_GetDispParam(ctx, 0, &disp);
  EXPECT_EQ(board.icType, 2053);
  EXPECT_EQ(disp.uBright, 77);

  // Cleared again, so that a copy made for position 1 or for the null context would show.
  board.icType = 0;
  Vantor_GetBoardParam(ctx, 1, &board);
  Vantor_GetBoardParam(nullptr, 0, &board);
  EXPECT_EQ(board.icType, 0);
  Vantor_GetBoardParam(ctx, 0, nullptr);

  Vantor_RevEnterInit(d, 0, 0);  // no active card: the count is 1 and position 0 still names d
  Vantor_GetBoardParam(ctx, 0, &board);
  // 2053 was set in d alone, so the record comes from d and not from the built-in display that
  // GetEffectiveDisplay would choose here.
  EXPECT_EQ(board.icType, 2053);
}

}  // namespace
