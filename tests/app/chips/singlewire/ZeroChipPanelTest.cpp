// The single-wire chips' panel: six record scalars both ways and nothing
// else, the bit timing worked out from the record (never from the clamped
// spin boxes, never divided by a rate of 0), the gray level's enabled state
// following the board's chip code at every load, the three spin boxes alone
// reaching the page, and its stacked group layout.
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>

#include "chips/singlewire/SingleWireChips.h"
#include "tests/app/chips/PanelChecks.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/support/WidgetTestHelpers.h"

using namespace panel_test;

namespace {

// Checks that values travel from the record to the widgets on setService() and back on
// saveParam(). The three timing figures are labels computed from the record, so the tests write
// the record first, load, and then compare the label texts. A user's edit is imitated by wiring
// the page, focusing a box and changing it, with pageSteps counting what the page receives. The
// other tests cover the gray level box, translation, an unbound panel and the widget tree.
const Factory kZeroChip = factory<ZeroChipDisplay>();

class ZeroChipPanel : public PanelTest {
 protected:
  // A label that is not found gives an empty string, so the comparison fails instead of
  // dereferencing null.
  static QString shown(QWidget& panel, const char* name) {
    QLabel* label = child<QLabel>(panel, name);
    return label ? label->text() : QString();
  }
  // Bit cycle in us, then the low level time in ns of logic 0 and of logic 1; the expected lists
  // follow this order.
  static QStringList readOuts(QWidget& panel) {
    return {shown(panel, "txtRateDataCycle"), shown(panel, "txtLowLevelTime_Logic_0"),
            shown(panel, "txtLowLevelTime_Logic_1")};
  }
};

// 100 and 5000 are the limits of the data rate box. The gray level is stored as the number its
// item shows, not as an index, and 65536 would not fit a 16-bit field.
TEST_F(ZeroChipPanel, EachFieldReachesItsScalarAloneAndLoadsBack) {
  const FieldCase cases[] = {
      {"zero", kZeroChip, "sbDataRate", nullptr, 5000, "dataRate_of_zeroChip", 0, 0, 5000, 0},
      {"zero", kZeroChip, "sbDataRate", nullptr, 100, "dataRate_of_zeroChip", 0, 0, 100, 0},
      {"zero", kZeroChip, "cbbGrayLevel", "65536", 0, "nGray", 0, 0, 65536, 0},
      {"zero", kZeroChip, "cbbGrayLevel", "1024", 0, "nGray", 0, 0, 1024, 0},
      {"zero", kZeroChip, "cbEvenBreakReverse", nullptr, 0, "bDmx512ReverseEven", 0, 0, 0, 0},
      {"zero", kZeroChip, "cbOddBreakReverse", nullptr, 1, "bDmx512ReverseOdd", 0, 0, 1, 0},
      {"zero", kZeroChip, "sbHighLevelTime_Logic_0", nullptr, 2000, "logic_0_time_ns_h", 0, 0, 2000,
       0},
      {"zero", kZeroChip, "sbHighLevelTime_Logic_1", nullptr, 100, "logic_1_time_ns_h", 0, 0, 100,
       0},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

// The cycle is 1000000 / rate in ns, and each low level time is the cycle less that logic's high
// level time. A rate of 500 gives 2000 ns, shown as 2.0, then 2000 - 300 = 1700 and 2000 - 900 =
// 1100.
TEST_F(ZeroChipPanel, ReadOutsComeFromTheRecordsOwnValues) {
  struct Case {
    int rate;
    int high0;
    int high1;
    QStringList expected;
  };
  // A rate of 6000 gives 166.67 ns: the cycle label rounds it to 0.2 us, while the low level times
  // start from the truncated 166, so 166 - 300 = -134. Clamped to 5000, the rate would give 200 -
  // 300 = -100 instead.
  const Case cases[] = {
      {500, 300, 900, {"2.0", "1700", "1100"}},
      // Below and above the spin boxes' ranges: the boxes clamp, the
      // figures do not.
      {50, 20, 3000, {"20.0", "19980", "17000"}},
      {6000, 300, 900, {"0.2", "-134", "-734"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    disp().dataRate_of_zeroChip = static_cast<int16_t>(c.rate);
    disp().logic_0_time_ns_h = static_cast<int16_t>(c.high0);
    disp().logic_1_time_ns_h = static_cast<int16_t>(c.high1);
    ZeroChipDisplay panel;
    EXPECT_EQ(readOuts(panel), (QStringList{"0", "0", "0"}));
    panel.setService(&service);
    EXPECT_EQ(readOuts(panel), c.expected);
    // A refresh without a save still reads the record.
    panel.updateDerivedValues();
    EXPECT_EQ(readOuts(panel), c.expected);
  }
}

// A rate of 0 has no cycle, hence the dashes. The box cannot hold 0 and rests at its minimum of
// 100, which saveParam() then writes to the record.
TEST_F(ZeroChipPanel, ARateOfZeroShowsDashesUntilTheSaveRaisesIt) {
  disp().dataRate_of_zeroChip = 0;
  ZeroChipDisplay panel;
  panel.setService(&service);
  EXPECT_EQ(readOuts(panel), (QStringList{"-", "-", "-"}));
  EXPECT_EQ(spin(panel, "sbDataRate")->value(), 100);
  panel.saveParam();
  panel.updateDerivedValues();
  EXPECT_EQ(disp().dataRate_of_zeroChip, 100);
  // 100 kbps is a cycle of 10000 ns, less high level times of 250 and 800.
  EXPECT_EQ(readOuts(panel), (QStringList{"10.0", "9750", "9200"}));
}

TEST_F(ZeroChipPanel, ALanguageChangeRetextsTheFormAndLeavesTheReadOuts) {
  ZeroChipDisplay panel;
  panel.setService(&service);
  const QStringList before = readOuts(panel);
  // If the load had left the initial zeros, a language change that reset the labels would go
  // unnoticed below.
  ASSERT_NE(before, (QStringList{"0", "0", "0"}));
  MarkingTranslator marking("ZeroChipDisplayClass");
  EXPECT_EQ(readOuts(panel), before);
  EXPECT_EQ(child<QLabel>(panel, "dataRate")->text(), marking.marked("Speed(kbps) ："));
  EXPECT_EQ(child<QLabel>(panel, "lowLevelTimeFlag_1")->text(), marking.marked("ns"));
  EXPECT_EQ(check(panel, "cbOddBreakReverse")->text(), marking.marked("Odd Break Reverse Enabled"));
}

// One panel goes through the whole sequence, so later loads must switch the state both ways. Codes
// 1794 to 1797 enable the box; 1792, 1793 and 1798 disable it.
TEST_F(ZeroChipPanel, TheGrayLevelIsEnabledAtEachLoadExactlyForTheCodesThatSetIt) {
  const struct {
    uint16_t code;
    bool enabled;
  } sequence[] = {{1792, false}, {1794, true}, {1793, false}, {1795, true},
                  {1798, false}, {1796, true}, {1797, true},  {1798, false}};
  ZeroChipDisplay panel;
  QComboBox* gray = combo(panel, "cbbGrayLevel");
  for (const auto& step : sequence) {
    SCOPED_TRACE(step.code);
    service.boardParam()->icType = step.code;
    // Put back at each step, because the previous step's save left 2048 here.
    disp().nGray = 65536;
    panel.setService(&service);
    EXPECT_EQ(gray->isEnabled(), step.enabled);
    // Loaded and saved alike, enabled or not.
    EXPECT_EQ(gray->currentText(), QLatin1String("65536"));
    // Choosing an item from code works on a disabled box too, so the save is checked in both
    // states.
    gray->setCurrentIndex(gray->findText(QStringLiteral("2048")));
    panel.saveParam();
    EXPECT_EQ(disp().nGray, 2048);
  }
}

// 1000 matches no item. A new panel then shows its first item, 1024, while one that has loaded
// 32768 stays on that; the next save replaces the record's 1000 with the item shown.
TEST_F(ZeroChipPanel, AGrayLevelNoItemShowsKeepsTheSelectionWhichTheSaveWrites) {
  ZeroChipDisplay panel;
  disp().nGray = 1000;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGrayLevel")->currentText(), QLatin1String("1024"));
  disp().nGray = 32768;
  panel.setService(&service);
  disp().nGray = 1000;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGrayLevel")->currentText(), QLatin1String("32768"));
  panel.saveParam();
  EXPECT_EQ(disp().nGray, 32768);

  // A box left without an item leaves the field.
  combo(panel, "cbbGrayLevel")->setCurrentIndex(-1);
  disp().nGray = 1000;
  panel.saveParam();
  EXPECT_EQ(disp().nGray, 1000);
}

TEST_F(ZeroChipPanel, OnlyTheSpinBoxesReachThePageWhoseStepRefreshesTheReadOuts) {
  expectFocusRule(kZeroChip, service,
                  {"sbDataRate", "sbHighLevelTime_Logic_0", "sbHighLevelTime_Logic_1"},
                  {"cbbGrayLevel", "cbEvenBreakReverse", "cbOddBreakReverse"});

  fillPattern();
  ZeroChipDisplay panel;
  wirePage(panel);
  panel.setService(&service);
  QSpinBox* rate = spin(panel, "sbDataRate");
  focusOn(panel, rate);
  rate->setValue(1000);
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(disp().dataRate_of_zeroChip, 1000);
  // The page step has refreshed the labels without an explicit call: 1000000 / 1000 = 1000 ns,
  // less 250 and 800.
  EXPECT_EQ(readOuts(panel), (QStringList{"1.0", "750", "200"}));

  // A load with a watched box focused is not the user's.
  disp().dataRate_of_zeroChip = 400;
  panel.setService(&service);
  // The load moves the focused box from 1000 to 400, yet the count stays at the 1 from the edit
  // above.
  EXPECT_EQ(pageSteps, 1);
  EXPECT_EQ(rate->value(), 400);
}

TEST_F(ZeroChipPanel, UnboundItBuildsFollowsALanguageChangeAndTouchesNoRecord) {
  expectUnboundIsHarmless(kZeroChip, service,
                          {"sbDataRate", "sbHighLevelTime_Logic_0", "sbHighLevelTime_Logic_1"});
}

// The parent of each named widget, through the layouts that place them.
TEST_F(ZeroChipPanel, BuildsItsStackedGroupLayoutAndWritesNoLoadLine) {
  ZeroChipDisplay panel;

  QLayout* top = panel.layout();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->objectName(), QLatin1String("verticalLayout"));
  EXPECT_EQ(top->contentsMargins(), QMargins(10, 16, 10, 0));
  EXPECT_EQ(top->spacing(), 0);
  // Stops the test on a wrong count, since itemAt() returns null past the end and the lines below
  // dereference it.
  ASSERT_EQ(top->count(), 3);
  EXPECT_EQ(top->itemAt(0)->widget()->objectName(), QLatin1String("displayTop"));
  EXPECT_EQ(top->itemAt(1)->widget()->objectName(), QLatin1String("displayBottom"));
  EXPECT_NE(top->itemAt(2)->spacerItem(), nullptr);

  // Each row gives a container, the object name of its layout and the widgets placed in it, in
  // order. With a null layout name, the layout must exist but its name is not checked.
  const struct {
    const char* holder;
    const char* layout;
    QStringList items;
  } holders[] = {
      {"displayTop", "horizontalLayout", {"topLeftGroup", "topRightGroup"}},
      {"topLeftGroup", "verticalLayout_3", {"dataRate_GroupItem", "grayLevel_GroupItem"}},
      {"topRightGroup", "verticalLayout_4", {"evenBreak_GroupItem", "oddBreak_GroupItem"}},
      {"displayBottom", "verticalLayout_2", {"logic_0_GroupItem", "logic_1_GroupItem"}},
      {"dataRate_GroupItem", nullptr, {"dataRate", "sbDataRate", "dataRateCycle_GroupItem"}},
      {"dataRateCycle_GroupItem",
       nullptr,
       {"rateDataCycle", "txtRateDataCycle", "rateDataCycleFlag"}},
      {"grayLevel_GroupItem", nullptr, {"grayLevel", "cbbGrayLevel"}},
      {"evenBreak_GroupItem", nullptr, {"cbEvenBreakReverse"}},
      {"oddBreak_GroupItem", nullptr, {"cbOddBreakReverse"}},
      {"logic_0_GroupItem",
       nullptr,
       {"logic0_HighLevelTime", "sbHighLevelTime_Logic_0", "logic0_LowLevelTime",
        "txtLowLevelTime_Logic_0", "lowLevelTimeFlag_0"}},
      {"logic_1_GroupItem",
       nullptr,
       {"logic1_HighLevelTime", "sbHighLevelTime_Logic_1", "logic1_LowLevelTime",
        "txtLowLevelTime_Logic_1", "lowLevelTimeFlag_1"}},
  };
  for (const auto& h : holders) {
    SCOPED_TRACE(h.holder);
    QWidget* holder = child<QWidget>(panel, h.holder);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->layout(), nullptr);
    if (h.layout) {
      EXPECT_EQ(holder->layout()->objectName(), QLatin1String(h.layout));
    }
    // For spacers and nested layouts widget() returns null, so these may be present without
    // affecting the comparison.
    QStringList placed;
    for (int i = 0; i < holder->layout()->count(); ++i)
      if (QWidget* w = holder->layout()->itemAt(i)->widget()) placed << w->objectName();
    EXPECT_EQ(placed, h.items);
  }
  for (const char* item : {"dataRate_GroupItem", "grayLevel_GroupItem", "evenBreak_GroupItem",
                           "oddBreak_GroupItem", "logic_0_GroupItem", "logic_1_GroupItem"})
    EXPECT_GE(child<QWidget>(panel, item)->minimumHeight(), 40) << item;
  EXPECT_EQ(child<QWidget>(panel, "evenBreak_GroupItem")->layout()->contentsMargins().left(), 35);
  EXPECT_EQ(child<QLabel>(panel, "txtLowLevelTime_Logic_0")->alignment(), Qt::AlignCenter);
  EXPECT_EQ(child<QLabel>(panel, "logic0_LowLevelTime")->text(),
            QString::fromUtf8("Low Level Length ："));
  EXPECT_EQ(child<QLabel>(panel, "rateDataCycleFlag")->text(), QLatin1String("us"));
  // These limits turn a stored rate of 0 or 50 into 100 in the box, and 6000 into 5000.
  EXPECT_EQ(spin(panel, "sbDataRate")->minimum(), 100);
  EXPECT_EQ(spin(panel, "sbDataRate")->maximum(), 5000);
  EXPECT_EQ(spin(panel, "sbHighLevelTime_Logic_1")->minimum(), 100);
  EXPECT_EQ(spin(panel, "sbHighLevelTime_Logic_1")->maximum(), 2000);
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")),
            (QStringList{"1024", "2048", "4096", "8192", "16384", "32768", "65536"}));

  // Capturing starts after construction, so it covers the load alone.
  PanelLogCapture log;
  panel.setService(&service);
  EXPECT_TRUE(log.lines.isEmpty());
}

}  // namespace
