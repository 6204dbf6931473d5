// The module information: the numbering of the module map as a pure
// function of the record, the eight texts and the painted map.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <map>

#include "app/corelink/ReceiverConfigService.h"
#include "tests/app/tools/ToolsTestSupport.h"
#include "tools/BoardInfosDialog.h"
#include "tools/BoardMap.h"

namespace {

// Checks the module map in two stages: numberBoardMap and boardMapSize are called directly on
// hand-built records, then BoardInfosDialog is opened on such a record and its labels and table
// are read back. record starts from SetDefaults, so a test states just the sizes and table entries
// it is about. Where a dialog test looks at values, it first fills the service's record behind
// boardParam() and then constructs the dialog, which reads it while being built. The map has scans
// * breaks rows and width columns.
StructBoardParam record(int width, int scans, int breaks) {
  StructBoardParam board;
  board.SetDefaults();
  board.width = static_cast<uint16_t>(width);
  board.scanNum = static_cast<uint8_t>(scans);
  board.breakNum = static_cast<uint8_t>(breaks);
  return board;
}

// The numbered cells as rows of text, "" for an empty cell, over the first
// `columns` columns of the first `rows` rows.
std::vector<std::vector<std::string>> grid(const StructBoardParam& board, int rows, int columns) {
  std::vector<std::vector<std::string>> out(rows, std::vector<std::string>(columns));
  // Cells outside the asked window are dropped without a failure, so a stray number is noticed
  // only if the window covers its place.
  for (const NumberedCell& cell : numberBoardMap(board)) {
    if (cell.row < rows && cell.column < columns) {
      // Two cells for one place would otherwise overwrite each other and leave the last number
      // looking right.
      EXPECT_TRUE(out[cell.row][cell.column].empty()) << "numbered twice";
      out[cell.row][cell.column] = std::to_string(cell.number);
    }
  }
  return out;
}

using Grid = std::vector<std::vector<std::string>>;

TEST(BoardMapNumbers, OrderRowsScanColumnAndNullPositions) {
  StructBoardParam plain = record(4, 2, 1);
  StructBoardParam oneNull = record(4, 1, 1);
  // A zero at an index of tbl_JumpOrder makes that index a null. With width 4 and one null, three
  // numbers remain: places 0, 2 and 3 show 1, 2 and 3, and place 1 stays empty.
  oneNull.tbl_JumpOrder[1] = 0;
  // Two breaks of two scan lines: each region's first row continues the order.
  StructBoardParam twoBreaks = record(3, 2, 2);
  // A null index that is no value of the order list leaves it short: the
  // row's last places stay empty.
  StructBoardParam missingNull = record(4, 1, 1);
  missingNull.tbl_JumpOrder[900] = 0;
  // Nulls at the end of the row find no entry to move behind.
  StructBoardParam trailingNull = record(4, 1, 1);
  trailingNull.tbl_JumpOrder[2] = 0;
  // A shown number is the light-order entry plus one: 3 gives "4" and 0 gives "1".
  trailingNull.tbl_LightOrder[0] = 3;
  trailingNull.tbl_LightOrder[1] = 0;
  trailingNull.tbl_LightOrder[2] = 2;
  // A scan order that is not the identity.
  StructBoardParam scanOrder = record(2, 3, 1);
  // The first column of a later scan row shows its scan-order entry plus width * breaks: here 5 +
  // 2 * 1 = 7 and 0 + 2 * 1 = 2. In the two-breaks case both regions show 1 + 3 * 2 = 7.
  scanOrder.tbl_ScanOrder[1] = 5;
  scanOrder.tbl_ScanOrder[2] = 0;
  const struct {
    const char* name;
    const StructBoardParam& board;
    Grid expected;
  } cases[] = {
      {"plain", plain, {{"1", "2", "3", "4"}, {"5", "", "", ""}}},
      {"one null", oneNull, {{"1", "", "2", "3"}}},
      {"two breaks", twoBreaks, {{"1", "2", "3"}, {"7", "", ""}, {"4", "5", "6"}, {"7", "", ""}}},
      {"missing null", missingNull, {{"1", "2", "3", ""}}},
      {"trailing null", trailingNull, {{"4", "1", "", ""}}},
      {"scan order", scanOrder, {{"1", "2"}, {"7", ""}, {"2", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The size of expected is also the window passed to grid, so it needs at least one row and
    // rows of equal length.
    EXPECT_EQ(grid(c.board, int(c.expected.size()), int(c.expected[0].size())), c.expected);
  }
}

TEST(BoardMapNumbers, StaysInsideTheTables) {
  // More positions than the light-order table: 1024 numbered, the rest empty.
  StructBoardParam wide = record(1100, 1, 1);
  const auto cells = numberBoardMap(wide);
  int highestColumn = -1;
  for (const NumberedCell& cell : cells)
    if (cell.row == 0) highestColumn = std::max(highestColumn, cell.column);
  // Columns count from 0, so the 1024th place is column 1023.
  EXPECT_EQ(highestColumn, 1023);
  // A scan count above the scan-order table: rows from 128 on stay empty.
  StructBoardParam tall = record(1, 200, 1);
  int highestRow = -1;
  for (const NumberedCell& cell : numberBoardMap(tall)) highestRow = std::max(highestRow, cell.row);
  EXPECT_EQ(highestRow, 127);
  // Width 0: no map and no scan column.
  EXPECT_TRUE(numberBoardMap(record(0, 16, 1)).empty());
  EXPECT_FALSE(boardMapSize(record(0, 16, 1)).drawn);
  // The cell cap.
  EXPECT_TRUE(boardMapSize(record(512, 128, 2)).drawn);
  // 512 * 128 * 2 is 131072 cells and is still drawn; one more scan line per break makes 132096
  // and is not.
  EXPECT_FALSE(boardMapSize(record(512, 129, 2)).drawn);
  // 65535 * 255 * 255 is 4261413375, more than a signed 32-bit integer holds. A product that
  // wrapped to a negative number would slip under the cap.
  EXPECT_FALSE(boardMapSize(record(65535, 255, 255)).drawn);
}

class BoardInfosDialogTest : public ::testing::Test {
 protected:
  QString value(QWidget& dialog, int item) {
    return dialog.findChild<QLabel*>(QStringLiteral("labelItemValue%1").arg(item))->text();
  }
  ReceiverConfigService service;
};

TEST_F(BoardInfosDialogTest, TheEightTexts) {
  const struct {
    // The sizes feed texts 1, 4 and 5: width 64 with 16 scans and 2 breaks reads "64 * 32", "16
    // Scan" and "2". A single scan line reads "Static". Codes without a name, such as 9999 and 99,
    // give an empty text.
    int width, scans, breaks, dataType, icType, mosType, doubleClock, jump;
    std::vector<const char*> texts;
  } cases[] = {
      {64,
       16,
       2,
       0,
       128,
       2,
       1,
       0,
       {"Parallel", "64 * 32", "Common Chip", "ICN2012_2013", "16 Scan", "2", "Yes", "No"}},
      {128,
       1,
       1,
       5,
       256,
       5,
       0,
       1,
       {"3 color 12 dot serial", "128 * 1", "ICN2038S", "D7266", "Static", "1", "No", "Yes"}},
      {32, 8, 1, 2, 9999, 99, 0, 0, {"", "32 * 8", "", "", "8 Scan", "1", "No", "No"}},
      {32,
       8,
       1,
       12,
       1025,
       0,
       0,
       0,
       {"", "32 * 8", "SM16207s_16208s", "74HC138", "8 Scan", "1", "No", "No"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts[1]);
    // A reference to the service's own record, so the dialog must be constructed after the last
    // assignment below.
    StructBoardParam& board = *service.boardParam();
    board = record(c.width, c.scans, c.breaks);
    board.uDataType = static_cast<uint8_t>(c.dataType);
    board.icType = static_cast<uint16_t>(c.icType);
    board.mosType = static_cast<uint16_t>(c.mosType);
    board.bDoubleClk = static_cast<uint8_t>(c.doubleClock);
    board.bJump = static_cast<uint8_t>(c.jump);
    BoardInfosDialog dialog(nullptr, &service);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(value(dialog, i), QString::fromUtf8(c.texts[i])) << i;
    // The dialog is not shown, so isVisible() would be false for any child. isVisibleTo tells
    // whether the button would appear with the dialog.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("pbConfirm"))->isVisibleTo(&dialog));
  }
}

TEST_F(BoardInfosDialogTest, TheMapIsShadedEveryEighthLineUnlessNumbered) {
  *service.boardParam() = record(20, 10, 2);
  BoardInfosDialog dialog(nullptr, &service);
  EXPECT_EQ(dialog.titleBar()->title(), QStringLiteral("Module Informations"));
  EXPECT_EQ(dialog.size(), QSize(960, 600));
  auto* map = dialog.findChild<QTableWidget*>(QStringLiteral("twBoardMap"));
  ASSERT_EQ(map->rowCount(), 20);
  ASSERT_EQ(map->columnCount(), 20);
  EXPECT_EQ(map->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(map->verticalHeader()->sectionSize(7), 32);
  EXPECT_EQ(map->horizontalHeader()->sectionSize(19), 32);
  const QColor grid(QStringLiteral("#E0E0E0")), numbered(192, 192, 192);
  // Rows and columns 7, 15 and so on are shaded, but a numbered cell keeps its own colour even
  // there, as at 0,7 and 7,0. Row 1 starts with 1 + 20 * 2 = 41. Row 10 opens the second region
  // and continues after 20, so its column 7 shows 28.
  const struct {
    int row, column;
    const char* text;
    QColor background;  // invalid: none
  } cells[] = {
      {0, 0, "1", numbered},  {0, 7, "8", numbered},   {1, 0, "41", numbered},
      {1, 7, "", grid},       {7, 3, "", grid},        {7, 0, "47", numbered},
      {8, 8, "", QColor()},   {10, 7, "28", numbered}, {15, 15, "", grid},
      {19, 19, "", QColor()}, {11, 1, "", QColor()},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    QTableWidgetItem* item = map->item(c.row, c.column);
    // Empty places need an item too, since the shading and the alignment are read from it.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QLatin1String(c.text));
    EXPECT_EQ(item->textAlignment(), int(Qt::AlignCenter));
    if (c.background.isValid()) {
      EXPECT_EQ(item->background().color(), c.background);
    } else {
      EXPECT_EQ(item->background().style(), Qt::NoBrush);
    }
  }
  EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("labelTooLarge"))->isVisibleTo(&dialog));
}

TEST_F(BoardInfosDialogTest, AModuleBeyondTheCapShowsItsValuesButNoMap) {
  *service.boardParam() = record(1024, 255, 255);
  BoardInfosDialog dialog(nullptr, &service);
  EXPECT_EQ(value(dialog, 1), QStringLiteral("1024 * 65025"));
  auto* map = dialog.findChild<QTableWidget*>(QStringLiteral("twBoardMap"));
  EXPECT_EQ(map->rowCount(), 0);
  EXPECT_EQ(map->columnCount(), 0);
  auto* note = dialog.findChild<QLabel*>(QStringLiteral("labelTooLarge"));
  EXPECT_TRUE(note->isVisibleTo(&dialog));
  EXPECT_EQ(note->text(), QStringLiteral("The module is too large to draw its map."));
}

TEST_F(BoardInfosDialogTest, CloseEndsTheDialog) {
  BoardInfosDialog dialog(nullptr, &service);
  // Without show() the visibility check would pass even if the click did nothing.
  dialog.show();
  dialog.findChild<QPushButton*>(QStringLiteral("pbClose"))->click();
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
