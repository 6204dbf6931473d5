// ICN2065: multiples stored as dividers in words 4-6 of all colours, a list
// refilled from the record after the user's DCLK change, the refresh code in red words 7 and 8
// only, the GCLK read-out and the focus rule.
#include <gtest/gtest.h>

#include <QLayout>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/chips/PllWordsFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

// Drives the ICN2065 panel through its widgets and checks what reaches the driver register record.
// A test prepares the record, binds a panel with setService, which loads the controls, then
// changes a control and compares the saved words or binds a second panel to read them back. The
// record must be filled before the bind, because the load picks the list of multiples from the
// DCLK stored there. Snapshots are taken after a first save, so a later difference comes from the
// control under test.
const Factory kIcn2065 = factory<ICN2065Display>();
// One index for each DCLK band: index 0 uses pre-divider 2 and index 20 uses pre-divider 1, so the
// same multiple has different dividers in the two.
constexpr int kHighIndex = 0;  // "31.7"
constexpr int kLowIndex = 20;  // "4.9"

class ICN2065Panel : public PllWordsTest {};

TEST_F(ICN2065Panel, EachSharedFieldReachesItsScalarAloneAndLoadsBack) {
  const FieldCase cases[] = {
      // Within the high band, so the multiple's dividers stay as loaded.
      {"icn2065", kIcn2065, "cbbDCLKRate", nullptr, 13, "uDclk", 0, 0, 13, 0},
      {"icn2065", kIcn2065, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"icn2065", kIcn2065, "sbLineBlank", nullptr, 3, "nLineBlankLen", 0, 0, 3, 0},
      {"icn2065", kIcn2065, "sbLineBreakTime", nullptr, 255, "nCrTime", 0, 0, 255, 0},
      {"icn2065", kIcn2065, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(ICN2065Panel, TheRefreshCodeGoesToRedWords7And8Only) {
  struct Case {
    const char* text;
    int code;
  };
  // The code is 256 divided by the shown rate, so "4" gives 64 and "32" gives 8; "1" would give
  // 256, which does not fit the low byte, and is stored as 255.
  const Case cases[] = {{"1", 255}, {"2", 128}, {"4", 64}, {"8", 32}, {"16", 16}, {"32", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fillPattern();
    ICN2065Display panel;
    panel.setService(&service);
    // The first save lets the panel write everything it owns over the pattern, so the snapshot
    // below differs from the second save by the refresh code alone.
    panel.saveParam();
    const StructDispParam before = disp();
    QComboBox* refresh = combo(panel, "cbbRefreshRate");
    refresh->setCurrentIndex(refresh->findText(QLatin1String(c.text)));
    panel.saveParam();
    for (int c2 = 0; c2 < 3; ++c2)
      for (int n = 0; n < 64; ++n) {
        const auto now = static_cast<uint32_t>(colourTable(disp(), c2)[n]);
        const auto was = static_cast<uint32_t>(colourTable(before, c2)[n]);
        // Table 0 is red. Every word of the other two tables, and every red word but 7 and 8, has
        // to keep its value from the snapshot.
        if (c2 != 0 || (n != 7 && n != 8)) {
          EXPECT_EQ(now, was) << "colour " << c2 << " word " << n;
          continue;
        }
        EXPECT_EQ(now & 0xFFu, static_cast<uint32_t>(c.code)) << "word " << n;
        // Only the low byte belongs to the refresh code: bits 8-15 keep what the record held, and
        // the upper half of the word is zero after a save.
        EXPECT_EQ(now & 0xFF00u, was & 0xFF00u) << "word " << n;
        EXPECT_EQ(now >> 16, 0u) << "word " << n;
      }
    // A second panel has no widget state from the first, so its text can only come from the saved
    // record.
    ICN2065Display fresh;
    fresh.setService(&service);
    EXPECT_EQ(combo(fresh, "cbbRefreshRate")->currentText(), QLatin1String(c.text));
  }

  // A code of no item, and word 8, which is never read.
  for (const int code : {0, 100, 8}) {
    SCOPED_TRACE(code);
    disp().tbl_DriverRegRed[7] = 0x3300 | code;
    // The low byte 0xFF is the code of "1", so a load that looked at word 8 would show "1" instead
    // of "32".
    disp().tbl_DriverRegRed[8] = 0x33FF;
    ICN2065Display panel;
    panel.setService(&service);
    // Codes 0 and 100 match no item and fall back to the last one, "32"; code 8 is the proper code
    // of "32".
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String("32"));
    panel.saveParam();
    // The fallback is written back on save: 0x3364, code 100, becomes 0x3308, with the 0x33 above
    // it kept. Word 8 receives the same code.
    EXPECT_EQ(disp().tbl_DriverRegRed[7], 0x3308);
    EXPECT_EQ(disp().tbl_DriverRegRed[8], 0x3308);
  }
}

TEST_F(ICN2065Panel, TheMultipleIsWrittenAsTheBandsDividersInEveryColourAndLoadsBack) {
  struct Case {
    int dclk;
    const char* text;
    int pre;
    int loop;
    int postCode;
  };
  // The multiple is loop / (pre x post), where post code 3 divides by 4 and codes 1 and 2 by
  // themselves: 7 / (2 x 4) = 0.875 and 9 / (1 x 2) = 4.5.
  const Case cases[] = {
      {kHighIndex, "0.875", 2, 7, 3},
      {kHighIndex, "6", 2, 12, 1},
      {kLowIndex, "10", 1, 10, 1},
      {kLowIndex, "4.5", 1, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fillPattern();
    // Set before the bind, since the load fills the list for this DCLK's band; "0.875" exists only
    // in the high band and "10" only in the low one.
    disp().uDclk = static_cast<uint8_t>(c.dclk);
    ICN2065Display panel;
    panel.setService(&service);
    panel.saveParam();
    const StructDispParam before = disp();
    QComboBox* division = combo(panel, "cbbGCLKDivision");
    division->setCurrentIndex(division->findText(QLatin1String(c.text)));
    // findText returns -1 for a text missing from the list, which would clear the box; stop here
    // rather than compare dividers of no selection.
    ASSERT_GE(division->currentIndex(), 0);
    panel.saveParam();
    expectPll(before, c.pre, c.loop, c.postCode);

    ICN2065Display fresh;
    fresh.setService(&service);
    EXPECT_EQ(combo(fresh, "cbbGCLKDivision")->currentText(), QLatin1String(c.text));
  }
}

TEST_F(ICN2065Panel, AFocusedDclkChangeRebuildsTheListFromTheRecordAndEmitsOnce) {
  ICN2065Display panel;
  wirePage(panel);
  disp().uDclk = kHighIndex;
  storePll(2, 8, 2);  // "2" in the high band
  panel.setService(&service);
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  QComboBox* dclk = combo(panel, "cbbDCLKRate");
  ASSERT_EQ(division->currentText(), QLatin1String("2"));

  // Same band, same dividers: the record's multiple comes back whatever the
  // box showed meanwhile.
  focusOn(panel, combo(panel, "cbbDCLKPhase"));
  // The box is changed while another control has the focus, so it shows "0.875" but the record
  // keeps the dividers of "2".
  division->setCurrentIndex(0);
  focusOn(panel, dclk);
  // Index 5 is still in the high band, so the stored 8 / (2 x 2) decodes to "2" again and replaces
  // the "0.875" on show.
  dclk->setCurrentIndex(5);
  EXPECT_EQ(division->currentText(), QLatin1String("2"));
  EXPECT_EQ(pageSteps, 1);

  // Into the low band the high band's pre-divider decodes to "10", which
  // the page's save writes.
  const StructDispParam before = disp();
  dclk->setCurrentIndex(kLowIndex);
  // Both bands list 14 multiples, so the count cannot tell them apart; the first item can, "1.75"
  // in the low band against "0.875" in the high one.
  EXPECT_EQ(division->count(), 14);
  EXPECT_EQ(division->itemText(0), QLatin1String("1.75"));
  EXPECT_EQ(division->currentText(), QLatin1String("10"));
  EXPECT_EQ(pageSteps, 2);
  expectPll(before, 1, 10, 1);

  // A move made from code rebuilds nothing.
  focusOn(panel, combo(panel, "cbbDCLKPhase"));
  // The DCLK box now names a high-band clock while the list stays that of the low band: the
  // rebuild depends on the DCLK box having the focus.
  dclk->setCurrentIndex(kHighIndex);
  EXPECT_EQ(division->itemText(0), QLatin1String("1.75"));
  EXPECT_EQ(pageSteps, 2);
}

TEST_F(ICN2065Panel, TheGclkReadOutMultipliesTheDclkByTheShownMultiple) {
  struct Case {
    int dclk;
    int pre;
    int loop;
    int postCode;
    const char* gclk;
  };
  // The read-out is in MHz, rounded to one decimal with a trailing zero kept: 12 / (2 x 4) = 1.5,
  // and 13,194,444 x 1.5 = 19,791,666 gives "19.8".
  const Case cases[] = {
      {7, 2, 12, 3, "19.8"},        // 13,194,444 Hz x 1.5
      {0, 2, 12, 1, "190.0"},       // 31,666,666 Hz x 6
      {kLowIndex, 1, 7, 3, "8.7"},  // 4,947,916 Hz x 1.75
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gclk);
    disp().uDclk = static_cast<uint8_t>(c.dclk);
    storePll(c.pre, c.loop, c.postCode);
    ICN2065Display panel;
    panel.setService(&service);
    EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QLatin1String(c.gclk)});
    for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
      EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
  }
}

TEST_F(ICN2065Panel, FocusRuleLoadsAndUnboundPanels) {
  expectFocusRule(kIcn2065, service,
                  {"cbbDCLKRate", "cbbGCLKDivision", "cbbRefreshRate", "sbLineBlank"},
                  {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"});
  // Its multiple list is empty until a load.
  expectUnboundIsHarmless(kIcn2065, service, {"cbbDCLKRate", "cbbRefreshRate", "sbLineBlank"});

  ICN2065Display panel;
  wirePage(panel);
  panel.setService(&service);
  // The focus sits on the very box that the reload changes, the case in which a load could be
  // mistaken for a user's edit.
  focusOn(panel, combo(panel, "cbbGCLKDivision"));
  disp().uDclk = kLowIndex;
  storePll(1, 9, 1);
  panel.setService(&service);
  panel.updateDerivedValues();
  // Neither the reload nor the recalculation may count as a page step, though the focused box now
  // shows 9 / (1 x 1) = "9".
  EXPECT_EQ(pageSteps, 0);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("9"));
}

TEST_F(ICN2065Panel, BuildsItsFormAndLogsEachLoad) {
  ICN2065Display panel;
  for (const char* name : {"displayLeft", "displayRight", "widget_2", "widget_3", "widget_4",
                           "widget_5", "widget_6", "rightItem_0", "rightItem_4", "widget_14",
                           "widget_15", "widget_16", "gclkDivision", "refreshRate"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_NE(panel.findChild<QLayout*>(QLatin1String("gridLayout")), nullptr);
  // The multiples depend on the DCLK band, which is unknown before a load, while the refresh rates
  // are fixed and present from construction.
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->count(), 0);
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2", "4", "8", "16", "32"}));

  PanelLogCapture log;
  panel.setService(&service);
  // Binding the same service again is a full load, not a skipped one, and so logs a second line.
  panel.setService(&service);
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("______ICN2065 数据已加载!"),
                                    QStringLiteral("______ICN2065 数据已加载!")}));
}

}  // namespace
