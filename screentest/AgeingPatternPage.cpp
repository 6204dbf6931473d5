/*
 * Runs the ageing pattern as a small state machine on two timers and lets the user edit it while
 * it runs. The widgets write straight into the shared AgeingPattern settings, and most edits then
 * call rebuildColorList, which stops both timers, resets the counters, picks the first phase and
 * sends it. From there onBeatTimerElapsed counts seconds and changes phase or colour, while
 * onShakeTimerElapsed moves the grid lines. Both show their result through sendPattern, which
 * builds a record from the settings and the current state. load has to fill the widgets before it
 * links them, and unload stops the timers.
 */
#include "screentest/AgeingPatternPage.h"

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
#include "screentest/ScreenTestLog.h"

namespace {

// One beat is one second, which is what makes ColorRetention and GridRetention times in seconds.
constexpr int kBeatMs = 1000;
// The same limits as the 1 to 20 of horizontalSlider; change them together.
constexpr double kSpeedLow = 1.0;
constexpr double kSpeedHigh = 20.0;

// A reference to the shared settings, not a copy: a write through it is what the next read
// anywhere on this page sees.
AgeingPattern& ageing() { return PatternSettings::instance().AgeingPattern; }

// The settings name eight separate members; this array gives them the index 0 to 7 that the check
// boxes, buttons and handlers use. The entries point into the settings, so writing through one
// changes the stored colour.
std::array<PatternColor*, 8> colorSlots() {
  AgeingPattern& a = ageing();
  return {&a.FirstColor, &a.SecondColor, &a.ThirdColor,   &a.FourthColor,
          &a.FifthColor, &a.SixthColor,  &a.SeventhColor, &a.EighthColor};
}

// True while `count` has not yet reached the last beat of `length` beats.
// Wide arithmetic: a file may hold any length.
bool beforeLast(int count, int length) { return int64_t(count) < int64_t(length) - 1; }

// A row of its own: widgets and spacers from left to right, a null entry
// standing for a spacer.
QHBoxLayout* rowOf(QWidget* row, int spacing, std::initializer_list<QWidget*> items) {
  auto* layout = new QHBoxLayout(row);
  layout->setSpacing(spacing);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* item : items) {
    if (item) {
      layout->addWidget(item);
    } else {
      layout->addStretch();
    }
  }
  return layout;
}

}  // namespace

// The order matters: retranslate writes to labels that buildForm creates. The timers are only made
// here; load links them and rebuildColorList starts them.
AgeingPatternPage::AgeingPatternPage(QWidget* parent)
    : PatternPage(kPatternAgeing, "AgeingPatternPageClass", parent) {
  buildForm();
  retranslate();
  beatTimer = namedTimer("beatTimer");
  shakeTimer = namedTimer("shakeTimer");
}

// Builds the widgets and sets their ranges but links no signal, so a value that changes here, such
// as a spin box lifted from 0 to 1 by setRange, reaches no handler and leaves the settings alone.
void AgeingPatternPage::buildForm() {
  setObjectName(QStringLiteral("AgeingPatternPageClass"));
  auto* column = pageColumn(this, 275);

  labelGroupColor = groupCaption(this, column, "labelGroupColor");
  auto* widgetColorSet = namedChild<QWidget>(this, "widgetColorSet");
  widgetColorSet->setFixedHeight(100);
  auto* colorSet = new QVBoxLayout(widgetColorSet);
  colorSet->setContentsMargins(0, 0, 0, 0);
  auto* widgetColor = namedChild<QWidget>(widgetColorSet, "widgetColor");
  widgetColor->setFixedHeight(30);
  cbShowColors = namedChild<QCheckBox>(widgetColor, "cbShowColors");
  cbShowColors->setFixedWidth(110);
  labelColorTime = namedChild<QLabel>(widgetColor, "labelColorTime");
  labelColorTime->setFixedWidth(220);
  labelColorTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sbColorTime = namedChild<QSpinBox>(widgetColor, "sbColorTime", 80, 28);
  sbColorTime->setRange(1, 1000);
  rowOf(widgetColor, 2, {cbShowColors, nullptr, labelColorTime, sbColorTime, nullptr});
  colorSet->addWidget(widgetColor);
  auto* widgetColorList = namedChild<QWidget>(widgetColorSet, "widgetColorList");
  auto* colorGrid = new QGridLayout(widgetColorList);
  colorGrid->setSpacing(6);
  colorGrid->setContentsMargins(0, 0, 0, 0);
  const char* const boxes[8] = {"cbFirstColor", "cbSecondColor", "cbThirdColor",   "cbFourthColor",
                                "cbFifthColor", "cbSixthColor",  "cbSeventhColor", "cbEighthColor"};
  const char* const buttons[8] = {"pbFirstColor",   "pbSecondColor", "pbThirdColor",
                                  "pbFourthColor",  "pbFifthColor",  "pbSixthColor",
                                  "pbSeventhColor", "pbEighthColor"};
  for (int slot = 0; slot < 8; ++slot) {
    // Four colours to a row, each taking three grid columns: box, button and a stretching gap.
    // Slot 5 gives row 1 and k = 1, so its box is in column 3, its button in column 4 and its gap
    // in column 5.
    const int row = slot / 4, k = slot % 4;
    colorBoxes[slot] = namedChild<QCheckBox>(widgetColorList, boxes[slot], 21, 21);
    colorButtons[slot] = namedChild<QPushButton>(widgetColorList, buttons[slot], 80, 28);
    colorGrid->addWidget(colorBoxes[slot], row, 3 * k);
    colorGrid->addWidget(colorButtons[slot], row, 3 * k + 1);
    colorGrid->setColumnStretch(3 * k + 2, 1);
  }
  colorSet->addWidget(widgetColorList);
  column->addWidget(widgetColorSet);

  labelGroupGrid = groupCaption(this, column, "labelGroupGrid");
  auto* widgetGridSet = namedChild<QWidget>(this, "widgetGridSet");
  auto* gridSet = new QVBoxLayout(widgetGridSet);
  gridSet->setContentsMargins(0, 0, 0, 0);
  auto* widgetGrid = namedChild<QWidget>(widgetGridSet, "widgetGrid");
  widgetGrid->setFixedHeight(30);
  cbShowGirds = namedChild<QCheckBox>(widgetGrid, "cbShowGirds");
  cbShowGirds->setFixedWidth(110);
  labelGridTime = namedChild<QLabel>(widgetGrid, "labelGridTime");
  labelGridTime->setFixedWidth(220);
  labelGridTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sbGridTime = namedChild<QSpinBox>(widgetGrid, "sbGridTime", 80, 28);
  sbGridTime->setRange(1, 1000);
  rowOf(widgetGrid, 2, {cbShowGirds, nullptr, labelGridTime, sbGridTime, nullptr});
  gridSet->addWidget(widgetGrid);
  auto* widgetGridParams = namedChild<QWidget>(widgetGridSet, "widgetGridParams");
  auto* params = new QVBoxLayout(widgetGridParams);
  params->setContentsMargins(0, 0, 0, 0);
  auto* widgetGridLine = namedChild<QWidget>(widgetGridParams, "widgetGridLine");
  widgetGridLine->setFixedHeight(30);
  cbIsHorizontal = namedChild<QCheckBox>(widgetGridLine, "cbIsHorizontal");
  cbIsVertical = namedChild<QCheckBox>(widgetGridLine, "cbIsVertical");
  cbIsLeftInclin = namedChild<QCheckBox>(widgetGridLine, "cbIsLeftInclin");
  cbIsRightInclin = namedChild<QCheckBox>(widgetGridLine, "cbIsRightInclin");
  for (QCheckBox* box : {cbIsHorizontal, cbIsVertical, cbIsLeftInclin, cbIsRightInclin}) {
    box->setFixedWidth(120);
  }
  rowOf(widgetGridLine, 6,
        {cbIsHorizontal, nullptr, cbIsVertical, nullptr, cbIsLeftInclin, nullptr, cbIsRightInclin,
         nullptr});
  params->addWidget(widgetGridLine);
  auto* widgetAuto = namedChild<QWidget>(widgetGridParams, "widgetAuto");
  labelLineDistance = namedChild<QLabel>(widgetAuto, "labelLineDistance", 45, 30);
  sbLineDistance = namedChild<QSpinBox>(widgetAuto, "sbLineDistance", 80, 28);
  sbLineDistance->setRange(1, 512);
  labelAutoSpeed = namedChild<QLabel>(widgetAuto, "labelAutoSpeed", 60, 30);
  labelAutoSpeed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  horizontalSlider = speedSlider(widgetAuto, "horizontalSlider", 1, 20, 2);
  horizontalSlider->setFixedWidth(280);
  rowOf(widgetAuto, 2,
        {labelLineDistance, sbLineDistance, nullptr, labelAutoSpeed, horizontalSlider});
  params->addWidget(widgetAuto);
  gridSet->addWidget(widgetGridParams);
  column->addWidget(widgetGridSet);
  column->addStretch();
}

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged; the
// text shown is whatever formText returns at the time of the call. Running this again replaces the
// texts in place and touches neither the settings nor the cycle.
void AgeingPatternPage::retranslate() {
  labelGroupColor->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Colors")));
  cbShowColors->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Show Colors")));
  labelColorTime->setText(
      formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Time of one color(s) ：")));
  labelGroupGrid->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Grid")));
  cbShowGirds->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Show Grid")));
  labelGridTime->setText(
      formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Time of grid(s) ：")));
  cbIsHorizontal->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Horizontal")));
  cbIsVertical->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Vertical")));
  cbIsLeftInclin->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Left Oblique")));
  cbIsRightInclin->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Right Oblique")));
  labelLineDistance->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Line ：")));
  labelAutoSpeed->setText(formText(QT_TRANSLATE_NOOP("AgeingPatternPageClass", "Speed ：")));
}

// Copies the settings into the widgets, never back. The spin boxes limit what they show, not what
// is stored: a GridRetention of 5000 appears as 1000, yet the cycle goes on using 5000 until the
// user edits the box.
void AgeingPatternPage::applySettings() {
  AgeingPattern& a = ageing();
  cbShowColors->setChecked(a.ShowColor);
  sbColorTime->setValue(a.ColorRetention);
  const std::array<PatternColor*, 8> slotList = colorSlots();
  for (int slot = 0; slot < 8; ++slot) {
    colorBoxes[slot]->setChecked(slotList[slot]->IsChecked);
    paintSwatch(colorButtons[slot], slotList[slot]->Value);
  }
  cbShowGirds->setChecked(a.ShowGrid);
  sbGridTime->setValue(a.GridRetention);
  cbIsHorizontal->setChecked(a.IsHorizontal);
  cbIsVertical->setChecked(a.IsVertical);
  cbIsLeftInclin->setChecked(a.IsLeftInclin);
  cbIsRightInclin->setChecked(a.IsRightInclin);
  sbLineDistance->setValue(a.GridDistance);
  // The slider holds whole steps, so int() cuts the fraction: a bounded speed of 7.9 shows as 7,
  // while the stored value stays as it was.
  horizontalSlider->setValue(int(boundSpeed(a.GridSpeed, kSpeedLow, kSpeedHigh)));
}

// Fills the widgets first, so that setting them does not go through the links made below, whose
// handlers would write to the settings and restart the cycle for one widget after another. The
// single rebuildColorList at the end then starts the cycle.
void AgeingPatternPage::load() {
  applySettings();
  link(cbShowColors, &QCheckBox::toggled, this, &AgeingPatternPage::onShowColorsChecked);
  link(sbColorTime, qOverload<int>(&QSpinBox::valueChanged), this,
       &AgeingPatternPage::onColorShowTimeChanged);
  using BoolSlot = void (AgeingPatternPage::*)(bool);
  using ClickSlot = void (AgeingPatternPage::*)();
  // Entry i must be the handler that passes slot i to colorChecked, as colorBoxes[i] is linked to
  // it below; the same holds for clicked and colorClicked. A swapped pair would edit another
  // colour's setting.
  const BoolSlot checked[8] = {
      &AgeingPatternPage::onFirstColorChecked,   &AgeingPatternPage::onSecondColorChecked,
      &AgeingPatternPage::onThirdColorChecked,   &AgeingPatternPage::onFourthColorChecked,
      &AgeingPatternPage::onFifthColorChecked,   &AgeingPatternPage::onSixthColorChecked,
      &AgeingPatternPage::onSeventhColorChecked, &AgeingPatternPage::onEighthColorChecked};
  const ClickSlot clicked[8] = {
      &AgeingPatternPage::onFirstColorChicked,   &AgeingPatternPage::onSecondColorChicked,
      &AgeingPatternPage::onThirdColorChicked,   &AgeingPatternPage::onFourthColorChicked,
      &AgeingPatternPage::onFifthColorChicked,   &AgeingPatternPage::onSixthColorChicked,
      &AgeingPatternPage::onSeventhColorChicked, &AgeingPatternPage::onEighthColorChicked};
  for (int slot = 0; slot < 8; ++slot) {
    link(colorBoxes[slot], &QCheckBox::toggled, this, checked[slot]);
  }
  for (int slot = 0; slot < 8; ++slot) {
    link(colorButtons[slot], &QPushButton::clicked, this, clicked[slot]);
  }
  link(cbShowGirds, &QCheckBox::toggled, this, &AgeingPatternPage::onShowGridsChecked);
  link(sbGridTime, qOverload<int>(&QSpinBox::valueChanged), this,
       &AgeingPatternPage::onGridShowTimeChanged);
  link(cbIsHorizontal, &QCheckBox::toggled, this, &AgeingPatternPage::onHorizontalLineChecked);
  link(cbIsVertical, &QCheckBox::toggled, this, &AgeingPatternPage::onVerticalLineChecked);
  link(cbIsLeftInclin, &QCheckBox::toggled, this, &AgeingPatternPage::onLeftObliqueLineChecked);
  link(cbIsRightInclin, &QCheckBox::toggled, this, &AgeingPatternPage::onRightObliqueLineChecked);
  link(sbLineDistance, qOverload<int>(&QSpinBox::valueChanged), this,
       &AgeingPatternPage::onLineDistanceChanged);
  link(horizontalSlider, &QSlider::valueChanged, this, &AgeingPatternPage::onSpeedValueChanged);
  link(beatTimer, &QTimer::timeout, this, &AgeingPatternPage::onBeatTimerElapsed);
  link(shakeTimer, &QTimer::timeout, this, &AgeingPatternPage::onShakeTimerElapsed);
  rebuildColorList();
}

// Without this the page would go on sending records after it is left. The phase and counters keep
// their values, but the next load resets them through rebuildColorList.
void AgeingPatternPage::unload() {
  beatTimer->stop();
  shakeTimer->stop();
}

void AgeingPatternPage::sendPattern() {
  qCDebug(lcScreenTest) << "AgeingPatternPage"
                        << "send"
                        << "grid distance" << ageing().GridDistance;
  // Without a window only the display is skipped: the timers and counters run on, so a window set
  // later joins the cycle where it stands.
  if (!patternWindow) return;
  const AgeingTestParams record = buildAgeing(ageing(), phase, colorList, colorIndex, lineOffset);
  // The record is a local, so the pointer is valid only until this method returns.
  patternWindow->setAgeingTest(&record);
  patternWindow->showWindow(true);
}

// The one place that starts the cycle, always from the beginning. Handlers must store their new
// value before calling it, since it reads everything from the settings. Both timers stop first,
// because a half that has just been switched off must not keep its old timer.
void AgeingPatternPage::rebuildColorList() {
  beatTimer->stop();
  shakeTimer->stop();
  const std::array<PatternColor*, 8> s = colorSlots();
  // A snapshot of the colours: later changes to a box or a value reach the cycle only through
  // another rebuild.
  colorList = checkedColorValues({s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]});
  colorTicks = colorIndex = gridTicks = lineOffset = 0;
  const AgeingPattern& a = ageing();
  // The grid goes first when both halves are on. With both off the phase is Nothing: one record is
  // still sent, then neither timer starts.
  phase = a.ShowGrid ? Grid : a.ShowColor ? Colour : Nothing;
  sendPattern();
  // The beat counts both halves' times, so it runs only when colours take
  // part: with the grid alone the grid stays.
  if (a.ShowColor) beatTimer->start(kBeatMs);
  // The interval is read only here, so a new speed takes effect only through a restart.
  if (a.ShowGrid) shakeTimer->start(a.shakeIntervalMs());
}

// Each phase or colour lasts its full retention because it is sent when it begins and the last
// beat makes the change. With GridRetention 3, beats one and two raise gridTicks to 1 and 2, and
// beat three finds 2 < 2 false and moves on. A retention of 1 or less changes on each beat. With a
// 10 s grid and three colours of 5 s, a full round takes 25 s.
void AgeingPatternPage::onBeatTimerElapsed() {
  const AgeingPattern& a = ageing();
  if (phase == Grid) {
    if (beforeLast(gridTicks, a.GridRetention)) {
      ++gridTicks;
      return;
    }
    gridTicks = 0;
    if (a.ShowColor) phase = Colour;
    sendPattern();
  } else if (phase == Colour) {
    if (beforeLast(colorTicks, a.ColorRetention)) {
      ++colorTicks;
      return;
    }
    colorTicks = 0;
    // size() is signed, so an empty list gives 0 < -1, which is false: colorIndex stays 0 and the
    // colour phase ends after one retention. Three colours run through 0, 1, 2 and wrap.
    if (colorIndex < colorList.size() - 1) {
      ++colorIndex;
    } else {
      colorIndex = 0;
      // With the grid off the phase stays Colour and the colours simply start again from the
      // first.
      if (a.ShowGrid) phase = Grid;
    }
    // Sent even when a single colour follows itself, so the window is shown again each time.
    sendPattern();
  }
}

// With GridDistance 4 the offsets run 0, 1, 2, 3, 0. If the distance shrinks below the current
// offset, say from 100 to 10 at offset 50, the next step goes back to 0.
void AgeingPatternPage::onShakeTimerElapsed() {
  // The offset has GridDistance positions, 0 .. GridDistance - 1; it moves
  // on in the colour phase too, without a send.
  lineOffset = beforeLast(lineOffset, ageing().GridDistance) ? lineOffset + 1 : 0;
  if (phase == Grid) sendPattern();
}

// Shared by the eight check box handlers. The flag is stored first, because the rebuild collects
// the colours from the settings.
void AgeingPatternPage::colorChecked(int slot, bool checked) {
  colorSlots()[slot]->IsChecked = checked;
  rebuildColorList();
}

// Shared by the eight button handlers. The rebuild is needed because colorList holds its own
// strings and would go on showing the old colour.
void AgeingPatternPage::colorClicked(int slot) {
  // A cancelled pick still starts the cycle afresh.
  pickColor(colorButtons[slot], colorSlots()[slot]->Value);
  rebuildColorList();
}

// Switching the colours off in the middle of a colour restarts with the grid, or with Nothing if
// that is off too.
void AgeingPatternPage::onShowColorsChecked(bool checked) {
  ageing().ShowColor = checked;
  rebuildColorList();
}

// Runs for each step of the spin box, so holding an arrow restarts the cycle again and again.
void AgeingPatternPage::onColorShowTimeChanged(int value) {
  ageing().ColorRetention = value;
  qCDebug(lcScreenTest) << "AgeingPatternPage"
                        << "time of one colour" << value << "s";
  rebuildColorList();
}

// A toggled signal carries only the new state, not which box sent it, so each box has a handler
// that supplies its slot.
void AgeingPatternPage::onFirstColorChecked(bool checked) { colorChecked(0, checked); }
void AgeingPatternPage::onSecondColorChecked(bool checked) { colorChecked(1, checked); }
void AgeingPatternPage::onThirdColorChecked(bool checked) { colorChecked(2, checked); }
void AgeingPatternPage::onFourthColorChecked(bool checked) { colorChecked(3, checked); }
void AgeingPatternPage::onFifthColorChecked(bool checked) { colorChecked(4, checked); }
void AgeingPatternPage::onSixthColorChecked(bool checked) { colorChecked(5, checked); }
void AgeingPatternPage::onSeventhColorChecked(bool checked) { colorChecked(6, checked); }
void AgeingPatternPage::onEighthColorChecked(bool checked) { colorChecked(7, checked); }
// The same for the buttons, in the same slot order.
void AgeingPatternPage::onFirstColorChicked() { colorClicked(0); }
void AgeingPatternPage::onSecondColorChicked() { colorClicked(1); }
void AgeingPatternPage::onThirdColorChicked() { colorClicked(2); }
void AgeingPatternPage::onFourthColorChicked() { colorClicked(3); }
void AgeingPatternPage::onFifthColorChicked() { colorClicked(4); }
void AgeingPatternPage::onSixthColorChicked() { colorClicked(5); }
void AgeingPatternPage::onSeventhColorChicked() { colorClicked(6); }
void AgeingPatternPage::onEighthColorChicked() { colorClicked(7); }

// Switching the grid on restarts with the grid even if a colour was showing.
void AgeingPatternPage::onShowGridsChecked(bool checked) {
  ageing().ShowGrid = checked;
  rebuildColorList();
}

void AgeingPatternPage::onGridShowTimeChanged(int value) {
  ageing().GridRetention = value;
  qCDebug(lcScreenTest) << "AgeingPatternPage"
                        << "time of the grid" << value << "s";
  rebuildColorList();
}

// The line directions and the distance go out with the next send.
void AgeingPatternPage::onHorizontalLineChecked(bool checked) { ageing().IsHorizontal = checked; }
void AgeingPatternPage::onVerticalLineChecked(bool checked) { ageing().IsVertical = checked; }
void AgeingPatternPage::onLeftObliqueLineChecked(bool checked) { ageing().IsLeftInclin = checked; }
// Like the other directions, this restarts nothing: in the grid phase the next line step shows it,
// in the colour phase the next colour or phase change sends it.
void AgeingPatternPage::onRightObliqueLineChecked(bool checked) {
  ageing().IsRightInclin = checked;
}

// Phase, counters and lineOffset carry on; onShakeTimerElapsed brings an offset that is now too
// large back to 0 at its next step.
void AgeingPatternPage::onLineDistanceChanged(int value) {
  ageing().GridDistance = value;
  qCDebug(lcScreenTest) << "AgeingPatternPage"
                        << "line distance" << value;
}

// Needs the full restart because a running shakeTimer keeps its old interval, so moving the slider
// also returns the cycle to its first phase. The slider has whole steps, so any fraction in the
// stored speed is lost here.
void AgeingPatternPage::onSpeedValueChanged(int value) {
  beatTimer->stop();
  shakeTimer->stop();
  ageing().GridSpeed = double(value);
  rebuildColorList();
}
