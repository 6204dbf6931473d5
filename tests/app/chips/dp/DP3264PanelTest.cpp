// The DP3264 panel: the pulses per row stored less one in six bits, the GCLK
// division shown as the core decodes it (the first item where no item shows
// the figure), the GCLK read-out it multiplies, read-outs enabled until the
// first refresh, the focus rule and the load line.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <cmath>
#include <limits>

#include "chips/dp/DpChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

const Factory kDP3264 = factory<DP3264Display>();

// The division as the core gives it for these chips, bits 2-0 of red word 4
// plus 1, without the core's stretching of word 2 to fill a frame.
class DecodedDivision : public FakeFigures {
 public:
  float gclkDivision(ReceiverConfigService& service) override {
    return static_cast<float>((service.dispParam()->tbl_DriverRegRed[4] & 7) + 1);
  }
};

class DP3264Panel : public PanelTest {};

TEST_F(DP3264Panel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  DecodedDivision figures;
  ScopedPanelFigures scoped(figures);
  const FieldCase cases[] = {
      {"dp3264", kDP3264, "cbbDCLKRate", nullptr, 0, "uDclk", 0, 0, 0, 0},
      {"dp3264", kDP3264, "cbbDCLKPhase", nullptr, 0, "uPhaseDCLK", 0, 0, 0, 0},
      {"dp3264", kDP3264, "sbLineBlank", nullptr, 3, "nLineBlankLen", 0, 0, 3, 0},
      {"dp3264", kDP3264, "sbLineBreakTime", nullptr, 255, "nCrTime", 0, 0, 255, 0},
      {"dp3264", kDP3264, "sbLightEnd", nullptr, 77, "nLightEndTime", 0, 0, 77, 0},
      // A count of pulses is kept less one in six bits.
      {"dp3264", kDP3264, "sbRowGclkCount", nullptr, 64, nullptr, 2, 0x003F, 63, 3},
      {"dp3264", kDP3264, "sbRowGclkCount", nullptr, 1, nullptr, 2, 0x003F, 0, 3},
      {"dp3264", kDP3264, "sbRowGclkCount", nullptr, 33, nullptr, 2, 0x003F, 32, 3},
      {"dp3264", kDP3264, "cbbGCLKDivision", "8", 0, nullptr, 4, 0x0007, 7, 3},
      {"dp3264", kDP3264, "cbbGCLKDivision", "1", 0, nullptr, 4, 0x0007, 0, 3},
      {"dp3264", kDP3264, "cbbGCLKDivision", "3", 0, nullptr, 4, 0x0007, 2, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(DP3264Panel, LoadsTheCountFromTheRedTableAndTheDivisionFromTheCore) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.division = 4.0f;
  StructDispParam& d = disp();
  d.tbl_DriverRegRed[2] = 0x0060;    // bit 6 lies outside the count
  d.tbl_DriverRegRed[4] = 0x0006;    // the record's code is not what shows
  d.tbl_DriverRegGreen[2] = 0x0005;  // green and blue never reach the widgets
  d.tbl_DriverRegBlue[2] = 0x0007;
  DP3264Display panel;
  panel.setService(&service);
  EXPECT_EQ(spin(panel, "sbRowGclkCount")->value(), 33);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("4"));

  panel.saveParam();
  EXPECT_EQ(d.tbl_DriverRegRed[2], 0x0060);
  EXPECT_EQ(d.tbl_DriverRegGreen[2], 0x0020);
  EXPECT_EQ(d.tbl_DriverRegBlue[2], 0x0020);
  for (int colour = 0; colour < 3; ++colour) EXPECT_EQ(colourTable(d, colour)[4] & 7, 3) << colour;
  EXPECT_EQ(d.tbl_DriverRegRed[4], 0x0003);
  EXPECT_EQ(d.uGclk, 7);
}

TEST_F(DP3264Panel, TheDivisionFollowsTheCoresFigureAndMultipliesTheDclk) {
  struct Case {
    float division;
    int hz;
    const char* shown;
    const char* gclk;
  };
  const Case cases[] = {
      {3.0f, 13194444, "3", "39.6"},
      {2.0f, 13194444, "2", "26.4"},
      {8.0f, 13194444, "8", "105.6"},
      {3.9f, 13194444, "3", "39.6"},  // cut toward zero
      {0.0f, 13194444, "1", "13.2"},  // the core not open
      {9.0f, 13194444, "1", "13.2"},
      {-2.0f, 13194444, "1", "13.2"},
      {std::numeric_limits<float>::quiet_NaN(), 13194444, "1", "13.2"},
      {5.0f, 0, "5", "0.0"},
  };
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  figures.bits = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " " + c.gclk);
    figures.division = c.division;
    figures.hz = c.hz;
    disp().tbl_DriverRegRed[4] = 0x0006;
    DP3264Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String(c.shown));
    EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QLatin1String(c.gclk)});
    EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("3840")});
    EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{QStringLiteral("12")});
  }
}

TEST_F(DP3264Panel, ADclkPastTheListUsesTheCoresFallbackFrequency) {
  FakeFigures figures;  // the core's frequencies, division 1
  ScopedPanelFigures scoped(figures);
  disp().uDclk = 31;
  DP3264Display panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentIndex(), -1);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("13.2")});
  panel.saveParam();
  EXPECT_EQ(disp().uDclk, 255);
}

TEST_F(DP3264Panel, ThePickedDivisionComesBackFromTheCoreAfterThePageSavedIt) {
  // The real core, for a chip whose division it decodes from word 4.
  service.boardParam()->icType = 1230;
  disp().uDclk = 7;  // 13,194,444 Hz
  disp().tbl_DriverRegRed[4] = 0x0000;
  DP3264Display panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  EXPECT_EQ(division->currentText(), QLatin1String("1"));

  focusOn(panel, division);
  division->setCurrentIndex(5);
  EXPECT_EQ(pageSteps, 1);
  for (int colour = 0; colour < 3; ++colour)
    EXPECT_EQ(colourTable(disp(), colour)[4] & 7, 5) << colour;
  EXPECT_EQ(division->currentText(), QLatin1String("6"));
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("79.2")});
}

TEST_F(DP3264Panel, OnlyAUsersChangeOfAWatchedFieldReachesThePage) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.division = 2.0f;
  DP3264Display panel;
  wirePage(panel);
  panel.setService(&service);

  // A new DCLK with focus: 31,666,666 Hz x 2.
  QComboBox* dclk = combo(panel, "cbbDCLKRate");
  focusOn(panel, dclk);
  dclk->setCurrentIndex(0);
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(figures.lastDclkIndex, 0);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("63.3")});
  for (const char* name : {"sbRowGclkCount", "sbLineBlank"}) {
    QSpinBox* box = spin(panel, name);
    focusOn(panel, box);
    box->setValue(box->value() + 2);
  }
  EXPECT_EQ(pageSteps, 3);
  EXPECT_EQ(disp().nLineBlankLen, 42);

  // Unwatched fields with focus, and watched ones set while the focus is
  // elsewhere, leave page and read-outs alone.
  figures.rate = 999;
  QComboBox* phase = combo(panel, "cbbDCLKPhase");
  focusOn(panel, phase);
  phase->setCurrentIndex(12);
  for (const char* name : {"sbLineBreakTime", "sbLightEnd"}) {
    QSpinBox* box = spin(panel, name);
    focusOn(panel, box);
    box->setValue(99);
  }
  combo(panel, "cbbGCLKDivision")->setCurrentIndex(7);
  dclk->setCurrentIndex(4);
  spin(panel, "sbRowGclkCount")->setValue(5);
  EXPECT_EQ(pageSteps, 3);
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("1920")});
  EXPECT_EQ(disp().nCrTime, 9);

  // A load while a watched field holds the focus is not the user's either.
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  focusOn(panel, division);
  figures.division = 7.0f;
  panel.setService(&service);
  EXPECT_EQ(pageSteps, 3);
  EXPECT_EQ(division->currentText(), QLatin1String("7"));
}

TEST_F(DP3264Panel, BuildsWithEnabledEmptyReadOutsAndLogsEachLoadOnce) {
  DP3264Display panel;
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"}) {
    EXPECT_EQ(combo(panel, readOut)->count(), 0) << readOut;
    EXPECT_TRUE(combo(panel, readOut)->isEnabled()) << readOut;
  }
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")),
            (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentIndex(), 0);
  EXPECT_EQ(spin(panel, "sbRowGclkCount")->maximum(), 64);
  for (const char* name : {"widget", "widget_9", "widget_2", "widget_6", "widget_10", "widget_11",
                           "widget_11_0", "widget_13_0", "widget_17", "widget_14_0", "widget_8",
                           "widget_14", "widget_15", "widget_16", "rowGclkCount", "lightEnd"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  // The left rows stand in the grid's first column, top to bottom.
  auto* grid = panel.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
  ASSERT_NE(grid, nullptr);
  const char* leftRows[] = {"widget_3", "widget_4", "widget_5", "widget_2", "widget_6"};
  for (int line = 0; line < 5; ++line) {
    QLayoutItem* cell = grid->itemAtPosition(line, 0);
    ASSERT_NE(cell, nullptr) << line;
    ASSERT_NE(cell->widget(), nullptr) << line;
    EXPECT_EQ(cell->widget()->objectName(), QLatin1String(leftRows[line]));
  }
  // Each spin box in its holder, the holder in the inner row.
  EXPECT_EQ(spin(panel, "sbLightEnd")->parentWidget()->objectName(), QLatin1String("widget_16"));
  EXPECT_EQ(spin(panel, "sbLightEnd")->parentWidget()->parentWidget()->objectName(),
            QLatin1String("widget_14_0"));
  for (QLabel* label : panel.findChildren<QLabel*>())
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();

  PanelLogCapture log;
  panel.setService(&service);
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
  panel.updateDerivedValues();
  panel.setService(&service);
  const QString line = QStringLiteral("______DP3246 数据已加载!");
  EXPECT_EQ(log.lines, (QStringList{line, line}));
}

TEST_F(DP3264Panel, ALanguageChangeReTextsTheLabelsAndLeavesTheReadOuts) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.division = 3.0f;
  DP3264Display panel;
  panel.setService(&service);
  const QStringList gclk = items(combo(panel, "cbbGCLKRate"));

  MarkingTranslator language({QStringLiteral("DP3264DisplayClass")}, QStringLiteral("B:"));
  deliverLanguageChange();
  EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("gclkDivision"))->text(),
            language.marked("GCLK Division ："));
  EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("lightEnd"))->text(),
            language.marked("Lighting End Time ："));
  EXPECT_EQ(panel.windowTitle(), language.marked("DP3264Display"));
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), gclk);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("3"));
}

}  // namespace
