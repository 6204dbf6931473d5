// The MBI5153 panel: its three register bits both ways with bits 16-31 of
// every word kept, the loads from red alone, the refresh-rate read-out, the
// focus rule per slot, the GCLK index apart from the DCLK one, its form
// under the sibling chip's name, its load line and a language change.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include "chips/mbi/MbiChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

// A typical test binds a panel to the fixture's service with setService, which loads the widgets
// from disp(), moves widgets found by object name, calls saveParam and reads the same struct back.
// Calling setService again reloads the widgets from whatever disp() then holds. On a page wired by
// wirePage, a focused change of a watched field saves as well, without a direct saveParam call.
// The shared checks take kMbi, a factory, in place of a ready panel, while the other tests
// construct theirs directly.
const Factory kMbi = factory<MBI5153Display>();

class MBI5153Panel : public PanelTest {};

TEST_F(MBI5153Panel, EachFieldReachesItsBitAloneKeepingTheHighHalf) {
  // The bit rows give a word, a mask and the expected bit. Both two-entry lists store their index:
  // "14" is entry 0 and "13" entry 1, so 13 sets 0x0080 in word 0, and refresh rate "2" sets
  // 0x0400 in word 1. GCLK text "3.0" is entry 30, hence the 30 expected in uGclk.
  const FieldCase cases[] = {
      {"mbi", kMbi, "cbbDCLKRate", nullptr, 12, "uDclk", 0, 0, 12, 0},
      {"mbi", kMbi, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"mbi", kMbi, "cbbGCLKRate", "3.0", 0, "uGclk", 0, 0, 30, 0},
      {"mbi", kMbi, "sbLineBlank", nullptr, 3, "nLineBlankLen", 0, 0, 3, 0},
      {"mbi", kMbi, "sbLineBreakTime", nullptr, 255, "nCrTime", 0, 0, 255, 0},
      {"mbi", kMbi, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
      {"mbi", kMbi, "cbGCLKMultiply", nullptr, 1, nullptr, 0, 0x0040, 1, 3, true},
      {"mbi", kMbi, "cbGCLKMultiply", nullptr, 0, nullptr, 0, 0x0040, 0, 3, true},
      {"mbi", kMbi, "cbbGrayLevel", "13", 0, nullptr, 0, 0x0080, 1, 3, true},
      {"mbi", kMbi, "cbbGrayLevel", "14", 0, nullptr, 0, 0x0080, 0, 3, true},
      {"mbi", kMbi, "cbbRefreshRate", "2", 0, nullptr, 1, 0x0400, 1, 3, true},
      {"mbi", kMbi, "cbbRefreshRate", "1", 0, nullptr, 1, 0x0400, 0, 3, true},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(MBI5153Panel, ASaveChangesNoOtherBitOfAnyTable) {
  // Copied before the save, because saveParam writes into disp() itself and would leave no old
  // words to compare with.
  StructDispParam original;
  std::memcpy(&original, &disp(), sizeof original);
  MBI5153Display panel;
  panel.setService(&service);
  check(panel, "cbGCLKMultiply")->toggle();
  // 1 - index picks the other of the two entries whichever one the pattern loaded, so the save has
  // a real change to write.
  combo(panel, "cbbGrayLevel")->setCurrentIndex(1 - combo(panel, "cbbGrayLevel")->currentIndex());
  panel.saveParam();
  for (int colour = 0; colour < 3; ++colour)
    for (int n = 0; n < 64; ++n) {
      // Word 1 needs its mask although the refresh rate is not moved here: a save also gives green
      // and blue the bit loaded from red, so their bit 10 may change.
      const uint32_t mask = n == 0 ? 0x00C0u : n == 1 ? 0x0400u : 0u;
      const auto now = static_cast<uint32_t>(colourTable(disp(), colour)[n]);
      const auto was = static_cast<uint32_t>(colourTable(original, colour)[n]);
      EXPECT_EQ(now & ~mask, was & ~mask) << "colour " << colour << " word " << n;
    }
}

TEST_F(MBI5153Panel, LoadsFromRedAloneAndTheSaveMakesTheColoursAgree) {
  struct Case {
    int32_t red0, red1, others0, others1;
    const char* gray;
    const char* refresh;
    bool multiply;
  };
  // In every row green and blue hold the opposite of red in all three bits, so a load from the
  // wrong colour shows at once. Row three: red 0x0080 means 13 without multiply, while 0x0040 in
  // the others would mean 14 with it.
  const Case cases[] = {
      {0x00C0, 0x0400, 0x0000, 0x0000, "13", "2", true},
      {0x0000, 0x0000, 0x00C0, 0x0400, "14", "1", false},
      {0x0080, 0x0000, 0x0040, 0x0400, "13", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gray);
    fillPattern();
    StructDispParam& d = disp();
    d.tbl_DriverRegRed[0] = c.red0;
    d.tbl_DriverRegRed[1] = c.red1;
    for (int colour : {1, 2}) {
      colourTable(d, colour)[0] = c.others0;
      colourTable(d, colour)[1] = c.others1;
    }
    MBI5153Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbGrayLevel")->currentText(), QLatin1String(c.gray));
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String(c.refresh));
    EXPECT_EQ(check(panel, "cbGCLKMultiply")->isChecked(), c.multiply);
    // No widget is moved before this save; the loaded choices alone overwrite green and blue.
    // Whole words can be compared because words 0 and 1 were set to hold nothing beyond the three
    // bits.
    panel.saveParam();
    for (int colour : {1, 2}) {
      EXPECT_EQ(colourTable(d, colour)[0], c.red0);
      EXPECT_EQ(colourTable(d, colour)[1], c.red1);
    }
  }
}

TEST_F(MBI5153Panel, TheRefreshRateFollowsAWatchedChangeAndStaysDisabled) {
  FakeFigures figures;
  // In place before the load, since setService fills the read-out from these figures and the first
  // check expects 3840.
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  MBI5153Display panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* rate = combo(panel, "cbbDispFrameRate");
  EXPECT_EQ(items(rate), QStringList{"3840"});
  EXPECT_FALSE(rate->isEnabled());

  // The panel is not told of the new figure, so the list shows whether a later change made it read
  // again: 3840 means no, 1200 means yes.
  figures.rate = 1200;
  QComboBox* gray = combo(panel, "cbbGrayLevel");
  focusOn(panel, gray);
  gray->setCurrentIndex(1);
  EXPECT_EQ(pageSteps, 0);
  EXPECT_EQ(items(rate), QStringList{"3840"});

  QCheckBox* multiply = check(panel, "cbGCLKMultiply");
  // Focus has to come before the toggle, as a change without focus emits nothing and the page step
  // would stay at 0.
  focusOn(panel, multiply);
  multiply->toggle();
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(items(rate), QStringList{"1200"});
  EXPECT_FALSE(rate->isEnabled());
  // The unwatched choice went in with the watched one's save.
  EXPECT_EQ(disp().tbl_DriverRegGreen[0] & 0x80, 0x80);
  EXPECT_EQ(items(gray), (QStringList{"14", "13"}));
  EXPECT_TRUE(gray->isEnabled());
}

TEST_F(MBI5153Panel, OnlyAFocusedChangeOfAWatchedFieldEmits) {
  expectFocusRule(kMbi, service,
                  {"cbbRefreshRate", "cbbDCLKRate", "cbbGCLKRate", "cbGCLKMultiply", "sbLineBlank"},
                  {"cbbDCLKPhase", "cbbGrayLevel", "sbLineBreakTime", "sbLightEnd"});
  // One combo box, one check box and one spin box, so each kind of widget is tried unbound.
  expectUnboundIsHarmless(kMbi, service, {"cbbRefreshRate", "cbGCLKMultiply", "sbLineBlank"});
}

TEST_F(MBI5153Panel, TheGclkIndexIsItsOwn) {
  MBI5153Display panel;
  panel.setService(&service);
  combo(panel, "cbbDCLKRate")->setCurrentText(QStringLiteral("3.0"));
  // "31.7" is entry 0 and "3.0" entry 30, so two different indices are saved and a mix-up of the
  // two fields cannot pass.
  combo(panel, "cbbGCLKRate")->setCurrentText(QStringLiteral("31.7"));
  panel.saveParam();
  EXPECT_EQ(disp().uDclk, 30);
  EXPECT_EQ(disp().uGclk, 0);

  // No entry has index 31, so the load leaves the GCLK box without a selection while DCLK keeps
  // its 30. Saving that index of -1 stores its low eight bits, 255.
  disp().uGclk = 31;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentIndex(), -1);
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentText(), QLatin1String("3.0"));
  panel.saveParam();
  EXPECT_EQ(disp().uGclk, 255);
}

TEST_F(MBI5153Panel, BuildsItsFormUnderTheSiblingChipsName) {
  MBI5153Display panel;
  // metaObject() reports the nearest class that declares Q_OBJECT, so this fails if the panel
  // loses its own macro and falls back to its base.
  EXPECT_EQ(QLatin1String(panel.metaObject()->className()), QLatin1String("MBI5153Display"));
  for (const char* name :
       {"displayLeft", "displayRight",  "widget_12",     "rightItem_0",   "rightItem_1",
        "rightItem_2", "rightItem_3",   "rightItem_4",   "widget_13",     "widget_14",
        "widget_15",   "dispFrameRate", "dclkRate",      "dclkPhase",     "gclkRate",
        "grayLevel",   "refreshRate",   "lineBlankTime", "lineBreakTime", "lightEnd"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

  // Rows fill the grid's first column top down, ending with the switch.
  auto* grid = panel.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
  ASSERT_NE(grid, nullptr);
  const char* rows[] = {"widget_3", "widget_4", "widget_5", "widget_6", "widget_11"};
  for (int line = 0; line < 5; ++line) {
    // itemAtPosition gives null for an empty cell, and widget() gives null for a nested layout;
    // both are asserted before the name is read.
    QLayoutItem* item = grid->itemAtPosition(line, 0);
    ASSERT_NE(item, nullptr) << line;
    ASSERT_NE(item->widget(), nullptr) << line;
    EXPECT_EQ(item->widget()->objectName(), QLatin1String(rows[line]));
  }
  QCheckBox* multiply = check(panel, "cbGCLKMultiply");
  EXPECT_EQ(multiply->parentWidget()->objectName(), QLatin1String("widget_11"));
  EXPECT_EQ(multiply->text(), QLatin1String("GCLK Mult-Frequency"));
  // The check box carries its own caption, so its row has no label, unlike the rows covered by the
  // colon check below.
  EXPECT_EQ(child<QWidget>(panel, "widget_11")->findChildren<QLabel*>().size(), 0);
  EXPECT_EQ(spin(panel, "sbLineBlank")->parentWidget()->objectName(), QLatin1String("widget_13"));

  EXPECT_FALSE(combo(panel, "cbbDispFrameRate")->isEnabled());
  // The read-out has no entries until setService supplies a figure; the other lists are part of
  // the form and already filled.
  EXPECT_EQ(combo(panel, "cbbDispFrameRate")->count(), 0);
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), (QStringList{"14", "13"}));
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2"}));
  // Equal lists mean an index stands for the same rate in both boxes, although each is stored in
  // its own field.
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), items(combo(panel, "cbbDCLKRate")));
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->itemText(30), QLatin1String("3.0"));
  for (QLabel* label : panel.findChildren<QLabel*>())
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();
}

TEST_F(MBI5153Panel, WritesItsLoadLineOncePerLoad) {
  MBI5153Display panel;
  PanelLogCapture log;
  panel.setService(&service);
  // Recomputing derived values between the two loads must not log: the exact list comparison below
  // allows two lines, one for each setService.
  panel.updateDerivedValues();
  panel.setService(&service);
  const QString line = QStringLiteral("______MBI5153 数据已加载!");
  EXPECT_EQ(log.lines, (QStringList{line, line}));
}

TEST_F(MBI5153Panel, ALanguageChangeReTextsInTheFormsContext) {
  MBI5153Display panel;
  panel.setService(&service);
  // Taken before the translator exists, to prove that re-texting leaves alone a list filled at run
  // time, which the form's own texts could not restore.
  const QStringList rate = items(combo(panel, "cbbDispFrameRate"));
  MarkingTranslator translator("MBI5253DisplayClass");
  EXPECT_EQ(child<QLabel>(panel, "grayLevel")->text(), translator.marked("Grayscale Bits ："));
  EXPECT_EQ(check(panel, "cbGCLKMultiply")->text(), translator.marked("GCLK Mult-Frequency"));
  EXPECT_EQ(panel.windowTitle(), translator.marked("MBI5253Display"));
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), rate);
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), (QStringList{"14", "13"}));
  QCoreApplication::removeTranslator(&translator);
  // Removing a translator only posts LanguageChange to the widgets, and no event loop runs here,
  // so the events are delivered by hand before the text is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(check(panel, "cbGCLKMultiply")->text(), QLatin1String("GCLK Mult-Frequency"));
}

}  // namespace
