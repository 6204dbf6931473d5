// The FM6363 panel and the ICN2163 panel built the same way: every field to
// its record scalar and back with no register word touched, GCLK chosen
// apart from DCLK, the read-outs and their pre-load texts, the focus rule,
// and each form under its own names and translation context.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLoggingCategory>

#include "chips/icn/IcnChips.h"
#include "tests/app/chips/PanelFixture.h"
#include "tests/app/tools/ToolsTestSupport.h"

using namespace panel_test;

namespace {

// Drives two chip panels through one shared set of checks. Five of the six tests loop over a table
// of factories, so a panel is built fresh for each round. Data runs from the fixture's record
// through setService into the widgets, and back through saveParam, with disp() giving the tests
// access to that record on both sides. The read-outs take their figures from a fake that the test
// sets beforehand. The last test builds both panels by hand and captures log output through a
// message handler, which shares state with the test through file-scope pointers.
const Factory kFm6363 = factory<FM6363Display>();
const Factory kIcn2163 = factory<ICN2163Display>();

// Here form serves twice: as the object name the panel must carry and as the context its texts are
// translated in. The class name that the meta-object reports is name.
struct Named {
  const char* name;
  Factory make;
  const char* form;
  const char* title;
};
// Takes its factories from the two constants above, which must stay defined first: within one
// source file such objects are initialised in order of definition.
const Named kPanels[] = {
    {"FM6363Display", kFm6363, "FM6363DisplayClass", "FM6363Display"},
    {"ICN2163Display", kIcn2163, "ICN2163DisplayClass", "ICN2163Display"},
};

class GclkListPanels : public PanelTest {};

TEST_F(GclkListPanels, EachFieldReachesItsScalarAloneAndLoadsBack) {
  for (const Named& p : kPanels) {
    // Where a row gives an item text, the expected scalar is that item's index: "31.7" is 0, "8.8"
    // is 13 and "3.0", the last, is 30. Where the text is nullptr, the number is the input. No
    // selection, -1, is expected as 255, its value in an unsigned byte. Line blank 0 comes back as
    // 3 and light end 300 as 255, the limits of those fields.
    const FieldCase cases[] = {
        {p.name, p.make, "cbbDCLKRate", "31.7", 0, "uDclk", 0, 0, 0, 0},
        {p.name, p.make, "cbbDCLKRate", "3.0", 0, "uDclk", 0, 0, 30, 0},
        {p.name, p.make, "cbbDCLKPhase", "15", 0, "uPhaseDCLK", 0, 0, 15, 0},
        // GCLK is an index into the same 31 texts, not a figure from DCLK.
        {p.name, p.make, "cbbGCLKRate", "3.0", 0, "uGclk", 0, 0, 30, 0},
        {p.name, p.make, "cbbGCLKRate", "8.8", 0, "uGclk", 0, 0, 13, 0},
        {p.name, p.make, "cbbGCLKRate", nullptr, -1, "uGclk", 0, 0, 255, 0},
        {p.name, p.make, "sbLineBlank", nullptr, 255, "nLineBlankLen", 0, 0, 255, 0},
        {p.name, p.make, "sbLineBlank", nullptr, 0, "nLineBlankLen", 0, 0, 3, 0},
        {p.name, p.make, "sbLineBreakTime", nullptr, 1, "nCrTime", 0, 0, 1, 0},
        {p.name, p.make, "sbLightEnd", nullptr, 300, "nLightEndTime", 0, 0, 255, 0},
    };
    for (const FieldCase& c : cases) roundTrip(c);
  }
}

TEST_F(GclkListPanels, AStoredGclkPastTheListShowsNoItemAndSavesAsAByte) {
  for (const Named& p : kPanels) {
    SCOPED_TRACE(p.name);
    fillPattern();
    // The list has 31 items, indices 0 to 30, so 31 is the first index that selects nothing; 200
    // tests the same far beyond the end.
    disp().uGclk = 31;
    disp().uDclk = 200;
    disp().nLineBlankLen = 0;
    std::unique_ptr<ChipPanel> panel = p.make();
    panel->setService(&service);
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->currentIndex(), -1);
    EXPECT_EQ(combo(*panel, "cbbDCLKRate")->currentIndex(), -1);
    EXPECT_EQ(spin(*panel, "sbLineBlank")->value(), 3);
    // Saving writes what the widgets hold, not what was loaded. Even with no edit the record
    // therefore changes: 31 and 200 both become 255, and a blank length of 0 becomes 3.
    panel->saveParam();
    EXPECT_EQ(disp().uGclk, 255);
    EXPECT_EQ(disp().uDclk, 255);
    EXPECT_EQ(disp().nLineBlankLen, 3);
  }
}

TEST_F(GclkListPanels, ReadOutsShowTheFiguresAndStayDisabledFromConstructionOn) {
  FakeFigures figures;
  // Declared after figures, so it is destroyed first and the fake outlives its use.
  ScopedPanelFigures scoped(figures);
  for (const Named& p : kPanels) {
    SCOPED_TRACE(p.name);
    std::unique_ptr<ChipPanel> panel = p.make();
    QComboBox* rate = combo(*panel, "cbbDispFrameRate");
    QComboBox* bits = combo(*panel, "cbbGrayLevel");
    // Before a load the grayscale box lists five level counts, while the frame rate box is empty.
    // The first load replaces either content with a single figure.
    EXPECT_EQ(items(bits), (QStringList{"4096", "8192", "16384", "32768", "65536"}));
    EXPECT_TRUE(items(rate).isEmpty());
    EXPECT_FALSE(rate->isEnabled());
    EXPECT_FALSE(bits->isEnabled());

    figures.rate = 3840;
    figures.bits = 16;
    panel->setService(&service);
    EXPECT_EQ(items(rate), QStringList{"3840"});
    EXPECT_EQ(items(bits), QStringList{"16"});
    EXPECT_EQ(rate->currentIndex(), 0);
    EXPECT_EQ(bits->currentIndex(), 0);

    // Zero is shown as the text "0", not as an empty box, and updateDerivedValues alone is enough
    // to refresh both read-outs without another load.
    figures.rate = 0;
    figures.bits = 0;
    panel->updateDerivedValues();
    EXPECT_EQ(items(rate), QStringList{"0"});
    EXPECT_EQ(items(bits), QStringList{"0"});
    EXPECT_FALSE(rate->isEnabled());
    EXPECT_FALSE(bits->isEnabled());
  }
}

// A focused change of each watched field is one page step that stores it and
// refreshes the read-outs; unwatched fields and changes from code are not.
TEST_F(GclkListPanels, OnlyAFocusedWatchedChangeReachesThePage) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  for (const Named& p : kPanels) {
    SCOPED_TRACE(p.name);
    fillPattern();
    std::unique_ptr<ChipPanel> panel = p.make();
    wirePage(*panel);
    // The counter belongs to the fixture and outlives a panel, so it restarts in each round. The
    // page is wired before the load, so that a step caused by loading would be counted.
    pageSteps = 0;
    panel->setService(&service);
    EXPECT_EQ(pageSteps, 0);

    QComboBox* gclk = combo(*panel, "cbbGCLKRate");
    focusOn(*panel, gclk);
    // Set before the index moves: seeing 2880 afterwards shows that the step itself refreshed the
    // read-out.
    figures.rate = 2880;
    gclk->setCurrentIndex(29);
    EXPECT_EQ(pageSteps, 1);
    EXPECT_EQ(disp().uGclk, 29);
    EXPECT_EQ(items(combo(*panel, "cbbDispFrameRate")), QStringList{"2880"});

    QComboBox* dclk = combo(*panel, "cbbDCLKRate");
    focusOn(*panel, dclk);
    dclk->setCurrentIndex(1);
    EXPECT_EQ(pageSteps, 2);
    EXPECT_EQ(disp().uDclk, 1);
    EXPECT_EQ(disp().uGclk, 29);

    QSpinBox* blank = spin(*panel, "sbLineBlank");
    focusOn(*panel, blank);
    blank->setValue(77);
    EXPECT_EQ(pageSteps, 3);
    EXPECT_EQ(disp().nLineBlankLen, 77);

    // From code while another field has the focus.
    gclk->setCurrentIndex(2);
    // The focus is still on the line blank box here, so neither combo change counts as the user's.
    dclk->setCurrentIndex(2);
    EXPECT_EQ(pageSteps, 3);

    // Unwatched, even focused: the values wait for the next save.
    focusOn(*panel, combo(*panel, "cbbDCLKPhase"));
    combo(*panel, "cbbDCLKPhase")->setCurrentIndex(9);
    focusOn(*panel, spin(*panel, "sbLineBreakTime"));
    spin(*panel, "sbLineBreakTime")->setValue(99);
    focusOn(*panel, spin(*panel, "sbLightEnd"));
    spin(*panel, "sbLightEnd")->setValue(98);
    EXPECT_EQ(pageSteps, 3);
    // The box already shows 9, but the record keeps the 5 it was loaded with until saveParam runs.
    EXPECT_EQ(disp().uPhaseDCLK, 5);
    panel->saveParam();
    EXPECT_EQ(disp().uPhaseDCLK, 9);
    EXPECT_EQ(disp().nCrTime, 99);
    EXPECT_EQ(disp().nLightEndTime, 98);
    // The index set from code caused no step, yet the full save picks it up.
    EXPECT_EQ(disp().uGclk, 2);

    // A reload with a watched field focused is no change of the user's.
    focusOn(*panel, gclk);
    // Differs from the 2 on display, so the reload really changes the focused box and the
    // unchanged step count means something.
    disp().uGclk = 4;
    panel->setService(&service);
    EXPECT_EQ(pageSteps, 3);
    EXPECT_EQ(gclk->currentIndex(), 4);
  }
}

TEST_F(GclkListPanels, EachFormCarriesItsOwnNamesAndContext) {
  for (const Named& p : kPanels) {
    SCOPED_TRACE(p.name);
    std::unique_ptr<ChipPanel> panel = p.make();
    EXPECT_EQ(panel->objectName(), QLatin1String(p.form));
    EXPECT_EQ(QLatin1String(panel->metaObject()->className()), QLatin1String(p.name));
    EXPECT_EQ(panel->windowTitle(), QLatin1String(p.title));
    for (const char* name : {"displayLeft", "displayRight", "widget_3", "widget_5", "widget_6",
                             "widget_7", "rightItem_0", "rightItem_1", "rightItem_2", "rightItem_3",
                             "widget_12", "widget_11", "widget_13"})
      EXPECT_NE(panel->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(items(combo(*panel, "cbbGCLKRate")), items(combo(*panel, "cbbDCLKRate")));
    EXPECT_EQ(items(combo(*panel, "cbbGCLKRate")).size(), 31);
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->itemText(0), QLatin1String("31.7"));
    EXPECT_EQ(combo(*panel, "cbbGCLKRate")->itemText(30), QLatin1String("3.0"));
    EXPECT_EQ(spin(*panel, "sbLightEnd")->size(), QSize(100, 30));
    EXPECT_EQ(spin(*panel, "sbLineBlank")->size(), QSize(100, 28));

    // Labels follow the language in the form's context; read-outs keep their figures.
    panel->setService(&service);
    const QString rate = combo(*panel, "cbbDispFrameRate")->currentText();
    // Marks texts of this form's context only; a label translated under the other panel's context
    // would fail the comparison below.
    MarkingTranslator language({QLatin1String(p.form)});
    const struct {
      const char* label;
      const char* text;
    } labels[] = {{"dispFrameRate", "Refresh Rate(Hz) ："}, {"dclkRate", "DCLK Freq(MHz) ："},
                  {"dclkPhase", "DCLK Phase ："},           {"gclkRate", "GCLK Freq(MHz) ："},
                  {"grayLevel", "Grayscale Bits ："},       {"lineBlankTime", "Row Blank Time ："},
                  {"lineBreakTime", "Line Change Time ："}, {"lightEnd", "Lighting End Time ："}};
    for (const auto& l : labels)
      EXPECT_EQ(child<QLabel>(*panel, l.label)->text(),
                MarkingTranslator::marked(QLatin1String(p.form), QString::fromUtf8(l.text)))
          << l.label;
    EXPECT_EQ(panel->windowTitle(),
              MarkingTranslator::marked(QLatin1String(p.form), QLatin1String(p.title)));
    EXPECT_EQ(combo(*panel, "cbbDispFrameRate")->currentText(), rate);
  }
}

// The load lines of the panels' category, each with what the panel showed
// when it was written.
QWidget* loggingPanel = nullptr;
// Points at a list local to the running test; while null, recordLoadLine drops everything. File
// scope is needed because a Qt message handler is a plain function and cannot capture.
QStringList* loadLines = nullptr;
// Appends the message, then the GCLK text, the grayscale text and the light end value, joined by
// '|'. The widgets are read during the logging call, so a message sent before they were filled
// would record old values. Without a loggingPanel only the bare message is kept.
void recordLoadLine(QtMsgType, const QMessageLogContext& context, const QString& text) {
  if (!loadLines || QLatin1String(context.category) != QLatin1String("pivora.chips.panels")) return;
  QStringList shown{text};
  if (loggingPanel) {
    for (const char* name : {"cbbGCLKRate", "cbbGrayLevel"})
      shown << loggingPanel->findChild<QComboBox*>(QLatin1String(name))->currentText();
    shown << QString::number(
        loggingPanel->findChild<QSpinBox*>(QStringLiteral("sbLightEnd"))->value());
  }
  *loadLines << shown.join(QLatin1Char('|'));
}

TEST_F(GclkListPanels, OnlyTheIcn2163PanelLogsEachLoadOnceAfterTheWidgetsHoldTheRecord) {
  FakeFigures figures;
  ScopedPanelFigures scoped(figures);
  QStringList lines;
  loadLines = &lines;
  QLoggingCategory::setFilterRules(QStringLiteral("pivora.chips.panels.debug=true"));
  const QtMessageHandler previous = qInstallMessageHandler(recordLoadLine);
  {
    FM6363Display quiet;
    // No loggingPanel is set yet, so a load line from this panel would land in the list as bare
    // text and break the final comparison.
    quiet.setService(&service);
    ICN2163Display panel;
    loggingPanel = &panel;
    figures.bits = 12;
    panel.setService(&service);
    // Neither this refresh nor the save may add a line; the expected list has room for the two
    // loads only.
    panel.updateDerivedValues();
    panel.saveParam();
    // Must follow saveParam, which would overwrite these values with the widgets' old ones. Index
    // 30 is "3.0", so the second load records 3.0, 16 and 77.
    disp().uGclk = 30;
    disp().nLightEndTime = 77;
    figures.bits = 16;
    panel.setService(&service);
    // Cleared while the panel still exists, so a message sent during its destruction cannot reach
    // through a dangling pointer.
    loggingPanel = nullptr;
  }
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules(QString());
  loadLines = nullptr;
  const QString line = QStringLiteral("______ICN2163 数据已加载!");
  EXPECT_EQ(lines, (QStringList{line + "|13.2|12|11", line + "|3.0|16|77"}));
}

}  // namespace
