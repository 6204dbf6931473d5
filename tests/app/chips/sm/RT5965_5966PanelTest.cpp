// The RT5965_5966 panel: refresh times and the super-grayscale switch in
// word 0 both ways, the loads from red alone, the two read-outs, the focus
// rule per slot, the GCLK index apart from the DCLK one, its form with the
// switch's row in the left column, no load line, and a language change.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "chips/sm/SmChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

// Drives the panel as the page would and checks what reaches the record's scalar fields and word 0
// of the red, green and blue register tables. setService() loads, taking word 0 from red alone,
// while a save writes the panel's bits into all three tables. Tests of a user's edit wire the
// page, load, focus the widget and then change it; pageSteps counts the edits passed on. The two
// read-outs are filled from replaceable figures, not from a stored field.
const Factory kRt = factory<RT5965_5966Display>();

class RT5965_5966Panel : public PanelTest {};

// Refresh item n is stored as n - 1 in bits 7-6, so "4" gives 3 and sets 0x00C0. The GCLK rate is
// stored as its list index, 4.9 being item 20.
TEST_F(RT5965_5966Panel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  const FieldCase cases[] = {
      {"rt", kRt, "cbbDCLKRate", nullptr, 30, "uDclk", 0, 0, 30, 0},
      {"rt", kRt, "cbbDCLKPhase", nullptr, 0, "uPhaseDCLK", 0, 0, 0, 0},
      {"rt", kRt, "cbbGCLKRate", "4.9", 0, "uGclk", 0, 0, 20, 0},
      {"rt", kRt, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
      {"rt", kRt, "sbLineBreakTime", nullptr, 100, "nCrTime", 0, 0, 100, 0},
      {"rt", kRt, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
      {"rt", kRt, "cbbRefreshRate", "1", 0, nullptr, 0, 0x00C0, 0, 3},
      {"rt", kRt, "cbbRefreshRate", "2", 0, nullptr, 0, 0x00C0, 1, 3},
      {"rt", kRt, "cbbRefreshRate", "3", 0, nullptr, 0, 0x00C0, 2, 3},
      {"rt", kRt, "cbbRefreshRate", "4", 0, nullptr, 0, 0x00C0, 3, 3},
      {"rt", kRt, "cb_superGray", nullptr, 1, nullptr, 0, 0x0200, 1, 3},
      {"rt", kRt, "cb_superGray", nullptr, 0, nullptr, 0, 0x0200, 0, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(RT5965_5966Panel, LoadsWordZeroFromRedAndAFocusedUncheckClearsBitNineEverywhere) {
  struct Case {
    int32_t red;
    const char* refresh;
    bool superGray;
  };
  // Green and blue carry the opposite, which the load never sees.
  const Case cases[] = {
      {0x00C0, "4", false},
      {0x0000, "1", false},
      {0x0240, "2", true},
  };
  // In 0x0240 bits 7-6 hold 1, shown as "2", and bit 9 is set. The XOR with 0x02C0 makes green and
  // blue 0x0080, which would read as "3" with the switch off.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refresh);
    disp().tbl_DriverRegRed[0] = c.red;
    disp().tbl_DriverRegGreen[0] = c.red ^ 0x02C0;
    disp().tbl_DriverRegBlue[0] = c.red ^ 0x02C0;
    RT5965_5966Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String(c.refresh));
    EXPECT_EQ(check(panel, "cb_superGray")->isChecked(), c.superGray);
  }

  // Every other bit of word 0 (5-0, 8, 15-10) survives.
  disp().tbl_DriverRegRed[0] = 0xFFFF;
  disp().tbl_DriverRegGreen[0] = 0xFD3F;
  disp().tbl_DriverRegBlue[0] = 0x0200;
  RT5965_5966Display panel;
  wirePage(panel);
  panel.setService(&service);
  QCheckBox* superGray = check(panel, "cb_superGray");
  ASSERT_TRUE(superGray->isChecked());
  focusOn(panel, superGray);
  superGray->toggle();
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(disp().tbl_DriverRegRed[0], 0xFDFF);
  // The save writes the refresh value along with bit 9, both as the panel shows them: the 3 loaded
  // from red turns green's 0xFD3F into 0xFDFF, and blue's 0x0200, with bit 9 cleared, into 0x00C0.
  EXPECT_EQ(disp().tbl_DriverRegGreen[0], 0xFDFF);
  EXPECT_EQ(disp().tbl_DriverRegBlue[0], 0x00C0);
}

// On the RT5967 (1150) bits 9-15 of word 0 hold the scan count the core
// writes: the switch shows off and greyed out, and no save touches the bits;
// back on the RT5965_5966 (1151) it reads and writes bit 9 again.
TEST_F(RT5965_5966Panel, OnTheRT5967TheSwitchLeavesBitNineToTheCore) {
  service.boardParam()->icType = 1150;
  // 0x3E00 is 31 << 9, so bit 9 is set and would show the switch on if the panel read it for this
  // chip.
  for (int32_t* table :
       {disp().tbl_DriverRegRed, disp().tbl_DriverRegGreen, disp().tbl_DriverRegBlue})
    table[0] = 0x3E00;
  RT5965_5966Display panel;
  wirePage(panel);
  panel.setService(&service);
  QCheckBox* superGray = check(panel, "cb_superGray");
  EXPECT_FALSE(superGray->isChecked());
  EXPECT_FALSE(superGray->isEnabled());
  QComboBox* refresh = combo(panel, "cbbRefreshRate");
  focusOn(panel, refresh);
  refresh->setCurrentIndex(2);
  EXPECT_EQ(pageSteps, 1);
  // Index 2 goes into bits 7-6 as 0x0080. Bit 9 stays set although the switch shows off, so the
  // save must skip it rather than write the unchecked state.
  EXPECT_EQ(disp().tbl_DriverRegRed[0], 0x3E80);
  EXPECT_EQ(disp().tbl_DriverRegBlue[0], 0x3E80);

  service.boardParam()->icType = 1151;
  // Same panel and same word: the reload has to lift the greying out and read bit 9, which is
  // still set.
  panel.setService(&service);
  EXPECT_TRUE(superGray->isChecked());
  EXPECT_TRUE(superGray->isEnabled());
  focusOn(panel, superGray);
  superGray->toggle();
  // 0x3E80 less bit 9 (0x0200); the refresh bits and the rest of the scan count stay.
  EXPECT_EQ(disp().tbl_DriverRegRed[0], 0x3C80);
}

TEST_F(RT5965_5966Panel, BothReadOutsComeFromTheFiguresDisabledOnEveryFill) {
  FakeFigures figures;
  // Has to be in place before the panel loads, because the load already fills the read-outs.
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  figures.bits = 13;
  RT5965_5966Display panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* rate = combo(panel, "cbbDispFrameRate");
  QComboBox* bits = combo(panel, "cbbGrayLevel");
  EXPECT_EQ(items(rate), QStringList{"3840"});
  EXPECT_EQ(items(bits), QStringList{"13"});

  figures.rate = 600;
  figures.bits = 16;
  QSpinBox* lightEnd = spin(panel, "sbLightEnd");
  focusOn(panel, lightEnd);
  // The light end time is not a watched field, so its focused change leaves the read-outs at the
  // old figures although the fake already gives new ones.
  lightEnd->setValue(77);
  EXPECT_EQ(items(rate), QStringList{"3840"});

  // Enabling them from outside does not last past the next fill.
  rate->setEnabled(true);
  bits->setEnabled(true);
  QComboBox* refresh = combo(panel, "cbbRefreshRate");
  focusOn(panel, refresh);
  refresh->setCurrentIndex(2);
  // Just the refresh change counts; the light end edit before it gave no step.
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(items(rate), QStringList{"600"});
  EXPECT_EQ(items(bits), QStringList{"16"});
  EXPECT_FALSE(rate->isEnabled());
  EXPECT_FALSE(bits->isEnabled());
  EXPECT_TRUE(combo(panel, "cbbGCLKRate")->isEnabled());
  // An edit that raises no page step still reaches the record.
  EXPECT_EQ(disp().nLightEndTime, 77);
}

TEST_F(RT5965_5966Panel, OnlyAFocusedChangeOfAWatchedFieldEmits) {
  // Widgets in the first list must reach the page when changed with focus, those in the second
  // must not.
  expectFocusRule(kRt, service,
                  {"cbbDCLKRate", "cbbGCLKRate", "cbbRefreshRate", "cb_superGray", "sbLineBlank"},
                  {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"});
  expectUnboundIsHarmless(kRt, service, {"cbbGCLKRate", "cb_superGray", "sbLineBlank"});
}

TEST_F(RT5965_5966Panel, TheGclkIndexIsItsOwn) {
  // A GCLK box that followed uDclk would leave item 0 at 14 and 30.
  for (int dclk : {0, 14, 30}) {
    disp().uDclk = static_cast<uint8_t>(dclk);
    disp().uGclk = 0;
    RT5965_5966Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("31.7")) << dclk;
  }
  // 31 is past the end of the list, so the box shows no item. The save then stores index -1 as
  // 255, its value in an unsigned 8-bit field, while the DCLK index keeps the 30 left by the loop.
  disp().uGclk = 31;
  RT5965_5966Display panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentIndex(), -1);
  panel.saveParam();
  EXPECT_EQ(disp().uGclk, 255);
  EXPECT_EQ(disp().uDclk, 30);
}

TEST_F(RT5965_5966Panel, BuildsItsFormWithTheSwitchInTheLeftColumn) {
  RT5965_5966Display panel;
  EXPECT_EQ(QLatin1String(panel.metaObject()->className()), QLatin1String("RT5965_5966Display"));
  QWidget* left = child<QWidget>(panel, "commonDoubleLeft");
  QWidget* right = child<QWidget>(panel, "commonDoubleRight");
  // rightItem_10, the row of the switch, belongs to the left column despite its name.
  for (const char* name : {"leftItem_0", "leftItem_1", "leftItem_2", "leftItem_3", "rightItem_10"})
    EXPECT_EQ(child<QWidget>(panel, name)->parentWidget(), left) << name;
  for (const char* name :
       {"rightItem_8", "rightItem_9", "rightItem_7", "rightItem_6", "rightItem_4"})
    EXPECT_EQ(child<QWidget>(panel, name)->parentWidget(), right) << name;
  EXPECT_EQ(check(panel, "cb_superGray")->parentWidget()->objectName(),
            QLatin1String("rightItem_10"));
  EXPECT_EQ(child<QWidget>(panel, "widget")->parentWidget()->objectName(),
            QLatin1String("rightItem_10"));
  EXPECT_EQ(check(panel, "cb_superGray")->text(), QLatin1String("Super Grayscale Mode"));
  struct Inner {
    const char* row;
    const char* inner;
    const char* spin;
  };
  // These rows hold their spin box in an inner widget whose number need not match the row's:
  // rightItem_7 contains rightItem_2.
  for (const Inner& i : {Inner{"rightItem_7", "rightItem_2", "sbLineBlank"},
                         Inner{"rightItem_6", "rightItem_3", "sbLineBreakTime"},
                         Inner{"rightItem_4", "rightItemContent_4", "sbLightEnd"}}) {
    QWidget* inner = child<QWidget>(panel, i.inner);
    EXPECT_EQ(inner->parentWidget()->objectName(), QLatin1String(i.row));
    EXPECT_EQ(spin(panel, i.spin)->parentWidget(), inner);
  }
  // The label with the object name grayOffset carries the GCLK caption.
  QLabel* gclk = child<QLabel>(panel, "grayOffset");
  EXPECT_EQ(gclk->text(), QStringLiteral("GCLK Freq(MHz) ："));
  EXPECT_EQ(gclk->parentWidget()->objectName(), QLatin1String("leftItem_3"));

  // Before a service is bound the read-outs are empty and already disabled.
  for (const char* readOut : {"cbbDispFrameRate", "cbbGrayLevel"}) {
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
    EXPECT_EQ(combo(panel, readOut)->count(), 0) << readOut;
  }
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2", "3", "4"}));
  // Both lists show the same texts, though each index is stored in its own field.
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), items(combo(panel, "cbbDCLKRate")));
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->itemText(0), QLatin1String("31.7"));
  // The colon is the full-width character after a space; a plain one would fail here.
  for (QLabel* label : panel.findChildren<QLabel*>())
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();
}

TEST_F(RT5965_5966Panel, WritesNoLoadLine) {
  RT5965_5966Display panel;
  PanelLogCapture log;
  panel.setService(&service);
  // Loaded twice, since a reload must be as silent as the first binding.
  panel.setService(&service);
  EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(RT5965_5966Panel, ALanguageChangeReTextsTheFormAndLeavesTheReadOuts) {
  RT5965_5966Display panel;
  panel.setService(&service);
  const QStringList rate = items(combo(panel, "cbbDispFrameRate"));
  const QStringList bits = items(combo(panel, "cbbGrayLevel"));
  MarkingTranslator translator("RT5965_5966DisplayClass");
  EXPECT_EQ(child<QLabel>(panel, "grayOffset")->text(), translator.marked("GCLK Freq(MHz) ："));
  EXPECT_EQ(child<QLabel>(panel, "lightEnd")->text(), translator.marked("Lighting End Time ："));
  EXPECT_EQ(check(panel, "cb_superGray")->text(), translator.marked("Super Grayscale Mode"));
  EXPECT_EQ(panel.windowTitle(), translator.marked("RT5965_5966Display"));
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), rate);
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), bits);
  QCoreApplication::removeTranslator(&translator);
  // Qt posts the language change to the widgets, so the queue is emptied by hand before the source
  // text is expected back.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(check(panel, "cb_superGray")->text(), QLatin1String("Super Grayscale Mode"));
}

}  // namespace
