// What the ICN2153S panel does beyond its ICN1065S twin: an upper-band list
// that follows the Enhancement flag as stored, and a frame-insertion row
// that every load hides and that never reaches word 23.
#include <gtest/gtest.h>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

constexpr int kUpper = 7;  // "13.2"

// Every test starts in the upper band; the last one moves to the lower band itself by setting
// uDclk before its load.
class ICN2153SPanel : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    disp().uDclk = kUpper;
  }
  // Writes red alone, so dividers that expectDividers() later finds in green and blue were put
  // there by the panel. The values are ORed in unmasked: p and m must stay within 0-31 and nCode
  // within 0-3, or they spill into neighbouring bits.
  void storePll(int p, int m, int nCode, bool enhanced) {
    int32_t* red = disp().tbl_DriverRegRed;
    red[3] = (red[3] & ~0x1F) | p;
    red[2] = (red[2] & ~0x1F) | m;
    red[4] = (red[4] & ~0x3) | nCode;
    red[35] = enhanced ? 1 : 0;
  }
  // P, M and the code of N in every colour.
  void expectDividers(int p, int m, int nCode) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(colourTable(disp(), c)[3] & 0x1F, p) << c;
      EXPECT_EQ(colourTable(disp(), c)[2] & 0x1F, m) << c;
      EXPECT_EQ(colourTable(disp(), c)[4] & 0x3, nCode) << c;
    }
  }
};

TEST_F(ICN2153SPanel, CheckingEnhancementRebuildsTheUpperListFromTheStoredFlag) {
  // Stored before setService(), whose load reads it. The dividers used in this test fit P / M,
  // halved at code 2: 10 / 2 is "5", 2 / 1 is "2", and 8 / 2 with code 2 is "2" again.
  storePll(10, 2, 1, false);  // "5"
  ICN2153SDisplay panel;
  wirePage(panel);
  panel.setService(&service);
  QComboBox* division = combo(panel, "cbbGCLKDivision");
  EXPECT_EQ(items(division), (QStringList{"1", "2", "3", "4", "5", "5.5"}));
  EXPECT_EQ(division->currentText(), QLatin1String("5"));

  QCheckBox* enhancement = check(panel, "cbDivisionEnhancement");
  focusOn(panel, enhancement);
  enhancement->setChecked(true);
  EXPECT_EQ(pageSteps, 1);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[35], 1) << c;
  // No "5" in the enhanced table: its fallback, which reads back as "1".
  expectDividers(1, 1, 1);
  EXPECT_EQ(items(division), (QStringList{"1", "2", "3", "4", "5.5"}));
  EXPECT_EQ(division->currentText(), QLatin1String("1"));

  // "2" stays "2" whichever way Enhancement goes.
  division->setCurrentIndex(division->findText(QStringLiteral("2")));
  panel.saveParam();
  expectDividers(2, 1, 1);
  enhancement->setChecked(false);
  expectDividers(8, 2, 2);
  EXPECT_EQ(division->currentText(), QLatin1String("2"));
  EXPECT_EQ(items(division), (QStringList{"1", "2", "3", "4", "5", "5.5"}));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[35], 0) << c;
  // One step for each toggle of Enhancement; the new division and the explicit saveParam() between
  // them added none.
  EXPECT_EQ(pageSteps, 2);

  // The list follows the record, not the box.
  storePll(1, 1, 0, true);
  focusOn(panel, combo(panel, "cbbDCLKPhase"));
  panel.updateDerivedValues();
  EXPECT_TRUE(enhancement->isChecked());
  EXPECT_EQ(items(division), (QStringList{"1", "2", "3", "4", "5.5"}));
  EXPECT_EQ(division->currentText(), QLatin1String("1"));
}

TEST_F(ICN2153SPanel, TheFrameInsertionRowIsHiddenByEveryLoadAndWord23NeverChanges) {
  ICN2153SDisplay panel;
  QWidget* row = child<QWidget>(panel, "displayItem_6");
  QCheckBox* box = check(panel, "cbFrameInsertionMode");
  EXPECT_FALSE(row->isHidden()) << "shown until the first load";
  // Adding c gives each colour its own word, for example 0x7FFF, 0x8000 and 0x8001, so copying
  // red's word into the others would fail as well.
  for (const int32_t stored : {0x7FFF, 0x0000, 0x0040}) {
    SCOPED_TRACE(stored);
    for (int c = 0; c < 3; ++c) colourTable(disp(), c)[23] = stored + c;
    // Undoes the hiding done by the previous round's load, so that isHidden() below speaks for
    // this load alone.
    row->show();
    box->setChecked(stored == 0x0000);
    panel.setService(&service);
    EXPECT_TRUE(row->isHidden());
    EXPECT_EQ(box->isChecked(), stored == 0x0000) << "the load leaves the box alone";
    // Two saves cover both states of the box: first toggled with the row hidden, then as it was
    // with the row shown. Neither may reach word 23.
    box->toggle();
    panel.saveParam();
    box->toggle();
    row->show();
    panel.saveParam();
    for (int c = 0; c < 3; ++c) EXPECT_EQ(colourTable(disp(), c)[23], stored + c) << c;
  }
}

TEST_F(ICN2153SPanel, BuildsTheTwinsFormWithItsOwnRowTitleAndRanges) {
  ICN2153SDisplay panel;
  EXPECT_EQ(panel.windowTitle(), QLatin1String("Form"));
  for (const char* name : {"displayItem_6", "item_6_Content", "frameInsertion", "displayItem_11",
                           "item_4_Content", "item_7_Content"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(check(panel, "cbFrameInsertionMode")->text(), QLatin1String("Open"));
  EXPECT_EQ(check(panel, "cbFrameInsertionMode")->parentWidget()->objectName(),
            QLatin1String("item_6_Content"));
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"1", "2", "4", "8"}));
  EXPECT_EQ(spin(panel, "sbCustomRefreshRate")->minimum(), 1);
  EXPECT_EQ(spin(panel, "sbCustomRefreshRate")->maximum(), 255);
  // The division list is empty until a load fills it, since its items depend on the band and the
  // stored flag.
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->count(), 0);

  // The lower band's list, and "1.5" there.
  disp().uDclk = 16;
  // The flag is set, yet this list has "5", which the enhanced upper list lacks. 6 / 4 gives the
  // "1.5" expected below.
  storePll(6, 4, 1, true);
  panel.setService(&service);
  EXPECT_EQ(items(combo(panel, "cbbGCLKDivision")),
            (QStringList{"1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6", "7", "8", "9",
                         "10"}));
  EXPECT_EQ(combo(panel, "cbbGCLKDivision")->currentText(), QLatin1String("1.5"));
}

}  // namespace
