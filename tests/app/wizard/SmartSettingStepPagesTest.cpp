// The wizard's five pages offscreen: step 1's form and rules with the chip
// pickers answered through the dialog seam, the sub-step emissions and
// fall-backs of steps 2 to 4, and step 5's table over its marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include "tests/support/DialogAnswers.h"
#include "tests/support/WidgetTestHelpers.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"
#include "wizard/SmartSettingRowPages.h"
#include "wizard/SmartSettingStep1.h"
#include "wizard/SmartSettingStep2.h"
#include "wizard/SmartSettingStep5.h"

namespace {

template <typename W>
W* find(QWidget& page, const char* name) {
  return namedChild<W>(page, name);
}

// The entries are returned in list order, so comparing with an expected list checks both their
// number and their sequence.
QStringList items(QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// Labels count from J1 while a stored port counts from 0, so port 3 is the entry J4.
QStringList ports(int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i) out << QStringLiteral("J%1").arg(i);
  return out;
}

// Answers the next picker by clicking the cell with text (none: OK at once),
// or cancels it.
void pickInTable(DialogAnswers& answers, const QString& text, bool confirm = true) {
  // The handler runs later, when the page opens its dialog, so text and confirm are captured by
  // value. It stands in for the dialog's own event loop and must finish by returning the dialog's
  // result.
  answers.onExec([text, confirm](QDialog& dialog) {
    // The table has to be shown before visualItemRect gives a usable position for the click.
    dialog.show();
    if (!confirm) {
      // The buttons are found by their exact object names, spelled as the chip picker has them.
      // The decoder picker names its cancel button pbCancel, so cancelling that one needs a
      // handler of its own.
      dialog.findChild<QPushButton*>(QStringLiteral("pbCancle"))->click();
      return dialog.result();
    }
    auto* table = dialog.findChild<QTableWidget*>();
    if (!text.isEmpty()) {
      const QList<QTableWidgetItem*> found = table->findItems(text, Qt::MatchExactly);
      EXPECT_FALSE(found.isEmpty()) << text.toStdString();
      // The click goes to the viewport because item rectangles are given in its coordinates. If
      // the text is not found, the test is already marked as failed, and the dialog is still
      // confirmed so that the page gets an answer.
      if (!found.isEmpty())
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(found.first()).center());
    }
    dialog.findChild<QPushButton*>(QStringLiteral("pbConform"))->click();
    return dialog.result();
  });
}

TEST(SmartSettingStep1, FormAndDataTypes) {
  SmartSettingStep1 page(nullptr, 1);
  EXPECT_EQ(page.objectName(), "SmartSettingStep1Class");
  EXPECT_EQ(page.size(), QSize(776, 315));
  // A new page has neither module kind chosen and an empty port list; both are filled only when a
  // record is set.
  EXPECT_FALSE(find<QRadioButton>(page, "rbNormalBoard")->isChecked());
  EXPECT_FALSE(find<QRadioButton>(page, "rbStrangeBoard")->isChecked());
  EXPECT_EQ(find<QRadioButton>(page, "rbNormalBoard")->text(), "Inerratic Module");
  EXPECT_EQ(find<QLabel>(page, "lBoardWidth")->text(), QString::fromUtf8("Module Width ："));
  EXPECT_EQ(find<QLabel>(page, "lChipCountOfPortColor")->text(),
            QString::fromUtf8("Chip Count(1 set-color) ："));
  EXPECT_EQ(items(find<QComboBox>(page, "cbbQelDataGroups")), (QStringList{"8", "16", "32"}));
  auto* dataType = find<QComboBox>(page, "cbbDataType");
  EXPECT_EQ(items(dataType),
            (QStringList{"Parallel drive", "3 color 1 dot serial", "3 color 2 dot serial",
                         "3 color 4 dot serial", "3 color 8 dot serial", "3 color 12 dot serial",
                         "3 color 16 dot serial", "Single bus"}));
  EXPECT_EQ(find<QSpinBox>(page, "sbBoardWidth")->minimum(), 1);
  EXPECT_EQ(find<QSpinBox>(page, "sbBoardWidth")->maximum(), 256);
  EXPECT_EQ(find<QSpinBox>(page, "sbChipCountOfPortColor")->maximum(), 256);
  EXPECT_TRUE(find<QComboBox>(page, "cbbPort")->count() == 0);
  EXPECT_EQ(dataType->currentText(), "Parallel drive");

  // A record goes in and comes out the same; the data type by its name.
  SmartSettingFirstStep in;
  in = {0, 96, 7, 513, 9, 3, 1, 6, 5, 16};
  // Data type 6 is a code and not a list position: the entry it selects, 3 color 8 dot serial, has
  // index 4. That is why the page goes by the entry's name.
  page.setFirstStep(&in);
  EXPECT_EQ(dataType->currentText(), "3 color 8 dot serial");
  EXPECT_EQ(find<QPushButton>(page, "pbDriverType")->text(), "MBI5124");
  EXPECT_EQ(find<QPushButton>(page, "pbMosType")->text(), "DP7268");
  SmartSettingFirstStep out;
  // The page has no control for this field, so a value placed beforehand must survive the read.
  out.connectionType = 42;
  page.getFirstStep(&out);
  EXPECT_EQ(out.isNormalBoard, 0);
  EXPECT_EQ(out.width, 96);
  EXPECT_EQ(out.chipCount, 7);
  EXPECT_EQ(out.driver, 513);
  EXPECT_EQ(out.mos, 9);
  EXPECT_EQ(out.port, 3);
  EXPECT_EQ(out.isDoubleClock, 1);
  EXPECT_EQ(out.dataType, 6);
  EXPECT_EQ(out.connectionType, 42) << "not the page's";
  EXPECT_EQ(out.maxPortCount, 16);
  page.resize(776, 315);
  // No check follows here: the picture is left for viewing, and a failed save does not fail the
  // test.
  page.grab().save("/tmp/wizard27-step1.png");
}

TEST(SmartSettingStep1, EditionTwoFixesTheDataGroupsAtSixteen) {
  SmartSettingStep1 page(nullptr, 2);
  // isHidden reports the label's own flag. isVisible would be false for both labels, because the
  // page itself is never shown in this test.
  EXPECT_FALSE(find<QLabel>(page, "lDataGroups")->isHidden());
  EXPECT_TRUE(find<QLabel>(page, "lQelDataGroups")->isHidden());
  EXPECT_EQ(find<QLabel>(page, "lDataGroups")->text(), QString::fromUtf8("Data Sets ："));
  const SmartSettingFirstStep defaults;
  page.setFirstStep(&defaults);
  auto* groups = find<QComboBox>(page, "cbbQelDataGroups");
  EXPECT_EQ(groups->currentText(), "16");
  EXPECT_FALSE(groups->isEnabled());
  // The port list follows the record's 32 while the group box is fixed at 16. Reading the page
  // takes the box's value, so the count comes back as 16 although 32 went in.
  EXPECT_EQ(items(find<QComboBox>(page, "cbbPort")), ports(32)) << "the record's count";
  SmartSettingFirstStep out;
  page.getFirstStep(&out);
  EXPECT_EQ(out.maxPortCount, 16);
}

TEST(SmartSettingStep1, TheUsersDataGroupsRefillThePortsOnlyWithFocus) {
  SmartSettingStep1 page(nullptr, 1);
  EXPECT_FALSE(find<QLabel>(page, "lQelDataGroups")->isHidden());
  EXPECT_EQ(find<QLabel>(page, "lQelDataGroups")->text(), QString::fromUtf8("QEL7720Data Sets ："));
  const SmartSettingFirstStep defaults;
  page.setFirstStep(&defaults);
  auto* groups = find<QComboBox>(page, "cbbQelDataGroups");
  auto* port = find<QComboBox>(page, "cbbPort");
  EXPECT_EQ(groups->currentText(), "32");
  // A port away from the start is chosen so that a refill, which goes back to index 0, can be told
  // from no refill.
  port->setCurrentIndex(5);

  // Without focus the program's change and the wheel do nothing.
  groups->setCurrentIndex(1);
  EXPECT_EQ(port->count(), 32);
  // An angle of -120 is one wheel notch down and would normally move the box from index 1 to 2.
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(groups, &wheel);
  EXPECT_EQ(groups->currentIndex(), 1);

  // Focus exists only in a shown and active window. Both states are asserted, because without
  // focus the change below would do nothing and the port checks would fail for the wrong reason.
  page.show();
  page.activateWindow();
  groups->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  ASSERT_TRUE(groups->hasFocus());
  // Index 0 is the entry 8, so the list shrinks from 32 ports to J1 to J8 and the selection
  // returns to the first.
  groups->setCurrentIndex(0);
  EXPECT_EQ(items(port), ports(8));
  EXPECT_EQ(port->currentIndex(), 0);
}

TEST(SmartSettingStep1, PortListFollowsTheRecordWithinBounds) {
  SmartSettingStep1 page(nullptr, 1);
  // Counts above 128 are cut to 128. A port is selected only while it is below the number of
  // entries: 7 is the last one of 8, whereas 16 of 16 and 130 of 128 leave the box at -1.
  const struct {
    int maxPortCount;
    int port;
    int entries;
    int current;
  } cases[] = {{200, 130, 128, -1},
               {8, 7, 8, 7},
               {16, 16, 16, -1},
               // A damaged count: the box's "16" fills the list instead.
               {0, 2, 16, 2},
               {-5, 0, 16, 0}};
  for (const auto& c : cases) {
    SmartSettingFirstStep in;
    in.maxPortCount = c.maxPortCount;
    in.port = c.port;
    page.setFirstStep(&in);
    auto* port = find<QComboBox>(page, "cbbPort");
    EXPECT_EQ(port->count(), c.entries) << c.maxPortCount;
    EXPECT_EQ(port->currentIndex(), c.current) << c.maxPortCount;
    EXPECT_EQ(port->itemText(c.entries - 1), QStringLiteral("J%1").arg(c.entries));
  }
}

TEST(SmartSettingStep1, ChipCountRule) {
  // The width is divided by the channels and rounded up: 128 / 48 gives 3, 256 / 3 gives 86 and 17
  // / 16 gives 2. A width below one chip's channels still needs 1.
  const struct {
    int width, channels, count;
  } rule[] = {{128, 16, 8}, {128, 48, 3}, {256, 3, 86}, {1, 16, 1}, {17, 16, 2}};
  for (const auto& r : rule)
    EXPECT_EQ(SmartSettingStep1::chipCountFor(r.width, r.channels), r.count) << r.width;

  SmartSettingStep1 page(nullptr, 1);
  SmartSettingFirstStep in;
  in.driver = 261;  // 48 channels
  in.width = 128;
  in.chipCount = 11;
  page.setFirstStep(&in);
  auto* count = find<QSpinBox>(page, "sbChipCountOfPortColor");
  auto* width = find<QSpinBox>(page, "sbBoardWidth");
  // A regular module locks the count, but the box keeps the stored 11 and the page still reads it
  // back.
  EXPECT_FALSE(count->isEnabled());
  width->setValue(100);
  EXPECT_EQ(count->value(), 11) << "regular module: nothing computed";
  SmartSettingFirstStep out;
  page.getFirstStep(&out);
  EXPECT_EQ(out.chipCount, 11) << "read while disabled";

  // Switching to irregular computes the count at once from the width already entered, and it
  // replaces the stored 11.
  find<QRadioButton>(page, "rbStrangeBoard")->setChecked(true);
  EXPECT_TRUE(count->isEnabled());
  EXPECT_EQ(count->value(), 3);  // ceil(100 / 48)
  width->setValue(160);
  // 160 / 48 is 3.33 and rounds up to 4.
  EXPECT_EQ(count->value(), 4);
  find<QComboBox>(page, "cbbDataType")->setCurrentText("3 color 8 dot serial");
  width->setValue(200);
  // The rule would give 5 for 200 / 48, so a 4 shows that the width change left the count alone.
  EXPECT_EQ(count->value(), 4) << "serial types compute nothing";

  // A loaded irregular record shows its stored count.
  in.isNormalBoard = 0;
  in.chipCount = 9;
  // The rule would give 3 for width 128 with 48 channels. The stored 9 has to win, so loading a
  // record must not end with a computed count.
  page.setFirstStep(&in);
  EXPECT_EQ(count->value(), 9);
  EXPECT_TRUE(count->isEnabled());
}

TEST(SmartSettingStep1, SingleWireChipsByNameAndByCode) {
  SmartSettingStep1 page(nullptr, 1);
  SmartSettingFirstStep in;
  in.chipCount = 6;
  in.isNormalBoard = 0;
  in.dataType = 7;
  page.setFirstStep(&in);
  auto* dataType = find<QComboBox>(page, "cbbDataType");
  auto* mos = find<QPushButton>(page, "pbMosType");
  auto* clock = find<QWidget>(page, "rightItemControlArea_3");
  // Code 7 stands for the 4 dot entry, although list index 7 is Single bus.
  ASSERT_EQ(dataType->currentText(), "3 color 4 dot serial");

  DialogAnswers answers;
  pickInTable(answers, "SK9818");  // 1797
  // The slot is called directly and opens the picker, which the answer queued just before then
  // handles. An answer must therefore be queued ahead of each call.
  page.onDirverTypeClicked();
  EXPECT_EQ(find<QPushButton>(page, "pbDriverType")->text(), "SK9818");
  EXPECT_EQ(dataType->currentText(), "Single bus");
  EXPECT_FALSE(dataType->isEnabled());
  EXPECT_FALSE(mos->isEnabled());
  EXPECT_FALSE(clock->isEnabled());
  // The module is irregular, but single bus computes no count either, so the loaded 6 stays.
  EXPECT_EQ(find<QSpinBox>(page, "sbChipCountOfPortColor")->value(), 6);

  // Any other chip, even confirmed without a new choice, sets parallel drive.
  pickInTable(answers, "MBI5124");
  page.onDirverTypeClicked();
  EXPECT_EQ(dataType->currentText(), "Parallel drive");
  EXPECT_TRUE(dataType->isEnabled());
  EXPECT_TRUE(mos->isEnabled());
  EXPECT_TRUE(clock->isEnabled());
  dataType->setCurrentText("3 color 2 dot serial");
  // The empty text presses OK without touching the table. The chip stays 513, yet the confirmation
  // alone puts the data type back to parallel drive.
  pickInTable(answers, QString());
  page.onDirverTypeClicked();
  EXPECT_EQ(dataType->currentText(), "Parallel drive");
  SmartSettingFirstStep out;
  page.getFirstStep(&out);
  EXPECT_EQ(out.driver, 513);

  // Here the chip comes from a record and not from the picker. Its code decides: the stored data
  // type 0 is overruled by Single bus, and the same three controls are locked.
  in.driver = 1792;
  in.dataType = 0;
  page.setFirstStep(&in);
  EXPECT_EQ(dataType->currentText(), "Single bus");
  EXPECT_FALSE(dataType->isEnabled());
  EXPECT_FALSE(mos->isEnabled());
  EXPECT_FALSE(clock->isEnabled());
}

TEST(SmartSettingStep1, CancelledPickersChangeNothingAndTheDecoderKeepsTheTablesName) {
  SmartSettingStep1 page(nullptr, 1);
  SmartSettingFirstStep in;
  in.dataType = 5;
  in.mos = 6;
  page.setFirstStep(&in);
  EXPECT_EQ(find<QPushButton>(page, "pbMosType")->text(), "D7258");
  DialogAnswers answers;
  // The last argument cancels the picker. A confirmed chip would set parallel drive, so the data
  // type 5 checked below shows that cancelling skips that step as well.
  pickInTable(answers, "MBI5124", false);
  page.onDirverTypeClicked();
  // This answers the decoder picker, whose cancel button has a different object name from the chip
  // picker's.
  answers.onExec([](QDialog& dialog) {
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("pbCancel"))->click();
    return dialog.result();
  });
  page.onMosTypeClicked();
  SmartSettingFirstStep out;
  page.getFirstStep(&out);
  EXPECT_EQ(out.driver, 256);
  EXPECT_EQ(out.mos, 6);
  EXPECT_EQ(out.dataType, 5);

  // The button takes the name of the clicked cell, while the record gets the matching code 5.
  pickInTable(answers, "DB7266");
  page.onMosTypeClicked();
  EXPECT_EQ(find<QPushButton>(page, "pbMosType")->text(), "DB7266");
  page.getFirstStep(&out);
  EXPECT_EQ(out.mos, 5);
}

TEST(SmartSettingStep2, EmissionsDefaultsAndFallBacks) {
  SmartSettingStep2 page;
  QSignalSpy spy(&page, &SmartSettingStep2::subStep);
  // The auto box is hidden, and whatever a record holds for it, the page reads back false, as the
  // damaged record below shows.
  EXPECT_TRUE(find<QCheckBox>(page, "cbAuto")->isHidden());
  page.setSecondStep(SmartSettingSecondStep());
  EXPECT_EQ(spy.count(), 2) << "the radio's toggle and the page";
  // Both emissions carry the same pair, step number 1 and state 0, so the receiver is asked for
  // the same pattern twice.
  for (const QList<QVariant>& args : spy) {
    EXPECT_EQ(args.at(0).value<uchar>(), 1);
    EXPECT_EQ(args.at(1).value<uchar>(), 0);
  }
  EXPECT_EQ(find<QComboBox>(page, "cbbStatusColor1")->currentText(), "Red");
  EXPECT_EQ(find<QComboBox>(page, "cbbStatusColor2")->currentText(), "Green");
  EXPECT_EQ(find<QComboBox>(page, "cbbStatusColor3")->currentText(), "Blue");
  page.setSecondStep(SmartSettingSecondStep());
  // Only the page's own emission is added, since a radio that is already checked does not toggle.
  EXPECT_EQ(spy.count(), 3) << "State 1 was already checked";

  EXPECT_EQ(page.currentStateIndex(), 0);
  find<QRadioButton>(page, "radioStatus3")->setChecked(true);
  EXPECT_EQ(page.currentStateIndex(), 2);
  find<QRadioButton>(page, "radioStatus3")->setChecked(true);
  // Moving from state 1 to state 3 toggles two radios but adds one emission, 3 + 1 = 4, so the
  // radio being unchecked stays silent.
  EXPECT_EQ(spy.count(), 4) << "a checked radio again emits nothing";
  find<QRadioButton>(page, "radioStatus2")->setChecked(true);
  EXPECT_EQ(page.currentStateIndex(), 1);

  // The values 5 and -1 name no colour. Each falls back to the default of its own place, 0 for the
  // first and 1 for the second, while the valid third is kept.
  SmartSettingSecondStep damaged{true, 5, -1, 2};
  page.setSecondStep(damaged);
  SmartSettingSecondStep out;
  page.getSecondStep(out);
  EXPECT_FALSE(out.isAuto);
  EXPECT_EQ(out.firstState, 0);
  EXPECT_EQ(out.secondState, 1);
  EXPECT_EQ(out.thirdState, 2);
  page.grab().save("/tmp/wizard27-step2.png");
}

TEST(SmartSettingRowPages, CountsAreKeptWithinTheLists) {
  SmartSettingStep3 rows;
  SmartSettingStep4 breaks;
  QSignalSpy rowSpy(&rows, &SmartSettingStep3::subStep);
  QSignalSpy breakSpy(&breaks, &SmartSettingStep4::subStep);
  // The two pages treat a value past their list differently: 200 rows are cut to the largest
  // entry, 128, but 200 rows per break fall back to 1. Values below 1 become 1 on both.
  const struct {
    int stored, rowsRead, breaksRead;
  } cases[] = {{16, 16, 16}, {1, 1, 1}, {32, 32, 32}, {0, 1, 1}, {200, 128, 1}, {-3, 1, 1}};
  for (const auto& c : cases) {
    rows.setThirdStep(c.stored);
    breaks.setFourthStep(c.stored);
    int r = 0, b = 0;
    rows.getThirdStep(r);
    breaks.getFourthStep(b);
    EXPECT_EQ(r, c.rowsRead) << c.stored;
    EXPECT_EQ(b, c.breaksRead) << c.stored;
  }
  // Each set emits exactly once, out-of-range values included. The step numbers count from 0, so
  // the third page sends 2 and the fourth 3.
  ASSERT_EQ(rowSpy.count(), 6);
  EXPECT_EQ(rowSpy.at(0).at(0).value<uchar>(), 2);
  ASSERT_EQ(breakSpy.count(), 6);
  EXPECT_EQ(breakSpy.at(0).at(0).value<uchar>(), 3);
  EXPECT_EQ(find<QComboBox>(breaks, "cbbLightedBreakNums")->count(), 32);
  EXPECT_EQ(find<QLabel>(rows, "lLightedRowsPerScan")->text(), "Num of rows lightened in module");
  rows.grab().save("/tmp/wizard27-step3.png");
  breaks.grab().save("/tmp/wizard27-step4.png");
}

TEST(SmartSettingStep5, TheTableShowsTheMarks) {
  SmartSettingStep5 page;
  QSignalSpy spy(&page, &SmartSettingStep5::subStep);
  // This plays the owner's part: on sub-step 0 it sizes the table to 9 columns, 2 scans, 1 group
  // row, data type 0 and 3 points. Sender and context live in one thread, so the lambda runs
  // inside the emission and the table exists before the page goes on to sub-step 1.
  QObject::connect(&page, &SmartSettingStep5::subStep, &page, [&page](uchar, uchar sub) {
    if (sub == 0) page.setupTable(9, 2, 1, 0, 3);
  });
  page.beginFifthStep();
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(0).at(1).value<uchar>(), 0);
  EXPECT_EQ(spy.at(1).at(1).value<uchar>(), 1);
  EXPECT_TRUE(page.timer().isActive());
  EXPECT_EQ(page.timer().interval(), 300);
  auto* table = find<QTableWidget>(page, "tableWidget");
  ASSERT_EQ(table->rowCount(), 2);
  ASSERT_EQ(table->columnCount(), 9);
  EXPECT_EQ(table->rowHeight(0), 32);
  EXPECT_EQ(table->columnWidth(0), 32);
  // The shaded band covers column 7 and leaves column 0 plain. Undo and reset must bring it back,
  // so the colour is needed again further down.
  const QColor band("#E0E0E0");
  EXPECT_EQ(table->item(0, 7)->background().color(), band);
  EXPECT_EQ(table->item(1, 0)->background().style(), Qt::NoBrush);

  // Changing the current cell is what marks a point, just as a click would. The first mark writes
  // its number and replaces the band colour.
  table->setCurrentCell(0, 7);
  EXPECT_EQ(table->item(0, 7)->text(), "1");
  EXPECT_EQ(table->item(0, 7)->background().color(), QColor(Qt::lightGray));
  page.findChild<QPushButton*>("pbAddNull")->click();
  auto* nulls = find<QLabel>(page, "txtNullNums");
  // The button only changes the marks; the label catches up on the next tick. The tick is called
  // by hand, so the test need not wait the 300 ms.
  EXPECT_EQ(nulls->text(), "0");
  page.onTimerElapsed();
  EXPECT_EQ(nulls->text(), "1");
  EXPECT_EQ(spy.last().at(1).value<uchar>(), 2);
  EXPECT_TRUE(page.blinking());
  // Two points and one null now account for all 3 points, so the next mark can only be a scan
  // line.
  table->setCurrentCell(0, 1);
  EXPECT_EQ(table->item(0, 1)->text(), "2");
  // The scan line through row 1 completes the step.
  table->setCurrentCell(1, 4);
  // The line was chosen through column 4, but its number is written in column 0. It counts on from
  // the points, and with both scans known the page reports sub-step 4.
  EXPECT_EQ(table->item(1, 0)->text(), "3");
  EXPECT_EQ(spy.last().at(1).value<uchar>(), 4);
  page.grab().save("/tmp/wizard27-step5.png");
  const int ticks = spy.count();
  page.onTimerElapsed();
  EXPECT_EQ(spy.count(), ticks) << "complete: the timer only counts";

  // Undo after completion asks for the plain run, then takes the line back.
  page.findChild<QPushButton*>("pbRollback")->click();
  EXPECT_EQ(spy.last().at(1).value<uchar>(), 1);
  EXPECT_EQ(table->item(1, 0)->text(), "");
  EXPECT_EQ(table->item(1, 7)->background().color(), band);
  // An undone cell without a band is painted white, not returned to the empty brush that it had
  // after setup.
  EXPECT_EQ(table->item(1, 0)->background().color(), QColor(Qt::white));
  EXPECT_EQ(table->item(0, 1)->text(), "2");
  page.findChild<QPushButton*>("pbReset")->click();
  // Reset clears the nulls and lines along with the points, and drops the selection too.
  EXPECT_EQ(page.model().clicks(), 0);
  EXPECT_EQ(table->item(0, 7)->text(), "");
  EXPECT_EQ(table->item(0, 7)->background().color(), band);
  EXPECT_TRUE(table->selectedItems().isEmpty());

  // Ending the step stops the timer and empties both the widget and its model, so a later
  // beginFifthStep has to size the table again.
  page.endFifthStep();
  EXPECT_FALSE(page.timer().isActive());
  EXPECT_EQ(table->rowCount(), 0);
  EXPECT_EQ(table->columnCount(), 0);
  EXPECT_FALSE(page.model().hasTable());
  const int before = spy.count();
  page.findChild<QPushButton*>("pbAddNull")->click();
  EXPECT_EQ(spy.count(), before) << "disconnected";
}

}  // namespace
