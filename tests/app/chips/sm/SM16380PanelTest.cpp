// The SM16380 panel: a GCLK chosen by index from the DCLK texts, the refresh
// times as a two-bit code in word 0 both ways, read-outs refilled only by a
// watched change, the focus rule, the form's names and a language change.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>

#include "chips/sm/SmChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

const Factory kSM16380 = factory<SM16380Display>();

// The empty subclass gives these tests a suite name of their own; service, disp() and pageSteps
// all come from PanelTest.
class SM16380Panel : public PanelTest {};

TEST_F(SM16380Panel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  // Rows with a text pick the item by it, and rows with nullptr use the number after it. The GCLK
  // rows pick by text yet expect an index: "3.0" is the last of 31 items, so uGclk becomes 30. The
  // refresh rows name no scalar field and give the mask 0x6000 instead, where code 2 for "4"
  // stands as 0x4000.
  const FieldCase cases[] = {
      {"sm16380", kSM16380, "cbbDCLKRate", nullptr, 30, "uDclk", 0, 0, 30, 0},
      {"sm16380", kSM16380, "cbbDCLKPhase", nullptr, 15, "uPhaseDCLK", 0, 0, 15, 0},
      {"sm16380", kSM16380, "cbbGCLKRate", "3.0", 0, "uGclk", 0, 0, 30, 0},
      {"sm16380", kSM16380, "cbbGCLKRate", "31.7", 0, "uGclk", 0, 0, 0, 0},
      {"sm16380", kSM16380, "sbLineBlank", nullptr, 3, "nLineBlankLen", 0, 0, 3, 0},
      {"sm16380", kSM16380, "sbLineBreakTime", nullptr, 255, "nCrTime", 0, 0, 255, 0},
      {"sm16380", kSM16380, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
      // Refresh times "2", "4", "8", "16" are codes 1, 2, 3, 0 in bits 14-13.
      {"sm16380", kSM16380, "cbbRefreshRate", "2", 0, nullptr, 0, 0x6000, 1, 3},
      {"sm16380", kSM16380, "cbbRefreshRate", "4", 0, nullptr, 0, 0x6000, 2, 3},
      {"sm16380", kSM16380, "cbbRefreshRate", "8", 0, nullptr, 0, 0x6000, 3, 3},
      {"sm16380", kSM16380, "cbbRefreshRate", "16", 0, nullptr, 0, 0x6000, 0, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

TEST_F(SM16380Panel, RefreshTimesLoadFromTheRedCodeAlone) {
  struct Case {
    int code;
    const char* item;
  };
  const Case cases[] = {{1, "2"}, {2, "4"}, {3, "8"}, {0, "16"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // 0x9FFF sets every low bit outside 13-14, so the load has to mask as well as shift: code 1
    // gives 0xBFFF, which shifted right by 13 without a mask would read 5.
    disp().tbl_DriverRegRed[0] = 0x9FFF | (c.code << 13);
    // Green and blue carry the other codes; they never reach the box.
    disp().tbl_DriverRegGreen[0] = (3 - c.code) << 13;
    // Neither neighbour can equal the red code: 3 - code always has the other parity, and code + 1
    // wraps 3 to 0. For code 1 both hold 2, so a load from either table would show "4" where "2"
    // is expected.
    disp().tbl_DriverRegBlue[0] = ((c.code + 1) & 3) << 13;
    // The record is filled before setService because that call loads the boxes. A fresh panel for
    // each case keeps the previous selection out of the result.
    SM16380Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentText(), QLatin1String(c.item));
  }
}

TEST_F(SM16380Panel, ABoxWithoutAnItemSavesTheCodeOfSixteen) {
  // The list ends at index 30, so 31 is the first value past it and the load leaves the box with
  // no selection.
  disp().uGclk = 31;
  SM16380Display panel;
  panel.setService(&service);
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->currentIndex(), -1);
  // Both bits are raised after the load so that the save has something to clear. The words
  // expected below differ from these only in bits 13-14.
  const int32_t red = disp().tbl_DriverRegRed[0] | 0x6000;
  const int32_t green = disp().tbl_DriverRegGreen[0] | 0x6000;
  disp().tbl_DriverRegRed[0] = red;
  disp().tbl_DriverRegGreen[0] = green;
  // The expected codes fit (index + 1) & 3 for all four items: index 0 gives 1 and index 3 gives
  // 0. An index of -1 also gives 0, the code of "16".
  combo(panel, "cbbRefreshRate")->setCurrentIndex(-1);
  panel.saveParam();
  EXPECT_EQ(disp().tbl_DriverRegRed[0], red & 0x9FFF);
  EXPECT_EQ(disp().tbl_DriverRegGreen[0], green & 0x9FFF);
  EXPECT_EQ(disp().tbl_DriverRegBlue[0] & 0x6000, 0);
  // The GCLK box without an item stores the index's low byte.
  EXPECT_EQ(disp().uGclk, 255);
}

TEST_F(SM16380Panel, BuildsTheGclkListFromTheDclkTextsWithReadOutsDisabled) {
  // The position in this list is what uDclk and uGclk store, so reordering the texts would change
  // the meaning of saved records even if none were added or removed.
  const QStringList dclk = {"31.7", "26.4", "22.6", "19.8", "17.6", "15.8", "14.4", "13.2",
                            "12.2", "11.3", "10.6", "9.9",  "9.3",  "8.8",  "7.9",  "7.2",
                            "6.6",  "6.1",  "5.7",  "5.3",  "4.9",  "4.7",  "4.4",  "4.2",
                            "4.0",  "3.8",  "3.6",  "3.4",  "3.3",  "3.2",  "3.0"};
  // No service is bound in this test, so the lists, ranges and enabled states must all come from
  // construction.
  SM16380Display panel;
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), dclk);
  EXPECT_EQ(items(combo(panel, "cbbDCLKRate")), dclk);
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"2", "4", "8", "16"}));
  EXPECT_EQ(combo(panel, "cbbDCLKPhase")->count(), 16);
  EXPECT_EQ(combo(panel, "cbbDCLKPhase")->itemText(15), QLatin1String("15"));
  EXPECT_EQ(spin(panel, "sbLineBlank")->minimum(), 3);
  EXPECT_EQ(spin(panel, "sbLineBreakTime")->minimum(), 1);
  EXPECT_EQ(spin(panel, "sbLightEnd")->minimum(), 2);
  EXPECT_EQ(spin(panel, "sbLightEnd")->maximum(), 255);
  EXPECT_FALSE(combo(panel, "cbbDispFrameRate")->isEnabled());
  EXPECT_FALSE(combo(panel, "cbbGrayLevel")->isEnabled());
  EXPECT_TRUE(combo(panel, "cbbGCLKRate")->isEnabled());
}

TEST_F(SM16380Panel, WatchedChangesReachThePageAndRefillTheReadOuts) {
  FakeFigures figures;
  // Declared before the panel, so it is destroyed after it and the fake figures stay in place for
  // the panel's whole life.
  ScopedPanelFigures scoped(figures);
  figures.rate = 3840;
  figures.bits = 13;
  SM16380Display panel;
  wirePage(panel);
  PanelLogCapture log;
  panel.setService(&service);
  EXPECT_TRUE(log.lines.isEmpty());
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{"3840"});
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{"13"});

  // Unwatched fields with the focus emit nothing, so the read-outs keep
  // their figures and the record its values until the next save.
  figures.rate = 960;
  figures.bits = 16;
  QComboBox* phase = combo(panel, "cbbDCLKPhase");
  focusOn(panel, phase);
  phase->setCurrentIndex(12);
  for (const char* name : {"sbLineBreakTime", "sbLightEnd"}) {
    QSpinBox* box = spin(panel, name);
    focusOn(panel, box);
    box->setValue(100);
  }
  // The count is not reset after setService, so zero covers the first load as well as the three
  // edits.
  EXPECT_EQ(pageSteps, 0);
  // The record still holds its starting 5 although the box already shows index 12.
  EXPECT_EQ(disp().uPhaseDCLK, 5);
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{"3840"});

  // Each watched field emits once per change when it has the focus.
  int steps = 0;
  for (const char* name : {"cbbDCLKRate", "cbbGCLKRate", "cbbRefreshRate"}) {
    SCOPED_TRACE(name);
    QComboBox* box = combo(panel, name);
    focusOn(panel, box);
    // A combo box signals a change only when its index really moves, so each box must start on an
    // item other than 1 for its step to count.
    box->setCurrentIndex(1);
    EXPECT_EQ(pageSteps, ++steps);
  }
  QSpinBox* blank = spin(panel, "sbLineBlank");
  focusOn(panel, blank);
  blank->setValue(77);
  EXPECT_EQ(pageSteps, ++steps);
  // One watched change saves the whole panel, which is how the earlier unwatched edits, 12 and
  // 100, reach the record here.
  EXPECT_EQ(disp().uPhaseDCLK, 12);
  EXPECT_EQ(disp().nCrTime, 100);
  EXPECT_EQ(disp().uGclk, 1);
  // Index 1 is "4", code 2, and 2 << 13 is 0x4000. Reading it from blue shows that the save writes
  // beyond the red table, the one the load uses.
  EXPECT_EQ(disp().tbl_DriverRegBlue[0] & 0x6000, 0x4000);
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{"960"});
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{"16"});
  EXPECT_FALSE(combo(panel, "cbbGrayLevel")->isEnabled());

  // A change from code while another field has the focus, and a reload with
  // a watched field focused, emit nothing.
  combo(panel, "cbbGCLKRate")->setCurrentIndex(9);
  // This value goes straight into the record, so the box can reach index 20 only if the second
  // setService loads again.
  disp().uDclk = 20;
  panel.setService(&service);
  EXPECT_EQ(pageSteps, steps);
  EXPECT_EQ(combo(panel, "cbbDCLKRate")->currentIndex(), 20);
  EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(SM16380Panel, FormCarriesItsNamesAndRowsInInnerContainers) {
  SM16380Display panel;
  // The meta-object reports the nearest class with Q_OBJECT, so without that macro in the panel
  // this would give a base class name.
  EXPECT_EQ(QLatin1String(panel.metaObject()->className()), QLatin1String("SM16380Display"));
  EXPECT_EQ(child<QWidget>(panel, "commonDoubleLeft")->layout()->objectName(),
            QLatin1String("verticalLayout_2"));
  EXPECT_EQ(child<QWidget>(panel, "commonDoubleRight")->layout()->objectName(),
            QLatin1String("verticalLayout"));
  // The GCLK row's label keeps its historical name.
  EXPECT_EQ(child<QLabel>(panel, "grayOffset")->text(), QStringLiteral("GCLK Freq(MHz) ："));
  EXPECT_EQ(combo(panel, "cbbGCLKRate")->parentWidget()->objectName(), QLatin1String("leftItem_3"));
  struct Nesting {
    const char* field;
    const char* inner;
    const char* outer;
  };
  // Inner and outer numbers do not match: rightItem_2 sits in rightItem_7. Neither name can be
  // worked out from the other.
  for (const Nesting& n : {Nesting{"sbLineBlank", "rightItem_2", "rightItem_7"},
                           Nesting{"sbLineBreakTime", "rightItem_3", "rightItem_6"},
                           Nesting{"sbLightEnd", "rightItemContent_4", "rightItem_4"}}) {
    QWidget* inner = spin(panel, n.field)->parentWidget();
    EXPECT_EQ(inner->objectName(), QLatin1String(n.inner));
    EXPECT_EQ(inner->parentWidget()->objectName(), QLatin1String(n.outer));
    EXPECT_EQ(inner->parentWidget()->height(), 40);
  }
  for (const char* name : {"leftItem_0", "leftItem_1", "leftItem_2", "rightItem_0", "rightItem_1",
                           "dispFrameRate", "dclkRate", "dclkPhase", "grayLevel", "refreshRate",
                           "lineBlankTime", "lineBreakTime", "lightEnd"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  const QList<QLabel*> labels = panel.findChildren<QLabel*>();
  // The eight label names in the list above plus grayOffset make nine.
  EXPECT_EQ(labels.size(), 9);
  for (QLabel* label : labels)
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();
}

TEST_F(SM16380Panel, ALanguageChangeReTextsTheFormAndLeavesListsAndReadOuts) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  SM16380Display panel;
  panel.setService(&service);
  MarkingTranslator translator("SM16380DisplayClass");
  // Qt posts language changes to widgets, and no event loop runs here, so the queued events are
  // delivered by hand; the null receiver means all objects.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(child<QLabel>(panel, "grayOffset")->text(), translator.marked("GCLK Freq(MHz) ："));
  EXPECT_EQ(child<QLabel>(panel, "refreshRate")->text(), translator.marked("Refresh Times ："));
  EXPECT_EQ(panel.windowTitle(), translator.marked("SM16380Display"));
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"2", "4", "8", "16"}));
  // This test sets no figures, so 1920 and 14 are the fake's starting values, filled in by
  // setService.
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), QStringList{"1920"});
  EXPECT_EQ(items(combo(panel, "cbbGrayLevel")), QStringList{"14"});
}

TEST_F(SM16380Panel, AnUnboundPanelTouchesNoRecord) {
  const StructDispParam before = disp();
  SM16380Display panel;
  int emitted = 0;
  QObject::connect(&panel, &ChipPanel::paramChanged, [&] { ++emitted; });
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&panel, &change);
  QComboBox* times = combo(panel, "cbbRefreshRate");
  focusOn(panel, times);
  times->setCurrentIndex(2);
  panel.saveParam();
  panel.updateDerivedValues();
  // The single signal comes from the focused refresh box: it is emitted even with no record bound,
  // while saveParam and updateDerivedValues add none.
  EXPECT_EQ(emitted, 1);
  EXPECT_EQ(scalars(disp()), scalars(before));
  EXPECT_EQ(disp().tbl_DriverRegRed[0], before.tbl_DriverRegRed[0]);
  EXPECT_EQ(combo(panel, "cbbDispFrameRate")->count(), 0);
}

}  // namespace
