// The cabinet builder: its cell text readers as tables, then the dialog on
// a receiving-card record, shown offscreen and answered through the hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <cstring>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/shared/CabinetCells.h"
#include "pages/shared/IrregularBoxDialog.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// The numbers of one cell text in the order they are written, so a table row can be compared with
// a cell in one go.
struct Parsed {
  int id, x, y, width, height;
};

// The strict reader stores numbers as it goes and stops at the first that fails, so a false result
// can leave the cell half filled. "X,Y: 5,z" has already stored ID 1 and X 5, while Y and the size
// keep their 7. A pair with one number stores neither half. A wrong number of lines or a second
// colon is noticed before anything is stored. Semicolons separate lines as well as line breaks do.
TEST(CabinetCells, StrictReadNeedsEveryLineAndNumber) {
  const struct {
    const char* text;
    bool ok;
    Parsed values;  // what the reader left, starting from all 7
  } cases[] = {
      {"ID: 3\r\nX,Y: 10,20\r\nW,H: 8,2\r\n", true, {3, 10, 20, 8, 2}},
      {"  ID:  3 \r\nX,Y:  10 , 20\r\nW,H: 8, 2 ", true, {3, 10, 20, 8, 2}},
      {"ID: -4\r\nX,Y: 0,0\r\nW,H: 8,2", true, {-4, 0, 0, 8, 2}},
      {"", false, {7, 7, 7, 7, 7}},
      {"ID: \r\nX,Y: 0,0\r\nW,H: 8,2\r\n", false, {7, 7, 7, 7, 7}},
      {"ID: 1\r\nX,Y: 5\r\nW,H: 8,2", false, {1, 7, 7, 7, 7}},
      {"ID: 1\r\nX,Y: 5,z\r\nW,H: 8,2", false, {1, 5, 7, 7, 7}},
      {"ID: 1\r\nX,Y: 5,6\r\nW,H: 8,2\r\nmore", false, {7, 7, 7, 7, 7}},
      {"ID: 1: 2\r\nX,Y: 5,6\r\nW,H: 8,2", false, {7, 7, 7, 7, 7}},
      {"ID: 1;X,Y: 5,6;W,H: 9,3", true, {1, 5, 6, 9, 3}},
  };
  for (const auto& c : cases) {
    DataGroupCell cell;
    // No row contains a 7 as a number to read, so a 7 in the result means that the reader did not
    // touch the field.
    cell.id = cell.x = cell.y = cell.width = cell.height = 7;
    EXPECT_EQ(cabinet::parseCellText(c.text, &cell), c.ok) << c.text;
    EXPECT_EQ(
        std::vector<int>({cell.id, cell.x, cell.y, cell.width, cell.height}),
        std::vector<int>({c.values.id, c.values.x, c.values.y, c.values.width, c.values.height}))
        << c.text;
  }
}

// The lenient reader has no failure result. It needs three lines, or it returns the defaults: ID
// -1 and zeros. Given three, it judges each line alone, so "ID 5" without its colon leaves -1
// while the position and size are still read. A pair with one number is skipped whole.
TEST(CabinetCells, LenientReadTakesWhatFits) {
  const struct {
    const char* text;
    Parsed values;
  } cases[] = {
      {"ID: 3\r\nX,Y: 10,20\r\nW,H: 8,2\r\n", {3, 10, 20, 8, 2}},
      {"ID: \r\nX,Y: 0,0\r\nW,H: 8,2\r\n", {0, 0, 0, 8, 2}},  // an empty number reads 0
      {"ID 5\r\nX,Y: 1,2\r\nW,H: 3,4", {-1, 1, 2, 3, 4}},     // an unfit line is skipped
      {"ID: 5\r\nX,Y: 1\r\nW,H: 3,4", {5, 0, 0, 3, 4}},
      {"ID: 5\r\nX,Y: 1,2", {-1, 0, 0, 0, 0}},  // two lines: the defaults
      {"", {-1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const DataGroupCell cell = cabinet::cellRecordFromText(c.text);
    // The text carries no index, so this stays 0.
    EXPECT_EQ(cell.index, 0);
    EXPECT_EQ(
        std::vector<int>({cell.id, cell.x, cell.y, cell.width, cell.height}),
        std::vector<int>({c.values.id, c.values.x, c.values.y, c.values.width, c.values.height}))
        << c.text;
  }
  // The writer's text is accepted by both readers. The empty text is not: its blank ID fails the
  // strict reader and reads as 0 in the lenient one.
  EXPECT_EQ(cabinet::cellText(3, 10, 20, 8, 2), "ID: 3\r\nX,Y: 10,20\r\nW,H: 8,2\r\n");
  EXPECT_EQ(cabinet::emptyCellText(), "ID: \r\nX,Y: 0,0\r\nW,H: 8,2\r\n");
}

// The letters run from A to Y, 25 to a round, with no Z. The round number follows the letter and
// is left out for round 0. Column 127 is 5 * 25 + 2, hence the third letter and a 5: "C5".
TEST(CabinetCells, ColumnLabels) {
  const std::vector<std::pair<int, QString>> cases = {
      {0, "A"}, {24, "Y"}, {25, "A1"}, {26, "B1"}, {49, "Y1"}, {50, "A2"}, {127, "C5"}};
  for (const auto& [column, label] : cases) EXPECT_EQ(cabinet::columnLabel(column), label);
}

// One message box as the hook saw it.
struct Box {
  QString title, text;
};

// Holds a service with a preset record, and a hook that notes each message box and answers it at
// once, so a click does not wait for a user.
class CabinetBuilder : public ::testing::Test {
 protected:
  void SetUp() override {
    ReceiverConfigService::presetDisp(*service.dispParam());
    // The hook holds a pointer to this fixture. It must be taken out in TearDown, before the
    // fixture is destroyed, or a later box would call into a dead object.
    QelMessageBox::setAnswerHook(
        [this](QWidget*, const QString& title, const QString& text, int, int) {
          boxes.push_back({title, text});
          return answer;
        });
  }
  void TearDown() override { QelMessageBox::setAnswerHook({}); }

  // The very record the dialog is given, not a copy. Tests edit it before open() and read it after
  // a confirm.
  StructDispParam& record() { return *service.dispParam(); }

  // Cells k of the record: ID k + 10, placed on a gapless 16 x 4 grid.
  void fillRecord(int count, int columns) {
    record().nPortNumH_Irregular = uint8_t(columns);
    record().nPortCntOfIrregular = uint8_t(count);
    // All 128 slots are filled whatever the count, so a slot read beyond the count shows a
    // recognisable value. Each cell takes four numbers: X, Y, width and height. With 3 columns, k
    // = 4 is cell (1, 1) with ID 14 at 16,4.
    for (int k = 0; k < 128; ++k) {
      record().tbl_portNO[k] = uint8_t(k + 10);
      record().tblPortsCoor[4 * k] = int16_t((k % columns) * 16);
      record().tblPortsCoor[4 * k + 1] = int16_t((k / columns) * 4);
      record().tblPortsCoor[4 * k + 2] = 16;
      record().tblPortsCoor[4 * k + 3] = 4;
    }
  }

  // Calling it again replaces the dialog of the previous round. The wait for an active window is
  // needed because a field can hold the keyboard focus only in one, and a test below depends on
  // that focus.
  void open() {
    dialog = std::make_unique<IrregularBoxDialog>(nullptr, &service);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }

  template <typename T>
  T* child(const char* name) const {
    return namedChild<T>(*dialog, QLatin1String(name));
  }
  QTableWidget* table() const { return dialog->table(); }
  QString cell(int row, int column) const { return table()->item(row, column)->text(); }
  // Makes the cell current, which also loads it into the fields and may rewrite its text to fit
  // their ranges.
  void select(int row, int column) { table()->setCurrentCell(row, column); }
  void click(const char* name) { child<QPushButton>(name)->click(); }
  // The IDs row by row, read leniently, so a cell whose ID line does not fit appears as -1 instead
  // of stopping the test.
  std::vector<int> ids() const {
    std::vector<int> out;
    for (int i = 0; i < table()->rowCount(); ++i)
      for (int j = 0; j < table()->columnCount(); ++j)
        out.push_back(cabinet::cellRecordFromText(cell(i, j)).id);
    return out;
  }

  // Declared before the dialog, which keeps a pointer to it. Members are destroyed in reverse
  // order, so the dialog goes first.
  ReceiverConfigService service;
  std::unique_ptr<IrregularBoxDialog> dialog;
  std::vector<Box> boxes;
  // What the hook returns for every box. Tests that expect a question set it before they click.
  int answer = QelMessageBox::ResultOk;
};

TEST_F(CabinetBuilder, ARecordOpensAsWholeRows) {
  // Only full rows are shown: 7 / 3 is 2, so the seventh cell is dropped without a message and
  // both counts give the same table.
  for (int count : {6, 7}) {
    fillRecord(count, 3);
    open();
    EXPECT_EQ(table()->rowCount(), 2) << count;
    EXPECT_EQ(table()->columnCount(), 3);
    EXPECT_EQ(cell(1, 2), "ID: 15\r\nX,Y: 32,4\r\nW,H: 16,4\r\n");
    EXPECT_EQ(table()->horizontalHeaderItem(2)->text(), "C");
    // The first cell is current right after opening, so the fields already show its ID 10 and
    // width 16.
    EXPECT_EQ(child<QSpinBox>("sbPort_ID")->value(), 10);
    EXPECT_EQ(child<QSpinBox>("sbPort_Width")->value(), 16);
    EXPECT_TRUE(boxes.empty());
  }
  dialog->grab().save(QDir::temp().filePath("pivora-cabinet-builder.png"));
}

// 255 groups over 2 columns would be 127 rows: the dialog shows the first
// 128 cells and says so, reading nothing past the record.
TEST_F(CabinetBuilder, ARecordAskingForMoreThan128CellsIsBounded) {
  fillRecord(255, 2);
  open();
  // The grid keeps its 127 rows, which is 254 cells, although just 128 of them have data.
  EXPECT_EQ(table()->rowCount(), 127);
  // Row 63, column 1 is 63 * 2 + 1 = 127, the last slot. Its ID is 127 + 10, and its Y is 63 * 4 =
  // 252.
  EXPECT_EQ(cell(63, 1), cabinet::cellText(137, 16, 252, 16, 4));  // k = 127
  EXPECT_EQ(cell(64, 0), cabinet::emptyCellText());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "The stored layout has more data groups than a cabinet holds (128); only the first "
            "128 are shown.");
}

// A new size discards the old contents. Every cell becomes 8 x 2, and each position is the sum of
// the widths to its left and the heights above it, so (1, 1) lands at 8,2. The first cell keeps
// the blank ID, the others get 0.
TEST_F(CabinetBuilder, ASizeChangeEmptiesAndRelaysEveryCell) {
  fillRecord(6, 3);
  open();
  child<QSpinBox>("sbGridColumns")->setValue(2);
  EXPECT_EQ(table()->columnCount(), 2);
  EXPECT_EQ(cell(0, 0), "ID: \r\nX,Y: 0,0\r\nW,H: 8,2\r\n");
  EXPECT_EQ(cell(0, 1), "ID: 0\r\nX,Y: 8,0\r\nW,H: 8,2\r\n");
  EXPECT_EQ(cell(1, 0), "ID: 0\r\nX,Y: 0,2\r\nW,H: 8,2\r\n");
  EXPECT_EQ(cell(1, 1), "ID: 0\r\nX,Y: 8,2\r\nW,H: 8,2\r\n");
  // Straight after a size change the IDs repeat.
  click("pbConfirm");
  // The blank ID of cell (0, 0) counts as 0 here too, so the complaint is about duplicates and not
  // about an unreadable ID.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The group ID cannot be duplicated. Please correct it and try again!");
  EXPECT_TRUE(dialog->isVisible());
  // The refused confirm has not stored the new column count of 2.
  EXPECT_EQ(record().nPortNumH_Irregular, 3);
}

// A counts along the rows, B down the columns. With two rows, B gives cell (0, 1) the number 1 * 2
// + 0 = 2, which is why the list read row by row is 0, 2, 4, 1, 3, 5.
TEST_F(CabinetBuilder, AutoIdNumbersByRowsOrByColumns) {
  fillRecord(6, 3);
  open();
  click("pbAutoID_A");
  EXPECT_EQ(ids(), std::vector<int>({0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(cell(1, 1), "ID: 4\r\nX,Y: 16,4\r\nW,H: 16,4\r\n");  // the rectangle stays
  click("pbAutoID_B");
  EXPECT_EQ(ids(), std::vector<int>({0, 2, 4, 1, 3, 5}));
  // A cell that does not parse restarts at 0,0 with 8,2.
  table()->item(0, 1)->setText("broken");
  click("pbAutoID_A");
  EXPECT_EQ(cell(0, 1), "ID: 1\r\nX,Y: 0,0\r\nW,H: 8,2\r\n");
}

TEST_F(CabinetBuilder, SelectionClampsAndAFocusedWidthRelaysTheRow) {
  fillRecord(6, 3);
  // Cell (1, 1) of three columns is k = 1 * 3 + 1 = 4, and offset 2 within its four numbers is the
  // width.
  record().tblPortsCoor[4 * 4 + 2] = 4;  // cell (1, 1) is 4 wide
  record().tblPortsCoor[4 * 2] = 2000;   // cell (0, 2) lies far right
  open();
  select(1, 1);
  // The width field starts at 8, so the stored 4 is raised on selection and written back to the
  // cell.
  EXPECT_EQ(child<QSpinBox>("sbPort_Width")->value(), 8);
  EXPECT_EQ(cell(1, 1), "ID: 14\r\nX,Y: 16,4\r\nW,H: 8,4\r\n");
  // X above the old read-out limit of 1024 survives a selection.
  select(0, 2);
  EXPECT_EQ(cell(0, 2), "ID: 12\r\nX,Y: 2000,0\r\nW,H: 16,4\r\n");

  select(0, 1);
  auto* width = child<QSpinBox>("sbPort_Width");
  // With the focus in the width field, a new value also moves the cells to its right. The focus is
  // checked first, since without it the expectations below would fail for a different reason.
  width->setFocus();
  ASSERT_TRUE(width->hasFocus());
  width->setValue(20);
  EXPECT_EQ(cell(0, 1), "ID: 11\r\nX,Y: 16,0\r\nW,H: 20,4\r\n");
  // 16 + 20 = 36: the next cell is placed against the wider one, and its former X of 2000 is gone.
  EXPECT_EQ(cell(0, 2), "ID: 12\r\nX,Y: 36,0\r\nW,H: 16,4\r\n");
  EXPECT_EQ(ids(), std::vector<int>({10, 11, 12, 13, 14, 15}));
}

// The cell shown in the fields says what the fields say, also where the
// fields had to hold a value to their range and none of them moved.
TEST_F(CabinetBuilder, TheCellInTheFieldsFollowsThem) {
  open();  // a fresh record: one group of size 0 x 0
  EXPECT_EQ(child<QSpinBox>("sbPort_Width")->value(), 8);
  EXPECT_EQ(child<QSpinBox>("sbPort_Height")->value(), 2);
  EXPECT_EQ(cell(0, 0), "ID: 0\r\nX,Y: 0,0\r\nW,H: 8,2\r\n");
  // The first dialog is destroyed before the record it was opened on is filled again.
  dialog.reset();

  // Cell (0, 1) differs from (0, 0) only in its width 4, below the field's 8.
  fillRecord(2, 2);
  // Both cells get the same ID, X and width, and then the second width alone drops to 4. Selecting
  // it raises 4 to 8, the value already shown, so no field changes and none sends a change signal.
  // The cell text must be corrected all the same.
  for (int k : {0, 1}) {
    record().tbl_portNO[k] = 3;
    record().tblPortsCoor[4 * k] = 0;
    record().tblPortsCoor[4 * k + 2] = 8;
  }
  record().tblPortsCoor[4 * 1 + 2] = 4;
  open();
  EXPECT_EQ(cell(0, 0), "ID: 3\r\nX,Y: 0,0\r\nW,H: 8,4\r\n");  // it agreed already
  select(0, 1);
  EXPECT_EQ(child<QSpinBox>("sbPort_Width")->value(), 8);
  EXPECT_EQ(cell(0, 1), "ID: 3\r\nX,Y: 0,0\r\nW,H: 8,4\r\n");
}

TEST_F(CabinetBuilder, AsColumnAndAsRow) {
  fillRecord(6, 3);
  open();
  // Clears the current cell, the one state in which the button has nothing to copy from.
  table()->setCurrentCell(-1, -1);
  click("pb_SetByColumn_W");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Please select a cell first and try again!");
  select(0, 1);
  child<QSpinBox>("sbPort_Width")->setValue(30);
  click("pb_SetByColumn_W");
  // The width goes to the whole column, and the cells to the right are moved along: 16 + 30 = 46
  // for column 2 in both rows.
  EXPECT_EQ(cell(1, 1), "ID: 14\r\nX,Y: 16,4\r\nW,H: 30,4\r\n");
  EXPECT_EQ(cell(1, 2), "ID: 15\r\nX,Y: 46,4\r\nW,H: 16,4\r\n");
  select(1, 0);
  child<QSpinBox>("sbPort_Height")->setValue(9);
  click("pb_SetByRow_H");
  // The height goes to the whole row 1 only. Row 0 keeps its 4, as the next check shows.
  EXPECT_EQ(cell(1, 2), "ID: 15\r\nX,Y: 46,4\r\nW,H: 16,9\r\n");
  EXPECT_EQ(cell(0, 2), "ID: 12\r\nX,Y: 46,0\r\nW,H: 16,4\r\n");
}

// Confirm writes the six cells, the column count and the group count, and leaves later slots
// alone.
TEST_F(CabinetBuilder, SaveWritesExactlyTheGrid) {
  fillRecord(6, 3);
  // Six cells use slots 0 to 5, so this is the first one the save must not touch.
  record().tbl_portNO[6] = 99;  // beyond the grid: kept
  open();
  click("pbAutoID_B");
  click("pbConfirm");
  EXPECT_TRUE(boxes.empty());  // gapless: no question
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(record().nPortNumH_Irregular, 3);
  EXPECT_EQ(record().nPortCntOfIrregular, 6);
  EXPECT_EQ(std::vector<int>(record().tbl_portNO, record().tbl_portNO + 7),
            std::vector<int>({0, 2, 4, 1, 3, 5, 99}));
  // Slot 5 is cell (1, 2), at 2 * 16 across and 4 down. Renumbering changed its ID, not its place.
  EXPECT_EQ(record().tblPortsCoor[4 * 5], 32);
  EXPECT_EQ(record().tblPortsCoor[4 * 5 + 1], 4);
}

TEST_F(CabinetBuilder, AGapAsksOnceAndNoKeepsTheRecord) {
  fillRecord(6, 3);
  // The cell to the left ends at 16, so a start at 20 leaves 4 pixels open. This cell then ends at
  // 36, and the next one at 40 leaves 4 more.
  record().tblPortsCoor[4 * 4] = 20;  // cell (1, 1) leaves a gap
  record().tblPortsCoor[4 * 5] = 40;
  open();
  // Taken after opening, so the byte comparison covers just what the answered question does.
  const StructDispParam before = record();
  answer = QelMessageBox::ResultNo;
  click("pbConfirm");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Question");
  EXPECT_EQ(memcmp(&before, &record(), sizeof before), 0);
  EXPECT_TRUE(dialog->isVisible());
  answer = QelMessageBox::ResultYes;
  click("pbConfirm");
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Yes stores the layout with its gaps as they are; the positions are not closed up.
  EXPECT_EQ(record().tblPortsCoor[4 * 4], 20);
}

// Each row must raise exactly one message, leave every byte of the record alone and keep the
// dialog open. The limits are 128 cells, where 12 x 11 makes 132, then IDs from 0 to 127, and a
// start of at most 32767, the largest value of a signed 16-bit number.
TEST_F(CabinetBuilder, GridsThatCannotBeStoredAreRefused) {
  struct Case {
    const char* name;
    int rows, columns;
    const char* edit;  // text of cell (0, 0), or null
    const char* message;
  };
  const Case cases[] = {
      {"more than 128 cells", 12, 11, nullptr,
       "A cabinet holds at most 128 data groups; reduce the rows or columns and try again!"},
      {"an ID line that does not parse", 1, 1, "ID 3\r\nX,Y: 0,0\r\nW,H: 8,2",
       "Every data group needs an ID from 0 to 127. Please correct it and try again!"},
      {"an ID past 127", 1, 1, "ID: 128\r\nX,Y: 0,0\r\nW,H: 8,2",
       "Every data group needs an ID from 0 to 127. Please correct it and try again!"},
      // A place the record's 16 signed bits would store as a negative one.
      {"a group placed past 32767 across", 1, 1, "ID: 0\r\nX,Y: 32768,0\r\nW,H: 1024,2",
       "A data group can start at most 32767 pixels from the cabinet's corner. Please reduce the "
       "widths or heights and try again!"},
      {"a group placed past 32767 down", 1, 1, "ID: 0\r\nX,Y: 0,40000\r\nW,H: 8,2",
       "A data group can start at most 32767 pixels from the cabinet's corner. Please reduce the "
       "widths or heights and try again!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillRecord(6, 3);
    // Taken before opening, so this also proves that opening and resizing write nothing to the
    // record.
    const StructDispParam before = record();
    open();
    child<QSpinBox>("sbGridRows")->setValue(c.rows);
    child<QSpinBox>("sbGridColumns")->setValue(c.columns);
    // Set on the table item itself, past the fields, since a text without its colon cannot be
    // produced through them. It must follow the size changes, which would wipe it.
    if (c.edit) table()->item(0, 0)->setText(c.edit);
    // Only boxes raised by the confirm are to be counted.
    boxes.clear();
    click("pbConfirm");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(memcmp(&before, &record(), sizeof before), 0);
    EXPECT_TRUE(dialog->isVisible());
  }
  // A 1 x 1 grid straight after a size change saves as group 0.
  fillRecord(6, 3);
  open();
  child<QSpinBox>("sbGridRows")->setValue(1);
  child<QSpinBox>("sbGridColumns")->setValue(1);
  boxes.clear();
  click("pbConfirm");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(record().nPortCntOfIrregular, 1);
  // The one cell still has a blank ID, which reads as 0. With no second cell to clash with, it is
  // accepted.
  EXPECT_EQ(record().tbl_portNO[0], 0);
}

TEST_F(CabinetBuilder, CancelAndCloseLeaveTheRecordAndTheConnections) {
  fillRecord(6, 3);
  const StructDispParam before = record();
  open();
  // Changes the cell texts in the dialog only, which gives the cancel something to throw away.
  click("pbAutoID_A");
  click("pbCancel");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(memcmp(&before, &record(), sizeof before), 0);
  // Once out, the form's signals reach no slot.
  const QString kept = cell(0, 0);
  // The object still exists after the cancel, so its fields can be set. A slot that was still
  // connected would grow the table to 4 rows and empty its cells.
  child<QSpinBox>("sbGridRows")->setValue(4);
  EXPECT_EQ(table()->rowCount(), 2);
  EXPECT_EQ(cell(0, 0), kept);
}

}  // namespace
