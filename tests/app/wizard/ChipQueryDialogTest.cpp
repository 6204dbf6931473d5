// The two chip pickers: their columns as data, the shared filter, the
// preselection, what a click and a double click choose, and their closing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <vector>

#include "app/settings/AppSettings.h"
#include "app/settings/ChipNames.h"
#include "app/widgets/DialogTitleBar.h"
#include "tests/app/QtTextPrinting.h"
#include "tests/app/chips/ChipTestRows.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"

namespace {

// Reads a column from the top and skips positions without an item, so a column shorter than the
// table gives a shorter list. An item with an empty text still counts.
QStringList column(const QTableWidget& table, int c) {
  QStringList out;
  for (int r = 0; r < table.rowCount(); ++r) {
    if (const QTableWidgetItem* item = table.item(r, c)) out << item->text();
  }
  return out;
}

// The chips each column of the driver picker shows, by their offered names,
// from the families' chip rows: a series column the chips whose names start
// with its prefix, the R-Z column the return-to-zero chips of no series, and
// Others the generic chip's name, then the other chips of no series. Each
// column sorted but Others' lead: the fixed columns' order is the picker's own.
std::vector<QStringList> driverColumnsOfTheRows(const QStringList& prefixes) {
  // Two more than the prefixes: R-Z stands right after the series and Others comes last, so seven
  // prefixes make nine columns.
  std::vector<QStringList> columns(prefixes.size() + 2);
  // Gives the index of the first prefix that fits, or -1 for none. The comparison minds case, and
  // SUM does not clash with SM, as its second letter already differs.
  const auto seriesOf = [&prefixes](const QString& name) {
    for (int c = 0; c < prefixes.size(); ++c) {
      if (name.startsWith(prefixes[c])) return c;
    }
    return -1;
  };
  const int returnToZero = prefixes.size();
  const int others = prefixes.size() + 1;
  for (const chip_test::ChipFacts& chip : chip_test::chipFacts()) {
    // The name is optional and may itself be null; value_or folds both into one test for a chip
    // that is not offered. Code 128 is skipped because it enters below as Generic.
    const char* offered = chip.list.offered.value_or(nullptr);
    if (!offered || chip.code == 128) continue;
    const QString name = QString::fromLatin1(offered);
    // The prefix is asked before the list class, so a return-to-zero chip whose name belongs to a
    // series goes to that series and not to R-Z.
    if (seriesOf(name) >= 0) {
      columns[seriesOf(name)] << name;
    } else if (chip.list.listClass == chip_test::ListClass::ReturnToZero) {
      columns[returnToZero] << name;
    } else {
      columns[others] << name;
    }
  }
  for (QStringList& column : columns) std::sort(column.begin(), column.end());
  // Comes after the sorting, which could otherwise move Generic away from the top.
  columns[others].prepend("Generic");
  return columns;
}

// A column's names sorted, its first name kept first when asked.
QStringList sortedColumn(QStringList names, bool keepLead) {
  // The check for an empty list keeps the start from passing the end. With the lead kept, Generic,
  // B, A becomes Generic, A, B.
  std::sort(names.begin() + (keepLead && !names.isEmpty() ? 1 : 0), names.end());
  return names;
}

// Finds a cell by its whole text, with case, so that ICN2038s and ICN2038SN stay apart. Gives null
// when the text is in no cell, as after a query that hides it.
QTableWidgetItem* cellNamed(const QTableWidget& table, const QString& text) {
  const QList<QTableWidgetItem*> found = table.findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.first();
}

// Clicks the middle of the cell. The event goes to the viewport because visualItemRect is in the
// viewport's coordinates. A null item fails the test and leaves this helper early, but the calling
// test runs on.
void click(QTableWidget& table, QTableWidgetItem* item) {
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(item).center());
}

const QString kPrompt = QStringLiteral("Please select the desired chip type first!");

TEST(FilterStringList, KeepsTheEntriesHoldingTheTextInAnyCase) {
  // False means there was nothing to filter: no list, or an empty one. A list that the filter
  // itself empties gives true, as zzz does below.
  EXPECT_FALSE(filterStringList(nullptr, "a"));
  QStringList empty;
  EXPECT_FALSE(filterStringList(&empty, "a"));
  QStringList all{"ICN2038SN", "MBI5024", "icn1063"};
  // A null text keeps the whole list.
  EXPECT_TRUE(filterStringList(&all, QString()));
  EXPECT_EQ(all.size(), 3);
  // The list is filtered in place, so each call works on what the one before left.
  EXPECT_TRUE(filterStringList(&all, "icn"));
  EXPECT_EQ(all, (QStringList{"ICN2038SN", "icn1063"}));
  EXPECT_TRUE(filterStringList(&all, "zzz"));
  EXPECT_TRUE(all.isEmpty());
}

TEST(DriverQueryDialog, TheUnfilteredTable) {
  DriverQueryDialog dialog;
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "DriverQueryDialogClass");
  EXPECT_EQ(dialog.windowTitle(), "DriverQueryDialog");
  // As wide as the form, or wider where the columns need it.
  EXPECT_GE(dialog.width(), 980);
  EXPECT_EQ(dialog.height(), 680);
  EXPECT_EQ(dialog.findChild<DialogTitleBar*>("winTitle")->title(), "Driver Chip Select");
  QTableWidget& table = *dialog.findChild<QTableWidget*>("driverTypeTable");
  ASSERT_EQ(table.columnCount(), 9);
  const char* const titles[9] = {"ICN Series", "MBI Series", "SM Series", "FM Series", "MY Series",
                                 "DP Series",  "SUM Series", "R-Z Code",  "Others"};
  // The expected names come from the chip rows and not from a written list, so a chip added there
  // is expected here as well.
  const std::vector<QStringList> expected =
      driverColumnsOfTheRows({"ICN", "MBI", "SM", "FM", "MY", "DP", "SUM"});
  int rows = 0;
  // The longest column sets the row count; the others run out of cells further up.
  for (const QStringList& names : expected) rows = std::max(rows, int(names.size()));
  EXPECT_EQ(table.rowCount(), rows);
  const int widths[9] = {136, 100, 136, 100, 100, 100, 100, 100, 100};
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(table.horizontalHeaderItem(c)->text(), titles[c]);
    // The series columns sort themselves; the fixed columns stand in the
    // picker's order, so only what they hold is the rows'.
    EXPECT_EQ(c < 7 ? column(table, c) : sortedColumn(column(table, c), c == 8), expected[c])
        << titles[c];
    // The widths are lower bounds, since a column grows where a name needs more room.
    EXPECT_GE(table.columnWidth(c), widths[c]) << titles[c];
  }
  // Wider than the form where a name needs it, and no name is cut short.
  EXPECT_GT(table.columnWidth(8), 100);
  // The option carries the table's font and style, so the delegate measures a name as it would for
  // this table. A hint wider than its cell would mean a name cut short.
  QStyleOptionViewItem option;
  option.initFrom(&table);
  option.widget = &table;
  option.font = table.font();
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < table.rowCount(); ++r) {
      if (!table.item(r, c)) continue;
      const QModelIndex index = table.model()->index(r, c);
      EXPECT_LE(table.itemDelegate()->sizeHint(option, index).width(),
                table.visualItemRect(table.item(r, c)).width())
          << table.item(r, c)->text().toStdString();
    }
  }
  // Upper case sorts before lower case.
  EXPECT_EQ(column(table, 0).mid(0, 2), (QStringList{"ICN1063", "ICN1065"}));
  const QStringList icn = column(table, 0);
  // The names agree up to ICN2038; then S (83) comes before s (115), so the longer name stands
  // first.
  EXPECT_LT(icn.indexOf("ICN2038SN"), icn.indexOf("ICN2038s"));
  EXPECT_EQ(table.item(0, 0)->toolTip(), "ICN1063");
  EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(table.selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_FALSE(table.verticalHeader()->isVisible());
  dialog.grab().save("/tmp/wizard27-driver-query.png");
}

// The cases agree with the columns' width cut to the screen, the screen counted as at least 1024,
// and the result raised to the form. In the last one 800 counts as 1024, 1500 is cut to 1024, and
// the form raises it to 1100.
TEST(ChipPickerWidth, TheFormsOrTheColumnsWithinTheScreen) {
  const struct {
    int form, columns, screen, width;
  } cases[] = {
      {980, 900, 1920, 980},    // the columns fit the form
      {980, 1010, 1920, 1010},  // the columns widen it
      {980, 1500, 1280, 1280},  // but no further than the screen
      {980, 1500, 0, 1024},     // an unknown or tiny screen counts as 1024
      {1100, 1500, 800, 1100},  // never narrower than the form
  };
  for (const auto& c : cases)
    EXPECT_EQ(chipPickerWidth(c.form, c.columns, c.screen), c.width)
        << c.form << " " << c.columns << " " << c.screen;
}

// At its opening the picker shows every column whole, the last one
// included, without a sideways scroll, in either language.
TEST(DriverQueryDialog, EveryColumnShowsWholeAtItsOpening) {
  const QString dir = QCoreApplication::applicationDirPath();
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    AppSettings languages(2, dir);
    // Set before the dialog is built, as the dialog is not handed the settings. The header texts,
    // and with them the widths needed, depend on the language.
    languages.setLanguage(language);
    DriverQueryDialog dialog;
    dialog.show();
    // Lets pending layout work finish, so that the scroll bar's range and the viewport's width are
    // final when read.
    QCoreApplication::processEvents();
    const QTableWidget& table = *dialog.table();
    const int last = table.columnCount() - 1;
    // A scroll range that ends at 0 has nothing to scroll. The next check says the same of the
    // last column's right edge.
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(table.columnViewportPosition(last) + table.columnWidth(last),
              table.viewport()->width());
    EXPECT_EQ(dialog.height(), 680);
  }
}

TEST(DriverQueryDialog, PresetQueriesAndClicks) {
  DriverQueryDialog dialog;
  // Given before the dialog is shown, because showing loads the table and picks the current cell.
  // 256 is the code of ICN2038s.
  dialog.setCurrentChip(256);
  dialog.show();
  QTableWidget& table = *dialog.findChild<QTableWidget*>("driverTypeTable");
  auto* message = dialog.findChild<QLabel*>("lMessage");
  auto* query = dialog.findChild<QLineEdit*>("queryTextBox");
  ASSERT_NE(table.currentItem(), nullptr);
  EXPECT_EQ(table.currentItem()->text(), "ICN2038s");
  EXPECT_EQ(table.currentColumn(), 0);
  // The preselection alone does not replace the prompt; the click further down does.
  EXPECT_EQ(message->text(), kPrompt);

  query->setText("2038");
  // The table is rebuilt as soon as the text changes, and shrinks to the longest column left.
  EXPECT_EQ(table.rowCount(), 2);
  EXPECT_EQ(column(table, 0), (QStringList{"ICN2038SN", "ICN2038s"}));
  for (int c = 1; c < 9; ++c) EXPECT_TRUE(column(table, c).isEmpty()) << c;
  click(table, cellNamed(table, "ICN2038s"));
  // The message has its own spelling, with a capital S where the cell has a small one.
  EXPECT_EQ(message->text(), "ICN2038S : Dual-Lock Chip");

  // A query that hides the chip leaves no cell current and the code as it was.
  query->setText("zzz");
  EXPECT_EQ(table.rowCount(), 0);
  EXPECT_EQ(table.currentItem(), nullptr);
  query->setText("GENERIC");
  EXPECT_EQ(table.rowCount(), 1);
  EXPECT_EQ(column(table, 8), QStringList{"Generic"});
  click(table, table.item(0, 8));
  EXPECT_EQ(dialog.currentChip(), 128);

  // Confirming closes the dialog with the chip clicked last. The code and name can still be read
  // afterwards.
  dialog.findChild<QPushButton*>("pbConform")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  quint16 code = 0;
  QString name;
  EXPECT_TRUE(dialog.selectedChip(&code, &name));
  EXPECT_EQ(code, 128);
  EXPECT_EQ(name, "Generic");
  // Closed: the query no longer rebuilds the table.
  query->setText("2038");
  EXPECT_EQ(table.rowCount(), 1);
}

TEST(DriverQueryDialog, GenericIsPreselectedInTheLastColumn) {
  DriverQueryDialog dialog;
  dialog.setCurrentChip(128);
  dialog.show();
  QTableWidget& table = *dialog.findChild<QTableWidget*>("driverTypeTable");
  ASSERT_NE(table.currentItem(), nullptr);
  EXPECT_EQ(table.currentColumn(), 8);
  EXPECT_EQ(table.currentItem()->text(), "Generic");
}

TEST(DriverQueryDialog, DoubleClickAcceptsAtOnceAndShowingAgainReconnects) {
  DriverQueryDialog dialog;
  dialog.setCurrentChip(256);
  dialog.show();
  QTableWidget& table = *dialog.findChild<QTableWidget*>("driverTypeTable");
  // The signal is emitted by hand, so no mouse click comes before it and the prompt stays. The
  // code must come from the cell passed along: 513, not the preset 256.
  emit table.itemDoubleClicked(cellNamed(table, "MBI5124"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.findChild<QLabel*>("lMessage")->text(), kPrompt);
  quint16 code = 0;
  QString name;
  dialog.selectedChip(&code, &name);
  EXPECT_EQ(code, 513);

  // A second show loads the table again and connects the widgets once more.
  dialog.show();
  auto* query = dialog.findChild<QLineEdit*>("queryTextBox");
  query->setText("MBI5124");
  // The full table has many rows. One row shows that the query works again after the first closing
  // cut it off.
  EXPECT_EQ(table.rowCount(), 1);
  dialog.findChild<QPushButton*>("pbCancle")->click();
  // The second run's answer replaces the Accepted left by the first.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(DriverQueryDialog, CancelAndTheTitleBarCloseReject) {
  for (bool viaTitleBar : {false, true}) {
    DriverQueryDialog dialog;
    dialog.show();
    if (viaTitleBar)
      dialog.findChild<QPushButton*>("titleBar_CloseButton")->click();
    else
      dialog.findChild<QPushButton*>("pbCancle")->click();
    // A new QDialog already has the result 0, which is Rejected, so it is this check that shows
    // the button closed it.
    EXPECT_FALSE(dialog.isVisible()) << viaTitleBar;
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << viaTitleBar;
  }
}

TEST(MosQueryDialog, TheTableItsPresetsAndClicks) {
  MosQueryDialog dialog;
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "MosQueryDialogClass");
  EXPECT_EQ(dialog.windowTitle(), "MosQueryDialog");
  EXPECT_EQ(dialog.size(), QSize(670, 350));
  EXPECT_EQ(dialog.findChild<DialogTitleBar*>("winTitle")->title(), "Decoding Chip Select");
  ASSERT_NE(dialog.findChild<QWidget*>("winContent"), nullptr);
  QTableWidget& table = *dialog.findChild<QTableWidget*>("mosTypeTable");
  ASSERT_EQ(table.columnCount(), 6);
  EXPECT_EQ(table.rowCount(), 4);
  // This picker's columns are written out in full, in the order shown. Others is the longest with
  // four names and sets the row count.
  const QStringList expected[6] = {
      {"74HC138", "4953_5953", "5958", "TC7558"}, {"ICN2012_2013", "ICN2018_2019"},
      {"SM5266", "SM5366", "SM5368_5388"},        {"DB7258", "DB7266"},
      {"DP32019", "DP32020", "DP7268"},           {"RUC7258", "RUL5158", "RUL5358"}};
  const char* const titles[6] = {"Others",    "ICN Series", "SM Series",
                                 "DB Series", "DP Series",  "RuiChips"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(column(table, c), expected[c]) << c;
    EXPECT_EQ(table.horizontalHeaderItem(c)->text(), titles[c]);
    // Exact widths here, unlike the driver picker: six times 110 is 660, which fits the dialog's
    // 670.
    EXPECT_EQ(table.columnWidth(c), 110);
  }
  // Without a preset the picker starts as it does for code 0, on 74HC138.
  ASSERT_NE(table.currentItem(), nullptr);
  EXPECT_EQ(table.currentItem()->text(), "74HC138");
  dialog.grab().save("/tmp/wizard27-mos-query.png");

  auto* query = dialog.findChild<QLineEdit*>("leQuery");
  query->setText("72");
  // 72 is found in two names of the DB column and in one each of DP and RuiChips, hence two rows.
  EXPECT_EQ(table.rowCount(), 2);
  EXPECT_TRUE(column(table, 0).isEmpty());
  EXPECT_EQ(column(table, 3), (QStringList{"DB7258", "DB7266"}));
  EXPECT_EQ(column(table, 4), QStringList{"DP7268"});
  EXPECT_EQ(column(table, 5), QStringList{"RUC7258"});
  click(table, cellNamed(table, "RUC7258"));
  EXPECT_EQ(dialog.currentChip(), 34);
  // A click here changes the code but leaves the prompt, while the driver picker shows the chip's
  // description.
  EXPECT_EQ(dialog.findChild<QLabel*>("lMessage")->text(), kPrompt);
  // Brings the hidden names back. SM5366 does not hold 72, so it would have no cell to pass on
  // otherwise.
  query->clear();
  emit table.itemDoubleClicked(cellNamed(table, "SM5366"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  quint16 code = 0;
  QString name;
  dialog.selectedChip(&code, &name);
  EXPECT_EQ(code, 10);
  EXPECT_EQ(name, "SM5366");
}

// Code 4 has no cell in this table: nothing is current and the name stays empty, yet confirming
// hands the code back unchanged.
TEST(MosQueryDialog, PresetsShowTheTablesSpelling) {
  const struct {
    quint16 preset;
    const char* current;  // null: no current cell
    const char* name;
  } cases[] = {{0, "74HC138", "74HC138"}, {5, "DB7266", "DB7266"}, {4, nullptr, ""}};
  for (const auto& c : cases) {
    MosQueryDialog dialog;
    dialog.setCurrentChip(c.preset);
    dialog.show();
    QTableWidget& table = *dialog.findChild<QTableWidget*>("mosTypeTable");
    if (c.current) {
      ASSERT_NE(table.currentItem(), nullptr) << c.preset;
      EXPECT_EQ(table.currentItem()->text(), c.current);
    } else {
      EXPECT_EQ(table.currentItem(), nullptr) << c.preset;
    }
    dialog.findChild<QPushButton*>("pbConform")->click();
    // 99 is none of the presets, so a code that was never written would fail the comparison.
    quint16 code = 99;
    QString name;
    dialog.selectedChip(&code, &name);
    EXPECT_EQ(code, c.preset);
    EXPECT_EQ(name, c.name);
  }
  EXPECT_EQ(CommonService::decoderName(5), "D7266") << "the step page's spelling differs";
}

TEST(MosQueryDialog, CancelAndTheTitleBarCloseReject) {
  for (bool viaTitleBar : {false, true}) {
    MosQueryDialog dialog;
    dialog.show();
    if (viaTitleBar)
      dialog.findChild<QPushButton*>("titleBar_CloseButton")->click();
    else
      dialog.findChild<QPushButton*>("pbCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << viaTitleBar;
  }
}

// Opening a picker writes nothing to the console unless the logging rules ask
// for the wizard's debug lines.
QStringList consoleLines;
// Qt takes a plain function as its message handler, which cannot capture anything, so the lines go
// to a variable outside the test. Messages of other levels are dropped while it is installed.
void keepLine(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg) consoleLines << text;
}

TEST(ChipPickers, OpenQuietlyUnlessTheirDebugLinesAreOn) {
  consoleLines.clear();
  const QtMessageHandler previous = qInstallMessageHandler(keepLine);
  {
    // The inner block destroys both dialogs before the check, so lines written at their closing
    // count too.
    DriverQueryDialog driver;
    driver.show();
    MosQueryDialog decoder;
    decoder.show();
  }
  EXPECT_TRUE(consoleLines.isEmpty()) << consoleLines.join('\n').toStdString();

  QLoggingCategory::setFilterRules(QStringLiteral("pivora.wizard.debug=true"));
  {
    DriverQueryDialog driver;
    driver.show();
  }
  // The rules and the handler hold for the whole process, so both are undone here, before later
  // tests run.
  QLoggingCategory::setFilterRules(QString());
  qInstallMessageHandler(previous);
  // One opening of the driver picker gives exactly one debug line.
  EXPECT_EQ(consoleLines.size(), 1);
}

TEST(ChipColumns, BuiltFromTheColumnDefinitionsAlone) {
  const QHash<quint16, QString> names = {{1, "Ab"}, {2, "aB"}, {3, "AC"}, {4, ""}};
  // x picks its names by prefix, y and z by listed codes. Code 4 has an empty name and code 9 has
  // none at all.
  const std::vector<ChipColumn> defs = {
      {"x", 10, "A", {}, false, true},
      {"y", 10, "", {4, 3, 9}, true, false},
      {"z", 10, "", {4, 3}, false, false, true},
  };
  const std::vector<QStringList> built = buildChipColumns(defs, names, "Gen", QString());
  ASSERT_EQ(built.size(), 3u);
  // The prefix minds case, so aB stays out. C (67) sorts before b (98), which puts AC ahead of Ab.
  EXPECT_EQ(built[0], (QStringList{"AC", "Ab"}));
  // y keeps the order of its codes, 4, 3, 9, and gives an empty entry both for the empty name and
  // for the unknown code.
  EXPECT_EQ(built[1], (QStringList{"", "AC", ""}));
  // z drops the empty name of code 4 where y keeps it, and starts with the generic name passed in.
  EXPECT_EQ(built[2], (QStringList{"Gen", "AC"}));
  // The query ignores case but works on what the prefix let in: Ab stays, AC goes, and aB does not
  // come back although it would match.
  EXPECT_EQ(buildChipColumns(defs, names, "Gen", "ab")[0], QStringList{"Ab"});
}

}  // namespace
