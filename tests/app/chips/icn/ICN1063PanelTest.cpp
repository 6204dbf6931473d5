// The ICN1063 panel: refresh rate and refresh times in word 3, the control
// mode as the whole of word 16, GCLK chosen from the DCLK texts, the one
// read-out, a refresh-times code no item shows, the focus rule, the load
// line and a language change that re-texts the control modes in the panel
// class's context.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

const Factory kIcn1063 = factory<ICN1063Display>();

class Icn1063Panel : public PanelTest {};

TEST_F(Icn1063Panel, EachFieldReachesItsBitsAloneAndLoadsBack) {
  const FieldCase cases[] = {
      {"icn1063", kIcn1063, "cbbDCLKRate", "26.4", 0, "uDclk", 0, 0, 1, 0},
      {"icn1063", kIcn1063, "cbbDCLKPhase", "7", 0, "uPhaseDCLK", 0, 0, 7, 0},
      {"icn1063", kIcn1063, "cbbGCLKRate", "3.0", 0, "uGclk", 0, 0, 30, 0},
      {"icn1063", kIcn1063, "cbbGCLKRate", nullptr, -1, "uGclk", 0, 0, 255, 0},
      {"icn1063", kIcn1063, "sbLineBlank", nullptr, 254, "nLineBlankLen", 0, 0, 254, 0},
      {"icn1063", kIcn1063, "sbLineBreakTime", nullptr, 0, "nCrTime", 0, 0, 1, 0},
      {"icn1063", kIcn1063, "sbLightEnd", nullptr, 2, "nLightEndTime", 0, 0, 2, 0},
      {"icn1063", kIcn1063, "cbbDispFrameRate", "3840", 0, nullptr, 3, 0x0002, 1, 3},
      {"icn1063", kIcn1063, "cbbDispFrameRate", "1920", 0, nullptr, 3, 0x0002, 0, 3},
      {"icn1063", kIcn1063, "cbbRefreshRate", "16", 0, nullptr, 3, 0x000C, 0, 3},
      {"icn1063", kIcn1063, "cbbRefreshRate", "8", 0, nullptr, 3, 0x000C, 1, 3},
      {"icn1063", kIcn1063, "cbbRefreshRate", "4", 0, nullptr, 3, 0x000C, 2, 3},
      // The whole word is the mode: nothing but bit 0 survives.
      {"icn1063", kIcn1063, "cbbControlMode", "Mode 2", 0, nullptr, 16, 0xFFFF, 1, 3},
      {"icn1063", kIcn1063, "cbbControlMode", "Mode 1", 0, nullptr, 16, 0xFFFF, 0, 3},
  };
  for (const FieldCase& c : cases) roundTrip(c);
}

// The mode loads from red bit 0 alone; any save leaves each colour's word
// exactly the mode, bits 16-31 included.
TEST_F(Icn1063Panel, ControlModeLoadsFromRedBitZeroAndSavesTheWholeWord) {
  const struct {
    int32_t red;
    const char* shown;
    int32_t saved;
  } cases[] = {
      {0x5A5A00F1, "Mode 2", 1},
      {0x0000FFFE, "Mode 1", 0},
      {static_cast<int32_t>(0xFFFFFFFFu), "Mode 2", 1},
      {0, "Mode 1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    fillPattern();
    disp().tbl_DriverRegRed[16] = c.red;
    // Green and blue never decide what is shown.
    disp().tbl_DriverRegGreen[16] = ~c.red;
    disp().tbl_DriverRegBlue[16] = 0x1234;
    ICN1063Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbControlMode")->currentText(), QLatin1String(c.shown));
    panel.saveParam();
    for (int colour = 0; colour < 3; ++colour)
      EXPECT_EQ(colourTable(disp(), colour)[16], c.saved) << "colour " << colour;
  }
}

// Word 3: red decides what is shown; a save makes the three colours agree in
// the panel's bits, keeps every other bit below 16, and leaves a
// refresh-times code no item shows as it was in each colour.
TEST_F(Icn1063Panel, WordThreeLoadsFromRedAndACodeWithoutItemKeepsItsBits) {
  const struct {
    int32_t red, green, blue;
    int refreshIndex;
    const char* rate;
    int32_t redAfter, greenAfter, blueAfter;
  } cases[] = {
      // Code 1 ("8") and bit 1 set in red; green and blue differ.
      {0x5A5A8006, 0x00000008, 0x0000FFF1, 1, "3840", 0x8006, 0x0006, 0xFFF7},
      {0x00000008, 0x0000000F, 0x00000000, 2, "1920", 0x0008, 0x0009, 0x0008},
      // Code 3: no item; each colour keeps its own bits 3-2.
      {0x5A5A000E, 0x00000000, 0x00000004, -1, "3840", 0x000E, 0x0002, 0x0006},
      {0x0000F00C, 0x00000008, 0x0000FFFF, -1, "1920", 0xF00C, 0x0008, 0xFFFD},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.red);
    fillPattern();
    disp().tbl_DriverRegRed[3] = c.red;
    disp().tbl_DriverRegGreen[3] = c.green;
    disp().tbl_DriverRegBlue[3] = c.blue;
    const StructDispParam before = disp();
    ICN1063Display panel;
    panel.setService(&service);
    EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentIndex(), c.refreshIndex);
    EXPECT_EQ(combo(panel, "cbbDispFrameRate")->currentText(), QLatin1String(c.rate));
    panel.saveParam();
    EXPECT_EQ(disp().tbl_DriverRegRed[3], c.redAfter);
    EXPECT_EQ(disp().tbl_DriverRegGreen[3], c.greenAfter);
    EXPECT_EQ(disp().tbl_DriverRegBlue[3], c.blueAfter);
    // The scalars the panel does not own are untouched.
    for (const char* other : {"nGray", "uMode", "ufresh_num", "uSubframe_num", "uGrayOffset"})
      EXPECT_EQ(scalars(disp())[other], scalars(before)[other]) << other;
  }
}

TEST_F(Icn1063Panel, TheGrayscaleBitsAreTheOnlyReadOutAndStartEmptyAndEnabled) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  ICN1063Display panel;
  QComboBox* bits = combo(panel, "cbbGrayLevel");
  EXPECT_EQ(bits->count(), 0);
  EXPECT_TRUE(bits->isEnabled());
  EXPECT_EQ(items(combo(panel, "cbbDispFrameRate")), (QStringList{"1920", "3840"}));
  EXPECT_TRUE(combo(panel, "cbbDispFrameRate")->isEnabled());
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"16", "8", "4"}));
  EXPECT_EQ(items(combo(panel, "cbbGCLKRate")), items(combo(panel, "cbbDCLKRate")));

  figures.bits = 15;
  panel.setService(&service);
  EXPECT_EQ(items(bits), QStringList{"15"});
  EXPECT_FALSE(bits->isEnabled());

  // A refresh fills the bits again and chooses nothing from the records.
  figures.bits = 0;
  combo(panel, "cbbRefreshRate")->setCurrentIndex(2);
  combo(panel, "cbbControlMode")->setCurrentIndex(1);
  disp().tbl_DriverRegRed[3] = 0;
  disp().tbl_DriverRegRed[16] = 0;
  panel.updateDerivedValues();
  EXPECT_EQ(items(bits), QStringList{"0"});
  EXPECT_FALSE(bits->isEnabled());
  EXPECT_EQ(combo(panel, "cbbRefreshRate")->currentIndex(), 2);
  EXPECT_EQ(combo(panel, "cbbControlMode")->currentIndex(), 1);
  EXPECT_EQ(figures.lastDclkIndex, -2);  // no GCLK figure is computed
}

TEST_F(Icn1063Panel, OnlyAFocusedWatchedChangeReachesThePage) {
  disp().tbl_DriverRegRed[3] = 0;
  disp().tbl_DriverRegRed[16] = 0;
  ICN1063Display panel;
  wirePage(panel);
  panel.setService(&service);
  EXPECT_EQ(pageSteps, 0);
  const struct {
    const char* widget;
    int indexOrValue;
    bool watched;
  } changes[] = {
      {"cbbDCLKRate", 10, true},     {"cbbGCLKRate", 25, true},      {"cbbRefreshRate", 2, true},
      {"cbbDispFrameRate", 1, true}, {"cbbControlMode", 1, true},    {"sbLineBlank", 33, true},
      {"cbbDCLKPhase", 3, false},    {"sbLineBreakTime", 44, false}, {"sbLightEnd", 55, false},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.widget);
    QWidget* widget = child<QWidget>(panel, c.widget);
    focusOn(panel, widget);
    const int steps = pageSteps;
    if (auto* box = qobject_cast<QComboBox*>(widget))
      box->setCurrentIndex(c.indexOrValue);
    else
      qobject_cast<QSpinBox*>(widget)->setValue(c.indexOrValue);
    EXPECT_EQ(pageSteps, steps + (c.watched ? 1 : 0));
  }
  // What the page saved on the watched steps, in all three colours.
  EXPECT_EQ(disp().uDclk, 10);
  EXPECT_EQ(disp().uGclk, 25);
  EXPECT_EQ(disp().nLineBlankLen, 33);
  for (int colour = 0; colour < 3; ++colour) {
    EXPECT_EQ(colourTable(disp(), colour)[3] & 0xE, 0xA) << colour;
    EXPECT_EQ(colourTable(disp(), colour)[16], 1) << colour;
  }
  // The unwatched values wait for the next save.
  EXPECT_EQ(disp().uPhaseDCLK, 5);
  EXPECT_EQ(disp().nCrTime, 9);
  panel.saveParam();
  EXPECT_EQ(disp().uPhaseDCLK, 3);
  EXPECT_EQ(disp().nCrTime, 44);
  EXPECT_EQ(disp().nLightEndTime, 55);

  // Loading with a watched field focused emits nothing.
  focusOn(panel, combo(panel, "cbbControlMode"));
  disp().tbl_DriverRegRed[16] = 0;
  disp().tbl_DriverRegRed[3] = 0;
  const int steps = pageSteps;
  panel.setService(&service);
  EXPECT_EQ(pageSteps, steps);
  EXPECT_EQ(combo(panel, "cbbControlMode")->currentIndex(), 0);
}

TEST_F(Icn1063Panel, BuildsItsFormAndLogsEachLoadOnce) {
  ICN1063Display panel;
  EXPECT_EQ(QLatin1String(panel.metaObject()->className()), QLatin1String("ICN1063Display"));
  for (const char* name :
       {"displayLeft", "displayRight", "widget_0", "widget_1", "widget_2", "widget_3", "widget_4",
        "rightItem_0", "rightItem_1", "rightItem_2", "rightItem_3", "rightItem_4", "widget_12",
        "widget_13", "widget_14", "controlMode", "refreshRate", "grayLevel"})
    EXPECT_NE(panel.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  for (const char* name : {"horizontalLayout", "verticalLayout", "verticalLayout_2"})
    EXPECT_NE(panel.findChild<QLayout*>(QLatin1String(name)), nullptr) << name;
  for (QLabel* label : panel.findChildren<QLabel*>())
    EXPECT_TRUE(label->text().endsWith(QStringLiteral(" ："))) << label->objectName().toStdString();

  PanelLogCapture log;
  panel.setService(&service);
  panel.updateDerivedValues();
  panel.saveParam();
  panel.setService(&service);
  const QString line = QStringLiteral("______ICN1063 数据已加载!");
  EXPECT_EQ(log.lines, (QStringList{line, line}));
}

TEST_F(Icn1063Panel, ALanguageChangeReTextsTheModesInTheClassContextKeepingTheChoice) {
  const QString form = QStringLiteral("ICN1063DisplayClass");
  const QString panelClass = QStringLiteral("ICN1063Display");
  ICN1063Display panel;
  panel.setService(&service);
  QComboBox* mode = combo(panel, "cbbControlMode");
  mode->setCurrentIndex(1);
  const QString bits = combo(panel, "cbbGrayLevel")->currentText();

  {
    // The form's context alone leaves the modes as they were.
    MarkingTranslator formOnly({form});
    EXPECT_EQ(child<QLabel>(panel, "controlMode")->text(),
              MarkingTranslator::marked(form, QStringLiteral("Control Mode ：")));
    EXPECT_EQ(panel.windowTitle(), MarkingTranslator::marked(form, panelClass));
    EXPECT_EQ(items(mode), (QStringList{"Mode 1", "Mode 2"}));
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  EXPECT_EQ(child<QLabel>(panel, "controlMode")->text(), QStringLiteral("Control Mode ："));

  MarkingTranslator both({form, panelClass});
  EXPECT_EQ(items(mode), (QStringList{MarkingTranslator::marked(panelClass, "Mode 1"),
                                      MarkingTranslator::marked(panelClass, "Mode 2")}));
  EXPECT_EQ(mode->currentIndex(), 1);
  // Numbers and the read-out keep their texts.
  EXPECT_EQ(items(combo(panel, "cbbRefreshRate")), (QStringList{"16", "8", "4"}));
  EXPECT_EQ(combo(panel, "cbbGrayLevel")->currentText(), bits);

  // A panel built in the language starts with the translated modes.
  ICN1063Display later;
  EXPECT_EQ(combo(later, "cbbControlMode")->itemText(0),
            MarkingTranslator::marked(panelClass, "Mode 1"));
}

}  // namespace
