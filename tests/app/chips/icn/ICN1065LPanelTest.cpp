// The ICN1065L panel: the GCLK multiple as M and N in word 2 with the
// above-50-MHz bit taken from what the save stores, the frame-insertion
// fields, and the refresh value from the list or, with the customise flag of
// word 21, from the spin box whose row the flag shows.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

// Reaches roundTrip through the case rows and is passed to the focus and unbound checks; tests
// that need to drive a panel step by step construct ICN1065LDisplay themselves.
const Factory kPanel = factory<ICN1065LDisplay>();

class ICN1065LPanel : public PanelTest {
 protected:
  // The red refresh byte and customise flag a load reads.
  void storeRefresh(int value, bool customised) {
    // Only the red table is prepared, because that is the one a load reads; a save writes all
    // three. The value is not masked, so it must lie in 0 to 255 or it would spill into the bits
    // kept above.
    int32_t& w5 = disp().tbl_DriverRegRed[5];
    w5 = (w5 & ~0xFF) | value;
    // The two words differ in bit 0 alone. The 0x7F above it proves that a load tests that bit and
    // not the whole word, since 0x7F00 has to read as not customised.
    disp().tbl_DriverRegRed[21] = customised ? 0x7F01 : 0x7F00;
  }

  // isHidden reports the row's own explicit hide, so the answer holds even while the panel is not
  // on screen, where isVisible would be false for every child.
  static bool rowShown(QWidget& panel) {
    return !child<QWidget>(panel, "displayItem_8")->isHidden();
  }
};

// A row that names a record member leaves word and mask at 0; a row with nullptr there gives a
// word, a mask and the value expected under it. The count 128 is stored as 127, 0x7F, which just
// fills the seven bits, and 2 as 1.
TEST_F(ICN1065LPanel, EachPlainFieldReachesItsBitsAloneAndLoadsBack) {
  const FieldCase cases[] = {
      {"icn1065l", kPanel, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"icn1065l", kPanel, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
      {"icn1065l", kPanel, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
      {"icn1065l", kPanel, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
      {"icn1065l", kPanel, "cbFrameInsertionMode", nullptr, 1, nullptr, 18, 0x0001, 1, 3},
      {"icn1065l", kPanel, "cbFrameInsertionMode", nullptr, 0, nullptr, 18, 0x0001, 0, 3},
      // The count less one; bit 7 kept.
      {"icn1065l", kPanel, "sbGroupsNumber", nullptr, 128, nullptr, 1, 0x007F, 127, 3},
      {"icn1065l", kPanel, "sbGroupsNumber", nullptr, 2, nullptr, 1, 0x007F, 1, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);

  // A stored count of 0 reads as one group, which the box raises to 2.
  for (int c = 0; c < 3; ++c) colourTable(disp(), c)[1] = 0x0080;
  ICN1065LDisplay panel;
  panel.setService(&service);
  EXPECT_EQ(spin(panel, "sbGroupsNumber")->value(), 2);
  panel.saveParam();
  // The raised count is what gets saved: 2 less one is 1, laid beside the kept bit 7, so 0x80
  // becomes 0x81. A load and save with no edit can therefore change the record.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[1], 0x0081) << c;
}

TEST_F(ICN1065LPanel, TheMultipleIsWrittenIntoWord2OfEveryColourAndLoadsBack) {
  // 3.0 MHz ("3.0") keeps every multiple at or below 50 MHz.
  disp().uDclk = 30;
  struct Case {
    const char* text;
    int byte;
  };
  // The byte is M * 8 + N * 2 plus the above-50-MHz bit, which is 0 here. "2.5" is 5 / 2, so 5 * 8
  // + 2 * 2 = 44; "10" is 10 / 1, so 82.
  const Case cases[] = {{"0.5", 12}, {"1", 10}, {"2.5", 44}, {"5.5", 92}, {"7", 58}, {"10", 82}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ICN1065LDisplay panel;
    panel.setService(&service);
    // A copy taken after the load and before the edit, so the comparison below sees just what the
    // save does.
    const StructDispParam before = disp();
    QComboBox* division = combo(panel, "cbbGCLKDivision");
    // A text missing from the list would give index -1 and an empty box, which encodes as "2",
    // byte 18. No case expects 18, so the check below would catch it.
    division->setCurrentIndex(division->findText(QLatin1String(c.text)));
    panel.saveParam();
    for (int colour = 0; colour < 3; ++colour) {
      const int32_t was = colourTable(before, colour)[2];
      // Bits 8 to 15 survive the save and bits 16 to 31 come out as 0, hence the 0xFF00 mask on
      // the old word.
      EXPECT_EQ(colourTable(disp(), colour)[2], (was & 0xFF00) | c.byte) << colour;
    }

    // A second panel has no widget state from the first, so the text it shows can only come from
    // the record.
    ICN1065LDisplay fresh;
    fresh.setService(&service);
    EXPECT_EQ(combo(fresh, "cbbGCLKDivision")->currentText(), QLatin1String(c.text));
  }
}

// The bit depends on the division and the DCLK together. A save started by either control must
// work with the values it is storing; using the previous ones would leave the bit one change
// behind.
TEST_F(ICN1065LPanel, TheAbove50MHzBitFollowsWhatTheTriggeringSaveStores) {
  FakeFigures figures;
  // Declared after figures, so it is destroyed first and never outlives the object it refers to.
  ScopedPanelFigures scoped(figures);
  figures.hz = 10000000;
  ICN1065LDisplay panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  // With the focus on the box a change counts as the user's and runs a page step, so no saveParam
  // call is needed below.
  focusOn(panel, division);
  division->setCurrentIndex(division->findText(QStringLiteral("5.5")));
  EXPECT_EQ(pageSteps, 1);
  // 5.5 is 11 / 2, and 5.5 * 10 MHz = 55 is above 50, so the byte is 88 + 4 + 1 = 93.
  EXPECT_EQ(disp().tbl_DriverRegRed[2] & 0xFF, 11 * 8 + 2 * 2 + 1);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("55.0"));
  division->setCurrentIndex(division->findText(QStringLiteral("5")));
  EXPECT_EQ(disp().tbl_DriverRegBlue[2] & 0xFF, 5 * 8 + 1 * 2) << "\"50.0\" is not above 50";
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("50.0"));

  // Over the core's frequencies: "2" at 31.7 MHz is above, at 3.0 MHz not,
  // already in the save the DCLK change makes.
  figures.hz = -1;
  division->setCurrentIndex(division->findText(QStringLiteral("2")));
  QComboBox* dclk = combo(panel, "cbbDCLKRate");
  focusOn(panel, dclk);
  dclk->setCurrentIndex(0);
  // 31.7 * 2 is about 63, above 50, so the byte is 16 + 2 + 1 = 19. The slow DCLK selected next
  // brings it down to 18 with the division untouched.
  EXPECT_EQ(disp().tbl_DriverRegRed[2] & 0xFF, 2 * 8 + 1 * 2 + 1);
  dclk->setCurrentIndex(30);
  EXPECT_EQ(disp().tbl_DriverRegGreen[2] & 0xFF, 2 * 8 + 1 * 2);
  // 6.1 and not 6.0: the product is taken from the unrounded frequency, not from the "3.0" the
  // list shows.
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("6.1"));
}

TEST_F(ICN1065LPanel, TheRefreshValueComesFromTheControlTheFlagPutsInForce) {
  struct Case {
    bool customised;
    const char* item;  // nullptr: no item
    int custom;
    int value;
  };
  // In list mode the value is 256 divided by the item: 256 / 4 = 64, 256 / 32 = 8, and no item
  // counts as "4". In custom mode the box's number is stored as it is. The customised rows with an
  // item pair it with a number it would not produce, so reading the wrong control fails.
  const Case cases[] = {
      {false, "4", 0, 64},     {false, "8", 0, 32}, {false, "16", 0, 16},    {false, "32", 0, 8},
      {false, nullptr, 0, 64}, {true, "32", 1, 1},  {true, nullptr, 64, 64}, {true, "8", 40, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.customised << " " << (c.item ? c.item : "-") << " " << c.custom);
    // Every case saves into the shared record, so the pattern is laid down again to keep one case
    // from leaning on the last.
    fillPattern();
    ICN1065LDisplay panel;
    panel.setService(&service);
    const StructDispParam before = disp();
    check(panel, "cbCustomizeRefreshRate")->setChecked(c.customised);
    QComboBox* list = combo(panel, "cbbRefreshRate");
    list->setCurrentIndex(c.item ? list->findText(QLatin1String(c.item)) : -1);
    // In the list cases 0 is below the box's minimum and becomes 1, which must not turn up in word
    // 5.
    spin(panel, "sbCustomRefreshRate")->setValue(c.custom);
    panel.saveParam();
    for (int colour = 0; colour < 3; ++colour) {
      SCOPED_TRACE(colour);
      EXPECT_EQ(colourTable(disp(), colour)[5],
                (colourTable(before, colour)[5] & 0xFF00) | c.value);
      EXPECT_EQ(colourTable(disp(), colour)[21], c.customised ? 1 : 0) << "the whole word";
    }

    ICN1065LDisplay fresh;
    fresh.setService(&service);
    EXPECT_EQ(check(fresh, "cbCustomizeRefreshRate")->isChecked(), c.customised);
    // The record holds one refresh value, so just the control in force can be expected to come
    // back; the other's setting is not stored.
    if (c.customised)
      EXPECT_EQ(spin(fresh, "sbCustomRefreshRate")->value(), c.value);
    else
      EXPECT_EQ(combo(fresh, "cbbRefreshRate")->currentText(),
                QLatin1String(c.item ? c.item : "4"));
  }
}

TEST_F(ICN1065LPanel, ALoadReadsTheRefreshByteIntoTheControlInForceOnly) {
  struct Case {
    int stored;
    bool customised;
    const char* item;
    int custom;
  };
  // Each load follows the one before in the same panel: the control out of
  // force keeps what it showed.
  const Case steps[] = {
      {16, false, "16", 1}, {40, true, "16", 40}, {0, true, "16", 1},    {200, true, "16", 64},
      {8, false, "32", 64}, {32, false, "8", 64}, {100, false, "4", 64}, {64, false, "4", 64},
  };
  // One panel for all steps; a new one for each would lose the leftovers these expectations are
  // about.
  ICN1065LDisplay panel;
  for (const Case& c : steps) {
    SCOPED_TRACE(testing::Message() << c.stored << (c.customised ? " customised" : ""));
    storeRefresh(c.stored, c.customised);
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String(c.item));
    EXPECT_EQ(spin(panel, "sbCustomRefreshRate")->value(), c.custom);
    EXPECT_EQ(rowShown(panel), c.customised);
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->isEnabled(), !c.customised);
  }
  // An unknown byte loads as "4" and goes back as 64.
  storeRefresh(100, false);
  panel.setService(&service);
  panel.saveParam();
  EXPECT_EQ(disp().tbl_DriverRegRed[5] & 0xFF, 64);
}

// The step counts run on through the test: 0 after the loads, then 1, 2 and 3, one for each user
// change.
TEST_F(ICN1065LPanel, TheFlagMovesTheFormOnEveryToggleAndOnlyAUsersToggleEmits) {
  storeRefresh(64, false);
  ICN1065LDisplay panel;
  wirePage(panel);
  QCheckBox* flag = check(panel, "cbCustomizeRefreshRate");
  QComboBox* list = combo(panel, "cbbRefreshRate");
  EXPECT_FALSE(rowShown(panel));
  EXPECT_TRUE(list->isEnabled());

  // Unbound and unfocused: the form follows, nothing is emitted.
  flag->setChecked(true);
  EXPECT_TRUE(rowShown(panel));
  EXPECT_FALSE(list->isEnabled());
  flag->setChecked(false);
  EXPECT_FALSE(rowShown(panel));
  EXPECT_TRUE(list->isEnabled());

  // A load that flips it, with the flag itself focused, emits nothing.
  panel.setService(&service);
  // Focus is what marks a change as the user's, so with the flag focused it cannot be the focus
  // rule that keeps this load silent.
  focusOn(panel, flag);
  storeRefresh(30, true);
  panel.setService(&service);
  EXPECT_TRUE(flag->isChecked());
  EXPECT_TRUE(rowShown(panel));
  EXPECT_FALSE(list->isEnabled());
  EXPECT_EQ(pageSteps, 0);

  // A user's toggle: the form first, then one page step that saves it.
  flag->toggle();
  EXPECT_EQ(pageSteps, 1);
  EXPECT_FALSE(rowShown(panel));
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(disp().tbl_DriverRegRed[21], 0);
  // The list still holds "4" from the first load, since the customised load of 30 left it alone.
  // That makes 256 / 4 = 64.
  EXPECT_EQ(disp().tbl_DriverRegRed[5] & 0xFF, 64) << "the list's \"4\"";
  flag->toggle();
  EXPECT_EQ(pageSteps, 2);
  EXPECT_EQ(disp().tbl_DriverRegBlue[21], 1);
  // The spin box kept its 30 while its row was hidden, so turning the flag on again brings the
  // same value back into force.
  EXPECT_EQ(disp().tbl_DriverRegBlue[5] & 0xFF, 30);

  // The custom value emits while it has the focus.
  QSpinBox* custom = spin(panel, "sbCustomRefreshRate");
  focusOn(panel, custom);
  custom->setValue(12);
  EXPECT_EQ(pageSteps, 3);
  EXPECT_EQ(disp().tbl_DriverRegGreen[5] & 0xFF, 12);
}

TEST_F(ICN1065LPanel, FocusRuleAndUnboundPanel) {
  // Customising must be off here: it disables cbbRefreshRate, and a disabled widget cannot take
  // the focus the check depends on.
  storeRefresh(64, false);
  expectFocusRule(
      kPanel, service,
      {"cbbDCLKRate", "cbbGCLKDivision", "cbbRefreshRate", "sbLineBlank", "cbFrameInsertionMode"},
      {"cbbDCLKPhase", "sbGroupsNumber", "sbLineBreakTime", "sbLightEnd"});
  expectUnboundIsHarmless(kPanel, service,
                          {"cbbDCLKRate", "cbbGCLKDivision", "cbbRefreshRate", "sbLineBlank",
                           "cbFrameInsertionMode", "cbCustomizeRefreshRate"});
}

TEST_F(ICN1065LPanel, ReadOutsAndTheReselectedMultipleFollowEachRefresh) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.rate = 960;
  figures.bits = 13;
  figures.hz = 10000000;
  // The low byte 0x16 is 2 * 8 + 3 * 2. An N field of 3 decodes as 1, so the ratio is 2 / 1; the
  // 0x33 above the byte plays no part.
  disp().tbl_DriverRegRed[2] = 0x3316;  // M 2, N 1 plus the GCLK bit: "2"
  ICN1065LDisplay panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("2"));
  // 2 * 10 MHz. Comparing the whole item list also shows that a refresh replaces the read-out's
  // item and does not append to it.
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("20.0")});
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("960")});
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{QStringLiteral("13")});

  // Word 2 changed behind the panel: the refresh selects and computes anew.
  disp().tbl_DriverRegRed[2] = 11 * 8 + 2 * 2;
  // The selection is read from the record again, not from the box: 92 is M 11 and N 2, hence "5.5"
  // and 55.0 MHz.
  panel.updateDerivedValues();
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("5.5"));
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("55.0"));
  disp().tbl_DriverRegRed[2] = 12 * 8 + 1 * 2;  // no row: "2"
  panel.updateDerivedValues();
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("2"));
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
}

TEST_F(ICN1065LPanel, BuildsItsFormAndLogsEachLoad) {
  ICN1065LDisplay panel;
  EXPECT_TRUE(panel.windowTitle().isEmpty());
  for (const char* name : {"displayLeft", "displayRight", "displayItem_0", "displayItem_5",
                           "displayItem_6", "displayItem_11", "item_6_Content", "item_7_Content",
                           "item_8_Content", "item_9_Content", "item_10_Content", "item_11_Content",
                           "frameInsertion", "customRefreshRate", "gclkDivision"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  // Half steps up to 6, then whole numbers up to 10, so an index cannot be turned into a multiple
  // by arithmetic.
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")),
            (QStringList{"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6",
                         "7", "8", "9", "10"}));
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"4", "8", "16", "32"}));
  EXPECT_EQ(spin(panel, "sbGroupsNumber")->minimum(), 2);
  EXPECT_EQ(spin(panel, "sbGroupsNumber")->maximum(), 128);
  EXPECT_EQ(spin(panel, "sbCustomRefreshRate")->minimum(), 1);
  EXPECT_EQ(spin(panel, "sbCustomRefreshRate")->maximum(), 64);
  // The two check boxes share their rows' holders.
  EXPECT_EQ(check(panel, "cbFrameInsertionMode")->parentWidget()->objectName(),
            QLatin1String("item_6_Content"));
  EXPECT_EQ(check(panel, "cbCustomizeRefreshRate")->parentWidget()->objectName(),
            QLatin1String("item_7_Content"));
  EXPECT_EQ(check(panel, "cbFrameInsertionMode")->text(), QLatin1String("Fra-Insert"));
  EXPECT_EQ(check(panel, "cbCustomizeRefreshRate")->text(), QLatin1String("Customize"));
  EXPECT_FALSE(rowShown(panel));
  // These boxes are disabled from construction on, before any load has filled them.
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"}) {
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
    EXPECT_EQ(combo(panel, readOut)->count(), 0) << readOut;
  }

  PanelLogCapture log;
  panel.setService(&service);
  // The second load changes nothing in the record and still has to log its line.
  panel.setService(&service);
  EXPECT_EQ(log.lines, (QStringList{QStringLiteral("______ICN1065L 数据已加载!"),
                                    QStringLiteral("______ICN1065L 数据已加载!")}));
}

}  // namespace
