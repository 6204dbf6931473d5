// The ICN2053 panel: the shared rows and GCLK to their scalars and back with
// no register word touched, the one refresh-times choice stored on every
// save whatever the record held, the read-outs with their pre-load texts,
// the focus rule, the load line and the form's names and context.
#include <gtest/gtest.h>

#include <QLabel>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

// Drives a real ICN2053Display through its named child widgets and checks what ends up in the
// display record. Most tests build a panel, bind it with setService, which loads the record into
// the widgets, change a widget, then call saveParam and compare scalars. The fixture's service and
// the record behind disp() are shared by panel and test, so a snapshot has to be taken before the
// panel acts. Other tests swap in fake figures for the read-outs, count page steps under keyboard
// focus, or capture the log and a translation.
const Factory kIcn2053 = factory<ICN2053Display>();

class Icn2053Panel : public PanelTest {};

TEST_F(Icn2053Panel, EachFieldReachesItsScalarAloneAndLoadsBack) {
  // Combo rows store the index and not the number shown: "9.9" is expected as 11 and "31.7" as 0.
  // An empty selection, -1, comes out as 255 in the unsigned byte. The spin rows set to 2 and 1
  // are expected as 3 and 2, the lowest values those boxes hold.
  const FieldCase cases[] = {
      {"icn2053", kIcn2053, "cbbDCLKRate", "9.9", 0, "uDclk", 0, 0, 11, 0},
      {"icn2053", kIcn2053, "cbbDCLKPhase", "0", 0, "uPhaseDCLK", 0, 0, 0, 0},
      {"icn2053", kIcn2053, "cbbGCLKRate", "31.7", 0, "uGclk", 0, 0, 0, 0},
      {"icn2053", kIcn2053, "cbbGCLKRate", nullptr, -1, "uGclk", 0, 0, 255, 0},
      {"icn2053", kIcn2053, "sbLineBlank", nullptr, 2, "nLineBlankLen", 0, 0, 3, 0},
      {"icn2053", kIcn2053, "sbLineBreakTime", nullptr, 128, "nCrTime", 0, 0, 128, 0},
      {"icn2053", kIcn2053, "sbLightEnd", nullptr, 1, "nLightEndTime", 0, 0, 2, 0},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(Icn2053Panel, RefreshTimesShowAndSaveEightWhateverTheRecordHeld) {
  for (const int held : {0, 8, 16, 255}) {
    SCOPED_TRACE(held);
    fillPattern();
    disp().uSubframe_num = static_cast<uint8_t>(held);
    // Copied after the pattern and the held value are in place, so the only difference allowed
    // later is the refresh-times scalar. With 8 held, even that stays equal.
    const StructDispParam before = disp();
    ICN2053Display panel;
    panel.setService(&service);
    EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), QStringList{"8"});
    // The single entry is selected even for 0 or 255, and the save writes its number 8, not its
    // index 0.
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentIndex(), 0);
    panel.saveParam();
    EXPECT_EQ(disp().uSubframe_num, 8);
    // Nothing else moved: every other scalar and every register word.
    std::map<std::string, int> expected = scalars(before);
    expected["uSubframe_num"] = 8;
    EXPECT_EQ(scalars(disp()), expected);
    for (int colour = 0; colour < 3; ++colour)
      for (int n = 0; n < 64; ++n)
        ASSERT_EQ(colourTable(disp(), colour)[n], colourTable(before, colour)[n])
            << "colour " << colour << " word " << n;
  }
}

TEST_F(Icn2053Panel, GclkDoesNotFollowDclk) {
  ICN2053Display panel;
  panel.setService(&service);
  // The two rows are sent to opposite ends of the list, index 0 and index 30, so a save that
  // copied one into the other would fail one of the expectations below.
  combo(panel, "cbbDCLKRate")->setCurrentIndex(combo(panel, "cbbDCLKRate")->findText("31.7"));
  combo(panel, "cbbGCLKRate")->setCurrentIndex(combo(panel, "cbbGCLKRate")->findText("3.0"));
  panel.saveParam();
  EXPECT_EQ(disp().uDclk, 0);
  EXPECT_EQ(disp().uGclk, 30);
}

TEST_F(Icn2053Panel, ReadOutsReplaceThePreLoadTextsAndStayDisabled) {
  FakeFigures figures;
  // Declared before the panel, so the fake figures are still installed when the panel is
  // destroyed.
  ScopedPanelFigures scoped(figures);
  ICN2053Display panel;
  QComboBox* rate = combo(panel, "cbbDispFrameRate");
  QComboBox* bits = combo(panel, "cbbGrayLevel");
  EXPECT_EQ(items(bits), (QStringList{"4096", "8192", "16384", "32768", "65536"}));
  EXPECT_FALSE(rate->isEnabled());
  EXPECT_FALSE(bits->isEnabled());
  // Construction, a save and a refresh while unbound touch no record.
  const StructDispParam before = disp();
  panel.saveParam();
  panel.updateDerivedValues();
  EXPECT_EQ(scalars(disp()), scalars(before));

  // Set before binding because the load reads them. The bits box then shows the bit count 13 in
  // place of the whole pre-load list, where 8192 is 2 to the power 13.
  figures.rate = 1440;
  figures.bits = 13;
  panel.setService(&service);
  EXPECT_EQ(items(rate), QStringList{"1440"});
  EXPECT_EQ(items(bits), QStringList{"13"});
  figures.rate = 960;
  figures.bits = 12;
  // New figures reach the boxes through this call alone, without a second load, and replace the
  // old entry instead of adding to it.
  panel.updateDerivedValues();
  EXPECT_EQ(items(rate), QStringList{"960"});
  EXPECT_EQ(items(bits), QStringList{"12"});
  EXPECT_FALSE(rate->isEnabled());
  EXPECT_FALSE(bits->isEnabled());
}

TEST_F(Icn2053Panel, OnlyAFocusedWatchedChangeReachesThePage) {
  ICN2053Display panel;
  wirePage(panel);
  panel.setService(&service);
  EXPECT_EQ(pageSteps, 0);
  // The refresh-times row uses -1 because its box has one entry: choosing index 0 again would
  // change nothing and emit no signal.
  const struct {
    const char* widget;
    int indexOrValue;
    bool watched;
  } changes[] = {
      {"cbbDCLKRate", 4, true},  {"cbbGCLKRate", 20, true},   {"cbbRefreshRate", -1, true},
      {"sbLineBlank", 90, true}, {"cbbDCLKPhase", 12, false}, {"sbLineBreakTime", 70, false},
      {"sbLightEnd", 60, false},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.widget);
    QWidget* widget = child<QWidget>(panel, c.widget);
    focusOn(panel, widget);
    // Read after the focus has moved, so only the value change is counted.
    const int steps = pageSteps;
    if (auto* box = qobject_cast<QComboBox*>(widget))
      box->setCurrentIndex(c.indexOrValue);
    else
      qobject_cast<QSpinBox*>(widget)->setValue(c.indexOrValue);
    EXPECT_EQ(pageSteps, steps + (c.watched ? 1 : 0));
  }
  // No saveParam runs in this test, so the watched values got into the record through the change
  // itself. The phase row is not watched: its box shows 12 while the record still has 5.
  EXPECT_EQ(disp().uDclk, 4);
  EXPECT_EQ(disp().uGclk, 20);
  EXPECT_EQ(disp().nLineBlankLen, 90);
  EXPECT_EQ(disp().uPhaseDCLK, 5);

  // The same changes from code while the focus is elsewhere, and a load
  // while a watched field has it.
  focusOn(panel, combo(panel, "cbbDCLKPhase"));
  const int steps = pageSteps;
  combo(panel, "cbbDCLKRate")->setCurrentIndex(6);
  spin(panel, "sbLineBlank")->setValue(91);
  focusOn(panel, combo(panel, "cbbGCLKRate"));
  // The box stands at 20 from the loop, so loading 1 really moves it while it has the focus. A
  // load must still not count as a user's change.
  disp().uGclk = 1;
  panel.setService(&service);
  EXPECT_EQ(pageSteps, steps);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentIndex(), 1);
}

TEST_F(Icn2053Panel, BuildsItsFormLogsEachLoadOnceAndTranslatesInItsContext) {
  ICN2053Display panel;
  EXPECT_EQ(QLatin1String(panel.metaObject()->className()), QLatin1String("ICN2053Display"));
  for (const char* name :
       {"displayLeft", "displayRight", "widget_3", "widget_4", "widget_5", "widget_2",
        "rightItem_0", "rightItem_1", "rightItem_2", "rightItem_3", "rightItem_4", "widget_12",
        "widget_13", "widget_14", "refreshRate", "gclkRate"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")).size(), 31);

  // Two loads give two lines, even though the service is the same one. The refresh and the save
  // between them add none.
  PanelLogCapture log;
  panel.setService(&service);
  panel.updateDerivedValues();
  panel.saveParam();
  panel.setService(&service);
  const QString line = QStringLiteral("______ICN2053 数据已加载!");
  EXPECT_EQ(log.lines, (QStringList{line, line}));

  // Installed after the panel was built, so the labels have to be translated again on the living
  // form.
  MarkingTranslator language({QStringLiteral("ICN2053DisplayClass")});
  EXPECT_EQ(child<QLabel>(panel, "refreshRate")->text(),
            MarkingTranslator::marked(QStringLiteral("ICN2053DisplayClass"),
                                      QStringLiteral("Refresh Times ：")));
  EXPECT_EQ(child<QLabel>(panel, "lightEnd")->text(),
            MarkingTranslator::marked(QStringLiteral("ICN2053DisplayClass"),
                                      QStringLiteral("Lighting End Time ：")));
  // The choice and the read-outs are numbers and keep their texts.
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), QStringList{"8"});
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")),
            QStringList{QString::number(service.refreshRate())});
}

}  // namespace
