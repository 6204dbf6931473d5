/*
 * Draws families of parallel lines whose position and colour advance on a timer. The line choices
 * and the four colour slots live in the shared settings record; the page itself keeps the texts of
 * the checked colours and two run counters, the line offset and the colour index. sendPattern()
 * combines them into one record for the window. Line controls just store and send, while a colour
 * slot's change goes through rebuildColorList(), which restarts the run because the colour index
 * refers to the old list. Loading resets the counters, fills the controls, sends once and links
 * the slots last.
 */
#include "screentest/GridPatternPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/settings/PatternSettings.h"
#include "screentest/PatternBuilders.h"
#include "screentest/PatternForm.h"
#include "screentest/PatternWindow.h"

namespace {

constexpr int kSpeedLow = 1;
constexpr int kSpeedHigh = 10;

GridPattern& grid() { return PatternSettings::instance().GridPattern; }

// These point into the settings record itself, so a write through them changes the stored slot.
// The order matches colorBoxes and colorButtons, which lets one slot number, 0 to 3, serve all
// three.
std::array<PatternColor*, 4> colorSlots() {
  GridPattern& g = grid();
  return {&g.FirstColor, &g.SecondColor, &g.ThirdColor, &g.FourthColor};
}

}  // namespace

GridPatternPage::GridPatternPage(QWidget* parent)
    : AutoRunPatternPage(kPatternGrid, "GridPatternPageClass", kSpeedLow, kSpeedHigh, parent) {
  // retranslate() writes to the labels and boxes without checking them, so the form has to exist
  // first; the timer has to be there by the time load() links it.
  buildForm();
  retranslate();
  timer = namedTimer("timer");
}

void GridPatternPage::buildForm() {
  setObjectName(QStringLiteral("GridPatternPageClass"));
  auto* column = pageColumn(this, 275);

  labelGroupColor = groupCaption(this, column, "labelGroupColor");
  auto* widgetColor = namedChild<QWidget>(this, "widgetColor");
  const char* const boxes[4] = {"firstCheckBox", "secondCheckBox", "thirdCheckBox",
                                "fourthCheckBox"};
  const char* const buttons[4] = {"firstColorButton", "secondColorButton", "thirdColorButton",
                                  "fourthColorButton"};
  colorChoiceRow(widgetColor, boxes, buttons, colorBoxes, colorButtons);
  column->addWidget(widgetColor);

  labelGroupLine = groupCaption(this, column, "labelGroupLine");
  auto* widgetLine = namedChild<QWidget>(this, "widgetLine");
  auto* lineGrid = new QGridLayout(widgetLine);
  lineGrid->setContentsMargins(0, 0, 0, 0);
  cbHorizontalLine = namedChild<QCheckBox>(widgetLine, "cbHorizontalLine");
  cbVerticalLine = namedChild<QCheckBox>(widgetLine, "cbVerticalLine");
  cbLeftObliqueLine = namedChild<QCheckBox>(widgetLine, "cbLeftObliqueLine");
  cbRightObliqueLine = namedChild<QCheckBox>(widgetLine, "cbRightObliqueLine");
  labelLineWidth = namedChild<QLabel>(widgetLine, "labelLineWidth");
  sbLineWidth = namedChild<QSpinBox>(widgetLine, "sbLineWidth", 80, 26);
  sbLineWidth->setRange(1, 16);
  labelLineDistance = namedChild<QLabel>(widgetLine, "labelLineDistance");
  sbLineDistance = namedChild<QSpinBox>(widgetLine, "sbLineDistance", 80, 26);
  sbLineDistance->setRange(1, 256);
  lineGrid->addWidget(cbHorizontalLine, 0, 0);
  lineGrid->addWidget(cbVerticalLine, 0, 1);
  lineGrid->addWidget(cbLeftObliqueLine, 0, 2);
  lineGrid->addWidget(cbRightObliqueLine, 0, 3);
  lineGrid->addWidget(labelLineWidth, 1, 0, Qt::AlignRight);
  lineGrid->addWidget(sbLineWidth, 1, 1);
  lineGrid->addWidget(labelLineDistance, 1, 2, Qt::AlignRight);
  lineGrid->addWidget(sbLineDistance, 1, 3);
  column->addWidget(widgetLine);

  labelGroupAuto = groupCaption(this, column, "labelGroupAuto");
  auto* widgetAuto = namedChild<QWidget>(this, "widgetAuto");
  autoRunRow(widgetAuto, "cbIsAuto", cbIsAuto, "sliderAuto", sliderAuto, kSpeedLow, kSpeedHigh, 1);
  column->addWidget(widgetAuto);
  column->addStretch();
}

void GridPatternPage::retranslate() {
  setWindowTitle(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "GridPatternPage")));
  labelGroupColor->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Colors")));
  labelGroupLine->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Lines")));
  cbHorizontalLine->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Horizontal")));
  cbVerticalLine->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Vertical")));
  cbLeftObliqueLine->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Left Oblique")));
  cbRightObliqueLine->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Right Oblique")));
  labelLineWidth->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Line :")));
  labelLineDistance->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Gap :")));
  labelGroupAuto->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Refresh")));
  cbIsAuto->setText(formText(QT_TRANSLATE_NOOP("GridPatternPageClass", "Is Auto")));
}

void GridPatternPage::applySettings() {
  GridPattern& g = grid();
  const std::array<PatternColor*, 4> slotList = colorSlots();
  for (int slot = 0; slot < 4; ++slot) {
    paintSwatch(colorButtons[slot], slotList[slot]->Value);
    colorBoxes[slot]->setChecked(slotList[slot]->IsChecked);
  }
  // colorList holds copies of the colour texts, not the slots, so a later change to a slot shows
  // up only after the list is built again.
  colorList = checkedColorValues({slotList[0], slotList[1], slotList[2], slotList[3]});
  cbHorizontalLine->setChecked(g.IsHorizontal);
  cbVerticalLine->setChecked(g.IsVertical);
  cbLeftObliqueLine->setChecked(g.IsLeftInclin);
  cbRightObliqueLine->setChecked(g.IsRightInclin);
  sbLineWidth->setValue(g.LineWidth);
  sbLineDistance->setValue(g.GridDistance);
  showAutoRun();
}

void GridPatternPage::load() {
  // Both counters belong to the previous run and its colour list, which applySettings() replaces,
  // so a load starts again at the first colour and offset 0.
  lineOffset = 0;
  colorIndex = 0;
  // No slot is linked yet. With the colour boxes linked, each setChecked() that changed a box
  // would call rebuildColorList() and send a pattern.
  applySettings();
  sendPattern();

  link(colorBoxes[0], &QCheckBox::toggled, this, &GridPatternPage::onFirstColorChecked);
  link(colorBoxes[1], &QCheckBox::toggled, this, &GridPatternPage::onSecondColorChecked);
  link(colorBoxes[2], &QCheckBox::toggled, this, &GridPatternPage::onThirdColorChecked);
  link(colorBoxes[3], &QCheckBox::toggled, this, &GridPatternPage::onFourthColorChecked);
  link(colorButtons[0], &QPushButton::clicked, this, &GridPatternPage::onFirstColorChicked);
  link(colorButtons[1], &QPushButton::clicked, this, &GridPatternPage::onSecondColorChicked);
  link(colorButtons[2], &QPushButton::clicked, this, &GridPatternPage::onThirdColorChicked);
  link(colorButtons[3], &QPushButton::clicked, this, &GridPatternPage::onFourthColorChicked);
  link(cbHorizontalLine, &QCheckBox::toggled, this, &GridPatternPage::onHorizontalLineChecked);
  link(cbVerticalLine, &QCheckBox::toggled, this, &GridPatternPage::onVerticalLineChecked);
  link(cbLeftObliqueLine, &QCheckBox::toggled, this, &GridPatternPage::onLeftObliqueLineChecked);
  link(cbRightObliqueLine, &QCheckBox::toggled, this, &GridPatternPage::onRightObliqueLineChecked);
  link(sbLineWidth, qOverload<int>(&QSpinBox::valueChanged), this,
       &GridPatternPage::onLineWidthChanged);
  link(sbLineDistance, qOverload<int>(&QSpinBox::valueChanged), this,
       &GridPatternPage::onLineDistanceChanged);
  linkAutoRun();
}

PatternHeader& GridPatternPage::runRecord() { return grid(); }

void GridPatternPage::sendPattern() {
  if (!patternWindow) return;
  // With no colour checked the list is empty and buildGridLine() sends colour 0, which is black.
  const GridLineParams record = buildGridLine(grid(), colorList, colorIndex, lineOffset);
  patternWindow->setGridLine(&record);
  patternWindow->showWindow(true);
}

// Unchecking can leave the list shorter than colorIndex allows: at index 3 of four colours, a list
// of two has no such entry and the lines would turn black. Both counters therefore go back to 0,
// with the timer stopped until the new list has been sent. The run resumes at the stored speed
// only if isAuto is set.
void GridPatternPage::rebuildColorList() {
  timer->stop();
  colorIndex = 0;
  lineOffset = 0;
  const std::array<PatternColor*, 4> slotList = colorSlots();
  colorList = checkedColorValues({slotList[0], slotList[1], slotList[2], slotList[3]});
  sendPattern();
  if (grid().isAuto) startSteps(timer, grid().Speed);
}

void GridPatternPage::colorChecked(int slot, bool checked) {
  colorSlots()[slot]->IsChecked = checked;
  rebuildColorList();
}

void GridPatternPage::colorClicked(int slot) {
  // A cancelled pick still starts the run afresh.
  pickColor(colorButtons[slot], colorSlots()[slot]->Value);
  rebuildColorList();
}

void GridPatternPage::onFirstColorChecked(bool checked) { colorChecked(0, checked); }
void GridPatternPage::onSecondColorChecked(bool checked) { colorChecked(1, checked); }
void GridPatternPage::onThirdColorChecked(bool checked) { colorChecked(2, checked); }
void GridPatternPage::onFourthColorChecked(bool checked) { colorChecked(3, checked); }
void GridPatternPage::onFirstColorChicked() { colorClicked(0); }
void GridPatternPage::onSecondColorChicked() { colorClicked(1); }
void GridPatternPage::onThirdColorChicked() { colorClicked(2); }
void GridPatternPage::onFourthColorChicked() { colorClicked(3); }

// The line slots leave the timer and both counters alone, so a run goes on from its present offset
// and colour with the new lines.
void GridPatternPage::onHorizontalLineChecked(bool checked) {
  grid().IsHorizontal = checked;
  sendPattern();
}

void GridPatternPage::onVerticalLineChecked(bool checked) {
  grid().IsVertical = checked;
  sendPattern();
}

void GridPatternPage::onLeftObliqueLineChecked(bool checked) {
  grid().IsLeftInclin = checked;
  sendPattern();
}

void GridPatternPage::onRightObliqueLineChecked(bool checked) {
  grid().IsRightInclin = checked;
  sendPattern();
}

void GridPatternPage::onLineWidthChanged(int value) {
  grid().LineWidth = value;
  sendPattern();
}

// lineOffset is not reset here. At offset 9 with the distance cut to 5, the next tick finds 9 < 5
// false and returns to 0.
void GridPatternPage::onLineDistanceChanged(int value) {
  grid().GridDistance = value;
  sendPattern();
}

// The two counters turn independently. A distance of 4 gives five offsets and three checked
// colours give three indexes, so the same pair comes back after 15 ticks.
void GridPatternPage::onTimerElapsed() {
  // The offset has GridDistance + 1 positions, 0 .. GridDistance.
  lineOffset = lineOffset < grid().GridDistance ? lineOffset + 1 : 0;
  // The size is signed, so an empty list compares with -1 and the index stays 0; one colour
  // compares with 0 and stays at 0 too.
  colorIndex = colorIndex < colorList.size() - 1 ? colorIndex + 1 : 0;
  sendPattern();
}
