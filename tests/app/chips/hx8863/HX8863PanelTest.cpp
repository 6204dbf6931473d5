// HX8863: ratios offered per band and mode and stored as word 8's divider
// codes, refresh times in word 4, and the mode box that lives only in the
// panel and refills both lists.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>

#include "chips/hx8863/HX8863Chips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

// Lets the shared checks create the panel without knowing its type.
const Factory kHx8863 = factory<HX8863Display>();

// DCLK list indexes.
constexpr int kDclk31_7 = 0;
constexpr int kDclk15_8 = 5;
// Indexes 13 and 14 lie on either side of the border between the middle and the low band, so a
// step from one to the other changes the ratio list.
constexpr int kDclk8_8 = 13;
constexpr int kDclk7_9 = 14;

// The store helpers write the red table alone, while expectPll reads all three colours, so it also
// checks that a save gives every colour the same bits.
class HX8863Panel : public PanelTest {
 protected:
  // Word 8's divider codes in red, its other bits as the pattern has them.
  void storePll(int preCode, int postCode, int loopCode) {
    // The mask clears bits 7-1 and leaves bit 0 and the bits above 7. Codes 0, 2 and 7 give 0x20 |
    // 0x0E = 0x2E, which reads as 16 / (1 x 4). The codes are not masked, so one too wide for its
    // field would spill into the next.
    int32_t& word = disp().tbl_DriverRegRed[8];
    word = (word & ~0xFE) | (preCode << 6) | (postCode << 4) | (loopCode << 1);
  }
  void storeRefreshCode(int code) {
    // The code sits in bits 3-2; 1, 2 and 3 stand for "2", "4" and "8", so code 1 sets 0x4.
    int32_t& word = disp().tbl_DriverRegRed[4];
    word = (word & ~0xC) | (code << 2);
  }
  // Bits 7-1 of word 8 in every colour.
  void expectPll(int preCode, int postCode, int loopCode) {
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(colourTable(disp(), c)[8] & 0xFE,
                (preCode << 6) | (postCode << 4) | (loopCode << 1))
          << "colour " << c;
  }
  // Sets the panel's mode as the user does.
  static void setMode(HX8863Display& panel, bool on) {
    // Focus comes first because the panel takes a toggle for the user's only while the box has it.
    // Setting the state the box already has emits nothing, so a call must really change the mode
    // to have an effect.
    QCheckBox* mode = check(panel, "cbHighFrequency");
    focusOn(panel, mode);
    mode->setChecked(on);
  }
  static void choose(QWidget& panel, const char* name, const char* text) {
    QComboBox* box = combo(panel, name);
    focusOn(panel, box);
    // A text the list lacks gives index -1 and clears the selection, which the assertion below
    // reports. A fatal assertion leaves only this helper, so the calling test runs on.
    box->setCurrentIndex(box->findText(QLatin1String(text)));
    ASSERT_EQ(box->currentText(), QLatin1String(text)) << name;
  }
};

TEST_F(HX8863Panel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  // The pattern's uDclk 3 ("19.8") is in the high band; with the mode off
  // it lists "1.25" (10 / (4 x 2)) and "2.5" (10 / (4 x 1)). Word 8's
  // field is bits 7-1: pre code, post code, M - 9.
  const FieldCase cases[] = {
      {"hx", kHx8863, "cbbDCLKRate", nullptr, 2, "uDclk", 0, 0, 2, 0},
      {"hx", kHx8863, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"hx", kHx8863, "sbLineBlank", nullptr, 3, "nLineBlankLen", 0, 0, 3, 0},
      {"hx", kHx8863, "sbLineBreakTime", nullptr, 255, "nCrTime", 0, 0, 255, 0},
      {"hx", kHx8863, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
      {"hx", kHx8863, "cbbRefreshRate", "8", 0, nullptr, 4, 0x000C, 3, 3},
      {"hx", kHx8863, "cbbRefreshRate", "4", 0, nullptr, 4, 0x000C, 2, 3},
      {"hx", kHx8863, "cbbGCLKDivision", "1.25", 0, nullptr, 8, 0x00FE, (2 << 5) | (1 << 3) | 1, 3},
      {"hx", kHx8863, "cbbGCLKDivision", "2.5", 0, nullptr, 8, 0x00FE, (2 << 5) | 1, 3},
  };
  // The first five rows expect a value in a struct member, the last four in a masked part of a
  // register word. Those values count from the field's own lowest bit: "1.25" is 64 + 8 + 1 = 73,
  // which lies in word 8 as 0x92.
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(HX8863Panel, TheModeIsThePanelsOwnAndDecidesWhatALoadCanShow) {
  // Low band, ratio "4" (16 / (1 x 4)) and refresh code 1 ("2"): both only
  // with the mode on.
  disp().uDclk = kDclk7_9;
  storePll(0, 2, 7);
  storeRefreshCode(1);
  // A copy, because the first panel's save overwrites the ratio and the refresh code.
  const StructDispParam stored = disp();
  {
    HX8863Display off;
    off.setService(&service);
    // The low band's N is 1, so M = 10 over post dividers 4, 2 and 1 gives these three. The stored
    // "4" is not among them, and the first item is shown instead.
    EXPECT_EQ(items(combo(off, "cbbGCLKDivision")), (QStringList{"2.5", "5", "10"}));
    EXPECT_EQ(combo(off, "cbbGCLKDivision")->currentText(), QLatin1String("2.5"));
    EXPECT_EQ(items(combo(off, "cbbRefreshRate")), (QStringList{"4", "8"}));
    EXPECT_EQ(combo(off, "cbbRefreshRate")->currentText(), QLatin1String("4"));
    // Saved as shown: "2.5" is 10 / (1 x 4), "4" is code 2.
    off.saveParam();
    // Word 8's field goes from 0x2E to 0x22: the save writes the fallback, not the ratio that was
    // loaded.
    expectPll(0, 2, 1);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[4] & 0xC, 2 << 2);
  }

  // Without this the second panel would load the first one's fallbacks, which both modes can show.
  disp() = stored;
  HX8863Display on;
  setMode(on, true);  // before any service: only the box changes
  // With no parameters there is no band to list ratios for, but the mode is kept for the first
  // load.
  EXPECT_EQ(combo(on, "cbbGCLKDivision")->count(), 0);
  on.setService(&service);
  // The same stored words now have matching entries, so nothing falls back and the save below
  // returns them unchanged.
  EXPECT_EQ(combo(on, "cbbGCLKDivision")->currentText(), QLatin1String("4"));
  EXPECT_EQ(combo(on, "cbbRefreshRate")->currentText(), QLatin1String("2"));
  on.saveParam();
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(colourTable(disp(), c)[8] & 0xFE, stored.tbl_DriverRegRed[8] & 0xFE);
    EXPECT_EQ(colourTable(disp(), c)[4] & 0xC, 1 << 2);
  }
  // The mode is neither loaded nor saved, and survives loads.
  on.setService(&service);
  EXPECT_TRUE(check(on, "cbHighFrequency")->isChecked());
  // Saving a ratio writes word 8 and leaves uGclk as it was.
  EXPECT_EQ(disp().uGclk, stored.uGclk);
}

TEST_F(HX8863Panel, TogglingTheModeRebuildsBothListsKeepingTheirTexts) {
  // Declared ahead of the panel, so the fake figures are still in place while the panel is
  // destroyed.
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  disp().uDclk = kDclk15_8;  // middle band
  storePll(1, 0, 1);         // "5"
  HX8863Display panel;
  wirePage(panel);
  panel.setService(&service);
  setMode(panel, true);
  EXPECT_EQ(pageSteps, 1);
  // The middle band's N is 2. The mode adds "4", "6" and "8" to the plain three; "6" is 12 / (2 x
  // 1) and "8" is 16 / (2 x 1).
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")),
            (QStringList{"1.25", "2.5", "4", "5", "6", "8"}));
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("5"));
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2", "4", "8"}));

  choose(panel, "cbbGCLKDivision", "8");
  choose(panel, "cbbRefreshRate", "2");
  // Changed after the last choice, so the grayscale box can show 16 only if the toggle asks for
  // the figures again.
  figures.bits = 16;
  // Not 15.8 x 8 = 126.4: the product uses the unrounded clock and is rounded only for display.
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("126.7"));
  setMode(panel, false);
  // One step each for the first toggle, the two choices and the second toggle.
  EXPECT_EQ(pageSteps, 4);
  // Texts the mode-off lists lack fall back to their first items, and the
  // page's step saves them.
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("1.25"));
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String("4"));
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{QStringLiteral("16")});
  EXPECT_FALSE(combo(panel, "cbbGrayLevel")->isEnabled());
  // "1.25" is 10 / (2 x 4). No saveParam is called here, so these bits come from the step.
  expectPll(1, 2, 1);

  // Both modes list "2.5" in this band, so the toggle back can keep it.
  choose(panel, "cbbGCLKDivision", "2.5");
  setMode(panel, true);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("2.5"));
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String("4"));

  // A toggle made from code is no user's: nothing rebuilds, nothing emits.
  const int steps = pageSteps;
  focusOn(panel, combo(panel, "cbbDCLKPhase"));
  check(panel, "cbHighFrequency")->setChecked(false);
  EXPECT_EQ(pageSteps, steps);
  // Four items are the mode-on list, although the box is now unchecked.
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->count(), 4);
}

TEST_F(HX8863Panel, AFocusedDclkChangeAcrossTheBandKeepsTheRatioWhereItCan) {
  // The ratio chosen in the low band, the text expected after the change, and that text's codes in
  // the middle band.
  struct Case {
    const char* shown;
    const char* after;
    int preCode;
    int postCode;
    int loopCode;
  };
  // Low "7.9" to middle "8.8"; the middle band's N is 2.
  const Case cases[] = {{"2.5", "2.5", 1, 1, 1}, {"10", "1.25", 1, 2, 1}, {"5", "5", 1, 0, 1}};
  // An unchanged text still needs new codes: "2.5" goes from 10 / (1 x 4) to 10 / (2 x 2), so the
  // post code drops from 2 to 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // The previous round saved into the shared parameters, so each round starts from the pattern
    // again.
    fillPattern();
    disp().uDclk = kDclk7_9;
    HX8863Display panel;
    wirePage(panel);
    panel.setService(&service);
    choose(panel, "cbbGCLKDivision", c.shown);
    // The choice above emits a step of its own, which must not count.
    pageSteps = 0;
    QComboBox* dclk = combo(panel, "cbbDCLKRate");
    focusOn(panel, dclk);
    dclk->setCurrentIndex(kDclk8_8);
    EXPECT_EQ(pageSteps, 1);
    EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")), (QStringList{"1.25", "2.5", "5"}));
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String(c.after));
    EXPECT_EQ(disp().uDclk, kDclk8_8);
    expectPll(c.preCode, c.postCode, c.loopCode);
  }
}

TEST_F(HX8863Panel, AStoredDclkPastTheListIsTheMiddleBandThroughout) {
  disp().uDclk = 40;
  storePll(1, 1, 1);  // middle "2.5"; in no other band
  HX8863Display panel;
  panel.setService(&service);
  // The list ends at index 30, so 40 selects nothing.
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentIndex(), -1);
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")), (QStringList{"1.25", "2.5", "5"}));
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("2.5"));
  combo(panel, "cbbGCLKDivision")->setCurrentIndex(2);  // "5"
  panel.saveParam();
  // The box's index of -1 is what gets saved, and it reads back as 255; the stored 40 is not kept.
  EXPECT_EQ(disp().uDclk, 255);
  // "5" is 10 / (2 x 1), so the save uses the middle band as the load did.
  expectPll(1, 0, 1);
}

TEST_F(HX8863Panel, AShownRatioTheSavedBandLacksKeepsWord8) {
  disp().uDclk = kDclk7_9;
  HX8863Display panel;
  panel.setService(&service);
  combo(panel, "cbbGCLKDivision")->setCurrentIndex(2);  // "10", low band only
  // Moved from code, the list stays the low band's.
  combo(panel, "cbbDCLKRate")->setCurrentIndex(kDclk31_7);
  const StructDispParam before = disp();
  panel.saveParam();
  // The clock is saved even though the ratio is not. The high band divides by 4 and M ends at 9 +
  // 7 = 16, so its ratios cannot pass 4 and "10" has no codes there.
  EXPECT_EQ(disp().uDclk, kDclk31_7);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[8], colourTable(before, c)[8]);
}

TEST_F(HX8863Panel, ReadOutsFromTheDclkAndTheRatio) {
  FakeFigures figures;
  figures.rate = 2880;
  figures.bits = 13;
  ScopedPanelFigures scoped(figures);
  disp().uDclk = kDclk31_7;
  storePll(2, 0, 1);  // "2.5"
  HX8863Display panel;
  panel.setService(&service);
  // The stored codes give 10 / (4 x 1) = 2.5, and 31.7 times that is about 79.2.
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("79.2"));
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("2880")});
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{QStringLiteral("13")});
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
}

TEST_F(HX8863Panel, FocusRuleAndUnboundPanels) {
  expectFocusRule(
      kHx8863, service,
      {"cbbDCLKRate", "cbbGCLKDivision", "cbbRefreshRate", "sbLineBlank", "cbHighFrequency"},
      {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"});
  // Unbound, the ratio and refresh-times lists are still empty.
  expectUnboundIsHarmless(kHx8863, service, {"cbbDCLKRate", "sbLineBlank", "cbHighFrequency"});
}

TEST_F(HX8863Panel, ALoadWithAWatchedFieldFocusedEmitsNothingAndLogsItsLine) {
  HX8863Display panel;
  wirePage(panel);
  setMode(panel, true);
  panel.setService(&service);
  // Drops whatever the set-up emitted, so the count covers the loads alone.
  pageSteps = 0;
  for (const char* name : {"cbbDCLKRate", "cbbGCLKDivision", "cbbRefreshRate"}) {
    SCOPED_TRACE(name);
    focusOn(panel, combo(panel, name));
    // The pattern starts at 3, so the rounds load 14, 0 and 14. Each load crosses bands and
    // refills the lists under a focused box, which could pass for a user's change.
    disp().uDclk = disp().uDclk == kDclk7_9 ? kDclk31_7 : kDclk7_9;
    storePll(0, 0, 3);
    storeRefreshCode(0);
    // Made anew in each round, so it holds the line of one load only.
    PanelLogCapture log;
    panel.setService(&service);
    EXPECT_EQ(pageSteps, 0);
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("______HX8863/8864 数据已加载!")});
  }
}

TEST_F(HX8863Panel, ALanguageChangeReTextsTheFormAndLeavesListsAndMode) {
  HX8863Display panel;
  setMode(panel, true);
  panel.setService(&service);
  const QStringList ratios = items(combo(panel, "cbbGCLKDivision"));
  const QString shown = combo(panel, "cbbGCLKDivision")->currentText();
  // Creating the translator is all it takes: the panel re-texts itself with no further call from
  // here.
  auto translator = std::make_unique<MarkingTranslator>("HX8863DisplayClass");
  EXPECT_EQ(check(panel, "cbHighFrequency")->text(), translator->marked("High-Frequency Mode"));
  EXPECT_EQ(child<QLabel>(panel, "gclkDivision")->text(), translator->marked("GCLK Division ："));
  EXPECT_EQ(panel.windowTitle(), translator->marked("HX8863Display"));
  EXPECT_TRUE(check(panel, "cbHighFrequency")->isChecked());
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")), ratios);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), shown);
  // Removing the translator must bring the source texts back, so the form cannot keep the marked
  // ones.
  translator.reset();
  EXPECT_EQ(check(panel, "cbHighFrequency")->text(), QLatin1String("High-Frequency Mode"));
}

TEST_F(HX8863Panel, BuildsItsForm) {
  HX8863Display panel;
  for (const char* name :
       {"leftItem_0", "leftItem_1", "leftItem_2", "leftItem_3", "leftItem_4", "rightItem_0",
        "rightItem_1", "rightItem_2", "rightItem_3", "rightItem_4", "rightItem_5", "widget_2",
        "widget_3", "widget_4", "widget_5", "gclkDivision", "refreshRate", "grayLevel"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  QLabel* blank = child<QLabel>(panel, "blankLabel");
  ASSERT_NE(blank, nullptr);
  EXPECT_TRUE(blank->text().isEmpty());
  EXPECT_EQ(blank->size(), QSize(115, 30));
  EXPECT_EQ(child<QLabel>(panel, "dclkRate")->height(), 30);
  EXPECT_EQ(blank->parentWidget(), child<QWidget>(panel, "widget_2"));
  QCheckBox* mode = check(panel, "cbHighFrequency");
  EXPECT_EQ(mode->text(), QLatin1String("High-Frequency Mode"));
  EXPECT_FALSE(mode->isChecked());
  EXPECT_EQ(mode->parentWidget(), child<QWidget>(panel, "widget_2"));
  // Empty until the first load; the grayscale bits show their two texts.
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->count(), 0);
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->count(), 0);
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), (QStringList{"13", "14"}));
  // The clocks are filled in at construction, since they depend on neither band nor mode.
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->count(), 31);
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;
}

}  // namespace
