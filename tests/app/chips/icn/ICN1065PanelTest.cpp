// The ICN1065 panel: the GCLK division list by DCLK band, kept as PLL
// dividers in words 12 and 13 and re-selected from the record after a
// focused DCLK change; refreshes and refresh times in word 3; the control
// mode as the whole of word 16, re-texted in the panel's own context.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

// Serves roundTrip, by way of the case rows, and the focus and unbound checks; the other tests
// build ICN1065Display directly.
const Factory kIcn1065 = factory<ICN1065Display>();

// These are list indexes, which is also how uDclk stores the DCLK. The index grows as the clock
// slows, so 13 and 14 are neighbours on either side of the 8 MHz border between the two division
// lists.
constexpr int kDclk8_8 = 13;  // the slowest DCLK of the upper band
constexpr int kDclk7_9 = 14;  // the fastest of the lower band

class ICN1065Panel : public PanelTest {
 protected:
  // M, N and P in red words 12 and 13, their other bits as the pattern
  // has them.
  void storePll(int m, int n, int p) {
    // M fills bits 0 to 4 of word 12; N fills bits 0 to 4 of word 13 and P its bits 8 and 9. The
    // arguments are not masked, so M and N must stay within 31 and P within 3. Red alone is
    // enough, as loads read that table.
    int32_t* red = disp().tbl_DriverRegRed;
    red[12] = (red[12] & ~0x1F) | m;
    red[13] = (red[13] & ~0x31F) | (p << 8) | n;
  }
  void storeRefreshTimes(int code) {
    // The code sits in bits 2 and 3 and must be 0 to 3; code 2, for example, is 0x8 in the word.
    int32_t& word = disp().tbl_DriverRegRed[3];
    word = (word & ~0xC) | (code << 2);
  }
  // After a save: M, N and P = 1 in every colour, the other low bits of
  // words 12 and 13 as before, bits 16-31 cleared, no other word changed.
  void expectPll(const StructDispParam& before, int m, int n) {
    for (int c = 0; c < 3; ++c) {
      for (int w = 0; w < 64; ++w) {
        SCOPED_TRACE(testing::Message() << "colour " << c << " word " << w);
        // Unsigned, so that the shift by 16 below brings in zeros even for a word with its top bit
        // set.
        const auto now = static_cast<uint32_t>(colourTable(disp(), c)[w]);
        const auto was = static_cast<uint32_t>(colourTable(before, c)[w]);
        // Other words are compared in full, upper half included. The caller must therefore take
        // its snapshot after an earlier save, when the words a save rewrites have already settled.
        if (w != 12 && w != 13) {
          EXPECT_EQ(now, was);
          continue;
        }
        const uint32_t mask = w == 12 ? 0x1Fu : 0x31Fu;
        // The 0x100 is P = 1 at bit 8. For 7 / 8 word 12 must hold 7 and word 13 must hold 0x108
        // under the masks.
        const uint32_t field =
            w == 12 ? static_cast<uint32_t>(m) : 0x100u | static_cast<uint32_t>(n);
        EXPECT_EQ(now & mask, field);
        EXPECT_EQ(now & 0xFFFFu & ~mask, was & 0xFFFFu & ~mask);
        EXPECT_EQ(now >> 16, 0u);
      }
    }
  }
};

TEST_F(ICN1065Panel, EachPlainFieldReachesItsBitsAloneAndLoadsBack) {
  // The expected value is the field shifted down to bit 0: "64" is 1 under mask 0x0002, and the
  // refresh time "4" is code 2 under 0x000C. The list runs "16", "8", "4", so the code is the
  // item's index.
  const FieldCase cases[] = {
      // Within the pattern's upper band, so the division keeps its dividers.
      {"icn1065", kIcn1065, "cbbDCLKRate", nullptr, 10, "uDclk", 0, 0, 10, 0},
      {"icn1065", kIcn1065, "cbbDCLKPhase", nullptr, 0, "uPhaseDCLK", 0, 0, 0, 0},
      {"icn1065", kIcn1065, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
      {"icn1065", kIcn1065, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
      {"icn1065", kIcn1065, "sbLightEnd", nullptr, 254, "nLightEndTime", 0, 0, 254, 0},
      {"icn1065", kIcn1065, "cbbRefreshNum", "64", 0, nullptr, 3, 0x0002, 1, 3},
      {"icn1065", kIcn1065, "cbbRefreshNum", "32", 0, nullptr, 3, 0x0002, 0, 3},
      {"icn1065", kIcn1065, "cbbRefreshRate", "16", 0, nullptr, 3, 0x000C, 0, 3},
      {"icn1065", kIcn1065, "cbbRefreshRate", "8", 0, nullptr, 3, 0x000C, 1, 3},
      {"icn1065", kIcn1065, "cbbRefreshRate", "4", 0, nullptr, 3, 0x000C, 2, 3},
      // The whole word: nothing but the mode's index stays in it.
      {"icn1065", kIcn1065, "cbbControlMode", "Mode 2", 0, nullptr, 16, 0xFFFF, 1, 3},
      {"icn1065", kIcn1065, "cbbControlMode", "Mode 1", 0, nullptr, 16, 0xFFFF, 0, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(ICN1065Panel, EveryDivisionOfBothBandsIsWrittenAsDividersAndLoadsBack) {
  struct Case {
    int dclk;
    const char* text;
    int m;
    int n;
  };
  // Each text is M / N: 7 / 8 = 0.875, 5 / 4 = 1.25, 11 / 2 = 5.5. The upper band has ten
  // divisions and the lower eleven, and texts found in both use the same dividers.
  const Case cases[] = {
      {kDclk8_8, "0.875", 7, 8}, {kDclk8_8, "1.0", 4, 4},  {kDclk8_8, "1.25", 5, 4},
      {kDclk8_8, "1.5", 6, 4},   {kDclk8_8, "1.75", 7, 4}, {kDclk8_8, "2.0", 4, 2},
      {kDclk8_8, "2.5", 5, 2},   {kDclk8_8, "3.0", 6, 2},  {kDclk8_8, "3.5", 7, 2},
      {kDclk8_8, "4.0", 8, 2},   {kDclk7_9, "1.0", 4, 4},  {kDclk7_9, "1.5", 6, 4},
      {kDclk7_9, "2.0", 4, 2},   {kDclk7_9, "2.5", 5, 2},  {kDclk7_9, "3.0", 6, 2},
      {kDclk7_9, "3.5", 7, 2},   {kDclk7_9, "4.0", 8, 2},  {kDclk7_9, "4.5", 9, 2},
      {kDclk7_9, "5.0", 10, 2},  {kDclk7_9, "5.5", 11, 2}, {kDclk7_9, "6.0", 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dclk << " " << c.text);
    fillPattern();
    disp().uDclk = static_cast<uint8_t>(c.dclk);
    ICN1065Display panel;
    panel.setService(&service);
    // This first save settles what any save rewrites, such as the whole of word 16. Without it the
    // snapshot would differ from the later record in words the division has nothing to do with.
    panel.saveParam();
    const StructDispParam before = disp();
    QComboBox* division = combo(panel, "cbbGCLKDivision");
    division->setCurrentIndex(division->findText(QLatin1String(c.text)));
    // findText gives -1 for a text the band does not offer; stopping here keeps that from looking
    // like a wrong divider.
    ASSERT_GE(division->currentIndex(), 0);
    panel.saveParam();
    expectPll(before, c.m, c.n);

    ICN1065Display fresh;
    fresh.setService(&service);
    EXPECT_EQ(combo(fresh, "cbbGCLKDivision")->currentText(), QLatin1String(c.text));
  }
}

TEST_F(ICN1065Panel, DividersOfNoRowSelectTheFirstItemAndSaveItsDividers) {
  struct Case {
    int dclk;
    int m;
    int n;
    int p;
    const char* first;
    int firstM;
    int firstN;
  };
  // A row matches on M, N and P together: 4 / 2 would be "2.0", but P of 2 or 3 rules it out. An N
  // of 0 also ends at the first item, and 7 / 8 has no row in the lower band.
  const Case cases[] = {
      {kDclk8_8, 0, 0, 0, "0.875", 7, 8}, {kDclk7_9, 0, 0, 0, "1.0", 4, 4},
      {kDclk8_8, 4, 2, 2, "0.875", 7, 8}, {kDclk7_9, 4, 2, 3, "1.0", 4, 4},
      {kDclk7_9, 7, 8, 1, "1.0", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << " " << c.n << " " << c.p);
    fillPattern();
    disp().uDclk = static_cast<uint8_t>(c.dclk);
    storePll(c.m, c.n, c.p);
    ICN1065Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String(c.first));
    // Nothing was edited, yet the save replaces the unmatched dividers with those of the item
    // shown, with P as 1.
    panel.saveParam();
    for (int colour = 0; colour < 3; ++colour) {
      EXPECT_EQ(colourTable(disp(), colour)[12] & 0x1F, c.firstM) << colour;
      EXPECT_EQ(colourTable(disp(), colour)[13] & 0x31F, 0x100 | c.firstN) << colour;
    }
  }
}

TEST_F(ICN1065Panel, AFocusedDclkChangeSelectsFromTheRecordInTheNewBand) {
  struct Case {
    int m;
    int n;
    const char* after;
    int savedM;
    int savedN;
  };
  // Upper "8.8" to lower "7.9": 4 / 2 is "2.0" in both; 7 / 8 exists only
  // above 8 MHz.
  const Case cases[] = {{4, 2, "2.0", 4, 2}, {7, 8, "1.0", 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    fillPattern();
    // The counter belongs to the fixture and both cases run in one test, so it has to start again
    // from 0.
    pageSteps = 0;
    disp().uDclk = kDclk8_8;
    storePll(c.m, c.n, 1);
    ICN1065Display panel;
    wirePage(panel);
    panel.setService(&service);
    // Shown but never saved: the rebuild ignores it.
    combo(panel, "cbbGCLKDivision")->setCurrentIndex(8);  // "3.5"
    QComboBox* dclk = combo(panel, "cbbDCLKRate");
    focusOn(panel, dclk);
    // The change rebuilds the list for the new band, selects from the dividers still in the record
    // and then saves the outcome. 7 / 8 is absent from the lower band, so "1.0" is selected and 4
    // / 4 overwrites it.
    dclk->setCurrentIndex(kDclk7_9);
    // One step in all: refilling the division list inside the change must not count as a second
    // edit.
    EXPECT_EQ(pageSteps, 1);
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->count(), 11);
    EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String(c.after));
    EXPECT_EQ(disp().uDclk, kDclk7_9);
    for (int colour = 0; colour < 3; ++colour) {
      EXPECT_EQ(colourTable(disp(), colour)[12] & 0x1F, c.savedM);
      EXPECT_EQ(colourTable(disp(), colour)[13] & 0x31F, 0x100 | c.savedN);
    }
  }
}

TEST_F(ICN1065Panel, ARefreshTimesCode3KeepsTheShownItem) {
  // Code 3 has no item of its own. On a new panel that leaves the first item, "16", in place.
  storeRefreshTimes(3);
  ICN1065Display panel;
  panel.setService(&service);
  QComboBox* times = combo(panel, "cbbRefreshRate");
  EXPECT_EQ(times->currentText(), QLatin1String("16"));
  storeRefreshTimes(2);
  panel.setService(&service);
  EXPECT_EQ(times->currentText(), QLatin1String("4"));
  storeRefreshTimes(3);
  panel.setService(&service);
  EXPECT_EQ(times->currentText(), QLatin1String("4"));
  // The save stores what the box shows, so the record's code 3 becomes code 2, that of "4".
  panel.saveParam();
  for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[3] & 0xC, 2 << 2) << c;
}

TEST_F(ICN1065Panel, AnyWord16WithBit0SetIsMode2AndSavesAsExactly1) {
  struct Case {
    uint32_t word;
    const char* shown;
    int32_t saved;
  };
  // Bit 0 alone decides what is shown: 0x1234 is even, so it reads as "Mode 1". The save then
  // writes just the index, and none of the word's other bits remain.
  const Case cases[] = {{0x7FFF0003u, "Mode 2", 1}, {0x00001234u, "Mode 1", 0}, {1u, "Mode 2", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    fillPattern();
    disp().tbl_DriverRegRed[16] = static_cast<int32_t>(c.word);
    ICN1065Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbControlMode")->currentText(), QLatin1String(c.shown));
    panel.saveParam();
    for (int colour = 0; colour < 3; ++colour) EXPECT_EQ(colourTable(disp(), colour)[16], c.saved);
  }
}

TEST_F(ICN1065Panel, TheGclkReadOutMultipliesTheDclkByTheDivision) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  figures.bits = 14;
  figures.hz = 10000000;
  // 5 / 4 exists in the upper band alone, which is where the reported 10 MHz falls; the read-out
  // is 1.25 * 10 = 12.5.
  storePll(5, 4, 1);  // "1.25"
  ICN1065Display panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("12.5"));
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{QStringLiteral("3840")});
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{QStringLiteral("14")});
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"})
    EXPECT_FALSE(combo(panel, readOut)->isEnabled()) << readOut;

  // A DCLK the core reports as 0 Hz is the lower band.
  figures.hz = 0;
  // 12 / 2 is "6.0", a division the upper band lacks, so selecting it confirms the lower list as
  // well as the count of 11 does.
  storePll(12, 2, 1);
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->count(), 11);
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("6.0"));
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentText(), QLatin1String("0.0"));
}

TEST_F(ICN1065Panel, FocusRuleAndUnboundPanels) {
  expectFocusRule(kIcn1065, service,
                  {"cbbDCLKRate", "cbbGCLKDivision", "cbbRefreshNum", "cbbRefreshRate",
                   "cbbControlMode", "sbLineBlank"},
                  {"cbbDCLKPhase", "sbLineBreakTime", "sbLightEnd"});
  // Unbound, the division list is still empty.
  expectUnboundIsHarmless(
      kIcn1065, service,
      {"cbbDCLKRate", "cbbRefreshNum", "cbbRefreshRate", "cbbControlMode", "sbLineBlank"});
}

TEST_F(ICN1065Panel, ALoadBuildsTheListOnceEmitsNothingAndLogsItsLine) {
  ICN1065Display panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  for (const char* name : {"cbbDCLKRate", "cbbGCLKDivision", "cbbControlMode"}) {
    SCOPED_TRACE(name);
    focusOn(panel, combo(panel, name));
    // Switching bands on every pass forces a real rebuild, and flipping bit 0 of word 16 forces a
    // new mode. A load that changed nothing would be silent for the wrong reason.
    disp().uDclk = disp().uDclk == kDclk7_9 ? kDclk8_8 : kDclk7_9;
    // 4 / 2 is in both bands, so "2.0" is expected whichever list this pass builds.
    storePll(4, 2, 1);
    disp().tbl_DriverRegRed[16] ^= 1;
    int builds = 0;
    // rowsInserted fires once per inserted batch, so a count of 1 means the list was filled in one
    // go; adding items one at a time would raise it for each. The lambda holds a reference to the
    // local builds, which is why the connection is cut before the pass ends.
    const QMetaObject::Connection counting = QObject::connect(
        division->model(), &QAbstractItemModel::rowsInserted, [&builds] { ++builds; });
    PanelLogCapture log;
    panel.setService(&service);
    QObject::disconnect(counting);
    EXPECT_EQ(pageSteps, 0);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(division->currentText(), QLatin1String("2.0"));
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("______ICN1065 数据已加载!")});
  }
}

TEST_F(ICN1065Panel, ALanguageChangeReTextsTheControlModesInTheClassContext) {
  ICN1065Display panel;
  panel.setService(&service);
  const QStringList divisions = items(combo(panel, "cbbGCLKDivision"));
  const int mode = combo(panel, "cbbControlMode")->currentIndex();
  // Held by pointer so that the test can end the translation partway through. Both contexts are
  // marked, so a text looked up in the wrong one would carry a different mark.
  auto language = std::make_unique<MarkingTranslator>(
      QStringList{QStringLiteral("ICN1065DisplayClass"), QStringLiteral("ICN1065Display")});
  const auto inClass = [](const char* text) {
    return MarkingTranslator::marked(QStringLiteral("ICN1065Display"), QLatin1String(text));
  };
  EXPECT_EQ(items(combo(panel, "cbbControlMode")),
            (QStringList{inClass("Mode 1"), inClass("Mode 2")}));
  // Re-texting must leave the selection alone, since the index is what a save writes to word 16.
  EXPECT_EQ(combo(panel, "cbbControlMode")->currentIndex(), mode);
  EXPECT_EQ(child<QLabel>(panel, "controlMode")->text(), language->marked("Control Mode ："));
  EXPECT_EQ(panel.windowTitle(), language->marked("ICN1065Display"));
  // The divisions are numbers and stay unmarked; they are also the texts the dividers are looked
  // up by.
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")), divisions);
  // Dropping the translator has to bring the plain texts back, so the panel must follow this
  // change too.
  language.reset();
  EXPECT_EQ(combo(panel, "cbbControlMode")->itemText(1), QLatin1String("Mode 2"));
}

TEST_F(ICN1065Panel, BuildsItsForm) {
  ICN1065Display panel;
  for (const char* name : {"horizontalLayout", "verticalLayout", "verticalLayout_2"})
    EXPECT_NE(panel.findChild<QObject*>(QLatin1String(name)), nullptr) << name;
  for (const char* name :
       {"displayLeft",   "displayRight",  "displayItem_0",  "displayItem_1",  "displayItem_2",
        "displayItem_3", "displayItem_4", "displayItem_5",  "displayItem_6",  "displayItem_7",
        "displayItem_8", "displayItem_9", "displayItem_10", "displayItem_11", "widget_14",
        "widget_15",     "widget_16",     "controlMode",    "refreshNum",     "refreshRate",
        "gclkDivision"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(spin(panel, "sbLineBlank")->parentWidget(), child<QWidget>(panel, "widget_14"));
  // The order matters because the index is the stored code: "32" is 0 and "64" is 1.
  EXPECT_EQ(items(combo(panel, "cbbRefreshNum")), (QStringList{"32", "64"}));
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"16", "8", "4"}));
  EXPECT_EQ(items(combo(panel, "cbbControlMode")), (QStringList{"Mode 1", "Mode 2"}));
  EXPECT_EQ(combo(panel, "cbbDCLKPhase")->count(), 16);
  // Until the first load the division list and the read-outs are empty and
  // enabled.
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->count(), 0);
  // The first load is what disables these three; the read-out test finds them disabled after
  // setService.
  for (const char* readOut : {"cbbGCLKRate", "cbbDispFrameRate", "cbbGrayLevel"}) {
    EXPECT_EQ(combo(panel, readOut)->count(), 0) << readOut;
    EXPECT_TRUE(combo(panel, readOut)->isEnabled()) << readOut;
  }
}

}  // namespace
