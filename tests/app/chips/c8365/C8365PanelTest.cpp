// The C8365 panel: its register fields both ways, the GCLK read-out from the
// integer product of DCLK and multiple, the division and multiple chosen
// again from the record after the page saved, and the focus rule with the
// load guard.
#include <gtest/gtest.h>

#include "chips/c8365/C8365Chips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

const Factory kC8365 = factory<C8365Display>();

// Adds no members: the record, the service and the page-step counter come from PanelTest, and
// gtest constructs a new fixture for each test.
class C8365Panel : public PanelTest {};

TEST_F(C8365Panel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  // A row names either a plain record field, with mask 0, or a register word with its mask. The
  // expected code is counted from the mask's lowest bit: refresh rate "16" is code 3 under 0x3000,
  // so the word holds 0x3000, and multiple "16" is code 15, one less than the multiple. The last
  // number is 3 where all three colour words take the code and 1 where only red does.
  const FieldCase cases[] = {
      {"c8365", kC8365, "cbbDCLKRate", nullptr, 12, "uDclk", 0, 0, 12, 0},
      {"c8365", kC8365, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"c8365", kC8365, "sbLineBlank", nullptr, 200, "nLineBlankLen", 0, 0, 200, 0},
      {"c8365", kC8365, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
      {"c8365", kC8365, "sbLightEnd", nullptr, 255, "nLightEndTime", 0, 0, 255, 0},
      {"c8365", kC8365, "cbbRefreshRate", "16", 0, nullptr, 0, 0x3000, 3, 3},
      {"c8365", kC8365, "cbbRefreshRate", "2", 0, nullptr, 0, 0x3000, 0, 3},
      {"c8365", kC8365, "cbbGCLKDivision", "4", 0, nullptr, 4, 0x00C0, 3, 3},
      {"c8365", kC8365, "cbbGCLKMultiolier", "16", 0, nullptr, 4, 0x000F, 15, 3},
      {"c8365", kC8365, "cbbGCLKMultiolier", "1", 0, nullptr, 4, 0x000F, 0, 3},
      // Red only: green and blue keep their bit 2.
      {"c8365", kC8365, "cbGrayscaleEnhancement", nullptr, 1, nullptr, 5, 0x0004, 1, 1},
      {"c8365", kC8365, "cbGrayscaleEnhancement", nullptr, 0, nullptr, 5, 0x0004, 0, 1},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(C8365Panel, LoadsTheRecordsRegisterCodes) {
  disp().tbl_DriverRegRed[0] = 0x3000;
  // 0xCF packs division code 3 in bits 6-7 (0xC0) with multiple code 15 in bits 0-3 (0x0F).
  disp().tbl_DriverRegRed[4] = 0x00CF;
  disp().tbl_DriverRegRed[5] = 0x0004;
  disp().uDclk = 0;
  // Green and blue never reach the widgets.
  disp().tbl_DriverRegGreen[0] = 0;
  disp().tbl_DriverRegBlue[4] = 0;
  C8365Display panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String("16"));
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("4"));
  EXPECT_EQ(combo(panel, "cbbGCLKMultiolier")->currentText(), QLatin1String("16"));
  EXPECT_TRUE(check(panel, "cbGrayscaleEnhancement")->isChecked());
  // 31,666,666 Hz x 16 / 4.
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("126.7")});

  // The save writes the codes into all three words, bits 16-31 ending 0.
  panel.saveParam();
  for (const int32_t* words :
       {disp().tbl_DriverRegRed, disp().tbl_DriverRegGreen, disp().tbl_DriverRegBlue}) {
    EXPECT_EQ(words[0] & 0x3000, 0x3000);
    EXPECT_EQ(words[4] & 0x00CF, 0x00CF);
  }
  // These two words were 0 before the load, so comparing them whole shows that the save copied
  // red's codes over them and set no other bit.
  EXPECT_EQ(disp().tbl_DriverRegGreen[0], 0x3000);
  EXPECT_EQ(disp().tbl_DriverRegBlue[4], 0x00CF);
}

TEST_F(C8365Panel, ReadOutsComeFromTheFiguresAndTheIntegerProduct) {
  struct Case {
    int hz;
    const char* multiple;
    const char* division;
    const char* gclk;
  };
  // The read-out is hz x multiple / division in MHz with one decimal: 13,194,444 x 4 / 2 =
  // 26,388,888 Hz reads 26.4. A zero clock must read 0.0, not an empty list.
  const Case cases[] = {
      {31666666, "16", "1", "506.7"},
      {13194444, "4", "2", "26.4"},
      {0, "16", "4", "0.0"},
  };
  FakeFigures figures;
  // The figures are declared before the scope object, so they are still alive when it is
  // destroyed.
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  figures.bits = 13;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gclk);
    figures.hz = c.hz;
    // The panel is new in each pass but the record is not: it still holds the codes saved by the
    // pass before, so every case has to set both multiple and division.
    C8365Display panel;
    panel.setService(&service);
    combo(panel, "cbbGCLKMultiolier")->setCurrentText(QLatin1String(c.multiple));
    combo(panel, "cbbGCLKDivision")->setCurrentText(QLatin1String(c.division));
    // The save has to come first. The update selects division and multiple again from word 4, so
    // without it the choices just made would give way to the old codes.
    panel.saveParam();
    panel.updateDerivedValues();
    EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QLatin1String(c.gclk)});
    EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("3840")});
    EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{QStringLiteral("13")});
    for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
      EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
  }
}

TEST_F(C8365Panel, ADclkPastTheListUsesTheCoresFallbackFrequency) {
  disp().uDclk = 31;
  disp().tbl_DriverRegRed[4] = 0x0000;  // division 1, multiple 1
  C8365Display panel;
  panel.setService(&service);
  // Index 31 has no item, so the box shows no selection, while the read-out still works: with
  // multiple and division both 1 it is the fallback frequency itself.
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentIndex(), -1);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("13.2")});
  panel.saveParam();
  // Saving does not keep the 31 that was loaded. The box's index -1 goes into the field and reads
  // back as 255, which is -1 in eight unsigned bits.
  EXPECT_EQ(disp().uDclk, 255);
}

TEST_F(C8365Panel, AFocusedChangeReachesThePageWhichReselectsFromTheSavedWord) {
  C8365Display panel;
  // Wired before the first load, so that a step emitted by the load would be counted.
  wirePage(panel);
  panel.setService(&service);
  EXPECT_EQ(pageSteps, 0);

  QComboBox* multiple = combo(panel, "cbbGCLKMultiolier");
  focusOn(panel, multiple);
  // Index 7 is stored as code 7, which stands for multiple 8; the text checked below is what the
  // page's update selected from that code.
  multiple->setCurrentIndex(7);
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(disp().tbl_DriverRegRed[4] & 0xF, 7);
  EXPECT_EQ(multiple->currentText(), QLatin1String("8"));

  // The same change from code, or an unwatched field with focus, is not the
  // user's.
  focusOn(panel, combo(panel, "cbbDCLKPhase"));
  combo(panel, "cbbDCLKPhase")->setCurrentIndex(4);
  multiple->setCurrentIndex(2);
  spin(panel, "sbLightEnd")->setValue(50);
  EXPECT_EQ(pageSteps, 1);

  QCheckBox* enhance = check(panel, "cbGrayscaleEnhancement");
  focusOn(panel, enhance);
  // The box is watched and has the focus, so this counts as the second step. That step saves the
  // whole panel, which is how the phase index 4, set earlier without a step, reaches the record.
  enhance->toggle();
  EXPECT_EQ(pageSteps, 2);
  EXPECT_EQ(disp().uPhaseDCLK, 4);
}

TEST_F(C8365Panel, ALoadWithAWatchedFieldFocusedEmitsNothing) {
  C8365Display panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* dclk = combo(panel, "cbbDCLKRate");
  focusOn(panel, dclk);
  // The second load moves the focused DCLK box to 20, which would pass the focus rule as a user's
  // change; only the load guard keeps the count at 0. Word 0 holds refresh code 1, shown as "4".
  disp().uDclk = 20;
  disp().tbl_DriverRegRed[0] = 0x1000;
  panel.setService(&service);
  panel.updateDerivedValues();
  EXPECT_EQ(pageSteps, 0);
  EXPECT_EQ(dclk->currentIndex(), 20);
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String("4"));
}

TEST_F(C8365Panel, BuildsItsFormAndLogsEachLoadOnce) {
  C8365Display panel;
  EXPECT_TRUE(panel.windowTitle().isEmpty());
  // Before a load the box lists the form's own four items; a load replaces them with the single
  // current figure.
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")),
            (QStringList{QStringLiteral("16"), QStringLiteral("15"), QStringLiteral("14"),
                         QStringLiteral("13")}));
  EXPECT_FALSE(combo(panel, "cbbDispFrameRate")->isEnabled());
  for (const char* name :
       {"displayLeft", "displayRight", "displayItem_0", "displayItem_11", "widget_14", "widget_15",
        "widget_16", "widget_17", "grayscaleEnhancement", "gclkMultiolier"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(check(panel, "cbGrayscaleEnhancement")->text(), QLatin1String("Open"));

  PanelLogCapture log;
  // Loading the same service twice must log twice: a repeated load is not skipped.
  panel.setService(&service);
  panel.setService(&service);
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("______C8365 数据已加载!"),
                                    QStringLiteral("______C8365 数据已加载!")}));
}

}  // namespace
