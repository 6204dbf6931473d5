/*
 * Edits the shared streak settings through a form and sends the resulting picture to the pattern
 * window after each change. The constructor builds and labels the controls; `load` then fills them
 * from the settings, sends once and links the signals last. From there each input slot stores its
 * value in the settings and ends in `sendPattern`, which builds a new record from those settings
 * and the current stripe offset. The timer slot moves only that offset and sends the same way.
 */
#include "screentest/VittaPatternPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "app/settings/PatternSettings.h"
#include "app/widgets/ComboBinding.h"
#include "screentest/PatternBuilders.h"
#include "screentest/PatternForm.h"
#include "screentest/PatternWindow.h"

namespace {

// These bounds go both to the base class and to the auto-run row, so the two agree on the range.
constexpr int kSpeedLow = 1;
constexpr int kSpeedHigh = 100;
constexpr int kMoveLeft = 1;
constexpr int kMoveRight = 0;

// Returns a reference into the settings singleton. The page keeps no copy, so an assignment
// through it changes the shared settings at once.
VittaPattern& vitta() { return PatternSettings::instance().VittaPattern; }

// Points into the shared settings in the order red, green, blue, white. `colorBoxes` has the same
// order, so one channel index finds both a box and its flag.
std::array<bool*, 4> colorFlags() {
  VittaPattern& v = vitta();
  return {&v.IsRed, &v.IsGreen, &v.IsBlue, &v.IsWhite};
}

// Selects the first item whose number is `value`; without one the box
// keeps its item while the setting keeps its value.
void showNumber(QComboBox* box, int value) {
  // With the grey items 16, 32, 64, 128 and 256, the value 64 gives index 2, while 100 gives a
  // negative index and the box is left alone.
  const int index = comboIndexFor(box, ComboEncoding::ItemText, value);
  if (index >= 0) box->setCurrentIndex(index);
}

// Clamps before narrowing, so a result outside the int range becomes the nearest int instead of a
// wrapped one: -2999999999 becomes -2147483648.
int within(int64_t value) {
  return int(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

VittaPatternPage::VittaPatternPage(QWidget* parent)
    : AutoRunPatternPage(kPatternVitta, "VittaPatternPageClass", kSpeedLow, kSpeedHigh, parent) {
  // `retranslate` writes to labels that `buildForm` creates, so the form has to come first.
  buildForm();
  retranslate();
  timer = namedTimer("timer");
  // The item texts are the values: `showNumber` and the index slots work by
  // `ComboEncoding::ItemText`, so relabelling an item changes what is stored. The items are added
  // here, not in `retranslate`, because `addItems` appends and a repeated call would double them.
  combStretchNum->addItems(
      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
  combGrayNum->addItems({QStringLiteral("16"), QStringLiteral("32"), QStringLiteral("64"),
                         QStringLiteral("128"), QStringLiteral("256")});
}

void VittaPatternPage::buildForm() {
  setObjectName(QStringLiteral("VittaPatternPageClass"));
  auto* column = pageColumn(this, 275);

  labelGroupColor = groupCaption(this, column, "labelGroupColor");
  auto* widgetColor = namedChild<QWidget>(this, "widgetColor");
  const char* const boxes[4] = {"cbRedColor", "cbGreenColor", "cbBlueColor", "cbWhiteColor"};
  const char* const buttons[4] = {"redColorButton", "greenColorButton", "blueColorButton",
                                  "whiteColorButton"};
  // The names run in the channel order of `colorFlags`, and `load` links its slots by the same
  // indices, so none of these orders can change alone.
  colorChoiceRow(widgetColor, boxes, buttons, colorBoxes, colorButtons);
  column->addWidget(widgetColor);

  labelGroupParam = groupCaption(this, column, "labelGroupParam", 80);
  auto* widgetParam = namedChild<QWidget>(this, "widgetParam");
  auto* paramRow = new QHBoxLayout(widgetParam);
  paramRow->setContentsMargins(0, 0, 0, 0);
  labelVittaHeight = namedChild<QLabel>(widgetParam, "labelVittaHeight");
  sbVittaHeight = namedChild<QSpinBox>(widgetParam, "sbVittaHeight", 80, 26);
  // The spin box clamps to this range, so a stored height of 0 is shown as 1.
  sbVittaHeight->setRange(1, 512);
  labelStretchNum = namedChild<QLabel>(widgetParam, "labelStretchNum");
  combStretchNum = namedChild<QComboBox>(widgetParam, "combStretchNum");
  labelGrayNum = namedChild<QLabel>(widgetParam, "labelGrayNum");
  combGrayNum = namedChild<QComboBox>(widgetParam, "combGrayNum");
  for (QWidget* w :
       std::initializer_list<QWidget*>{labelVittaHeight, sbVittaHeight, labelStretchNum,
                                       combStretchNum, labelGrayNum, combGrayNum}) {
    paramRow->addWidget(w);
  }
  paramRow->addStretch();
  column->addWidget(widgetParam);

  labelGroupAuto = groupCaption(this, column, "labelGroupAuto");
  auto* widgetAutoDirection = namedChild<QWidget>(this, "widgetAutoDirection");
  auto* directionRow = new QHBoxLayout(widgetAutoDirection);
  directionRow->setContentsMargins(0, 0, 0, 0);
  // Both radios share one parent, which makes them exclusive in Qt: checking one unchecks the
  // other without a button group.
  rbMoveToLeft = namedChild<QRadioButton>(widgetAutoDirection, "rbMoveToLeft");
  rbMoveToRight = namedChild<QRadioButton>(widgetAutoDirection, "rbMoveToRight");
  directionRow->addWidget(rbMoveToLeft);
  directionRow->addWidget(rbMoveToRight);
  directionRow->addWidget(namedChild<QWidget>(widgetAutoDirection, "widgetPlaceholder4"), 1);
  column->addWidget(widgetAutoDirection);
  auto* widgetAutoSet = namedChild<QWidget>(this, "widgetAutoSet");
  autoRunRow(widgetAutoSet, "cbAuto", cbIsAuto, "sliderAuto", sliderAuto, kSpeedLow, kSpeedHigh,
             10);
  column->addWidget(widgetAutoSet);
  column->addStretch();
}

void VittaPatternPage::retranslate() {
  setWindowTitle(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "VittaPatternPage")));
  labelGroupColor->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Colors")));
  labelGroupParam->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Parameters")));
  labelVittaHeight->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Height :")));
  labelStretchNum->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Stretching :")));
  labelGrayNum->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Gray Level :")));
  labelGroupAuto->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Refresh")));
  rbMoveToLeft->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Move To Left")));
  rbMoveToRight->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Move To Right")));
  cbIsAuto->setText(formText(QT_TRANSLATE_NOOP("VittaPatternPageClass", "Is Auto")));
}

// Copies the settings into the controls. While the slots are linked, a setter that changes a
// control would also store and send, which is why `load` calls this before linking.
void VittaPatternPage::applySettings() {
  VittaPattern& v = vitta();
  const std::array<bool*, 4> flags = colorFlags();
  for (int channel = 0; channel < 4; ++channel) colorBoxes[channel]->setChecked(*flags[channel]);
  sbVittaHeight->setValue(v.Height);
  showNumber(combGrayNum, v.GrayNum);
  showNumber(combStretchNum, v.StretchNum);
  (v.Direction != 0 ? rbMoveToLeft : rbMoveToRight)->setChecked(true);
  showAutoRun();
}

void VittaPatternPage::load() {
  stripeOffset = 0;
  applySettings();
  // The setters above ran before the links below, so the first picture needs this explicit send.
  sendPattern();

  link(colorBoxes[0], &QCheckBox::toggled, this, &VittaPatternPage::onRedColorChecked);
  link(colorBoxes[1], &QCheckBox::toggled, this, &VittaPatternPage::onGreenColorChecked);
  link(colorBoxes[2], &QCheckBox::toggled, this, &VittaPatternPage::onBlueColorChecked);
  link(colorBoxes[3], &QCheckBox::toggled, this, &VittaPatternPage::onWhiteColorChecked);
  link(colorButtons[0], &QPushButton::clicked, this, &VittaPatternPage::onRedColorButtonClicked);
  link(colorButtons[1], &QPushButton::clicked, this, &VittaPatternPage::onGreenColorButtonClicked);
  link(colorButtons[2], &QPushButton::clicked, this, &VittaPatternPage::onBlueColorButtonClicked);
  link(colorButtons[3], &QPushButton::clicked, this, &VittaPatternPage::onWhiteColorButtonClicked);
  link(sbVittaHeight, qOverload<int>(&QSpinBox::valueChanged), this,
       &VittaPatternPage::onVittaHeightChanged);
  link(combStretchNum, qOverload<int>(&QComboBox::currentIndexChanged), this,
       &VittaPatternPage::onStretchNumIndexChanged);
  link(combGrayNum, qOverload<int>(&QComboBox::currentIndexChanged), this,
       &VittaPatternPage::onGrayNumIndexChanged);
  link(rbMoveToLeft, &QRadioButton::toggled, this, &VittaPatternPage::onMoveToLeftChecked);
  link(rbMoveToRight, &QRadioButton::toggled, this, &VittaPatternPage::onMoveToRightChecked);
  linkAutoRun();
}

PatternHeader& VittaPatternPage::runRecord() { return vitta(); }

void VittaPatternPage::sendPattern() {
  if (!patternWindow) return;
  // The record is rebuilt from the settings at each send, so a slot must store its value before
  // calling this. The window gets the address of a local, valid only until this method returns.
  const VittaColorParams record = buildVitta(vitta(), stripeOffset);
  patternWindow->setVittaColor(&record);
}

void VittaPatternPage::colorChecked(int channel, bool checked) {
  *colorFlags()[channel] = checked;
  sendPattern();
}

void VittaPatternPage::onRedColorChecked(bool checked) { colorChecked(0, checked); }
void VittaPatternPage::onGreenColorChecked(bool checked) { colorChecked(1, checked); }
void VittaPatternPage::onBlueColorChecked(bool checked) { colorChecked(2, checked); }
void VittaPatternPage::onWhiteColorChecked(bool checked) { colorChecked(3, checked); }
// A swatch flips its box, whose own slot stores and sends.
void VittaPatternPage::onRedColorButtonClicked() { colorBoxes[0]->toggle(); }
void VittaPatternPage::onGreenColorButtonClicked() { colorBoxes[1]->toggle(); }
void VittaPatternPage::onBlueColorButtonClicked() { colorBoxes[2]->toggle(); }
void VittaPatternPage::onWhiteColorButtonClicked() { colorBoxes[3]->toggle(); }

void VittaPatternPage::onVittaHeightChanged(int value) {
  vitta().Height = value;
  sendPattern();
}

void VittaPatternPage::onStretchNumIndexChanged(int) {
  // The number comes from the item's text, not its index: choosing the third item stores 3, not 2.
  vitta().StretchNum = comboValue(combStretchNum, ComboEncoding::ItemText, vitta().StretchNum);
  sendPattern();
}

void VittaPatternPage::onGrayNumIndexChanged(int) {
  vitta().GrayNum = comboValue(combGrayNum, ComboEncoding::ItemText, vitta().GrayNum);
  sendPattern();
}

void VittaPatternPage::onMoveToLeftChecked(bool checked) {
  // Changing direction toggles both radios, one off and one on. Skipping the one going off stores
  // and sends the change once.
  if (!checked) return;
  vitta().Direction = kMoveLeft;
  sendPattern();
}

void VittaPatternPage::onMoveToRightChecked(bool checked) {
  if (!checked) return;
  vitta().Direction = kMoveRight;
  sendPattern();
}

// With a stretch of 3 the offset runs 0, -1, -2, -3, 0 to the left and 0, -2, -1, 0 to the right.
void VittaPatternPage::onTimerElapsed() {
  // Moving left the offset takes S + 1 positions (0 down to -S), moving
  // right S positions (1 - S up to 0).
  const int64_t stretch = stripeStretch(vitta().StretchNum);
  if (vitta().Direction == kMoveLeft) {
    // An offset left over from a larger stretch fails the first test and restarts at 0. The second
    // test keeps the decrement from overflowing when `-stretch` lies below the int range.
    const bool room = stripeOffset > -stretch && stripeOffset > std::numeric_limits<int>::min();
    stripeOffset = room ? stripeOffset - 1 : 0;
  } else {
    // With a stretch of 1 the restart value is 1 - 1 = 0, so the picture stands still.
    stripeOffset = stripeOffset < 0 ? stripeOffset + 1 : within(1 - stretch);
  }
  sendPattern();
}
