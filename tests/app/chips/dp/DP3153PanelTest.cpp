// The DP3153 panel: the pulses per row stored less one, the edge bit of word
// 21, the GCLK division chosen again from the record on every refresh and
// multiplying the DCLK in the GCLK read-out, the focus rule, and edge items
// that keep the language the panel was built in.
#include <gtest/gtest.h>

#include <QLabel>

#include "chips/dp/DpChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

// Shared by every row of the field table below, which hands it to roundTrip as the way to build
// the panel under test.
const Factory kDP3153 = factory<DP3153Display>();

// Adds nothing of its own: disp(), service, wirePage() and pageSteps are inherited from PanelTest,
// and the derived name only groups these tests.
class DP3153Panel : public PanelTest {};

TEST_F(DP3153Panel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  // A row picks a list item by its text or, where the text is null, sets the number beside it. The
  // result is then looked for in a named record field or, where that name is null, under a mask in
  // a register word. The pulse counts try both ends and the top bit: 1 gives 0, 128 gives 127 and
  // 65 gives 64, which is bit 6 alone.
  const FieldCase cases[] = {
      {"dp3153", kDP3153, "cbbDCLKRate", nullptr, 30, "uDclk", 0, 0, 30, 0},
      {"dp3153", kDP3153, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"dp3153", kDP3153, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
      {"dp3153", kDP3153, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
      {"dp3153", kDP3153, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
      // A count of pulses is kept less one in seven bits.
      {"dp3153", kDP3153, "sbRowGclkCount", nullptr, 128, nullptr, 2, 0x007F, 127, 3},
      {"dp3153", kDP3153, "sbRowGclkCount", nullptr, 1, nullptr, 2, 0x007F, 0, 3},
      {"dp3153", kDP3153, "sbRowGclkCount", nullptr, 65, nullptr, 2, 0x007F, 64, 3},
      {"dp3153", kDP3153, "cbbEdgeSelection", "Double", 0, nullptr, 21, 0x0001, 1, 3},
      {"dp3153", kDP3153, "cbbEdgeSelection", "Single", 0, nullptr, 21, 0x0001, 0, 3},
      // The division's code is the division less one.
      {"dp3153", kDP3153, "cbbGCLKDivision", "8", 0, nullptr, 4, 0x0007, 7, 3},
      {"dp3153", kDP3153, "cbbGCLKDivision", "1", 0, nullptr, 4, 0x0007, 0, 3},
      {"dp3153", kDP3153, "cbbGCLKDivision", "5", 0, nullptr, 4, 0x0007, 4, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(DP3153Panel, LoadsItsRegisterFieldsFromTheRedTableOnly) {
  StructDispParam& d = disp();
  d.tbl_DriverRegRed[2] = 0x00C0;  // bit 7 lies outside the count
  // Only bits 0-2 are the division: 0xFFF5 & 7 is 5, so the list must show 6. The set bits above
  // must neither disturb the load nor be lost in the save.
  d.tbl_DriverRegRed[4] = 0xFFF5;
  d.tbl_DriverRegRed[21] = 0x0003;
  // Green and blue get values that would read as 17 pulses, division 3 and "Single", so a load
  // from either table would fail the checks below.
  for (int32_t* words : {d.tbl_DriverRegGreen, d.tbl_DriverRegBlue}) {
    words[2] = 0x0010;
    words[4] = 0x0002;
    words[21] = 0x0000;
  }
  DP3153Display panel;
  // Binding the service is what loads the record, so the tables have to be filled before this
  // call.
  panel.setService(&service);
  // 0x00C0 & 0x7F is 0x40, or 64, and one is added back for the screen.
  EXPECT_EQ(spin(panel, "sbRowGclkCount")->value(), 65);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("6"));
  EXPECT_EQ(combo(panel, "cbbEdgeSelection")->currentText(), QLatin1String("Double"));
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentIndex(), 3);
  EXPECT_EQ(combo(panel, "cbbDCLKPhase")->currentIndex(), 5);
  EXPECT_EQ(spin(panel, "sbLineBlank")->value(), 40);

  // The save brings green and blue to red's fields and keeps every other
  // low bit of each word; bits 16-31 end at 0.
  panel.saveParam();
  // Red keeps bit 7 beside its count of 0x40, while green's old 0x10 lies inside the seven bits of
  // the count and is replaced, not merged.
  EXPECT_EQ(d.tbl_DriverRegRed[2], 0x00C0);
  EXPECT_EQ(d.tbl_DriverRegGreen[2], 0x0040);
  EXPECT_EQ(d.tbl_DriverRegRed[4], 0xFFF5);
  EXPECT_EQ(d.tbl_DriverRegBlue[4], 0x0005);
  EXPECT_EQ(d.tbl_DriverRegGreen[21], 0x0001);
  EXPECT_EQ(d.tbl_DriverRegRed[21], 0x0003);
  // The division code is 5 here, yet uGclk holds 7: the division belongs to word 4 and does not go
  // into this field.
  EXPECT_EQ(d.uGclk, 7);
}

TEST_F(DP3153Panel, TheGclkReadOutMultipliesTheDclkByTheRecordsDivision) {
  struct Case {
    int hz;
    int code;  // bits 2-0 of red word 4
    const char* gclk;
  };
  // The read-out is in MHz with one decimal: 13,194,444 Hz x 2 is 26.39 and shows as 26.4, and x 8
  // is 105.56 and shows as 105.6. A DCLK of zero still gives a number, not an empty list.
  const Case cases[] = {
      {13194444, 1, "26.4"},
      {13194444, 0, "13.2"},
      {13194444, 7, "105.6"},
      {0, 7, "0.0"},
  };
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.rate = 2880;
  figures.bits = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gclk);
    figures.hz = c.hz;
    // 0x0038 sets bits 3-5, just above the division. Code 1 makes the word 0x0039, which must
    // still count as division 2.
    disp().tbl_DriverRegRed[4] = 0x0038 | c.code;
    DP3153Display panel;
    panel.setService(&service);
    // The whole list is compared, so a read-out has to hold exactly one item.
    EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QLatin1String(c.gclk)});
    EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("2880")});
    EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{QStringLiteral("15")});
    for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
      EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
  }
}

TEST_F(DP3153Panel, ARefreshShowsTheDivisionTheRecordHoldsNotTheOneOnScreen) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.hz = 13194444;
  disp().tbl_DriverRegRed[4] = 0x0001;
  DP3153Display panel;
  panel.setService(&service);
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  // Three divisions are now in play: 2 was loaded, 7 is on screen, and the record is about to say
  // 8. Without focus this change is not saved.
  division->setCurrentIndex(6);
  disp().tbl_DriverRegRed[4] = 0x0007;
  panel.updateDerivedValues();
  EXPECT_EQ(division->currentText(), QLatin1String("8"));
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("105.6")});
  EXPECT_EQ(disp().tbl_DriverRegGreen[4], patternWord(1, 4));  // a refresh writes nothing
}

TEST_F(DP3153Panel, WatchedFieldsReachThePageWhichRecomputesTheGclk) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  disp().uDclk = 7;                     // 13,194,444 Hz
  disp().tbl_DriverRegRed[4] = 0x0000;  // division 1
  DP3153Display panel;
  // The page is wired before the service is bound, so the zero count below also proves that
  // loading does not pass for a user's edit.
  wirePage(panel);
  panel.setService(&service);
  EXPECT_EQ(pageSteps, 0);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("13.2")});

  // The division just picked is saved into all three words and comes back
  // from the record.
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  // Focus comes first because a change counts as the user's, and reaches the page, only while its
  // widget has the focus.
  focusOn(panel, division);
  division->setCurrentIndex(1);
  EXPECT_EQ(pageSteps, 1);
  for (int colour = 0; colour < 3; ++colour)
    EXPECT_EQ(colourTable(disp(), colour)[4] & 7, 1) << colour;
  EXPECT_EQ(division->currentText(), QLatin1String("2"));
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("26.4")});

  // A new DCLK: 31,666,666 Hz x 2.
  QComboBox* dclk = combo(panel, "cbbDCLKRate");
  focusOn(panel, dclk);
  dclk->setCurrentIndex(0);
  EXPECT_EQ(pageSteps, 2);
  EXPECT_EQ(figures.lastDclkIndex, 0);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("63.3")});

  // Each box moves by one and has to cause exactly one page step, which takes the count from 2 to
  // 4.
  for (const char* name : {"sbRowGclkCount", "sbLineBlank"}) {
    QSpinBox* box = spin(panel, name);
    focusOn(panel, box);
    box->setValue(box->value() + 1);
  }
  EXPECT_EQ(pageSteps, 4);
  EXPECT_EQ(disp().nLineBlankLen, 41);
}

TEST_F(DP3153Panel, UnwatchedFieldsAndChangesFromCodeLeaveThePageAndReadOutsAlone) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  DP3153Display panel;
  wirePage(panel);
  panel.setService(&service);
  // Changed only after the load, which showed 1920. Any refresh from here on would put 999 in the
  // frame rate list and give itself away.
  figures.rate = 999;  // what a refresh would now show

  QComboBox* phase = combo(panel, "cbbDCLKPhase");
  focusOn(panel, phase);
  phase->setCurrentIndex(9);
  QComboBox* edge = combo(panel, "cbbEdgeSelection");
  focusOn(panel, edge);
  // With two items, 1 minus the index always picks the other one, so the selection really changes
  // whatever was loaded.
  edge->setCurrentIndex(1 - edge->currentIndex());
  for (const char* name : {"sbLineBreakTime", "sbLightEnd"}) {
    QSpinBox* box = spin(panel, name);
    focusOn(panel, box);
    box->setValue(100);
  }
  // Watched fields set while the focus is elsewhere.
  combo(panel, "cbbGCLKDivision")->setCurrentIndex(4);
  // The focus still rests on sbLightEnd from the loop above, so none of these watched fields has
  // it.
  combo(panel, "cbbDCLKRate")->setCurrentIndex(2);
  spin(panel, "sbRowGclkCount")->setValue(10);
  spin(panel, "sbLineBlank")->setValue(10);
  EXPECT_EQ(pageSteps, 0);
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("1920")});
  // The record still has the phase it was loaded with, although the screen shows 9: no save has
  // run yet.
  EXPECT_EQ(disp().uPhaseDCLK, 5);

  // The next save takes them all.
  panel.saveParam();
  EXPECT_EQ(disp().uPhaseDCLK, 9);
  EXPECT_EQ(disp().nCrTime, 100);
  EXPECT_EQ(disp().nLightEndTime, 100);
}

TEST_F(DP3153Panel, BuildsUnboundWithEmptyDisabledReadOutsAndLogsNothing) {
  DP3153Display panel;
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"}) {
    EXPECT_EQ(combo(panel, readOut)->count(), 0) << readOut;
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
  }
  EXPECT_EQ(items(combo(panel, "cbbEdgeSelection")),
            (QStringList{QStringLiteral("Single"), QStringLiteral("Double")}));
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")),
            (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  // Indexes 0-30 and 0-15, which match the highest rate and phase tried in the field table.
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->count(), 31);
  EXPECT_EQ(combo(panel, "cbbDCLKPhase")->count(), 16);
  // The limits match the stored form: 1 is kept as 0 and 128 as 127, the largest value seven bits
  // can hold.
  EXPECT_EQ(spin(panel, "sbRowGclkCount")->minimum(), 1);
  EXPECT_EQ(spin(panel, "sbRowGclkCount")->maximum(), 128);
  for (const char* name :
       {"displayLeft", "displayRight", "widget_0", "widget_4", "widget_6", "widget_7", "widget_7_0",
        "widget_10", "widget_10_0", "edgeSelection", "rowGclkCount", "gclkDivision"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  for (QLabel* label : panel.findChildren<QLabel*>())
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();

  // Unbound, a user's change still reaches the page, which finds nothing
  // to save or refresh.
  int emitted = 0;
  // Listens to the signal itself, as no page is wired here. The one emission expected below is the
  // division change; the save and the refresh must add none.
  QObject::connect(&panel, &ChipPanel::paramChanged, [&] { ++emitted; });
  focusOn(panel, combo(panel, "cbbGCLKDivision"));
  combo(panel, "cbbGCLKDivision")->setCurrentIndex(3);
  panel.saveParam();
  panel.updateDerivedValues();
  EXPECT_EQ(emitted, 1);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->count(), 0);

  // Capturing starts here, so the empty log speaks for the binding and load only, not for the
  // unbound steps above.
  PanelLogCapture log;
  panel.setService(&service);
  EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(DP3153Panel, ALanguageChangeReTextsTheLabelsButNotTheEdgeItems) {
  // Held by pointer so that the panel can be built inside the block and outlive the translator
  // that was active at the time.
  std::unique_ptr<DP3153Display> panel;
  {
    // The prefix tells which translator supplied a text: "A:" while the panel is built, "B:" for
    // the later one.
    MarkingTranslator built({QStringLiteral("DP3153DisplayClass"), QStringLiteral("DP3153Display")},
                            QStringLiteral("A:"));
    panel = std::make_unique<DP3153Display>();
    panel->setService(&service);
  }
  QComboBox* edge = combo(*panel, "cbbEdgeSelection");
  EXPECT_EQ(
      items(edge),
      (QStringList{
          MarkingTranslator::marked(QStringLiteral("A:DP3153Display"), QStringLiteral("Single")),
          MarkingTranslator::marked(QStringLiteral("A:DP3153Display"), QStringLiteral("Double"))}));
  // Kept for the last check: the language change must leave the read-out's text as it was.
  const QString gclk = combo(*panel, "cbbGCLKRate")->currentText();

  MarkingTranslator later({QStringLiteral("DP3153DisplayClass"), QStringLiteral("DP3153Display")},
                          QStringLiteral("B:"));
  deliverLanguageChange();
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("edgeSelection"))->text(),
            later.marked("Edge Selection ："));
  EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("rowGclkCount"))->text(),
            later.marked("GCLK Num Per Row ："));
  EXPECT_EQ(panel->windowTitle(), later.marked("DP3153Display"));
  // Still the "A:" marks, unlike the labels and the window title, which have moved to "B:".
  EXPECT_EQ(
      items(edge),
      (QStringList{
          MarkingTranslator::marked(QStringLiteral("A:DP3153Display"), QStringLiteral("Single")),
          MarkingTranslator::marked(QStringLiteral("A:DP3153Display"), QStringLiteral("Double"))}));
  EXPECT_EQ(combo(*panel, "cbbGCLKRate")->currentText(), gclk);
}

}  // namespace
