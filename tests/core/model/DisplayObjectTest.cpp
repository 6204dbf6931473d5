/*
 * Checks how a display keeps its cards and the parameter records they share. Cards sit in two
 * containers, a grid and a one-row free list, and the type selects the current one. Cards refer to
 * board and display records by index, so adding, merging or removing records has to keep each
 * active card on the values it had. The tests build a small grid, set card states, sizes or
 * indexes by hand, call one operation and read back counts, positions and indexes.
 */
#include "core/model/DisplayObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/DebugLog.h"
#include "tests/support/CoreTest.h"

namespace {

class DisplayObjectTest : public CoreTest {};

// A grid of rows x columns whose cards are all in the given state.
void MakeGrid(DisplayObject& d, int rows, int columns, uint32_t state = kCardActive) {
  // Rows are made before columns, and the states are set last because the cards exist only after
  // both calls.
  d.SetRowCount(rows, kTargetGrid);
  d.SetColumnCount(columns, kTargetGrid);
  d.ForEachCard(CardFilter::All, [&](CCardRecASIC& c) { c.state = state; });
}

StructDispParam DispWithBright(int bright) {
  StructDispParam d;
  d.SetDefaults();
  // The default brightness is 100, so 100 gives a record equal to the default and other values
  // from 0 to 255 give a distinct one.
  d.uBright = static_cast<uint8_t>(bright);
  return d;
}

TEST_F(DisplayObjectTest, NewDisplayHoldsDefaultRecordsAndNoRows) {
  DisplayObject d;
  EXPECT_EQ(d.type, 1);
  EXPECT_EQ(d.GetRowCount(kTargetGrid), 0);
  EXPECT_EQ(d.GetRowCount(kTargetIrregular), 0);
  // One record of each kind is there from the start, so index 0 is valid in a new display.
  ASSERT_EQ(d.BoardParamCount(), 1);
  ASSERT_EQ(d.DispParamCount(), 1);
  EXPECT_EQ(d.boardParams[0]->icType, 256);
  EXPECT_EQ(d.dispParams[0]->nGray, 4096);
  EXPECT_EQ(d.gammaInfo.uGamma, 28);
  EXPECT_EQ(d.gammaInfo.uGammaCount, 256);
  // Entry 1023 is filled although uGammaCount is 256.
  EXPECT_EQ(d.gammaInfo.tbl_gammaB[1023], 0xFFFF);
  EXPECT_EQ(d.carriedClock.uChannels, 16);
  EXPECT_EQ(d.carriedChipsPerLine, 1);
}

TEST_F(DisplayObjectTest, RevDefaultsImage) {
  DisplayObject d;
  const uint8_t* b = d.revDefaults.bytes;
  const struct {
    int offset;
    uint8_t value;
  } bytes[] = {{0x00, 0x01},  {0x08, 0x0a},  {0x0e, 0xf4},  {0x16, 0x4f},  {0x28, 0xfa},
               {0x2c, 0x55},  {0x2d, 0xaa},  {0x37, 0xf0},  {0x69, 0x55},  {0x6a, 0xaa},
               {0x71, 0xff},  {0x8d, 0x04},  {0xac, 0x00},  {0x10d, 0x00}, {0x110, 0xff},
               {0x11b, 0xff}, {0x11c, 0x00}, {0x12b, 0xff}, {0x12c, 0x0f}, {0x12f, 0x00}};
  for (const auto& e : bytes) EXPECT_EQ(b[e.offset], e.value) << std::hex << e.offset;
  // A run of 96 equal bytes; the zeros listed above at 0xac and 0x10d pin down both of its ends.
  for (int i = 0xad; i <= 0x10c; ++i) EXPECT_EQ(b[i], 2) << std::hex << i;
  EXPECT_EQ(sizeof d.revDefaults, 304u);
}

TEST_F(DisplayObjectTest, ResizeLimits) {
  const struct {
    const char* what;
    int target;
    int startRows, startColumns;
    bool resizeRows;
    int request;
    int rows, columns;
  } cases[] = {
      {"2048 cards: 300 rows of 10", kTargetGrid, 1, 10, true, 300, 204, 10},
      {"256 columns on one row", kTargetGrid, 1, 1, false, 300, 1, 256},
      {"256 rows without columns", kTargetGrid, 0, 0, true, 300, 256, 0},
      {"8 rows of 256", kTargetGrid, 8, 1, false, 256, 8, 256},
      {"9 rows: 2048 / 9", kTargetGrid, 9, 1, false, 256, 9, 227},
      {"negative rows: none", kTargetGrid, 2, 2, true, -3, 0, 0},
      {"negative columns: none", kTargetGrid, 2, 2, false, -1, 2, 0},
      {"columns give a row", kTargetGrid, 0, 0, false, 5, 1, 5},
      {"the free list keeps one row", kTargetIrregular, 1, 3, true, 5, 1, 3},
      {"the free list holds 256", kTargetIrregular, 0, 0, false, 300, 1, 256},
  };
  for (const auto& c : cases) {
    DisplayObject d;
    // Set before the first card is made, because new cards take their uScreenID from it.
    d.index = 5;
    d.SetRowCount(c.startRows, c.target);
    d.SetColumnCount(c.startColumns, c.target);
    // Setting columns can create a row in an empty container, so the rows are taken away again to
    // get the empty start the case asks for.
    if (c.startRows == 0) d.SetRowCount(0, c.target);
    if (c.resizeRows) {
      d.SetRowCount(c.request, c.target);
    } else {
      d.SetColumnCount(c.request, c.target);
    }
    const CardRowList& list = d.Container(c.target);
    EXPECT_EQ(list.count(), c.rows) << c.what;
    for (const auto& row : list.rows) ASSERT_EQ(row->count(), c.columns) << c.what;
    // A container without rows or columns has no last card to look at.
    if (list.count() > 0 && c.columns > 0) {
      EXPECT_EQ(list.at(list.count() - 1, c.columns - 1)->uScreenID, 5) << c.what;
    }
  }
}

TEST_F(DisplayObjectTest, TargetZeroFollowsTheType) {
  DisplayObject d;
  d.type = 7;  // anything but 1 is the free list
  d.SetColumnCount(3, kTargetCurrent);
  EXPECT_EQ(d.GetColumnCount(kTargetIrregular), 3);
  EXPECT_EQ(d.GetRowCount(kTargetGrid), 0);
}

TEST_F(DisplayObjectTest, TypeSwitchCopiesActiveGridCardsInPlace) {
  DisplayObject d;
  MakeGrid(d, 2, 3, kCardInit);
  d.ForEachCard(CardFilter::All, [](CCardRecASIC& c) { c.heightUser = 32; });
  d.Card(0, 0)->state = kCardActive;
  // A virtual card next to active ones proves that the copy picks by state: of six cards only (0,
  // 0) and (1, 2) go over.
  d.Card(0, 1)->state = kCardVirtual;
  CCardRecASIC& source = *d.Card(1, 2);
  source.state = kCardActive;
  source.ID = 7;
  source.transCardID = 2;
  source.netPort = 3;
  source.uDispParamIndex = 1;
  source.cardAddress = 9;
  source.ResizePortTable(1);

  d.SetType(kDisplayTypeIrregular);
  ASSERT_EQ(d.GetRowCount(kTargetIrregular), 1);
  ASSERT_EQ(d.GetColumnCount(kTargetIrregular), 2);
  // Cards are copied row by row, so the second entry comes from (1, 2).
  const CCardRecASIC& copy = *d.irregular.at(0, 1);
  EXPECT_EQ(copy.ID, 7);
  EXPECT_EQ(copy.transCardID, 2);
  EXPECT_EQ(copy.netPort, 3);
  EXPECT_EQ(copy.uDispParamIndex, 1);
  EXPECT_EQ(copy.state, kCardActive);
  EXPECT_EQ(copy.left, 128);  // two columns of widthUser 64
  EXPECT_EQ(copy.top, 32);
  // Not everything is carried over: the card address starts again at 0, and the copy has 4 ports
  // although the source was cut to 1.
  EXPECT_EQ(copy.cardAddress, 0);
  EXPECT_EQ(copy.portNum, 4);
  EXPECT_EQ(d.GetRowCount(kTargetGrid), 2);

  d.SetType(kDisplayTypeGrid);
  d.Card(1, 1)->state = kCardActive;
  d.SetType(kDisplayTypeIrregular);  // the list has cards: nothing is copied
  // The newly active (1, 1) does not appear. Filling the free list from the grid happens while the
  // list is empty, so later edits to it are not overwritten.
  EXPECT_EQ(d.GetColumnCount(kTargetIrregular), 2);
}

TEST_F(DisplayObjectTest, AddBoardParamNormalisesDeduplicatesAndRefusesA33rd) {
  DisplayObject d;
  StructBoardParam r;
  r.SetDefaults();
  r.scanNum = 0;
  r.breakNum = 0;
  r.width = 0;
  // Index 1, because the default record already holds index 0. Zeros are replaced before the
  // record is compared and stored, which is why adding it again finds it.
  EXPECT_EQ(d.AddBoardParam(r, false), 1);
  EXPECT_EQ(r.scanNum, 4);  // the caller's record is normalised
  EXPECT_EQ(r.breakNum, 1);
  EXPECT_EQ(r.width, 64);
  EXPECT_EQ(d.AddBoardParam(r, false), 1);  // equal to record 1
  EXPECT_EQ(d.BoardParamCount(), 2);

  // Fills indexes 2 to 31, which brings the table to its limit of 32.
  for (int i = 2; i < 32; ++i) {
    r.icType = static_cast<uint16_t>(1000 + i);
    ASSERT_EQ(d.AddBoardParam(r, false), i);
  }
  r.icType = 5000;
  const StructBoardParam first = *d.boardParams[0];
  EXPECT_EQ(d.AddBoardParam(r, false), kRecordTableFull);
  EXPECT_EQ(d.BoardParamCount(), 32);
  // A refused record must not overwrite record 0, which cards may be using.
  EXPECT_EQ(*d.boardParams[0], first);
  r.icType = 1005;
  EXPECT_EQ(d.AddBoardParam(r, false), 5);  // an equal record is still found

  // With true the whole table is replaced by this one record, whatever it held before.
  EXPECT_EQ(d.AddBoardParam(r, true), 0);
  EXPECT_EQ(d.BoardParamCount(), 1);
  EXPECT_EQ(d.boardParams[0]->icType, 1005);
}

TEST_F(DisplayObjectTest, AddDispParamDeduplicates) {
  DisplayObject d;
  EXPECT_EQ(d.AddDispParam(DispWithBright(100), false), 0);  // equals the default
  EXPECT_EQ(d.AddDispParam(DispWithBright(7), false), 1);
  EXPECT_EQ(d.AddDispParam(DispWithBright(8), false), 2);
  EXPECT_EQ(d.AddDispParam(DispWithBright(7), false), 1);
  StructDispParam spare = DispWithBright(7);
  spare.uSpareByte = 1;  // every field counts, also the ones not in files
  EXPECT_EQ(d.AddDispParam(spare, false), 3);
}

TEST_F(DisplayObjectTest, CompactionMergesEqualRecordsAndDropsUnusedOnes) {
  std::vector<std::string> lines;
  SetDebugSink([&](const std::string& line) { lines.push_back(line); });
  DisplayObject d;
  MakeGrid(d, 1, 3);
  d.AddDispParam(DispWithBright(1), true);                                       // A
  // Pushed straight into the table, because AddDispParam would return the equal record instead of
  // making a duplicate.
  d.dispParams.push_back(std::make_unique<StructDispParam>(DispWithBright(1)));  // A
  d.AddDispParam(DispWithBright(2), false);                                      // B
  for (int c = 0; c < 3; ++c) d.Card(0, c)->uDispParamIndex = static_cast<uint8_t>(c);

  d.CompactParamRecords();
  ASSERT_EQ(d.DispParamCount(), 2);
  EXPECT_EQ(d.dispParams[0]->uBright, 1);
  EXPECT_EQ(d.dispParams[1]->uBright, 2);
  EXPECT_EQ(d.Card(0, 0)->uDispParamIndex, 0);
  EXPECT_EQ(d.Card(0, 1)->uDispParamIndex, 0);
  // B moves from index 2 to 1 when the second A is merged into the first, and the card's index has
  // to move with it.
  EXPECT_EQ(d.Card(0, 2)->uDispParamIndex, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "disp param cout:2, board param cnt:1...\n");

  // Records only non-active cards use are dropped; later indexes move down.
  StructBoardParam b;
  b.SetDefaults();
  for (int chip : {10, 11, 12}) {
    b.icType = static_cast<uint16_t>(chip);
    d.AddBoardParam(b, chip == 10);
  }
  d.Card(0, 0)->uBoardParamIndex = 0;
  d.Card(0, 1)->uBoardParamIndex = 2;
  d.Card(0, 2)->uBoardParamIndex = 1;
  // Leaves record 1 with no active user, so chip 11 is dropped and chip 12 moves from index 2 to
  // 1.
  d.Card(0, 2)->state = kCardVirtual;
  d.CompactParamRecords();
  ASSERT_EQ(d.BoardParamCount(), 2);
  EXPECT_EQ(d.boardParams[1]->icType, 12);
  EXPECT_EQ(d.Card(0, 1)->uBoardParamIndex, 1);
  // The virtual card still reads index 1, which now means chip 12 instead of 11.
  EXPECT_EQ(d.Card(0, 2)->uBoardParamIndex, 1);

  // A card whose index is past the table (from a card's flash or a file)
  // uses record 0, so record 0 stays and that card keeps its values.
  d.Card(0, 0)->uBoardParamIndex = 7;
  d.CompactParamRecords();
  ASSERT_EQ(d.BoardParamCount(), 2);
  EXPECT_EQ(d.BoardParamOf(*d.Card(0, 0)).icType, 10);
  EXPECT_EQ(d.BoardParamOf(*d.Card(0, 1)).icType, 12);

  // Without active cards one record of each kind stays.
  d.ForEachCard(CardFilter::All, [](CCardRecASIC& c) { c.state = kCardInit; });
  d.CompactParamRecords();
  EXPECT_EQ(d.BoardParamCount(), 1);
  EXPECT_EQ(d.DispParamCount(), 1);
  // The sink refers to the local vector lines, so it must be removed before that vector goes out
  // of scope.
  SetDebugSink(nullptr);
}

TEST_F(DisplayObjectTest, RecordIndexOutOfRangeSelectsRecordZero) {
  DisplayObject d;
  d.AddDispParam(DispWithBright(9), false);
  CCardRecASIC card;
  card.uDispParamIndex = 1;
  EXPECT_EQ(d.DispParamOf(card).uBright, 9);
  card.uDispParamIndex = 2;
  EXPECT_EQ(d.DispParamOf(card).uBright, 100);
  card.uBoardParamIndex = 200;
  EXPECT_EQ(&d.BoardParamOf(card), d.boardParams[0].get());
  d.RemoveDispParam(0);
  d.RemoveDispParam(0);  // the last record stays
  // Record 0 is what out-of-range indexes fall back to, so a table is never emptied: the first
  // call removes the default, the second does nothing.
  EXPECT_EQ(d.DispParamCount(), 1);
  EXPECT_EQ(d.dispParams[0]->uBright, 9);
}

TEST_F(DisplayObjectTest, FirstActiveCardIsTheSmallestIdNotTheFirstPlace) {
  DisplayObject d;
  MakeGrid(d, 2, 2);
  // ID 1 belongs to a card that is made virtual below, and ID 3 occurs twice. The winner is the 3
  // that comes first row by row, at (0, 1).
  const int ids[2][2] = {{9, 3}, {3, 1}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 2; ++c) d.Card(r, c)->ID = static_cast<uint8_t>(ids[r][c]);
  }
  d.Card(1, 1)->state = kCardVirtual;
  EXPECT_EQ(d.FirstActiveCard(), d.Card(0, 1));
  EXPECT_EQ(d.ActiveCardCount(), 3);

  DisplayObject lone;
  MakeGrid(lone, 1, 1);
  lone.Card(0, 0)->ID = 255;
  // A lone active card with ID 255 is counted but not returned, so callers must expect null even
  // when ActiveCardCount is above zero.
  EXPECT_EQ(lone.FirstActiveCard(), nullptr);
  EXPECT_EQ(lone.ActiveCardCount(), 1);
}

TEST_F(DisplayObjectTest, WidthCountsActiveCardsAndHeightEveryCard) {
  DisplayObject d;
  MakeGrid(d, 2, 2, kCardInit);
  d.Card(0, 0)->state = kCardActive;
  d.Card(0, 0)->widthUser = 100;
  d.Card(0, 1)->state = kCardVirtual;
  d.Card(0, 1)->widthUser = 500;
  d.Card(0, 1)->heightUser = 300;
  d.Card(1, 0)->state = kCardActive;
  d.Card(1, 1)->state = kCardActive;
  // Row 0 would give 100 + 500 = 600 if the virtual card counted.
  EXPECT_EQ(d.GetDisplayWidth(), 128);   // row 1: 64 + 64; the virtual card is left out
  EXPECT_EQ(d.GetDisplayHeight(), 364);  // column 1: 300 + 64

  d.SetType(kDisplayTypeIrregular);     // copies the three active cards
  EXPECT_EQ(d.GetDisplayWidth(), 164);  // the copy of (1, 1) at left 100
  EXPECT_EQ(d.GetDisplayHeight(), 128);
  d.irregular.at(0, 2)->state = kCardVirtual;
  d.irregular.at(0, 2)->top = 1000;
  EXPECT_EQ(d.GetDisplayWidth(), 100);
  // The free list follows the same split: the virtual card no longer adds to the width, but its
  // 1000 + 64 sets the height.
  EXPECT_EQ(d.GetDisplayHeight(), 1064);

  DisplayObject empty;
  EXPECT_EQ(empty.GetDisplayWidth(), 0);
  EXPECT_EQ(empty.GetDisplayHeight(), 0);
}

TEST_F(DisplayObjectTest, CardPositionsInAGrid) {
  DisplayObject d;
  MakeGrid(d, 2, 3);
  d.ForEachCard(CardFilter::All, [](CCardRecASIC& c) {
    c.ResizePortTable(1);
    c.tbl_port[0].width = 64;
    c.tbl_port[0].height = 32;
  });
  // With false the position adds up port sizes, here two columns of 64; with true it adds up user
  // sizes, so one row above gives heightUser 64 instead of 32.
  EXPECT_EQ(d.GetCardX(*d.Card(1, 2), false), 128);
  EXPECT_EQ(d.GetCardY(*d.Card(1, 2), false), 32);
  EXPECT_EQ(d.GetCardY(*d.Card(1, 2), true), 64);  // heightUser

  d.Card(0, 0)->state = kCardInit;
  d.Card(1, 0)->tbl_port[0].width = 80;
  EXPECT_EQ(d.GetCardX(*d.Card(0, 1), false), 80);  // column 0 counts with the lower card

  CCardRecASIC stranger;
  // A card that is not in the grid gets 0. With the free-list type its own left and top are
  // returned, with either flag, and it need not be in the list.
  EXPECT_EQ(d.GetCardX(stranger, false), 0);
  d.type = kDisplayTypeIrregular;
  stranger.left = 17;
  stranger.top = 19;
  EXPECT_EQ(d.GetCardX(stranger, false), 17);
  EXPECT_EQ(d.GetCardY(stranger, true), 19);
}

TEST_F(DisplayObjectTest, FreeListCardsAreAddedAndDeletedWhateverTheType) {
  DisplayObject d;
  EXPECT_EQ(d.RevCardAdd(), 0);  // no row
  EXPECT_EQ(d.GetRowCount(kTargetIrregular), 0);
  // Switching to the free-list type leaves it with a row, which RevCardAdd needs; switching back
  // shows that the calls work on the list while the grid is current.
  d.SetType(kDisplayTypeIrregular);
  d.SetType(kDisplayTypeGrid);
  d.index = 3;
  for (int i = 0; i < 256; ++i) ASSERT_EQ(d.RevCardAdd(), i);
  // The list is full, so the return value is its count rather than the index of a new card.
  EXPECT_EQ(d.RevCardAdd(), 256);
  EXPECT_EQ(d.GetColumnCount(kTargetIrregular), 256);
  EXPECT_EQ(d.irregular.at(0, 255)->uScreenID, 3);
  EXPECT_EQ(d.irregular.at(0, 255)->state, kCardInit);

  CCardRecASIC* second = d.irregular.at(0, 1);
  d.RevCardDelete(0);
  // Deleting closes the gap while the other cards stay at their addresses, so pointers to them
  // remain valid.
  EXPECT_EQ(d.irregular.at(0, 0), second);
  // Index 255 has just fallen out of range, since 255 cards are left; it is ignored, as is -1.
  d.RevCardDelete(255);
  d.RevCardDelete(-1);
  EXPECT_EQ(d.GetColumnCount(kTargetIrregular), 255);

  d.DeleteAllCards();
  EXPECT_EQ(d.GetRowCount(kTargetIrregular), 0);
  EXPECT_EQ(d.GetRowCount(kTargetGrid), 0);
}

TEST_F(DisplayObjectTest, SizeEditsRebuildThePorts) {
  DisplayObject d;
  MakeGrid(d, 1, 2);
  d.SetAllCardsSize(128, 64);  // default records: one port across, 32 high
  for (int c = 0; c < 2; ++c) {
    const CCardRecASIC& card = *d.Card(0, c);
    EXPECT_EQ(card.widthUser, 128);
    EXPECT_EQ(card.heightUser, 64);
    // Two ports, as 64 lines are split into strips of 32; the second one therefore starts at y =
    // 32.
    ASSERT_EQ(card.portNum, 2);
    EXPECT_EQ(card.tbl_port[1], (StructPortRect{1, 0, 0, 32, 128, 32}));
  }
  d.SetCardSize(0, 1, 256, 32);
  EXPECT_EQ(d.Card(0, 1)->portNum, 1);
  EXPECT_EQ(d.Card(0, 1)->tbl_port[0].width, 256);
  d.SetCardSize(0, 2, 1, 1);  // outside: nothing

  d.dispParams[0]->nCardWidth = 64;
  d.dispParams[0]->nCardHeight = 96;
  // With true the ports follow the card size in the display record, 96 / 32 = 3; with false they
  // follow the card's user size, 64 / 32 = 2.
  d.RebuildPortGeometry(true);
  EXPECT_EQ(d.Card(0, 0)->portNum, 3);
  EXPECT_EQ(d.Card(0, 0)->widthUser, 128);  // the user size stays
  d.RebuildPortGeometry(false);
  EXPECT_EQ(d.Card(0, 0)->portNum, 2);
}

TEST_F(DisplayObjectTest, NameIsCutAt63CharactersNeverInsideOne) {
  DisplayObject d;
  d.SetName(std::u16string(70, u'a'));
  EXPECT_EQ(d.name, std::u16string(63, u'a'));
  std::u16string astral;
  for (int i = 0; i < 64; ++i) astral += u"\U0001F600";
  d.SetName(astral);
  EXPECT_EQ(d.name.size(), 126u);
  // Each of these characters takes two UTF-16 units, so 63 of them are 126 units. Ending on the
  // second unit of a pair shows that none was split.
  EXPECT_EQ(d.name.back(), astral[1]);
}

}  // namespace
