// ICN1065S, with the behaviour ICN2153S takes over from it: P, M and N for
// each band and Enhancement state, a list refilled on refreshes unless the
// user is in it, the debug lines of each read-back, and the refresh code of word 5 from the list
// or, customised, from the spin box.
#include <gtest/gtest.h>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

// Drives two chip panels through their named widgets and checks the result in the display
// parameters that the fixture shares with them. A case usually fills those parameters, sets the
// DCLK index and the register words, then calls setService, which loads the panel; anything stored
// later shows only after another load or refresh. Saves run either directly through saveParam or
// through a focused edit on a wired page, where pageSteps counts the emits. updateDerivedValues
// repeats the refresh part: the multiple list, the dividers and the computed GCLK. Since loops
// reuse the same parameters, the cases that change words refill the pattern first.
const Factory kIcn1065s = factory<ICN1065SDisplay>();
const Factory kIcn2153s = factory<ICN2153SDisplay>();

// The loops unpack this with structured bindings, which go by position: name, make and firstUpper
// must keep this order. The refresh cases hold references to the elements of kChips, which outlive
// every test.
struct Chip {
  const char* name;
  Factory make;
  // The first multiple of the upper band without Enhancement.
  const char* firstUpper;
};
const Chip kChips[] = {{"icn1065s", kIcn1065s, "0.875"}, {"icn2153s", kIcn2153s, "1"}};

// DCLK indexes of either band: "13.2" (13,194,444 Hz) and "6.6" (6,597,222 Hz).
constexpr int kUpper = 7;
constexpr int kLower = 16;

class ICN1065SPanel : public PanelTest {
 protected:
  // Writes the dividers as a multiple of P / (M x N), where codes 1, 2 and 3 of N stand for 1, 2
  // and 4: storePll(10, 2, 2, false) is 10 / (2 x 2) = 2.5. Only red is written, so what a panel
  // then shows comes from red, while expectPll looks at all three colours. It has to follow
  // fillPattern, which would otherwise overwrite it.
  void storePll(int p, int m, int nCode, bool enhanced) {
    int32_t* red = disp().tbl_DriverRegRed;
    // P has five bits and the rest of the word is kept, so a save that disturbs bits 5-15 still
    // shows up in expectPll.
    red[3] = (red[3] & ~0x1F) | p;
    red[2] = (red[2] & ~0x1F) | m;
    red[4] = (red[4] & ~0x3) | nCode;
    red[35] = enhanced ? 1 : 0;
  }
  // Red only, like storePll. The code replaces the low byte of word 5 and leaves its upper bits.
  void storeRefresh(int code, bool customised) {
    int32_t& w5 = disp().tbl_DriverRegRed[5];
    w5 = (w5 & ~0xFF) | code;
    // Both values carry 0x7F in the upper byte, so a load that tested the whole word for non-zero
    // would take 0x7F00 as customised. A save writes plain 0 or 1 instead.
    disp().tbl_DriverRegRed[34] = customised ? 0x7F01 : 0x7F00;
  }

  // Words 3, 2 and 4 of every colour hold P, M and the code of N, their
  // other low bits as before; word 35 the flag; nothing else changed but
  // the words the caller names in also.
  void expectPll(const StructDispParam& before, int p, int m, int nCode, bool enhanced) {
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE(c);
      const int32_t* now = colourTable(disp(), c);
      const int32_t* was = colourTable(before, c);
      // The mask 0xFFE0 drops the old P and also bits 16-31, so the expected word is the low half
      // alone.
      EXPECT_EQ(now[3], (was[3] & 0xFFE0) | p);
      EXPECT_EQ(now[2], (was[2] & 0xFFE0) | m);
      EXPECT_EQ(now[4], (was[4] & 0xFFFC) | nCode);
      EXPECT_EQ(now[35], enhanced ? 1 : 0);
      // Leaves out words 2, 3, 4 and 35, which were compared above. Words 5 and 34 are compared as
      // they stand, so a caller whose save normalises them must have that already in before.
      for (int n = 0; n < 64; ++n)
        if (n < 2 || (n > 4 && n != 35)) {
          EXPECT_EQ(now[n], was[n]) << "word " << n;
        }
    }
  }
};

TEST_F(ICN1065SPanel, EachPlainFieldReachesItsFieldAloneAndLoadsBack) {
  for (const auto& [name, make] : {std::pair{"icn1065s", kIcn1065s}, {"icn2153s", kIcn2153s}}) {
    // The rows carry the factory and the name, so one table serves both chips.
    const FieldCase cases[] = {
        {name, make, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
        {name, make, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
        {name, make, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
        {name, make, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
    };
    for (const FieldCase& c : cases) roundTrip(c);
  }
}

// The expected dividers all give the text as P / (M x N), but the split depends on the band and on
// Enhancement. "2" in the lower band is 8 / (1 x 4) without it and 4 / (2 x 1) with it; in the
// upper band "0.875" with it is 7 / (8 x 1). Checking the quotient alone would therefore miss a
// wrong row.
TEST_F(ICN1065SPanel, TheMultipleIsWrittenByBandAndEnhancementAndLoadsBack) {
  struct Case {
    Factory make;
    int dclk;
    bool enhanced;
    const char* text;
    int p, m, nCode;
  };
  const Case cases[] = {
      {kIcn1065s, kLower, false, "2", 8, 1, 3},    {kIcn1065s, kLower, true, "2", 4, 2, 1},
      {kIcn1065s, kLower, false, "10", 10, 1, 1},  {kIcn1065s, kUpper, false, "0.875", 7, 2, 3},
      {kIcn1065s, kUpper, true, "0.875", 7, 8, 1}, {kIcn1065s, kUpper, true, "5.5", 11, 2, 1},
      {kIcn2153s, kLower, false, "1.5", 6, 1, 3},  {kIcn2153s, kLower, true, "1.5", 6, 4, 1},
      {kIcn2153s, kUpper, false, "5", 10, 2, 1},   {kIcn2153s, kUpper, true, "4", 4, 1, 1},
      {kIcn2153s, kUpper, false, "2", 8, 2, 2},    {kIcn2153s, kUpper, true, "2", 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.dclk << (c.enhanced ? " on" : ""));
    fillPattern();
    disp().uDclk = static_cast<uint8_t>(c.dclk);
    // 1 / (1 x 1) is a multiple of 1, which none of the cases expects, so the dividers checked
    // later must come from the selection made below.
    storePll(1, 1, 1, c.enhanced);
    std::unique_ptr<ChipPanel> panel = c.make();
    panel->setService(&service);
    // A first save normalises words such as 5 and 34, so that the snapshot taken next differs from
    // the second save in the dividers only.
    panel->saveParam();
    const StructDispParam before = disp();
    QComboBox* division = combo(*panel, "cbbGCLKDivision");
    division->setCurrentIndex(division->findText(QLatin1String(c.text)));
    // findText gives -1 for a text the list lacks, and the combo box is then left without a
    // selection; stopping here keeps a missing item from passing as a divider error.
    ASSERT_GE(division->currentIndex(), 0);
    panel->saveParam();
    expectPll(before, c.p, c.m, c.nCode, c.enhanced);

    // A second panel on the same parameters has no state from the first, so its text and check box
    // can come only from the saved words.
    std::unique_ptr<ChipPanel> fresh = c.make();
    fresh->setService(&service);
    EXPECT_EQ(combo(*fresh, "cbbGCLKDivision")->currentText(), QLatin1String(c.text));
    EXPECT_EQ(check(*fresh, "cbDivisionEnhancement")->isChecked(), c.enhanced);
  }
}

TEST_F(ICN1065SPanel, AStoredMultipleOfNoItemSelectsTheFirstAndIsSavedSo) {
  for (const auto& [name, make, firstUpper] : kChips) {
    SCOPED_TRACE(name);
    fillPattern();
    disp().uDclk = kUpper;
    // 13 / (1 x 1) is a multiple of 13, which neither chip offers in the upper band.
    storePll(13, 1, 1, false);
    std::unique_ptr<ChipPanel> panel = make();
    panel->setService(&service);
    QComboBox* division = combo(*panel, "cbbGCLKDivision");
    EXPECT_EQ(division->currentIndex(), 0);
    // A copy to be edited, not a plain snapshot: no save has run yet, so words 5 and 34 still hold
    // the pattern, which expectPll would report as changed. The dividers need no such step, as
    // their old low bits are masked out.
    StructDispParam before = disp();
    // The refresh word and flag as a save normalises them.
    for (int c = 0; c < 3; ++c) {
      colourTable(before, c)[5] = (colourTable(disp(), c)[5] & 0xFF00) | 255;
      colourTable(before, c)[34] = 0;
    }
    panel->saveParam();
    EXPECT_EQ(division->currentText(), QLatin1String(firstUpper));
    // "0.875" is 7, 2, 4 and "1" is 8, 2, 4: 13,194,444 Hz x 0.875 or x 1.
    const bool first = QLatin1String(firstUpper) == QLatin1String("0.875");
    expectPll(before, first ? 7 : 8, 2, 3, false);
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->currentText(),
              first ? QLatin1String("11.5") : QLatin1String("13.2"));
  }
}

// The save has to use the band of the new DCLK although the list was filled for the old one. "2"
// proves it: on the ICN1065S the lower band codes it 8, 1, 3 and the upper band 8, 2, 2, the same
// multiple with other dividers.
TEST_F(ICN1065SPanel, AFocusedDclkChangeSavesInTheNewBandAndTheRefreshRebuildsTheList) {
  for (const auto& [name, make, firstUpper] : kChips) {
    SCOPED_TRACE(name);
    struct Case {
      const char* shown;
      const char* after;
      int p, m, nCode;
    };
    // "6" the upper band lacks: its fallback row. "2" both bands offer.
    const Case cases[] = {{"6", nullptr, 0, 0, 0}, {"2", "2", 8, 2, 2}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.shown);
      fillPattern();
      disp().uDclk = kLower;
      storePll(1, 1, 1, false);
      std::unique_ptr<ChipPanel> panel = make();
      wirePage(*panel);
      panel->setService(&service);
      QComboBox* division = combo(*panel, "cbbGCLKDivision");
      // Set before the focus moves to the DCLK combo box, so it emits nothing and the single step
      // counted below belongs to the DCLK change.
      division->setCurrentIndex(division->findText(QLatin1String(c.shown)));
      QComboBox* dclk = combo(*panel, "cbbDCLKRate");
      focusOn(*panel, dclk);
      dclk->setCurrentIndex(kUpper);
      EXPECT_EQ(pageSteps, 1);
      EXPECT_EQ(division->itemText(0), QLatin1String(firstUpper));
      if (c.after) {
        EXPECT_EQ(division->currentText(), QLatin1String(c.after));
        // Green is read although storePll filled only red, so these values were written by the
        // save.
        EXPECT_EQ(disp().tbl_DriverRegGreen[3] & 0x1F, c.p);
        EXPECT_EQ(disp().tbl_DriverRegGreen[2] & 0x1F, c.m);
        EXPECT_EQ(disp().tbl_DriverRegGreen[4] & 0x3, c.nCode);
      } else {
        // The fallback row is the band's first multiple.
        EXPECT_EQ(division->currentIndex(), 0);
      }
      pageSteps = 0;
    }
  }
}

// While the user is in the division list, a refresh must neither refill it nor move its selection
// or the Enhancement box, since that would replace the choice being made. Once the focus is
// elsewhere, the next refresh catches up with the stored words.
TEST_F(ICN1065SPanel, NoRebuildNorReselectionWhileTheDivisionHasTheFocus) {
  for (const auto& [name, make, firstUpper] : kChips) {
    SCOPED_TRACE(name);
    fillPattern();
    disp().uDclk = kUpper;
    storePll(10, 2, 2, false);  // "2.5" on the first chip, no item on the second
    pageSteps = 0;
    std::unique_ptr<ChipPanel> panel = make();
    wirePage(*panel);
    panel->setService(&service);
    QComboBox* division = combo(*panel, "cbbGCLKDivision");
    const QStringList upper = items(division);
    focusOn(*panel, division);
    EXPECT_EQ(pageSteps, 0);
    // Index 2 differs from the item loaded on either chip, "2.5" at index 6 or the fallback at 0,
    // so the combo box really changes and emits.
    division->setCurrentIndex(2);
    EXPECT_EQ(pageSteps, 1);
    EXPECT_EQ(division->currentIndex(), 2);

    // Behind the focused combo: another band and other dividers.
    combo(*panel, "cbbDCLKRate")->setCurrentIndex(kLower);
    // 7 / (1 x 1) with Enhancement on: a multiple and a flag that both differ from what is shown,
    // so any read-back during the focus would be visible.
    storePll(7, 1, 1, true);
    PanelLogCapture log;
    panel->updateDerivedValues();
    EXPECT_EQ(items(division), upper);
    EXPECT_EQ(division->currentIndex(), 2);
    EXPECT_FALSE(check(*panel, "cbDivisionEnhancement")->isChecked());
    // The divider messages belong to the read-back, so an empty log shows that it was skipped, not
    // merely that it changed nothing.
    EXPECT_TRUE(log.lines.isEmpty());
    // The GCLK is computed all the same, from the new DCLK and the shown text.
    const float lowerHz = static_cast<float>(RyxCoreAPI::instance().getClkFreq(kLower));
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->currentText(),
              QString::number(lowerHz * division->currentText().toFloat() / 1000000.0f, 'f', 1));

    focusOn(*panel, combo(*panel, "cbbDCLKPhase"));
    panel->updateDerivedValues();
    EXPECT_NE(items(division), upper);
    EXPECT_EQ(division->currentText(), QLatin1String("7"));
    EXPECT_TRUE(check(*panel, "cbDivisionEnhancement")->isChecked());
    // The opening line and one line for each of P, M and N: exactly one read-back since the
    // capture began.
    EXPECT_EQ(log.lines.size(), 4);
    // Still the one step from the user's own choice; refilling the list and setting the box from
    // code emit nothing.
    EXPECT_EQ(pageSteps, 1);
  }
}

TEST_F(ICN1065SPanel, EveryReadBackWritesTheFourDividerMessages) {
  // M is stored as 0 to cover its special case, read as a divider of 1; code 3 of N is 4.
  storePll(7, 0, 3, false);
  // Bits 5-14 are set around the same P: 0x7FE7 & 0x1F is 7, and the message must print the masked
  // value.
  disp().tbl_DriverRegRed[3] = 0x7FE7;
  // The printed register number is the word index plus 2: word 3 appears as 0x05, word 2 as 0x04
  // and word 4 as 0x06.
  const QStringList dividers = {
      QStringLiteral("\t\tpll_loop_div : \r\n\t\t\treg[0x05] bits[4,0] : 7\t\t\tP = 7"),
      QStringLiteral("\t\tpll_pre_div : \r\n\t\t\treg[0x04] bits[4,0] : 0\t\t\tM = 1"),
      QStringLiteral("\t\tpll_post_div : \r\n\t\t\treg[0x06] bits[1,0] : 3\t\t\tN = 4"),
  };
  struct Case {
    Factory make;
    QString opening;
    QString loaded;
  };
  const Case cases[] = {
      {kIcn1065s, QStringLiteral("\tCalculate the frequency division coefficient: "),
       QStringLiteral("______ICN1065S 数据已加载!")},
      {kIcn2153s,
       QStringLiteral("ICN2153S Display : \r\n\tCalculate the frequency division coefficient: "),
       QStringLiteral("______ICN2153S 数据已加载!")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loaded.toStdString());
    std::unique_ptr<ChipPanel> panel = c.make();
    // Captures from after construction, so the lines compared are those of setService alone.
    PanelLogCapture log;
    panel->setService(&service);
    const QStringList readBack = QStringList{c.opening} + dividers;
    EXPECT_EQ(log.lines, readBack + QStringList{c.loaded});
    log.lines.clear();
    panel->updateDerivedValues();
    // A refresh repeats the read-back without the closing loaded message, which comes from
    // setService.
    EXPECT_EQ(log.lines, readBack);
  }
}

TEST_F(ICN1065SPanel, TheRefreshCodeBothWaysAndTheCustomRanges) {
  struct Save {
    const Chip& chip;
    bool customised;
    const char* item;  // nullptr: no item
    int custom;
    int code;
  };
  // The list code is 256 divided by the item, so "8" gives 32; "1" would give 256, which does not
  // fit the low byte, and is stored as 255, as is an empty selection. A custom value is stored as
  // it is, after the spin box has limited it: 5 becomes 16 on the first chip, 0 becomes 1 on the
  // second.
  const Save saves[] = {
      {kChips[0], false, "1", 0, 255},  {kChips[0], false, "2", 0, 128},
      {kChips[0], false, "4", 0, 64},   {kChips[0], false, "8", 0, 32},
      {kChips[0], false, "16", 0, 16},  {kChips[0], false, nullptr, 0, 255},
      {kChips[0], true, "8", 100, 100}, {kChips[0], true, "8", 5, 16},
      {kChips[1], false, "8", 0, 32},   {kChips[1], false, nullptr, 0, 255},
      {kChips[1], true, "8", 0, 1},     {kChips[1], true, nullptr, 255, 255},
  };
  for (const Save& c : saves) {
    SCOPED_TRACE(testing::Message() << c.chip.name << " " << c.customised << " "
                                    << (c.item ? c.item : "-") << " " << c.custom);
    fillPattern();
    std::unique_ptr<ChipPanel> panel = c.chip.make();
    panel->setService(&service);
    const StructDispParam before = disp();
    check(*panel, "cbCustomizeRefreshRate")->setChecked(c.customised);
    QComboBox* list = combo(*panel, "cbbRefreshRate");
    // Index -1 clears the selection, which is how the cases without an item reach the fallback
    // code.
    list->setCurrentIndex(c.item ? list->findText(QLatin1String(c.item)) : -1);
    spin(*panel, "sbCustomRefreshRate")->setValue(c.custom);
    panel->saveParam();
    for (int colour = 0; colour < 3; ++colour) {
      EXPECT_EQ(colourTable(disp(), colour)[5], (colourTable(before, colour)[5] & 0xFF00) | c.code)
          << colour;
      EXPECT_EQ(colourTable(disp(), colour)[34], c.customised ? 1 : 0) << colour;
    }
  }

  struct Load {
    const Chip& chip;
    int stored;
    bool customised;
    const char* item;
    int custom;
  };
  // A code that matches no item selects "1", as 100 does. 16 is "16" on the first chip but has no
  // item on the second, so it falls back there too. Customised codes pass through the spin box and
  // its minimum: 5 loads as 16, and 0 as 1 on the second chip.
  const Load loads[] = {
      {kChips[0], 255, false, "1", 0},   {kChips[0], 128, false, "2", 0},
      {kChips[0], 16, false, "16", 0},   {kChips[0], 100, false, "1", 0},
      {kChips[0], 5, true, nullptr, 16}, {kChips[0], 100, true, nullptr, 100},
      {kChips[1], 32, false, "8", 0},    {kChips[1], 16, false, "1", 0},
      {kChips[1], 0, true, nullptr, 1},  {kChips[1], 255, true, nullptr, 255},
  };
  for (const Load& c : loads) {
    SCOPED_TRACE(testing::Message()
                 << c.chip.name << " " << c.stored << (c.customised ? " customised" : ""));
    fillPattern();
    storeRefresh(c.stored, c.customised);
    std::unique_ptr<ChipPanel> panel = c.chip.make();
    panel->setService(&service);
    EXPECT_EQ(check(*panel, "cbCustomizeRefreshRate")->isChecked(), c.customised);
    // isHidden reports the row's own state; isVisible would also be false whenever a parent is not
    // shown.
    EXPECT_EQ(!child<QWidget>(*panel, "displayItem_8")->isHidden(), c.customised);
    EXPECT_EQ(combo(*panel, "cbbRefreshRate")->isEnabled(), !c.customised);
    // Only the control in force is compared: the list when not customised, the spin box otherwise.
    if (c.item)
      EXPECT_EQ(combo(*panel, "cbbRefreshRate")->currentText(), QLatin1String(c.item));
    else
      EXPECT_EQ(spin(*panel, "sbCustomRefreshRate")->value(), c.custom);
  }
}

TEST_F(ICN1065SPanel, TheCustomiseFlagMovesTheFormOnEveryToggleAndEmitsOnlyWithFocus) {
  for (const auto& [name, make, firstUpper] : kChips) {
    SCOPED_TRACE(name);
    fillPattern();
    // Code 64 loads as item "4", the choice that has to come back once customising ends.
    storeRefresh(64, false);
    pageSteps = 0;
    std::unique_ptr<ChipPanel> panel = make();
    wirePage(*panel);
    panel->setService(&service);
    QCheckBox* flag = check(*panel, "cbCustomizeRefreshRate");
    QWidget* row = child<QWidget>(*panel, "displayItem_8");
    focusOn(*panel, flag);
    // The second load turns the flag on while its check box has the focus: the form must follow,
    // yet a load must not count as a user's edit.
    storeRefresh(200, true);
    panel->setService(&service);
    EXPECT_FALSE(row->isHidden());
    EXPECT_FALSE(combo(*panel, "cbbRefreshRate")->isEnabled());
    EXPECT_EQ(combo(*panel, "cbbRefreshRate")->currentText(), QLatin1String("4"))
        << "the list out of force keeps its item";
    EXPECT_EQ(pageSteps, 0);
    flag->toggle();
    EXPECT_EQ(pageSteps, 1);
    EXPECT_TRUE(row->isHidden());
    EXPECT_EQ(disp().tbl_DriverRegBlue[34], 0);
    // The save takes 64 from the list's kept "4" again, not the 200 of the spin box that has just
    // gone out of force.
    EXPECT_EQ(disp().tbl_DriverRegBlue[5] & 0xFF, 64);
    // From code with the focus elsewhere: the form follows, no emit.
    focusOn(*panel, combo(*panel, "cbbDCLKPhase"));
    flag->toggle();
    EXPECT_FALSE(row->isHidden());
    EXPECT_EQ(pageSteps, 1);
  }
}

TEST_F(ICN1065SPanel, FocusRuleAndUnboundPanels) {
  // With Customize off the refresh list stays enabled; Qt gives no keyboard focus to a disabled
  // widget, so the focus checks on it depend on this.
  storeRefresh(64, false);
  for (const auto& [name, make, firstUpper] : kChips) {
    SCOPED_TRACE(name);
    expectFocusRule(make, service,
                    {"cbbDCLKRate", "cbbGCLKDivision", "cbDivisionEnhancement", "cbbRefreshRate",
                     "sbLineBlank"},
                    {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"});
    // The division list is empty until a refresh.
    expectUnboundIsHarmless(make, service,
                            {"cbbDCLKRate", "cbDivisionEnhancement", "cbbRefreshRate",
                             "cbCustomizeRefreshRate", "sbLineBlank"});
  }
}

TEST_F(ICN1065SPanel, BuildsItsFormWithTheDivisionListEmptyUntilTheFirstRefresh) {
  ICN1065SDisplay panel;
  EXPECT_TRUE(panel.windowTitle().isEmpty());
  for (const char* name :
       {"displayLeft", "displayRight", "displayItem_0", "displayItem_5", "displayItem_7",
        "displayItem_11", "item_4_Content", "item_7_Content", "item_8_Content", "item_11_Content",
        "customRefreshRate", "gclkDivision"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(panel.findChild<QWidget*>(QStringLiteral("displayItem_6")), nullptr);
  EXPECT_EQ(check(panel, "cbDivisionEnhancement")->parentWidget()->objectName(),
            QLatin1String("item_4_Content"));
  EXPECT_EQ(check(panel, "cbDivisionEnhancement")->text(), QLatin1String("Enhancement"));
  EXPECT_EQ(check(panel, "cbCustomizeRefreshRate")->text(), QLatin1String("Customize"));
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->count(), 0);
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2", "4", "8", "16"}));
  EXPECT_EQ(spin(panel, "sbCustomRefreshRate")->minimum(), 16);
  EXPECT_EQ(spin(panel, "sbCustomRefreshRate")->maximum(), 255);
  EXPECT_TRUE(child<QWidget>(panel, "displayItem_8")->isHidden());

  FakeFigures figures;
  // Declared after figures and so destroyed before it, which keeps the figures alive for as long
  // as they are installed.
  ScopedPanelFigures scoped(figures);
  disp().uDclk = kUpper;
  storePll(10, 2, 2, false);
  panel.setService(&service);
  // The full upper-band list without Enhancement, in ascending order; the fallback to index 0
  // therefore means the smallest multiple.
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")),
            (QStringList{"0.875", "1", "1.25", "1.5", "1.75", "2", "2.5", "3", "3.5", "4", "4.5",
                         "5", "5.5"}));
  // 13,194,444 Hz x "2.5".
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("33.0"));
  EXPECT_EQ(combo(panel, "cbbDispFrameRate")->currentText(), QLatin1String("1920"));
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
  // A DCLK of 0 Hz: the lower band, a GCLK of 0.0.
  figures.hz = 0;
  panel.updateDerivedValues();
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->itemText(0), QLatin1String("1.75"));
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("0.0"));
}

}  // namespace
