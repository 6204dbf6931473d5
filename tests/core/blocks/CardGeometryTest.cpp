/*
 * Checks how cards laid out in a grid or placed freely are turned into source positions, port
 * rectangles, image line tables and rotated grids. Most tests build a display with Grid, whose
 * cards get one port of a known size, so the expected coordinates can be worked out by hand. They
 * then move cards to other ports or change the records, and call the geometry functions on the
 * result. The rotation tests compare card pointers, since turning a grid has to keep the very same
 * card objects. Settings, the list of sending cards and the debug sink are shared beyond a single
 * display, so their state matters to the order of steps.
 */
#include "core/blocks/CardGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/cards/SendingCardList.h"
#include "core/model/DisplayList.h"
#include "tests/support/CoreTest.h"

namespace {

// Gives the card one port of w x h pixels, so that its span is w x h.
void OnePort(CCardRecASIC& card, int w, int h) {
  // Entry 0 of the port table can be written once the table has been given its size.
  card.ResizePortTable(1);
  card.tbl_port[0].width = static_cast<int16_t>(w);
  card.tbl_port[0].height = static_cast<int16_t>(h);
}

// A grid of rows x columns active cards of w x h on sending card 0, port 0.
std::unique_ptr<DisplayObject> Grid(int rows, int columns, int w, int h) {
  // The cards have to exist before they can be set up, so rows and columns come first. A card's
  // row and column times w and h then give its place in the display.
  auto display = MakeDisplay(0);
  display->SetRowCount(rows, kTargetCurrent);
  display->SetColumnCount(columns, kTargetCurrent);
  display->ForEachCard(CardFilter::All, [&](CCardRecASIC& card) {
    card.state = kCardActive;
    OnePort(card, w, h);
  });
  return display;
}

class CardGeometryTest : public CoreTest {};

// Both cards sit on the same port, so the leftmost one, at 0 in the first display, is the origin
// and the second lies at 256 - 0. With resetCoordinates set, the second display no longer measures
// from the first and starts at 0 itself.
TEST_F(CardGeometryTest, SourcePositionIsRelativeToTheTopLeftCardOfThePortAcrossDisplays) {
  DisplayList displays;
  DisplayObject* first = displays.Add();
  DisplayObject* second = displays.Add();
  second->left = 256;
  int x = -1, y = -1;
  GetCardSourcePos(displays, *second, *second->Card(0, 0), x, y);
  EXPECT_EQ(x, 256);
  EXPECT_EQ(y, 0);
  GetCardSourcePos(displays, *first, *first->Card(0, 0), x, y);
  EXPECT_EQ(x, 0);

  second->resetCoordinates = 1;
  GetCardSourcePos(displays, *second, *second->Card(0, 0), x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

// A freely placed card reports its own left and top as long as there is no sending card, or one
// with lookupTableInPsram at 0. Once that flag is set the position becomes 0, 0, so the steps go
// through these three states in turn.
TEST_F(CardGeometryTest, IrregularSourcePositionDependsOnTheSendersTableInPsram) {
  DisplayList displays;
  DisplayObject* display = displays.Add();
  display->SetType(kDisplayTypeIrregular);
  CCardRecASIC& card = *display->Card(0, 0);
  card.left = 40;
  card.top = 30;
  int x = 0, y = 0;
  GetCardSourcePos(displays, *display, card, x, y);  // no sending card
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 30);
  AddVirtualSocCard();
  ASSERT_NE(FindSendingCard(0), nullptr);
  GetCardSourcePos(displays, *display, card, x, y);
  EXPECT_EQ(x, 40);
  FindSendingCard(0)->lookupTableInPsram = 1;
  GetCardSourcePos(displays, *display, card, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(CardGeometryTest, PortBoundsAndOrigin) {
  auto display = Grid(2, 2, 64, 32);
  display->left = 100;
  display->top = 50;
  // The last card moves to port 1 and begins at 100 + 64 = 164 and 50 + 32 = 82. Port 0 keeps
  // three cards, whose bounding box still covers the full 128 x 64, so the rectangles of two ports
  // may overlap.
  display->Card(1, 1)->netPort = 1;
  int x, y, w, h;
  ASSERT_TRUE(GetPortBounds(*display, 0, 0, x, y, w, h));
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({100, 50, 128, 64}));
  ASSERT_TRUE(GetPortBounds(*display, 0, 1, x, y, w, h));
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({164, 82, 64, 32}));
  ASSERT_TRUE(GetPortBounds(*display, 0, kAllPorts, x, y, w, h));
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({100, 50, 128, 64}));
  // A port without cards returns false and zeroes all four outputs, so earlier values do not
  // survive the call.
  EXPECT_FALSE(GetPortBounds(*display, 0, 2, x, y, w, h));
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({0, 0, 0, 0}));

  // Unlike the bounds, the origin leaves out the display's position: 64, 32 and not 164, 82. A
  // port without cards is marked by kNoPortOrigin, because 0, 0 is a valid origin.
  GetPortOrigin(*display, 0, 1, x, y);
  EXPECT_EQ(x, 64);
  EXPECT_EQ(y, 32);
  GetPortOrigin(*display, 0, 2, x, y);
  EXPECT_EQ(x, kNoPortOrigin);
  EXPECT_EQ(y, kNoPortOrigin);
}

TEST_F(CardGeometryTest, LinesInterleaveAcrossBreaksWhenTheLightOrderIsInFront) {
  auto display = Grid(1, 1, 64, 8);
  StructBoardParam& board = *display->boardParams[0];
  board.scanNum = 2;
  board.breakNum = 2;
  Settings().lightOrderProcFront = 1;
  // Entry 2l + 4j + k for group j, scan k and break l, k outer.
  const int expected[8] = {0, 2, 1, 3, 4, 6, 5, 7};
  for (int i = 0; i < 8; ++i) {
    int y = -1;
    ASSERT_EQ(MapImageLine(*display->Card(0, 0), *display, i, nullptr, &y, nullptr), 1);
    EXPECT_EQ(y, expected[i]) << i;
  }
  EXPECT_EQ(MapImageLine(*display->Card(0, 0), *display, 8, nullptr, nullptr, nullptr), 0);
  // The setting is not part of the display, so it is put back for whatever runs next.
  Settings().lightOrderProcFront = 0;
}

TEST_F(CardGeometryTest, ImageLinesFollowTheCardsOwnLineMapping) {
  auto display = Grid(2, 1, 64, 8);
  StructBoardParam& board = *display->boardParams[0];
  board.scanNum = 2;
  board.breakNum = 2;
  Settings().lightOrderProcFront = 1;
  std::vector<ImageLineEntry> out(kMaxImageLines);
  // The count goes in as well as out: new entries are put behind those already counted, so a fresh
  // table has to start at 0.
  int count = 0;
  BuildImageLines(*display, 0, false, count, out.data());
  ASSERT_EQ(count, 16);
  // Merged lines come row by row for each line: entry 2 i + r.
  for (int i = 0; i < 8; ++i) {
    for (int r = 0; r < 2; ++r) {
      int y = -1;
      ASSERT_EQ(MapImageLine(*display->Card(r, 0), *display, i, nullptr, &y, nullptr), 1);
      EXPECT_EQ(out[2 * i + r].lineY, y) << i << "/" << r;
    }
  }
  EXPECT_EQ(out[3].lineY, 8 + 2);
  Settings().lightOrderProcFront = 0;
}

TEST_F(CardGeometryTest, PerPortImageLinesIncludePortsAboveSeven) {
  auto display = Grid(1, 2, 64, 2);
  display->left = 10;
  display->top = 20;
  // Port 9 needs bit 9, a mask of 512, which would be lost in a mask of eight bits. Its card is
  // the second in the row, so its lines start at 10 + 64 = 74.
  display->Card(0, 1)->netPort = 9;
  std::vector<ImageLineEntry> out(kMaxImageLines);
  int count = 0;
  BuildImageLines(*display, 0, true, count, out.data());
  ASSERT_EQ(count, 4);
  // Line i of port 0 then of port 9, each moved by the display's position.
  for (int i = 0; i < 2; ++i) {
    const ImageLineEntry& a = out[2 * i];
    const ImageLineEntry& b = out[2 * i + 1];
    EXPECT_EQ(a.portMask, 1u);
    EXPECT_EQ(b.portMask, 1u << 9);
    EXPECT_EQ(a.lineX, 10);
    EXPECT_EQ(b.lineX, 74);
    EXPECT_EQ(a.lineY, 20 + i);
    EXPECT_EQ(b.lineInPort, i);
    EXPECT_EQ(a.lineWidth, 64);
    EXPECT_EQ(a.cardAddress, 0xFF);
    EXPECT_EQ(a.firstLine, i == 0 ? 1 : 0);
    EXPECT_EQ(a.gridForm, 1);
  }
}

TEST_F(CardGeometryTest, MergedImageLinesJoinARowAcrossPorts) {
  auto display = Grid(1, 2, 64, 2);
  display->Card(0, 1)->netPort = 12;
  display->Card(0, 1)->state = kCardVirtual;  // placed cards count in this form
  // Grid filled just the port table, so the virtual card is given its size here. It has to count
  // with its 64 pixels for the joined line to reach 128.
  display->Card(0, 1)->widthUser = 64;
  display->Card(0, 1)->heightUser = 2;
  std::vector<ImageLineEntry> out(kMaxImageLines);
  int count = 0;
  BuildImageLines(*display, 0, false, count, out.data());
  ASSERT_EQ(count, 2);
  // One entry serves both ports: bits 12 and 0 are set together, and the line runs from the left
  // card's start across both cards.
  EXPECT_EQ(out[1].portMask, (1u << 12) | 1u);
  EXPECT_EQ(out[1].lineX, 0);
  EXPECT_EQ(out[1].lineY, 1);
  EXPECT_EQ(out[1].lineWidth, 128);
  EXPECT_EQ(out[1].lineInPort, 0);
  EXPECT_EQ(out[1].firstLine, 0);
}

// 256 columns is one more than an 8-bit index can count. 256 cards of 4 pixels join into one line
// of 1024, and both table forms must find it.
TEST_F(CardGeometryTest, ARowOf256CardsYieldsItsLines) {
  auto display = Grid(1, 256, 4, 1);
  ASSERT_EQ(display->GetColumnCount(kTargetCurrent), 256);
  std::vector<ImageLineEntry> out(kMaxImageLines);
  int count = 0;
  BuildImageLines(*display, 0, false, count, out.data());
  ASSERT_EQ(count, 1);
  EXPECT_EQ(out[0].lineWidth, 1024);
  count = 0;
  BuildImageLines(*display, 0, true, count, out.data());
  EXPECT_EQ(count, 1);
}

TEST_F(CardGeometryTest, ImageLinesStopAtTheBufferLimit) {
  auto display = Grid(1, 2, 64, 2);
  display->Card(0, 1)->netPort = 1;
  std::vector<std::string> lines;
  // The sink writes to a local vector by reference, so it has to be removed before the test ends.
  SetDebugSink([&](const std::string& s) { lines.push_back(s); });
  std::vector<ImageLineEntry> out(kMaxImageLines);
  // One place is left while two ports with two lines each ask for four. The first line is stored,
  // the other three are dropped with a message each, and the count stops at the limit.
  int count = kMaxImageLines - 1;
  BuildImageLines(*display, 0, true, count, out.data());
  SetDebugSink(nullptr);
  EXPECT_EQ(count, kMaxImageLines);
  EXPECT_EQ(out[kMaxImageLines - 1].portMask, 1u);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "img line count overflow!!\n");
}

TEST_F(CardGeometryTest, IrregularImageLinesCarryTheCardAddress) {
  auto display = Grid(1, 1, 32, 2);
  display->SetType(kDisplayTypeIrregular);
  // The card is fetched and given its port again after the type change, so the values below do not
  // depend on what SetType does to the grid.
  CCardRecASIC& card = *display->Card(0, 0);
  OnePort(card, 32, 2);
  card.left = 5;
  card.top = 7;
  card.netPort = 20;
  card.cardAddress = 3;
  std::vector<ImageLineEntry> out(kMaxImageLines);
  int count = 0;
  BuildImageLines(*display, 0, true, count, out.data());
  ASSERT_EQ(count, 2);
  EXPECT_EQ(out[1].portMask, 1u << 20);
  EXPECT_EQ(out[1].cardAddress, 3);
  EXPECT_EQ(out[1].lineX, 5);
  EXPECT_EQ(out[1].lineY, 8);
  EXPECT_EQ(out[1].lineInPort, 1);
  EXPECT_EQ(out[1].lineWidth, 32);
  EXPECT_EQ(out[1].gridForm, 0);
}

// The longest chain counts in driver chips: 384 outputs are capped at 256, and 256 / 16 channels
// give 16. Without the cap it would be 24, and the shorter card alone would give 8. A display
// without cards gives 0.
TEST_F(CardGeometryTest, ChainUnitsAreTheLongestChainInDriverChips) {
  auto display = Grid(1, 2, 128, 32);            // chip 256: 16 channels, 128 outputs a module
  display->Card(0, 1)->tbl_port[0].width = 384;  // 384 outputs, capped at 256
  const CardTiming timing;                       // a new display's clock
  EXPECT_EQ(MaxPortChainUnits(*display, timing.clock), 16);
  display->DeleteAllCards();
  EXPECT_EQ(MaxPortChainUnits(*display, timing.clock), 0);
}

// The pointers do not own the cards. Comparing two such rows compares which card objects stand
// there, not what they contain.
std::vector<CCardRecASIC*> Row(const DisplayObject& d, int r) {
  std::vector<CCardRecASIC*> out;
  for (int c = 0; c < d.grid.rows[r]->count(); ++c) out.push_back(d.grid.at(r, c));
  return out;
}

// Two rows of three become three rows of two. At 90 degrees the new place (r, c) holds the old
// card (1 - c, r), so a column is read from the bottom up. At 270 it holds the old card (c, 2 -
// r). Restoring brings back the same objects in their old places and empties rotationList.
TEST_F(CardGeometryTest, RotationRemapTurnsTheGridAndRestoreUndoesIt) {
  for (int degree : {90, 270}) {
    auto display = Grid(2, 3, 64, 32);
    display->dispParams[0]->nDegree = static_cast<int16_t>(degree);
    const std::vector<CCardRecASIC*> row0 = Row(*display, 0), row1 = Row(*display, 1);
    RemapForRotation(*display);
    ASSERT_EQ(display->grid.count(), 3);
    ASSERT_EQ(display->grid.columns(), 2);
    if (degree == 90) {
      EXPECT_EQ(Row(*display, 0), std::vector<CCardRecASIC*>({row1[0], row0[0]}));
      EXPECT_EQ(Row(*display, 2), std::vector<CCardRecASIC*>({row1[2], row0[2]}));
    } else {
      EXPECT_EQ(Row(*display, 0), std::vector<CCardRecASIC*>({row0[2], row1[2]}));
      EXPECT_EQ(Row(*display, 2), std::vector<CCardRecASIC*>({row0[0], row1[0]}));
    }
    RestoreFromRotation(*display);
    EXPECT_EQ(Row(*display, 0), row0);
    EXPECT_EQ(Row(*display, 1), row1);
    EXPECT_TRUE(display->rotationList.empty());
  }
}

TEST_F(CardGeometryTest, RotationKeepsEveryCardOfAFullGrid) {
  auto display = Grid(8, 256, 4, 4);
  display->dispParams[0]->nDegree = 90;
  std::vector<std::vector<CCardRecASIC*>> before;
  for (int r = 0; r < 8; ++r) before.push_back(Row(*display, r));
  RemapForRotation(*display);
  ASSERT_EQ(display->grid.count(), 256);
  ASSERT_EQ(display->grid.columns(), 8);
  // The turned grid has 256 rows, so the row index needs more than eight bits. Its last row starts
  // with the bottom card of the last old column, (7, 255).
  EXPECT_EQ(display->grid.at(255, 0), before[7][255]);
  RestoreFromRotation(*display);
  ASSERT_EQ(display->grid.count(), 8);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(Row(*display, r), before[r]) << r;
}

// Restoring relies on the arrangement noted when the grid was turned. If the grid no longer
// matches it, the note is dropped and the changed grid stays, as putting old places back could
// lose new cards or refer to deleted ones.
TEST_F(CardGeometryTest, RestoreLeavesAGridThatChangedWhileTurnedAsItIs) {
  struct Case {
    const char* what;
    std::function<void(DisplayObject&)> change;  // on the turned 3 x 2 grid
  };
  // Comparing counts would not catch all of these: one row of six has as many cards as the turned
  // 3 x 2 grid, and a replaced card changes neither count nor shape, just the object in one place.
  const Case cases[] = {
      {"a row added", [](DisplayObject& d) { d.SetRowCount(4, kTargetCurrent); }},
      {"a column removed", [](DisplayObject& d) { d.SetColumnCount(1, kTargetCurrent); }},
      {"as many cards in another shape",
       [](DisplayObject& d) {
         d.SetRowCount(1, kTargetCurrent);
         d.SetColumnCount(6, kTargetCurrent);
       }},
      {"one card replaced",
       [](DisplayObject& d) { d.grid.rows[1]->cards[1] = std::make_unique<CCardRecASIC>(); }},
      {"every card deleted", [](DisplayObject& d) { d.DeleteAllCards(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto display = Grid(2, 3, 64, 32);
    display->dispParams[0]->nDegree = 90;
    RemapForRotation(*display);
    ASSERT_EQ(display->grid.count(), 3);
    c.change(*display);
    std::vector<std::vector<CCardRecASIC*>> changed;
    // The rows are noted after the change and before the restore, so they are what must come out
    // untouched.
    for (int r = 0; r < display->grid.count(); ++r) changed.push_back(Row(*display, r));
    RestoreFromRotation(*display);
    EXPECT_TRUE(display->rotationList.empty());
    ASSERT_EQ(display->grid.count(), static_cast<int>(changed.size()));
    for (int r = 0; r < display->grid.count(); ++r) EXPECT_EQ(Row(*display, r), changed[r]) << r;
  }
}

// A turn by 180 degrees keeps the number of rows and columns, so the grid is left as it is and
// nothing is noted for a later restore.
TEST_F(CardGeometryTest, RemapLeavesUnturnedAndIrregularDisplaysAlone) {
  auto display = Grid(2, 3, 64, 32);
  display->dispParams[0]->nDegree = 180;
  const std::vector<CCardRecASIC*> row0 = Row(*display, 0);
  RemapForRotation(*display);
  EXPECT_EQ(display->grid.count(), 2);
  EXPECT_TRUE(display->rotationList.empty());
  display->dispParams[0]->nDegree = 90;
  // The type field is set directly, so the 2 x 3 grid from above is still there to compare with.
  // Even at 90 degrees an irregular display keeps its rows.
  display->type = kDisplayTypeIrregular;
  RemapForRotation(*display);
  EXPECT_EQ(display->grid.count(), 2);
  EXPECT_EQ(Row(*display, 0), row0);
}

}  // namespace
