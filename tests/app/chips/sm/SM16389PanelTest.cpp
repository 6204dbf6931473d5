// The SM16389 panel and its SM16509_389SF twin: the GCLK multiple kept as
// PLL dividers in words 4-6 (shown from the ratio at load, or chosen from
// the divider pair on every refresh), the row-scan value in word 8, the
// GCLK read-out, and the focus rule.
#include <gtest/gtest.h>

#include "chips/sm/SmChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/chips/PllWordsFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

// A factory builds a new panel at each call, so one test body can run over both panels and can
// load a second, untouched instance from the same record.
const Factory kSm16389 = factory<SM16389Display>();
const Factory kSm16509 = factory<SM16509_389SFDisplay>();

// Adds nothing to the base fixture; it only gives these tests their own suite name.
class SM16389Panel : public PllWordsTest {};

TEST_F(SM16389Panel, EachPlainFieldReachesItsBitsAloneAndLoadsBack) {
  for (const auto& [name, make] : {std::pair{"sm16389", kSm16389}, {"sm16509", kSm16509}}) {
    // A row-scan item is stored as its number divided by four in the low byte of word 8: "512"
    // becomes 128, "4" becomes 1 and "0" stays 0.
    const FieldCase cases[] = {
        {name, make, "cbbDCLKRate", nullptr, 14, "uDclk", 0, 0, 14, 0},
        {name, make, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
        {name, make, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
        {name, make, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
        {name, make, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
        {name, make, "cbbGrayScaleOfRow", "512", 0, nullptr, 8, 0x00FF, 128, 3},
        {name, make, "cbbGrayScaleOfRow", "4", 0, nullptr, 8, 0x00FF, 1, 3},
        {name, make, "cbbGrayScaleOfRow", "0", 0, nullptr, 8, 0x00FF, 0, 3},
    };
    for (const FieldCase& c : cases) roundTrip(c);
  }
}

// The multiple is loop / pre: "0.75" is 3 / 4 and "4.50" is 9 / 2. The two panels write the same
// kind of pair but differ in the post code, 0 for SM16389 and 1 for the twin.
TEST_F(SM16389Panel, TheMultipleIsWrittenAsDividersInEveryColourAndLoadsBack) {
  struct Case {
    Factory make;
    const char* text;
    int pre;
    int loop;
    int postCode;
  };
  const Case cases[] = {
      {kSm16389, "10.00", 1, 10, 0}, {kSm16389, "0.75", 4, 3, 0}, {kSm16389, "4.50", 2, 9, 0},
      {kSm16509, "4.5", 2, 9, 1},    {kSm16509, "0.5", 2, 1, 1},  {kSm16509, "10.0", 1, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fillPattern();
    std::unique_ptr<ChipPanel> panel = c.make();
    panel->setService(&service);
    // Save once before the snapshot, so that whatever a save changes by itself is already in it
    // and the comparison sees only the new multiple.
    panel->saveParam();
    const StructDispParam before = disp();
    QComboBox* division = combo(*panel, "cbbGCLKDivision");
    division->setCurrentIndex(division->findText(QLatin1String(c.text)));
    // findText gives -1 for a text that is not in the list, which would clear the selection; stop
    // here rather than save without an item.
    ASSERT_GE(division->currentIndex(), 0);
    panel->saveParam();
    expectPll(before, c.pre, c.loop, c.postCode);

    // The second panel has only the record to load from, so the text it shows must come from the
    // stored dividers and not from the first panel's widgets.
    std::unique_ptr<ChipPanel> fresh = c.make();
    fresh->setService(&service);
    EXPECT_EQ(combo(*fresh, "cbbGCLKDivision")->currentText(), QLatin1String(c.text));
  }
}

// By ratio, post code 2 halves the result: {1, 3, 2} is 3 / 1 / 2 = 1.50, while codes 0 and 1
// leave it alone. All zeros read as 1.00, and 1 / 3 matches no item. The twin needs a divider pair
// it knows: {2, 4, 0} has the ratio 2 but still falls back to "1.0".
TEST_F(SM16389Panel, StoredDividersSelectByRatioOrByPair) {
  struct Case {
    int pre;
    int loop;
    int postCode;
    const char* sm16389;  // nullptr: no item
    const char* sm16509;
  };
  const Case cases[] = {
      {0, 0, 0, "1.00", "1.0"},  {1, 3, 2, "1.50", "1.0"},  {2, 4, 0, "2.00", "1.0"},
      {4, 3, 1, "0.75", "0.75"}, {3, 1, 0, nullptr, "1.0"}, {1, 10, 0, "10.00", "10.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pre << " " << c.loop << " " << c.postCode);
    storePll(c.pre, c.loop, c.postCode);
    SM16389Display byRatio;
    byRatio.setService(&service);
    QComboBox* shown = combo(byRatio, "cbbGCLKDivision");
    if (c.sm16389)
      EXPECT_EQ(shown->currentText(), QLatin1String(c.sm16389));
    else
      EXPECT_EQ(shown->currentIndex(), -1);
    SM16509_389SFDisplay byPair;
    byPair.setService(&service);
    EXPECT_EQ(combo(byPair, "cbbGCLKDivision")->currentText(), QLatin1String(c.sm16509));
  }
}

TEST_F(SM16389Panel, ARatioOfNoItemShowsNoGclkAndTheSaveKeepsTheDividers) {
  storePll(3, 1, 0);
  SM16389Display panel;
  panel.setService(&service);
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), QStringList{QStringLiteral("0.0")});
  // Taken after the load and before the save, so any change to words 4-6 in any colour is the
  // save's doing.
  const StructDispParam before = disp();
  panel.saveParam();
  for (int c = 0; c < 3; ++c)
    for (int n = 4; n <= 6; ++n)
      EXPECT_EQ(colourTable(disp(), c)[n], colourTable(before, c)[n]) << c << " " << n;

  // The twin has no such state: without an item it writes the dividers of
  // "0.75".
  SM16509_389SFDisplay twin;
  twin.setService(&service);
  const StructDispParam kept = disp();
  // The load has put the twin on its fallback "1.0" for this pair, so the selection has to be
  // cleared by hand to reach the state without an item.
  combo(twin, "cbbGCLKDivision")->setCurrentIndex(-1);
  twin.saveParam();
  expectPll(kept, 4, 3, 1);
}

TEST_F(SM16389Panel, ARowScanValueAbove128ShowsNoItemAndKeepsWord8) {
  for (const Factory& make : {kSm16389, kSm16509}) {
    fillPattern();
    // Only red is set, since the shown item follows the red word. The low byte 0x80 is 128, and
    // 128 x 4 = 512 is the last item.
    disp().tbl_DriverRegRed[8] = 0x7E80;  // bits 7-0: 128, bits above ignored
    std::unique_ptr<ChipPanel> panel = make();
    panel->setService(&service);
    EXPECT_EQ(combo(*panel, "cbbGrayScaleOfRow")->currentText(), QLatin1String("512"));

    // The low byte is now 129, one past the last item. Loading into the same panel also checks
    // that the "512" shown before is cleared.
    disp().tbl_DriverRegRed[8] = 0x7E81;
    panel->setService(&service);
    EXPECT_EQ(combo(*panel, "cbbGrayScaleOfRow")->currentIndex(), -1);
    const StructDispParam before = disp();
    panel->saveParam();
    // Red now differs from the pattern left in green and blue, and each colour must keep its own
    // word; a save that wrote a fallback value would show here.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[8], colourTable(before, c)[8]);
  }
}

TEST_F(SM16389Panel, OnlyTheTwinChoosesTheMultipleAgainOnRefresh) {
  SM16509_389SFDisplay twin;
  twin.setService(&service);
  QComboBox* division = combo(twin, "cbbGCLKDivision");
  // Each item is saved and then left for another one, so the refresh has to find it again from the
  // stored dividers. This holds only if no two items share the same stored dividers and if moving
  // the box alone does not write the record.
  for (int index = 0; index < 24; ++index) {
    division->setCurrentIndex(index);
    twin.saveParam();
    // Any other item will do; index 0 needs 1 because setting the current index again would change
    // nothing.
    division->setCurrentIndex(index == 0 ? 1 : 0);
    twin.updateDerivedValues();
    EXPECT_EQ(division->currentIndex(), index);
  }
  storePll(1, 3, 2);
  twin.updateDerivedValues();
  EXPECT_EQ(division->currentText(), QLatin1String("1.0"));

  SM16389Display panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("1.50"));
  // A load would show these dividers as "10.00"; the refresh must leave the item chosen at load.
  storePll(1, 10, 0);
  panel.updateDerivedValues();
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("1.50"));
}

TEST_F(SM16389Panel, TheGclkFollowsTheDclkAndTheMultipleThroughThePage) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  figures.bits = 15;
  for (const Factory& make : {kSm16389, kSm16509}) {
    // The counter belongs to the fixture and is shared by both passes, so it starts again for each
    // panel.
    pageSteps = 0;
    disp().uDclk = 0;
    storePll(1, 10, 0);
    std::unique_ptr<ChipPanel> panel = make();
    wirePage(*panel);
    panel->setService(&service);
    // 31,666,666 Hz x 10.
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->currentText(), QLatin1String("316.7"));
    EXPECT_EQ(combo(*panel, "cbbDispFrameRate")->currentText(), QLatin1String("3840"));
    EXPECT_EQ(combo(*panel, "cbbGrayLevel")->currentText(), QLatin1String("15"));

    // 13,194,444 Hz ("13.2") x 1.5 in single precision.
    QComboBox* dclk = combo(*panel, "cbbDCLKRate");
    // The focus makes the index change count as the user's edit; without it the page would not
    // take the step counted below.
    focusOn(*panel, dclk);
    dclk->setCurrentIndex(7);
    QComboBox* division = combo(*panel, "cbbGCLKDivision");
    focusOn(*panel, division);
    division->setCurrentIndex(4);
    EXPECT_EQ(pageSteps, 2);
    // The test itself calls no save here, so the new index reaches the record through the wired
    // page.
    EXPECT_EQ(disp().uDclk, 7);
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->currentText(), QLatin1String("19.8"));
    for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
      EXPECT_FALSE(combo(*panel, readOut)->isEnabled()) << readOut;
  }
}

TEST_F(SM16389Panel, FocusRuleAndUnboundPanels) {
  for (const Factory& make : {kSm16389, kSm16509}) {
    // Filled again for each panel, so the second does not start from what the checks on the first
    // left behind.
    fillPattern();
    expectFocusRule(make, service,
                    {"cbbDCLKRate", "cbbGCLKDivision", "cbbGrayScaleOfRow", "sbLineBlank"},
                    {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"});
    expectUnboundIsHarmless(make, service,
                            {"cbbDCLKRate", "cbbGCLKDivision", "cbbGrayScaleOfRow", "sbLineBlank"});
  }
}

TEST_F(SM16389Panel, ALoadWithAWatchedFieldFocusedEmitsNothingAndLogsNothing) {
  for (const Factory& make : {kSm16389, kSm16509}) {
    std::unique_ptr<ChipPanel> panel = make();
    wirePage(*panel);
    panel->setService(&service);
    // With the focus on a watched box, a selection changed by the load could pass for the user's
    // edit, which is the case this test must rule out.
    focusOn(*panel, combo(*panel, "cbbGCLKDivision"));
    // Capturing starts after the first load, so only the reload and the refresh are held to
    // logging nothing.
    PanelLogCapture log;
    storePll(4, 15, 0);
    disp().tbl_DriverRegRed[8] = 3;
    panel->setService(&service);
    panel->updateDerivedValues();
    EXPECT_EQ(pageSteps, 0);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QLatin1Char('|')).toStdString();
    // Item 13 is the multiple 15 / 4 = 3.75, found by ratio in one panel and by pair in the other.
    // The row-scan value 3 reads as 3 x 4 = 12.
    EXPECT_EQ(combo(*panel, "cbbGCLKDivision")->currentIndex(), 13);
    EXPECT_EQ(combo(*panel, "cbbGrayScaleOfRow")->currentText(), QLatin1String("12"));
  }
}

TEST_F(SM16389Panel, BuildTheirFormsWithTheirListsAndNames) {
  QStringList rowScan;
  // 129 items from 0 to 512 in steps of 4, so an item's index is also the value stored in word 8.
  for (int k = 0; k <= 128; ++k) rowScan << QString::number(k * 4);
  struct Case {
    Factory make;
    const char* form;
    const char* title;
    const char* firstMultiple;
    const char* lastMultiple;
    std::vector<const char*> names;
    // A name the other panel's form has and this one must not, which catches the two layouts being
    // mixed up.
    const char* absent;
  };
  const Case cases[] = {
      {kSm16389,
       "SM16389DisplayClass",
       "SM16389Display",
       "0.50",
       "10.00",
       {"displayLeft", "displayRight", "leftItem_0", "leftItem_4", "rightItem_0", "rightItem_2",
        "rightItem_4", "widget_3", "widget_4", "widget_5", "gclkRate", "grayScaleOfRow"},
       "grayOffset"},
      {kSm16509,
       "SM16509_389SFDisplayClass",
       "SM16509_389SFDisplay",
       "0.5",
       "10.0",
       {"commonDoubleLeft", "commonDoubleRight", "leftItem_0", "leftItem_4", "rightItem_0",
        "rightItem_1", "rightItem_3", "rightItem_5", "itemContent_0", "itemContent_1",
        "itemContent_2", "grayOffset", "grayScaleOfRow"},
       "rightItem_2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    // No service is set here, so the lists and the disabled read-outs checked below must come from
    // construction alone.
    std::unique_ptr<ChipPanel> panel = c.make();
    EXPECT_EQ(panel->objectName(), QLatin1String(c.form));
    EXPECT_EQ(panel->windowTitle(), QLatin1String(c.title));
    for (const char* name : c.names)
      EXPECT_NE(panel->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(panel->findChild<QWidget*>(QLatin1String(c.absent)), nullptr);
    QComboBox* division = combo(*panel, "cbbGCLKDivision");
    // The count is required first, because the last multiple is looked up at the fixed index 23.
    ASSERT_EQ(division->count(), 24);
    EXPECT_EQ(division->itemText(0), QLatin1String(c.firstMultiple));
    EXPECT_EQ(division->itemText(23), QLatin1String(c.lastMultiple));
    EXPECT_EQ(items(combo(*panel, "cbbGrayScaleOfRow")), rowScan);
    for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
      EXPECT_FALSE(combo(*panel, readOut)->isEnabled()) << readOut;
  }
}

}  // namespace
