// The CFD455C panel: its register codes and switches both ways, the loads
// from red alone, the refresh that shows only the refresh rate, the focus
// rule per slot, values the form cannot show, its form and load line, and a
// language change.
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

#include "chips/cfd455c/CFD455CChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

// Hands the shared checks a way to make this panel, so the table rows, the focus rule and the
// unbound check need no code of their own for its type.
const Factory kCfd = factory<CFD455CDisplay>();

// An item's position is the code stored for it: "31.7" is code 0 and "3.0" is code 30. The DCLK
// and GCLK boxes both use this list, so 31 is the first code without an item.
const QStringList kFrequencies = {"31.7", "26.4", "22.6", "19.8", "17.6", "15.8", "14.4", "13.2",
                                  "12.2", "11.3", "10.6", "9.9",  "9.3",  "8.8",  "7.9",  "7.2",
                                  "6.6",  "6.1",  "5.7",  "5.3",  "4.9",  "4.7",  "4.4",  "4.2",
                                  "4.0",  "3.8",  "3.6",  "3.4",  "3.3",  "3.2",  "3.0"};

class CFD455CPanel : public PanelTest {};

TEST_F(CFD455CPanel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  // A row with a record field expects the whole value there. A row with nullptr in that place
  // expects a code under a mask in one driver register: refresh times "4" is code 2 under 0x3000,
  // so register 0 holds 0x2000. Gray levels count down, so "16" is code 0 and "13" is code 3. Both
  // switches appear on and off, because clearing a bit has to work as well as setting it.
  const FieldCase cases[] = {
      {"cfd", kCfd, "cbbDCLKRate", nullptr, 12, "uDclk", 0, 0, 12, 0},
      {"cfd", kCfd, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"cfd", kCfd, "cbbGCLKRate", "3.0", 0, "uGclk", 0, 0, 30, 0},
      {"cfd", kCfd, "cbbGCLKRate", "31.7", 0, "uGclk", 0, 0, 0, 0},
      {"cfd", kCfd, "sbLineBlank", nullptr, 200, "nLineBlankLen", 0, 0, 200, 0},
      {"cfd", kCfd, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
      {"cfd", kCfd, "sbLightEnd", nullptr, 255, "nLightEndTime", 0, 0, 255, 0},
      {"cfd", kCfd, "cbbRefreshRate", "1", 0, nullptr, 0, 0x3000, 0, 3},
      {"cfd", kCfd, "cbbRefreshRate", "2", 0, nullptr, 0, 0x3000, 1, 3},
      {"cfd", kCfd, "cbbRefreshRate", "4", 0, nullptr, 0, 0x3000, 2, 3},
      {"cfd", kCfd, "cbbRefreshRate", "8", 0, nullptr, 0, 0x3000, 3, 3},
      {"cfd", kCfd, "cbbGrayLevel", "16", 0, nullptr, 1, 0x000C, 0, 3},
      {"cfd", kCfd, "cbbGrayLevel", "15", 0, nullptr, 1, 0x000C, 1, 3},
      {"cfd", kCfd, "cbbGrayLevel", "14", 0, nullptr, 1, 0x000C, 2, 3},
      {"cfd", kCfd, "cbbGrayLevel", "13", 0, nullptr, 1, 0x000C, 3, 3},
      {"cfd", kCfd, "cbFreqMultiplication", nullptr, 1, nullptr, 2, 0x0004, 1, 3},
      {"cfd", kCfd, "cbFreqMultiplication", nullptr, 0, nullptr, 2, 0x0004, 0, 3},
      {"cfd", kCfd, "cbFreqMixing", nullptr, 1, nullptr, 4, 0x0400, 1, 3},
      {"cfd", kCfd, "cbFreqMixing", nullptr, 0, nullptr, 4, 0x0400, 0, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(CFD455CPanel, LoadsFromRedAloneAndTheSaveMakesTheColoursAgree) {
  StructDispParam& d = disp();
  // The code sits in bits 12 and 13, so 0x3000 is code 3, the fourth item, "8".
  d.tbl_DriverRegRed[0] = 0x3000;  // refresh times code 3
  d.tbl_DriverRegRed[1] = 0x0000;  // grayscale code 0
  d.tbl_DriverRegRed[2] = 0x0004;  // multiplication on
  d.tbl_DriverRegRed[4] = 0x0000;  // mixing off
  // Green and blue contradict red in all four fields. A load that looked at either of them would
  // show "1", "13", multiplication off and mixing on, and the checks below would fail.
  for (int colour : {1, 2}) {
    colourTable(d, colour)[0] = 0x0000;
    colourTable(d, colour)[1] = 0x000C;
    colourTable(d, colour)[2] = 0x0000;
    colourTable(d, colour)[4] = 0x0400;
  }
  CFD455CDisplay panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String("8"));
  EXPECT_EQ(combo(panel, "cbbGrayLevel")->currentText(), QLatin1String("16"));
  EXPECT_TRUE(check(panel, "cbFreqMultiplication")->isChecked());
  EXPECT_FALSE(check(panel, "cbFreqMixing")->isChecked());

  // Nothing was edited, so this save writes back what red supplied. It must clear bits as well as
  // set them: 0x000C in register 1 of green and blue has to become 0.
  panel.saveParam();
  for (int colour : {0, 1, 2}) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(colourTable(d, colour)[0], 0x3000);
    EXPECT_EQ(colourTable(d, colour)[1], 0x0000);
    EXPECT_EQ(colourTable(d, colour)[2], 0x0004);
    EXPECT_EQ(colourTable(d, colour)[4], 0x0000);
  }
}

TEST_F(CFD455CPanel, TheRefreshShowsTheRefreshRateAndNothingElse) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  // Gives a refresh a second figure it could show. The gray level box must keep its own four items
  // whatever this says.
  figures.bits = 11;
  CFD455CDisplay panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* rate = combo(panel, "cbbDispFrameRate");
  EXPECT_EQ(items(rate), QStringList{"3840"});
  EXPECT_FALSE(rate->isEnabled());
  QComboBox* gray = combo(panel, "cbbGrayLevel");
  // Moves the box off its first item, so a refresh that refilled or reset it would be caught by
  // the index check at the end.
  gray->setCurrentIndex(2);

  // An unwatched change leaves the read-out as it was.
  figures.rate = 960;
  QComboBox* phase = combo(panel, "cbbDCLKPhase");
  // The phase box gets the focus first, so the missing page step can only come from the field
  // being unwatched, not from a lack of focus.
  focusOn(panel, phase);
  phase->setCurrentIndex(9);
  EXPECT_EQ(items(rate), QStringList{"3840"});

  // A focused toggle reaches the page, whose refresh changes the rate only.
  QCheckBox* mixing = check(panel, "cbFreqMixing");
  focusOn(panel, mixing);
  mixing->toggle();
  // Exactly one step: the toggle counts, and the earlier phase change added none.
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(items(rate), QStringList{"960"});
  EXPECT_FALSE(rate->isEnabled());
  EXPECT_EQ(items(gray), (QStringList{"16", "15", "14", "13"}));
  EXPECT_EQ(gray->currentIndex(), 2);
  EXPECT_TRUE(gray->isEnabled());
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), kFrequencies);
  EXPECT_TRUE(combo(panel, "cbbGCLKRate")->isEnabled());
  // The test never calls saveParam itself, yet the unwatched phase edit is in the record once the
  // page step is over.
  EXPECT_EQ(disp().uPhaseDCLK, 9);
}

TEST_F(CFD455CPanel, OnlyAFocusedChangeOfAWatchedFieldEmits) {
  // The first list must emit when changed with the focus, the second must stay silent even then. A
  // field that becomes watched has to move from one list to the other.
  expectFocusRule(kCfd, service,
                  {"cbbDCLKRate", "cbbGCLKRate", "cbbGrayLevel", "cbbRefreshRate",
                   "cbFreqMultiplication", "cbFreqMixing", "sbLineBlank"},
                  {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"});
  expectUnboundIsHarmless(kCfd, service,
                          {"cbbDCLKRate", "cbbGCLKRate", "cbFreqMultiplication", "sbLineBlank"});
}

TEST_F(CFD455CPanel, ValuesTheFormCannotShowSaveAsShown) {
  StructDispParam& d = disp();
  // One past the last frequency code, 30, so the smallest value that leaves the box without a
  // current item.
  d.uDclk = 31;
  d.uGclk = 200;
  d.nLineBlankLen = 0;
  d.nCrTime = 300;
  d.nLightEndTime = -5;
  CFD455CDisplay panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentIndex(), -1);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentIndex(), -1);
  panel.saveParam();
  // An index of -1 is stored as 255, all eight bits set, so the original 31 and 200 are both lost
  // on a save.
  EXPECT_EQ(d.uDclk, 255);
  EXPECT_EQ(d.uGclk, 255);
  // The spin boxes clamp on load, and the save writes the clamped number: 0 rises to the minimum
  // 3, 300 drops to 255, and -5 rises to 2.
  EXPECT_EQ(d.nLineBlankLen, 3);
  EXPECT_EQ(d.nCrTime, 255);
  EXPECT_EQ(d.nLightEndTime, 2);
}

TEST_F(CFD455CPanel, BuildsItsFormUncheckedAndEmptyBeforeTheLoad) {
  CFD455CDisplay panel;
  EXPECT_EQ(QLatin1String(panel.metaObject()->className()), QLatin1String("CFD455CDisplay"));
  // findChild searches the whole tree, so this proves only that each name exists. Nesting is
  // checked separately below for the widgets where it matters.
  for (const char* name :
       {"displayLeft",   "displayRight",  "displayItem_0", "displayItem_1", "displayItem_2",
        "displayItem_3", "displayItem_4", "displayItem_5", "displayItem_6", "displayItem_7",
        "displayItem_8", "displayItem_9", "widget_12",     "widget_9",      "widget_14",
        "widget_15",     "widget_16",     "dispFrameRate", "dclkRate",      "dclkPhase",
        "gclkRate",      "grayLevel",     "refreshRate",   "lineBlankTime", "lineBreakTime",
        "lightEnd"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(child<QWidget>(panel, "displayLeft")->layout()->objectName(),
            QLatin1String("verticalLayout"));
  EXPECT_EQ(child<QWidget>(panel, "displayRight")->layout()->objectName(),
            QLatin1String("verticalLayout_2"));

  // The two switches side by side in one holder, multiplication first.
  QCheckBox* mult = check(panel, "cbFreqMultiplication");
  QCheckBox* mix = check(panel, "cbFreqMixing");
  QWidget* holder = child<QWidget>(panel, "widget_9");
  // Both must share the holder before their positions in its layout can be compared, hence the
  // assertions that stop the test.
  ASSERT_EQ(mult->parentWidget(), holder);
  ASSERT_EQ(mix->parentWidget(), holder);
  EXPECT_LT(holder->layout()->indexOf(mult), holder->layout()->indexOf(mix));
  EXPECT_EQ(holder->parentWidget(), child<QWidget>(panel, "displayItem_4"));
  EXPECT_EQ(mult->text(), QLatin1String("Mult-Freq"));
  EXPECT_EQ(mix->text(), QLatin1String("Mix-Freq"));
  EXPECT_FALSE(mult->isChecked());
  EXPECT_FALSE(mix->isChecked());

  QComboBox* rate = combo(panel, "cbbDispFrameRate");
  // Only the read-out starts without items, since its text comes from a load. The other boxes need
  // theirs from construction, because a load can only select an item that is already there.
  EXPECT_EQ(rate->count(), 0);
  EXPECT_FALSE(rate->isEnabled());
  EXPECT_EQ(items(combo(panel, "cbbDCLKRate")), kFrequencies);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), kFrequencies);
  EXPECT_EQ(items(combo(panel, "cbbDCLKPhase")).size(), 16);
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2", "4", "8"}));
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), (QStringList{"16", "15", "14", "13"}));
  // These minimums decide what an out-of-range record value turns into when it is loaded and
  // saved.
  EXPECT_EQ(spin(panel, "sbLineBlank")->minimum(), 3);
  EXPECT_EQ(spin(panel, "sbLineBreakTime")->minimum(), 1);
  EXPECT_EQ(spin(panel, "sbLightEnd")->minimum(), 2);
  EXPECT_EQ(spin(panel, "sbLightEnd")->maximum(), 255);
  for (QLabel* label : panel.findChildren<QLabel*>())
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();
}

TEST_F(CFD455CPanel, WritesItsLoadLineOncePerLoad) {
  CFD455CDisplay panel;
  // Starts after construction, so the expected list holds only what the load writes.
  PanelLogCapture log;
  panel.setService(&service);
  EXPECT_EQ(log.lines, QStringList{QStringLiteral("______CFD455C 数据已加载!")});
  panel.saveParam();
  panel.updateDerivedValues();
  // Binding the same service again is a full load and writes a second line. The save and the
  // derived update in between add none, which makes two in all.
  panel.setService(&service);
  EXPECT_EQ(log.lines.size(), 2);
}

TEST_F(CFD455CPanel, ALanguageChangeReTextsTheFormAndKeepsTheValues) {
  CFD455CDisplay panel;
  panel.setService(&service);
  // Picks the last item without saving it, so the choice exists only in the widget. Rebuilding the
  // items during the language change would lose it.
  combo(panel, "cbbRefreshRate")->setCurrentIndex(3);
  // Taken before the change because this text is a computed figure, which must come through
  // unmarked.
  const QStringList rate = items(combo(panel, "cbbDispFrameRate"));
  MarkingTranslator translator("CFD455CDisplayClass");
  EXPECT_EQ(child<QLabel>(panel, "refreshRate")->text(), translator.marked("Refresh Times ："));
  EXPECT_EQ(child<QLabel>(panel, "dispFrameRate")->text(),
            translator.marked("Refresh Rate(Hz) ："));
  EXPECT_EQ(check(panel, "cbFreqMixing")->text(), translator.marked("Mix-Freq"));
  EXPECT_EQ(check(panel, "cbFreqMultiplication")->text(), translator.marked("Mult-Freq"));
  EXPECT_EQ(panel.windowTitle(), translator.marked("CFD455CDisplay"));
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), rate);
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2", "4", "8"}));
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentIndex(), 3);
  QCoreApplication::removeTranslator(&translator);
  // Removing a translator only posts the change event to the widgets. With no event loop running,
  // it has to be delivered by hand before the plain texts return.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(child<QLabel>(panel, "refreshRate")->text(), QStringLiteral("Refresh Times ："));
}

}  // namespace
