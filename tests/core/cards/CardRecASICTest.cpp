/*
 * Checks one card's port table, spans, output mapping, port geometry, product block and image
 * lines against values worked out by hand. Most tests build their own board and display records
 * from defaults, change the few fields that matter and read the results back from the card. Port
 * height throughout is scan number times break number, and ResizePortTable is the usual first step
 * because it gives ports of known size. The last test works on a whole display and also switches a
 * setting shared beyond the test.
 */
#include "core/cards/CardRecASIC.h"

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardGeometry.h"
#include "core/model/DisplayObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Fields other than these three keep their defaults. Scan and break numbers are narrowed to eight
// bits, so arguments must stay below 256.
StructBoardParam Board(int moduleWidth, int scanNum, int breakNum) {
  StructBoardParam b;
  b.SetDefaults();
  b.width = static_cast<uint16_t>(moduleWidth);
  b.scanNum = static_cast<uint8_t>(scanNum);
  b.breakNum = static_cast<uint8_t>(breakNum);
  return b;
}

StructDispParam Disp() {
  StructDispParam d;
  d.SetDefaults();
  return d;
}

// Reads portNum entries, so the table must hold at least that many. The order is table order: row
// by row for a built geometry.
std::vector<int> Widths(const CCardRecASIC& card) {
  std::vector<int> w;
  for (int k = 0; k < card.portNum; ++k) w.push_back(card.tbl_port[k].width);
  return w;
}

TEST(CardRecASIC, NewCardHasFourStackedPorts) {
  CCardRecASIC card;
  ASSERT_EQ(card.portNum, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(card.tbl_port[i], (StructPortRect{static_cast<uint8_t>(i), 0, 0,
                                                static_cast<int16_t>(32 * i), 96, 32}));
  }
  EXPECT_EQ(card.state, kCardInit);
  EXPECT_EQ(card.widthUser, 64);
  EXPECT_EQ(card.heightUser, 64);
}

// The state picks the source of the span: a card still in its initial state counts as 0, an active
// one takes the extent of its ports, a virtual one its user size.
TEST(CardRecASIC, SpansFollowTheStateAndThePorts) {
  const StructBoardParam board = Board(128, 32, 1);
  CCardRecASIC card;
  EXPECT_EQ(card.GetSpanWidth(false, board), 0);
  EXPECT_EQ(card.GetSpanHeight(), 0);

  card.state = kCardActive;
  EXPECT_EQ(card.GetSpanWidth(false, board), 96);
  EXPECT_EQ(card.GetSpanHeight(), 128);

  card.state = kCardVirtual;
  card.widthUser = 200;
  card.heightUser = 48;
  // The user width is returned as it is even with alignment asked for: 200 is not rounded up to
  // 256, two modules of 128.
  EXPECT_EQ(card.GetSpanWidth(true, board), 200);
  EXPECT_EQ(card.GetSpanHeight(), 48);

  card.state = kCardActive;
  card.ResizePortTable(0);
  // An active card without ports gives -32767, not 0, so a caller that adds up spans has to expect
  // this value.
  EXPECT_EQ(card.GetSpanWidth(false, board), -32767);
  EXPECT_EQ(card.GetSpanHeight(), -32767);
}

// With alignment on, the extent is rounded up to whole modules: 100 pixels over modules of 32 need
// four, hence 128. The listed chip codes keep the raw extent, while 1799, lying between two of
// them, is rounded again.
TEST(CardRecASIC, ModuleAlignedSpanSkipsSingleWireChips) {
  CCardRecASIC card;
  card.state = kCardActive;
  card.ResizePortTable(2);
  card.tbl_port[0].width = 40;
  card.tbl_port[1].x = 40;
  card.tbl_port[1].width = 60;  // extent 100
  StructBoardParam board = Board(32, 16, 1);
  EXPECT_EQ(card.GetSpanWidth(false, board), 100);
  EXPECT_EQ(card.GetSpanWidth(true, board), 128);
  for (int chip : {1792, 1798, 1850}) {
    board.icType = static_cast<uint16_t>(chip);
    EXPECT_EQ(card.GetSpanWidth(true, board), 100) << chip;
  }
  board.icType = 1799;
  EXPECT_EQ(card.GetSpanWidth(true, board), 128);
}

TEST(CardRecASIC, ResizePortTableHoldsTheCountWithinItsTable) {
  CCardRecASIC card;
  const struct {
    int request;
    // The count is held to 0..128 before it is narrowed: -40000 cut to 16 bits first would turn
    // into 25536 and end as 128 ports.
    int ports;
  } cases[] = {{200, 128}, {128, 128}, {7, 7}, {0, 0}, {-1, 0}, {-40000, 0}};
  for (const auto& c : cases) {
    // Starts from entries that differ from the default in every field, so an old entry surviving
    // the resize would show. Resizing resets the port number to 0 as well, it does not number the
    // ports.
    card.tbl_port.assign(3, StructPortRect{9, 1, 5, 5, 5, 5});
    card.ResizePortTable(c.request);
    EXPECT_EQ(card.portNum, c.ports) << c.request;
    ASSERT_EQ(static_cast<int>(card.tbl_port.size()), c.ports);
    for (const StructPortRect& p : card.tbl_port)
      EXPECT_EQ(p, (StructPortRect{0, 0, 0, 0, 96, 32}));
  }
  card.ResizePortTable(5);
  EXPECT_EQ(card.MaxPortWidth(), 96);
  card.tbl_port[3].width = 130;
  EXPECT_EQ(card.MaxPortWidth(), 130);
  card.ResizePortTable(0);
  // An empty table gives 0 here, unlike the spans with their -32767.
  EXPECT_EQ(card.MaxPortWidth(), 0);
}

// Capacity, data type and work mode choose the table, and a port past its end maps to 0. With
// three signals a port, port p takes entry p / 3 of the plain table, times 3, plus p mod 3: port
// 50 is entry 16 with rest 2, so 3 x 29 + 2 = 89.
TEST(CardRecASIC, MapOutputBitTables) {
  const CCardRecASIC card;
  const struct {
    int capacity;
    bool dataTypeZero;
    int workMode;
    int port;
    int output;
  } cases[] = {
      {16, true, 3, 16, 0},                            // beyond B
      {16, true, 1, 16, 29},                           // A[16]
      {16, true, 0, 0, 1},                             // A[0]
      {16, true, 3, 0, 3},                             // B[0]
      {16, true, 2, 15, 23},                           // A[15]
      {16, true, 2, 16, 0},                            // bound 16 in work mode 2
      {16, false, 1, 50, 89},                          // A3[50] = 3 x A[16] + 2
      {16, false, 1, 51, 0},  {16, false, 3, 47, 89},  // B3[47] = 3 x B[15] + 2
      {16, false, 3, 48, 0},  {16, false, 2, 4, 10},   // A3[4] = 3 x A[1] + 1
      {8, true, 0, 7, 22},                             // D[7]
      {8, true, 3, 0, 6},                              // C[0]
      {8, true, 3, 8, 0},     {8, false, 3, 23, 68},   // E[23]
      {8, false, 1, 12, 39},                           // F[12]
      {8, false, 5, 0, 24},                            // F[0]
      {32, true, 3, 77, 77},                           // other capacities pass through
      {4, false, 1, 5, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(card.MapOutputBit(c.workMode, c.dataTypeZero, c.capacity, c.port), c.output)
        << "capacity " << c.capacity << " dt0 " << c.dataTypeZero << " mode " << c.workMode
        << " port " << c.port;
  }
  const std::unique_ptr<CCardRecBase> base = std::make_unique<CCardRecBase>();
  // The base card has no tables and passes the port through: 16 stays 16 where the derived card
  // gives 29.
  EXPECT_EQ(base->MapOutputBit(1, true, 16, 16), 16);
}

TEST(CardRecASIC, PortColorMasksOrEachOutput) {
  StructBoardParam board = Board(64, 16, 1);
  StructDispParam disp = Disp();
  disp.nMaxPortCnt = 16;
  CCardRecASIC card;
  // Resizing leaves both port numbers at 0, which is what puts the two ports on the same output.
  card.ResizePortTable(2);

  // Two ports on B[0] = output 3: or-ed, the bit must not carry into bit 4.
  uint8_t masks[12];
  card.BuildPortColorMasks(3, board, disp, masks);
  const uint8_t bothOnOutput3[12] = {0x08, 0, 0, 0, 0x08, 0, 0, 0, 0x08, 0, 0, 0};
  EXPECT_EQ(std::memcmp(masks, bothOnOutput3, 12), 0);

  // A[0] = 1 and A[13] = 21: bits 1 and 21 in all three masks.
  card.tbl_port[1].portNo = 13;
  card.BuildPortColorMasks(1, board, disp, masks);
  // Each colour has four bytes, lowest first, so output 21 is bit 5 of the third byte: 0x20.
  const uint8_t twoOutputs[12] = {0x02, 0, 0x20, 0, 0x02, 0, 0x20, 0, 0x02, 0, 0x20, 0};
  EXPECT_EQ(std::memcmp(masks, twoOutputs, 12), 0);

  // Three signals a port: A3[0] = 3 is red of output 1, A3[4] = 10 green of
  // output 3, A3[41] = 3 x A[13] + 2 = 65 blue of output 21.
  board.uDataType = 1;
  // Resizing again clears the 13 set above. A mapped value v then splits into output v / 3 and
  // colour v mod 3: 10 is output 3, green, and so sets 0x08 in byte 4.
  card.ResizePortTable(3);
  card.tbl_port[1].portNo = 4;
  card.tbl_port[2].portNo = 41;
  card.BuildPortColorMasks(1, board, disp, masks);
  const uint8_t perColour[12] = {0x02, 0, 0, 0, 0x08, 0, 0, 0, 0, 0, 0x20, 0};
  EXPECT_EQ(std::memcmp(masks, perColour, 12), 0);
}

TEST(CardRecASIC, PortNumbersRepeatingAPairAreRenumbered) {
  StructDispParam disp = Disp();
  CCardRecASIC::NormalisePortNumbers(disp);
  for (int i = 0; i < 128; ++i) EXPECT_EQ(disp.tbl_portNO[i], i) << i;

  disp = Disp();
  disp.tbl_portNO[0] = 5;
  disp.tbl_portNO[1] = 5;
  disp.tbl_portClk[1] = 1;  // (5, 1) differs from (5, 0)
  CCardRecASIC::NormalisePortNumbers(disp);
  // Slot 1 keeps its 5 because its clock differs. Later repeats take the lowest number not yet
  // used, so the count runs 0 to 4, skips 5 and goes on with 6 in slot 7.
  const int expected[] = {5, 5, 0, 1, 2, 3, 4, 6, 7};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(disp.tbl_portNO[i], expected[i]) << i;
}

// Two ports share a row. From 32 each, a width of 100 leaves 36 and a width of 40 leaves -24;
// bShortRight decides which end gets the narrower port.
TEST(CardRecASIC, RegularGeometrySpreadsTheRestInModuleSteps) {
  const StructBoardParam board = Board(32, 16, 1);  // port height 16
  StructDispParam disp = Disp();
  disp.portBreakNum = 2;
  const struct {
    int width, height, degree;
    bool shortRight;
    std::vector<int> widths;
  } cases[] = {
      {100, 32, 0, false, {36, 64}},  // rest 36: 32 to the last, 4 to the first
      {100, 32, 0, true, {64, 36}},
      {32, 100, 90, false, {36, 64}},  // turned: the chain runs along the height
      {40, 32, 0, false, {8, 32}},     // a negative rest goes to one port
      {40, 32, 0, true, {32, 8}},
  };
  for (const auto& c : cases) {
    disp.nDegree = static_cast<int16_t>(c.degree);
    disp.bShortRight = c.shortRight;
    CCardRecASIC card;
    card.BuildPortGeometry(c.width, c.height, board, disp, 1);
    ASSERT_EQ(card.portNum, 4) << c.width;  // two rows of two
    std::vector<int> expected = c.widths;
    expected.insert(expected.end(), c.widths.begin(), c.widths.end());
    EXPECT_EQ(Widths(card), expected) << c.width << "x" << c.height;
    // Port 3 is the second port of the second row, so its x is the width of the first port and its
    // y one port height.
    EXPECT_EQ(card.tbl_port[3].x, c.widths[0]);
    EXPECT_EQ(card.tbl_port[3].y, 16);
    EXPECT_EQ(card.tbl_port[3].height, 16);
    EXPECT_EQ(card.tbl_port[3].portNo, 3);
    EXPECT_EQ(card.useLocalOrigin, 1);
  }
}

TEST(CardRecASIC, RegularGeometryLimitsAndChipRules) {
  StructBoardParam board = Board(32, 16, 1);
  StructDispParam disp = Disp();
  disp.portBreakNum = 2;
  disp.nMaxPortCnt = 4;  // at most 4 / 2 rows
  disp.tbl_portClk[1] = 1;
  CCardRecASIC card;
  // A height of 128 would need eight rows of 16, but the port limit allows two, so four ports
  // remain.
  card.BuildPortGeometry(64, 128, board, disp, 0);
  EXPECT_EQ(card.portNum, 4);
  EXPECT_EQ(card.tbl_port[1].portClk, 1);
  EXPECT_EQ(card.useLocalOrigin, 0);

  board.icType = 1794;  // never narrower than 32
  disp.nMaxPortCnt = 32;
  card.BuildPortGeometry(40, 16, board, disp, 0);
  // Without the chip's minimum the widths would be 8 and 32. Raising the first to 32 makes the row
  // 64 wide, more than the 40 asked for.
  EXPECT_EQ(Widths(card), (std::vector<int>{32, 32}));

  // Zero divisors from a damaged record do not crash: they count as 1.
  board = Board(0, 0, 0);
  disp.portBreakNum = 0;
  card.BuildPortGeometry(8, 8, board, disp, 0);
  // With each divisor counted as 1 there is one port to a row and one line to a port, so eight
  // lines give eight ports.
  EXPECT_EQ(card.portNum, 8);
}

TEST(CardRecASIC, IrregularGeometryStacksPortsOfOneColumn) {
  const StructBoardParam board = Board(64, 16, 1);
  StructDispParam disp = Disp();
  disp.bIrregular = 1;
  disp.nPortNumH_Irregular = 2;
  disp.nPortCntOfIrregular = 4;
  // Four values a port: x, y, width, height. The second row sits at y 40 in this table, yet the
  // card stacks it directly below the first, at 16. The picture size passed as 0 x 0 plays no
  // part.
  const int16_t coor[16] = {0, 0, 64, 16, 64, 0, 50, 16, 0, 40, 64, 16, 64, 40, 50, 16};
  std::memcpy(disp.tblPortsCoor, coor, sizeof coor);
  CCardRecASIC card;
  card.BuildPortGeometry(0, 0, board, disp, 0);
  ASSERT_EQ(card.portNum, 4);
  EXPECT_EQ(card.tbl_port[1], (StructPortRect{1, 0, 64, 0, 50, 16}));
  EXPECT_EQ(card.tbl_port[2], (StructPortRect{2, 0, 0, 16, 64, 16}));
  EXPECT_EQ(card.tbl_port[3], (StructPortRect{3, 0, 64, 16, 50, 16}));

  // Line 20 falls in port 2 (rows 16..31) and lies at 40 + 20 mod 16.
  EXPECT_EQ(card.MapIrregularLine(disp, 20), 44);
  EXPECT_EQ(card.MapIrregularLine(disp, 3), 3);
  EXPECT_EQ(card.MapIrregularLine(disp, 200), 200);

  disp.nMaxPortCnt = 2;  // one row of two fits
  card.BuildPortGeometry(0, 0, board, disp, 0);
  EXPECT_EQ(card.portNum, 2);
}

TEST(CardRecASIC, ProductInfoOfACardAndOfBlankFlash) {
  uint8_t block[128];
  std::memset(block, 0, sizeof block);
  block[0] = 0x35;
  std::memcpy(block + 16, "RC-5A model name padded to 32 b.", 32);
  char model[40];
  std::memset(model, 'x', sizeof model);
  int high = -1, low = -1;
  // Byte 0 carries both numbers, the upper four bits as high and the lower four as low. The name
  // takes the 32 bytes from offset 16.
  CCardRecASIC::DecodeProductInfo(block, sizeof block, model, &high, &low);
  EXPECT_EQ(high, 3);
  EXPECT_EQ(low, 5);
  EXPECT_EQ(std::string(model, 32), "RC-5A model name padded to 32 b.");
  EXPECT_EQ(model[32], 'x');  // copied unterminated

  // A first name byte of 0xFF marks blank flash: a default name is written instead, this time with
  // its terminator, and the bytes after it stay untouched. The number outputs may be null.
  block[16] = 0xFF;
  std::memset(model, 'x', sizeof model);
  CCardRecASIC::DecodeProductInfo(block, sizeof block, model, nullptr, nullptr);
  EXPECT_STREQ(model, "qel7720-L32");
  EXPECT_EQ(model[12], 'x');

  high = -1;
  CCardRecASIC::DecodeProductInfo(block, 20, model, &high, nullptr);  // short block
  // A block that is too short leaves the output as it was.
  EXPECT_EQ(high, -1);
}

}  // namespace

namespace {

TEST(CardRecASIC, ImageLinesOfACardInAGrid) {
  DisplayObject d;
  d.SetRowCount(2, kTargetGrid);
  d.SetColumnCount(2, kTargetGrid);
  d.ForEachCard(CardFilter::All, [](CCardRecASIC& c) {
    c.state = kCardActive;
    c.ResizePortTable(1);
    c.tbl_port[0].width = 64;
    c.tbl_port[0].height = 32;
    // Differs from the port height of 32 on purpose, so the results show which of the two heights
    // places the row below.
    c.heightUser = 40;
  });
  d.boardParams[0]->scanNum = 8;
  d.boardParams[0]->breakNum = 2;
  const CCardRecASIC& card = *d.Card(1, 1);

  int x = -1, y = -1, offset = -1;
  EXPECT_EQ(MapImageLine(card, d, 5, &x, &y, &offset), 1);
  EXPECT_EQ(x, 64);
  EXPECT_EQ(y, 37);  // below row 0's span of 32
  EXPECT_EQ(offset, 0);

  // Light order in front: groups of 16 lines, scan-major.
  Settings().lightOrderProcFront = 1;
  const struct {
    int index, y;
  } interleaved[] = {{0, 32}, {1, 40}, {2, 33}, {3, 41}, {16, 48}, {17, 56}, {31, 63}};
  for (const auto& c : interleaved) {
    ASSERT_EQ(MapImageLine(card, d, c.index, nullptr, &y, nullptr), 1);
    EXPECT_EQ(y, c.y) << c.index;
  }
  EXPECT_EQ(MapImageLine(card, d, 32, &x, &y, &offset), 0);
  // The setting is shared, and the checks below expect the plain line order. Indexes outside 0..31
  // return 0.
  Settings().lightOrderProcFront = 0;
  EXPECT_EQ(MapImageLine(card, d, -1, &x, &y, &offset), 0);

  // Irregular ports: the line lands at 100 + 20 mod 16 below the card's user
  // place (row 0's heightUser 40), and the offset takes it back.
  d.dispParams[0]->bIrregular = 1;
  d.dispParams[0]->tblPortsCoor[1] = 100;
  d.dispParams[0]->tblPortsCoor[3] = 16;
  ASSERT_EQ(MapImageLine(card, d, 20, &x, &y, &offset), 1);
  EXPECT_EQ(y, 144);
  // The line's regular place is 32 + 20 = 52, its irregular one 40 + 104 = 144; the offset of -92
  // leads from the second to the first.
  EXPECT_EQ(offset, 20 + 32 - 40 - 104);
}

}  // namespace
