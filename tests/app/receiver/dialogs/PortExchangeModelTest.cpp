// The data-group exchange's arithmetic, with expected values worked out by
// hand from the cabinet sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "pages/receiver/dialogs/PortExchangeModel.h"

namespace {

using Model = PortExchangeModel;

// The two parameter blocks that gridFor and portCount read together, held in one struct so that a
// table case can change either block through a single reference.
struct Records {
  StructBoardParam board;
  StructDispParam disp;
};

// A 128 x 64 cabinet in 2 splits, one break of 16 scan lines: groups of
// 64 x 16 in 4 rows and 2 columns.
Records example(int ports = 8, int dataType = 0) {
  // Both blocks take their defaults first, then the fields set below are overridden; the order
  // matters, as SetDefaults after an assignment could undo it. The sizes work out as 128 / 2 = 64
  // wide, 1 x 16 = 16 high and 64 / 16 = 4 rows.
  Records r;
  r.board.SetDefaults();
  r.disp.SetDefaults();
  r.disp.nCardWidth = 128;
  r.disp.nCardHeight = 64;
  r.disp.portBreakNum = 2;
  r.board.breakNum = 1;
  r.board.scanNum = 16;
  r.board.bColScan = 0;
  r.board.uDataType = uint8_t(dataType);
  // The cast narrows to 16 bits, so a case may pass from -32768 to 32767; the port count test uses
  // -5 and 32767.
  r.disp.nMaxPortCnt = int16_t(ports);
  return r;
}

// Dereferences the grid without asking whether there is one, which holds because gridFor accepts
// the unchanged example. Tests that call startMode pass it the same mode as they gave here.
Model exampleModel(bool automatic, int ports = 8) {
  const Records r = example(ports);
  return Model(*Model::gridFor(r.board, r.disp), Model::portCount(r.board, r.disp), automatic);
}

// Copies the first entries into ints, so that an expected order can be written as a plain list of
// numbers. The count may not exceed the table's 128 entries.
std::vector<int> order(const Model::PortOrder& table, int count) {
  return std::vector<int>(table, table + count);
}

// Tests use 0xEE (238) as the filler: it lies above any port index, which ends at 127, so an entry
// that still shows it was not written.
void fillWith(Model::PortOrder& table, uint8_t value) { std::fill(table, table + 128, value); }
void identity(Model::PortOrder& table) { std::iota(table, table + 128, uint8_t(0)); }

// Reads four bytes, lowest first. Each byte is widened to uint32_t before its shift, because a
// uint8_t would be promoted to signed int and a byte of 0x80 or more shifted by 24 would not fit
// there.
uint32_t u32(const Model::CellRecord& record, int at) {
  return uint32_t(record[at]) | uint32_t(record[at + 1]) << 8 | uint32_t(record[at + 2]) << 16 |
         uint32_t(record[at + 3]) << 24;
}

TEST(PortExchangeModel, SizesHeadersAndManualNumbersOfTheExample) {
  const Records r = example();
  const std::optional<PortGrid> grid = Model::gridFor(r.board, r.disp);
  ASSERT_TRUE(grid.has_value());
  EXPECT_EQ(grid->groupWidth, 64);
  EXPECT_EQ(grid->groupHeight, 16);
  EXPECT_EQ(grid->rows, 4);
  EXPECT_EQ(grid->columns, 2);
  EXPECT_EQ(Model::columnHeader(0), QStringLiteral("A"));
  EXPECT_EQ(Model::columnHeader(1), QStringLiteral("B"));
  EXPECT_EQ(Model::columnHeader(7), QStringLiteral("H"));
  // Manual numbers run down the columns and start at 1: column x rows + row + 1. Row 0 of column 1
  // is 1 x 4 + 0 + 1 = 5, and row 3 of column 1 is 8.
  EXPECT_EQ(Model::manualNumber(*grid, 0, 0), 1);
  EXPECT_EQ(Model::manualNumber(*grid, 0, 1), 5);
  EXPECT_EQ(Model::manualNumber(*grid, 3, 0), 4);
  EXPECT_EQ(Model::manualNumber(*grid, 3, 1), 8);
  // The command is a 13-byte head and 10 bytes for each cell, here 8 x 10 = 80.
  EXPECT_EQ(exampleModel(false).wallCommand(128, 64).size(), 13u + 80u);

  // Column scan: the group is one break high whatever the scan count.
  Records column = example();
  // With 16 scan lines still set, a row-scan group would be 4 x 16 = 64 high. Column scan leaves
  // the 16 out, so the group is 4 high and 64 / 4 gives 16 rows.
  column.board.bColScan = 1;
  column.board.breakNum = 4;
  EXPECT_EQ(Model::gridFor(column.board, column.disp)->groupHeight, 4);
  EXPECT_EQ(Model::gridFor(column.board, column.disp)->rows, 16);
}

TEST(PortExchangeModel, CabinetsTheExchangeCannotHandleAreRefused) {
  // Each case changes the accepted example just enough to cross one limit. Width 1 in 2 splits
  // gives a group width of 0, and height 15 under a group of 16 gives 0 rows. The cell limit is on
  // rows x columns: 101 rows in 1 split pass, while 13 rows in 8 splits make 104 cells and do not.
  const struct {
    const char* what;
    void (*change)(Records&);
    bool opens;
  } cases[] = {
      {"the example", [](Records&) {}, true},
      {"no break", [](Records& r) { r.board.breakNum = 0; }, false},
      {"no scan lines", [](Records& r) { r.board.scanNum = 0; }, false},
      {"no scan lines, column scan",
       [](Records& r) { r.board.scanNum = 0, r.board.bColScan = 1, r.board.breakNum = 16; }, true},
      {"split 0", [](Records& r) { r.disp.portBreakNum = 0; }, false},
      {"split -1", [](Records& r) { r.disp.portBreakNum = -1; }, false},
      {"split 8", [](Records& r) { r.disp.portBreakNum = 8; }, true},
      {"split 9", [](Records& r) { r.disp.portBreakNum = 9; }, false},
      {"narrower than the splits", [](Records& r) { r.disp.nCardWidth = 1; }, false},
      {"lower than one group", [](Records& r) { r.disp.nCardHeight = 15; }, false},
      {"negative height", [](Records& r) { r.disp.nCardHeight = -64; }, false},
      {"101 cells", [](Records& r) { r.disp.portBreakNum = 1, r.disp.nCardHeight = 16 * 101; },
       true},
      {"102 cells", [](Records& r) { r.disp.portBreakNum = 1, r.disp.nCardHeight = 16 * 102; },
       false},
      {"104 cells in 8 splits",
       [](Records& r) { r.disp.portBreakNum = 8, r.disp.nCardHeight = 16 * 13; }, false},
  };
  for (const auto& c : cases) {
    // Built anew for each case, so that one case's change does not carry over into the next.
    Records r = example();
    c.change(r);
    EXPECT_EQ(Model::gridFor(r.board, r.disp).has_value(), c.opens) << c.what;
  }
}

TEST(PortExchangeModel, PortCountFollowsTheDataTypeAndStaysInTheTable) {
  // Data types 1 and 2 take three ports a group, type 0 takes one. The product is then held to
  // 0..128, the table's length: 43 x 3 = 129 becomes 128, 32767 x 3 = 98301 becomes 128, and -5
  // becomes 0.
  const struct {
    int groups, dataType, count;
  } cases[] = {{8, 0, 8}, {8, 1, 24}, {32, 2, 96}, {43, 1, 128}, {-5, 0, 0}, {32767, 1, 128}};
  for (const auto& c : cases) {
    const Records r = example(c.groups, c.dataType);
    EXPECT_EQ(Model::portCount(r.board, r.disp), c.count) << c.groups << " " << c.dataType;
  }
  const Records r = example();
  // The constructor holds the count to 128 by itself, so a caller that passes a larger number than
  // portCount would give still gets a model that fits the table.
  EXPECT_EQ(Model(*Model::gridFor(r.board, r.disp), 1000, true).ports(), 128);
}

TEST(PortExchangeModel, TestOrdersOfBothModes) {
  Model::PortOrder table;
  // Automatic: entry i is port i for every port; the rest stays.
  Model automatic = exampleModel(true, 10);
  fillWith(table, 0xEE);
  automatic.startMode(true, table);
  // Ten ports fill entries 0 to 9 even though the grid has 8 cells; entries 10 and 11 keep the
  // filler.
  EXPECT_EQ(order(table, 12), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE}));
  // Manual: port i lights the cell numbered i + 1 (down the columns), so
  // cell index r x 2 + c holds port r + 4c; ports past the cells in place.
  Model manual = exampleModel(false, 10);
  fillWith(table, 0xEE);
  manual.startMode(false, table);
  // Entry 1 is row 0 of column 1 and so holds port 0 + 4 x 1 = 4; entry 2 is row 1 of column 0 and
  // holds port 1. Ports 8 and 9 have no cell and keep their own index.
  EXPECT_EQ(order(table, 12), (std::vector<int>{0, 4, 1, 5, 2, 6, 3, 7, 8, 9, 0xEE, 0xEE}));
  // Fewer ports than cells: only the ports' cells are written.
  Model few = exampleModel(false, 3);
  fillWith(table, 0xEE);
  few.startMode(false, table);
  // Ports 0, 1 and 2 sit in rows 0 to 2 of column 0, which are the cell indexes 0, 2 and 4. The
  // entries between them belong to column 1 and stay as they were.
  EXPECT_EQ(order(table, 8), (std::vector<int>{0, 0xEE, 1, 0xEE, 2, 0xEE, 0xEE, 0xEE}));
}

TEST(PortExchangeModel, PressesNumberTheCellsAndTheLitCellFollows) {
  Model::PortOrder table;
  Model model = exampleModel(true);
  model.startMode(true, table);
  // In automatic mode the lit cell is the number of presses so far, which is steps less nulls. It
  // does not depend on where the presses landed: after cells 5, 0 and 7 it is 3.
  EXPECT_EQ(model.litCell(), 0);
  EXPECT_TRUE(model.press(5));
  EXPECT_TRUE(model.press(0));
  EXPECT_FALSE(model.press(0));  // a cell with text takes nothing
  EXPECT_TRUE(model.press(7));
  EXPECT_EQ(model.stepCount(), 3);
  EXPECT_EQ(model.litCell(), 3);
  EXPECT_EQ(model.cellText(5), QStringLiteral("1"));
  EXPECT_EQ(model.cellText(7), QStringLiteral("3"));
  // Undo takes back the latest step, the press on cell 7, so its text goes and the lit cell falls
  // from 3 to 2.
  EXPECT_EQ(model.undo(table), Model::Undone::Press);
  EXPECT_TRUE(model.cellText(7).isEmpty());
  EXPECT_EQ(model.litCell(), 2);
  // Every port handed out: presses stop, and no cell is lit.
  for (int cell : {1, 2, 3, 4, 6, 7}) model.press(cell);
  // Two presses were left after the undo, on cells 5 and 0. The six in the loop bring the steps to
  // 8, the port count, and from there on a port can no longer be declared null either.
  EXPECT_EQ(model.stepCount(), 8);
  EXPECT_EQ(model.litCell(), -1);
  EXPECT_FALSE(model.nullAllowed());

  // Manual: the smallest number no cell holds, up to the port count.
  Model manual = exampleModel(false, 3);
  manual.startMode(false, table);
  // Text set directly counts as a number in use: cell 0 then gets 1, and cell 1 skips 2 and gets
  // 3.
  manual.setCellText(2, QStringLiteral("2"));
  EXPECT_TRUE(manual.press(0));
  EXPECT_EQ(manual.cellText(0), QStringLiteral("1"));
  EXPECT_TRUE(manual.press(1));
  EXPECT_EQ(manual.cellText(1), QStringLiteral("3"));
  EXPECT_FALSE(manual.press(3));  // 1 to 3 are all there
  EXPECT_EQ(manual.litCell(), -1);
}

TEST(PortExchangeModel, NullMovesThePortToTheEndAndUndoPutsItBack) {
  Model::PortOrder table;
  Model model = exampleModel(true);
  // startMode writes just the 8 entries of the ports, so the other 120 need known values before
  // the whole table is compared further down.
  identity(table);
  model.startMode(true, table);
  identity(table);
  model.press(0);
  model.press(1);
  // Entry 2 is taken out, the entries after it move down by one and port 2 goes to index 127.
  // Entry 2 now holds port 3, so cell 2 stays lit for the next port while the step count still
  // rises.
  model.declareNull(table);  // port 2 has no region
  EXPECT_EQ(model.stepCount(), 3);
  EXPECT_EQ(model.nullCount(), 1);
  EXPECT_EQ(model.litCell(), 2);
  EXPECT_EQ(order(table, 4), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(table[126], 127);
  EXPECT_EQ(table[127], 2);
  EXPECT_EQ(model.undo(table), Model::Undone::NullPort);
  Model::PortOrder expected;
  identity(expected);
  EXPECT_EQ(order(table, 128), order(expected, 128));
  EXPECT_EQ(model.stepCount(), 2);
  EXPECT_EQ(model.nullCount(), 0);
  EXPECT_EQ(model.litCell(), 2);
}

// Nulls and presses mixed, then all taken back: the whole table as before.
TEST(PortExchangeModel, NullsThenUndosRestoreEveryEntry) {
  Model::PortOrder table;
  Model model = exampleModel(true);
  model.startMode(true, table);
  // Gives entries 8 to 127 the values 192 down to 73, none of which repeats or equals a port index
  // used here. An entry put back in the wrong place therefore shows in the comparison.
  for (int i = 8; i < 128; ++i) table[i] = uint8_t(200 - i);
  Model::PortOrder before;
  std::copy(table, table + 128, before);
  // The five steps work on entries 0, 1, 1, 1 and 2, since a press moves on by one entry and a
  // null does not. Undo has to go back through them last to first for the shifts to cancel out.
  model.declareNull(table);
  model.press(3);
  model.declareNull(table);
  model.declareNull(table);
  model.press(6);
  EXPECT_EQ(model.nullCount(), 3);
  EXPECT_EQ(model.litCell(), 2);
  // Counts the undos that took something back; the call that reports Nothing ends the loop and is
  // not counted, so 3 nulls and 2 presses make 5.
  int undos = 0;
  while (model.undo(table) != Model::Undone::Nothing) ++undos;
  EXPECT_EQ(undos, 5);
  EXPECT_EQ(order(table, 128), order(before, 128));
  EXPECT_EQ(model.nullCount(), 0);
  EXPECT_EQ(model.litCell(), 0);
}

TEST(PortExchangeModel, ApplyChecksTheCellsAndWritesThemMinusOne) {
  // Valid entries are whole numbers from 1 to the port count, 8 here, in any order. BadEntry
  // covers text, numbers outside that range and fractions; Duplicates means that two cells come to
  // the same number.
  const struct {
    std::vector<const char*> cells;
    Model::ApplyCheck check;
  } cases[] = {
      {{"1", "2", "3", "4", "5", "6", "7", "8"}, Model::ApplyCheck::Valid},
      {{"8", "7", "6", "5", "4", "3", "2", "1"}, Model::ApplyCheck::Valid},
      {{"1", "2", "3", "4", "5", "6", "7", ""}, Model::ApplyCheck::Duplicates},  // "" and "1"
      {{"", "2", "3", "4", "5", "6", "7", ""}, Model::ApplyCheck::Duplicates},
      {{"", "2", "3", "4", "5", "6", "7", "8"}, Model::ApplyCheck::Valid},
      {{"1", "1", "3", "4", "5", "6", "7", "8"}, Model::ApplyCheck::Duplicates},
      {{"abc", "2", "3", "4", "5", "6", "7", "8"}, Model::ApplyCheck::BadEntry},
      {{"0", "2", "3", "4", "5", "6", "7", "8"}, Model::ApplyCheck::BadEntry},
      {{"9", "2", "3", "4", "5", "6", "7", "8"}, Model::ApplyCheck::BadEntry},  // N + 1
      {{"300", "2", "3", "4", "5", "6", "7", "8"}, Model::ApplyCheck::BadEntry},
      {{"2.5", "2", "3", "4", "5", "6", "7", "1"}, Model::ApplyCheck::BadEntry},
  };
  for (const auto& c : cases) {
    Model model = exampleModel(false);
    for (int i = 0; i < 8; ++i) model.setCellText(i, QString::fromLatin1(c.cells[size_t(i)]));
    EXPECT_EQ(model.checkApply(), c.check) << c.cells[0] << " " << c.cells[7];
  }
  Model model = exampleModel(false);
  const char* cells[8] = {"3", "", "8", "1", "2", "7", "6", "5"};
  for (int i = 0; i < 8; ++i) model.setCellText(i, QString::fromLatin1(cells[i]));
  Model::PortOrder table;
  fillWith(table, 0xEE);
  model.writeApplied(table);
  // The number 3 is stored as 2 and 8 as 7. Two zeros appear because writeApplied does not look
  // for duplicates; checkApply is a separate call that belongs before it. The ninth entry has no
  // cell and is left alone.
  EXPECT_EQ(order(table, 9), (std::vector<int>{2, 0, 7, 0, 1, 6, 5, 4, 0xEE}));
  EXPECT_TRUE(exampleModel(false).acceptableEntry(QStringLiteral("8")));
  EXPECT_FALSE(exampleModel(false).acceptableEntry(QString()));
}

TEST(PortExchangeModel, LoadShowsEachEntryPlusOne) {
  Model model = exampleModel(false);
  Model::PortOrder table;
  identity(table);
  // An entry far above the port count is shown as it is, 254 + 1 = 255, and is neither held to the
  // range nor hidden; checkApply is where a number above 8 gets refused.
  table[3] = 254;
  model.loadOrder(table);
  EXPECT_EQ(model.cellText(0), QStringLiteral("1"));
  EXPECT_EQ(model.cellText(3), QStringLiteral("255"));
  EXPECT_EQ(model.cellText(7), QStringLiteral("8"));
}

TEST(PortExchangeModel, CellRecordsByteByByte) {
  Model::PortOrder table;
  Model automatic = exampleModel(true);
  automatic.startMode(true, table);
  automatic.press(0);  // cell 1 is lit
  const std::vector<Model::CellRecord> lit = automatic.cellRecords();
  ASSERT_EQ(lit.size(), 8u);
  // Cell 1: row 0, column 1.
  const Model::CellRecord& one = lit[1];
  // Eight 32-bit fields, lowest byte first: left 64, top 0, right 128, bottom 16, then three
  // colours with red in the lowest byte, then a 1. The text starts at byte 32.
  const uint8_t expectedOne[32] = {64, 0,  0,    0,    0,    0,    0,    0,    128, 0,    0,
                                   0,  16, 0,    0,    0,    0xFF, 0xFF, 0xFF, 0,   0xFF, 0,
                                   0,  0,  0xFF, 0xFF, 0xFF, 0,    1,    0,    0,   0};
  EXPECT_TRUE(std::equal(expectedOne, expectedOne + 32, one.begin()));
  EXPECT_TRUE(std::all_of(one.begin() + 32, one.end(), [](uint8_t b) { return b == 0; }));
  // Cell 6: row 3, column 0, not lit: black, framed and written in red.
  const Model::CellRecord& six = lit[6];
  EXPECT_EQ(u32(six, 0), 0u);
  // Row 3 starts at 3 x 16 = 48. The fields at 8 and 12 are the far edges, 0 + 64 and 48 + 16, and
  // not the width and height.
  EXPECT_EQ(u32(six, 4), 48u);
  EXPECT_EQ(u32(six, 8), 64u);
  EXPECT_EQ(u32(six, 12), 64u);
  EXPECT_EQ(u32(six, 16), 0u);
  EXPECT_EQ(u32(six, 20), 0x0000FFu);
  EXPECT_EQ(u32(six, 24), 0x0000FFu);
  EXPECT_EQ(u32(six, 28), 1u);

  // Manual mode writes each cell's number as UTF-16 text, nothing lit.
  Model manual = exampleModel(false);
  const std::vector<Model::CellRecord> numbered = manual.cellRecords();
  // Cell 7 is row 3 of column 1 and carries 8; cell 1 is row 0 of column 1 and carries 5. Each
  // character takes two bytes, low byte first.
  EXPECT_EQ(numbered[7][32], '8');
  EXPECT_EQ(numbered[7][33], 0);
  EXPECT_EQ(numbered[1][32], '5');
  EXPECT_EQ(u32(numbered[0], 16), 0u);
  // Two digits in a taller cabinet: 12 rows, the last cell of column 0.
  Records tall = example();
  // A height of 192 in groups of 16 with one split gives 12 rows and 1 column, so cell 11 carries
  // 12. The two zero bytes after the digits end the text.
  tall.disp.nCardHeight = 16 * 12;
  tall.disp.portBreakNum = 1;
  Model twelve(*Model::gridFor(tall.board, tall.disp), 12, false);
  const Model::CellRecord last = twelve.cellRecords()[11];
  EXPECT_EQ(std::vector<int>(last.begin() + 32, last.begin() + 38),
            (std::vector<int>{'1', 0, '2', 0, 0, 0}));
}

TEST(PortExchangeModel, WallCommandByteByByte) {
  Model::PortOrder table;
  Model automatic = exampleModel(true);
  automatic.startMode(true, table);
  const std::vector<uint8_t> command = automatic.wallCommand(128, 64);
  // In the head, bytes 5 and 6 are the width, 7 and 8 the height, both low byte first, and byte 12
  // is the number of cells.
  ASSERT_EQ(command.size(), 93u);
  EXPECT_EQ(std::vector<uint8_t>(command.begin(), command.begin() + 13),
            (std::vector<uint8_t>{4, 0, 0, 0, 0, 128, 0, 64, 0, 0, 0, 0, 8}));
  // Cell 0 is lit; cell 5 (row 2, column 1) plain, no number in automatic mode.
  EXPECT_EQ(std::vector<uint8_t>(command.begin() + 13, command.begin() + 23),
            (std::vector<uint8_t>{0, 0, 0, 0, 64, 0, 16, 0, 68, 0}));
  // Cell 5 starts at byte 13 + 5 x 10 = 63. Unlike the cell records, the command gives left, top,
  // width and height: 64, 32, 64, 16. The next byte is 16 for a plain cell and 68 for the lit one,
  // and the last is the cell's number.
  EXPECT_EQ(std::vector<uint8_t>(command.begin() + 63, command.begin() + 73),
            (std::vector<uint8_t>{64, 0, 32, 0, 64, 0, 16, 0, 16, 0}));

  Model manual = exampleModel(false);
  // A width above 255 shows that both bytes are used: 300 is sent as 44 and 1.
  const std::vector<uint8_t> numbered = manual.wallCommand(300, 64);
  EXPECT_EQ(numbered[5], 300 & 0xFF);
  EXPECT_EQ(numbered[6], 300 >> 8);
  // Cell 5 carries number 7 (row 2 of the second column), no cell lit.
  EXPECT_EQ(std::vector<uint8_t>(numbered.begin() + 63, numbered.begin() + 73),
            (std::vector<uint8_t>{64, 0, 32, 0, 64, 0, 16, 0, 16, 7}));
  EXPECT_EQ(Model::endPatternCommand(), std::vector<uint8_t>{3});

  // The largest grid still fits the 1024-byte buffer.
  Records big = example();
  // 13 + 101 x 10 = 1023 bytes. One more cell would make 1033, which is why gridFor stops at 101
  // cells.
  big.disp.portBreakNum = 1;
  big.disp.nCardHeight = 16 * 101;
  EXPECT_EQ(Model(*Model::gridFor(big.board, big.disp), 128, true).wallCommand(128, 1616).size(),
            13u + 1010u);
}

}  // namespace
