/*
 * Shows one flat colour whose level the user sets or a timer counts up. A changed colour, level or
 * hide box stores its value in the shared settings record and then calls sendPattern(), which
 * builds the window's record from those settings. The form must be built before its texts are set,
 * and the timer must exist before load() links the slots. Swatch clicks and timer steps go through
 * the radio buttons and the spin box, so the controls and the settings change together.
 */
#include "screentest/GrayPatternPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/settings/PatternSettings.h"
#include "screentest/PatternBuilders.h"
#include "screentest/PatternForm.h"
#include "screentest/PatternWindow.h"
#include "screentest/ScreenTestLog.h"

namespace {

// White is both the last index in colorRadios and the code stored for it; buildMonochrome() treats
// codes outside 0 to 2 as white too.
constexpr int kWhiteCode = 3;
constexpr int kSpeedLow = 1;
constexpr int kSpeedHigh = 20;

GrayPattern& gray() { return PatternSettings::instance().GrayPattern; }

}  // namespace

GrayPatternPage::GrayPatternPage(QWidget* parent)
    : AutoRunPatternPage(kPatternGray, "GrayPatternPageClass", kSpeedLow, kSpeedHigh, parent) {
  buildForm();
  retranslate();
  timer = namedTimer("timer");
}

void GrayPatternPage::buildForm() {
  setObjectName(QStringLiteral("GrayPatternPageClass"));
  auto* column = pageColumn(this, 275);

  labelGroupColor = groupCaption(this, column, "labelGroupColor");
  auto* widgetColor = namedChild<QWidget>(this, "widgetColor");
  widgetColor->setFixedHeight(50);
  const char* const radios[4] = {"redColorRadio", "greenColorRadio", "blueColorRadio",
                                 "whiteColorRadio"};
  const char* const buttons[4] = {"redColorButton", "greenColorButton", "blueColorButton",
                                  "whiteColorButton"};
  // The name arrays run red, green, blue, white, so an index into the filled arrays is also the
  // colour code.
  colorChoiceRow(widgetColor, radios, buttons, colorRadios, colorButtons)->setSpacing(3);
  column->addWidget(widgetColor);

  labelGroupGray = groupCaption(this, column, "labelGroupGray");
  auto* widgetGray = namedChild<QWidget>(this, "widgetGray");
  widgetGray->setFixedHeight(50);
  auto* grayRow = new QHBoxLayout(widgetGray);
  grayRow->setSpacing(40);
  grayRow->setContentsMargins(0, 0, 0, 0);
  labelGrayValue = namedChild<QLabel>(widgetGray, "labelGrayValue");
  labelGrayValue->setFixedWidth(80);
  labelGrayValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  spGrayValue = namedChild<QSpinBox>(widgetGray, "spGrayValue", 80, 26);
  spGrayValue->setRange(0, 255);
  cbHideGrayValue = namedChild<QCheckBox>(widgetGray, "cbHideGrayValue");
  grayRow->addWidget(labelGrayValue);
  grayRow->addWidget(spGrayValue);
  grayRow->addWidget(cbHideGrayValue, 1);
  column->addWidget(widgetGray);

  labelGroupAuto = groupCaption(this, column, "labelGroupAuto");
  auto* widgetAuto = namedChild<QWidget>(this, "widgetAuto");
  widgetAuto->setFixedHeight(70);
  autoRunRow(widgetAuto, "cbIsAuto", cbIsAuto, "sliderAuto", sliderAuto, kSpeedLow, kSpeedHigh, 1);
  column->addWidget(widgetAuto);
  column->addStretch();
}

void GrayPatternPage::retranslate() {
  labelGroupColor->setText(formText(QT_TRANSLATE_NOOP("GrayPatternPageClass", "Colors")));
  labelGroupGray->setText(formText(QT_TRANSLATE_NOOP("GrayPatternPageClass", "Gray")));
  labelGrayValue->setText(formText(QT_TRANSLATE_NOOP("GrayPatternPageClass", "Gray Value:")));
  cbHideGrayValue->setText(formText(QT_TRANSLATE_NOOP("GrayPatternPageClass", "Hide Value")));
  labelGroupAuto->setText(formText(QT_TRANSLATE_NOOP("GrayPatternPageClass", "Refresh")));
  cbIsAuto->setText(formText(QT_TRANSLATE_NOOP("GrayPatternPageClass", "Is Auto")));
}

void GrayPatternPage::load() {
  GrayPattern& g = gray();
  // A stored code outside 0 to 2, such as -1 or 7, selects index 3, which keeps the array access
  // in range and matches the white that buildMonochrome() sends for it. The stored code itself
  // stays as it was.
  const int code = g.Color >= 0 && g.Color < kWhiteCode ? g.Color : kWhiteCode;
  // The controls are set before any slot is linked; otherwise each changed one would store and
  // send in turn while the form is half filled.
  colorRadios[code]->setChecked(true);
  spGrayValue->setValue(g.Value);
  cbHideGrayValue->setChecked(g.HideValue);
  showAutoRun();
  sendPattern();

  link(colorRadios[0], &QRadioButton::toggled, this, &GrayPatternPage::onRedColorChecked);
  link(colorRadios[1], &QRadioButton::toggled, this, &GrayPatternPage::onGreenColorChecked);
  link(colorRadios[2], &QRadioButton::toggled, this, &GrayPatternPage::onBlueColorChecked);
  link(colorRadios[3], &QRadioButton::toggled, this, &GrayPatternPage::onWhiteColorChecked);
  link(colorButtons[0], &QPushButton::clicked, this, &GrayPatternPage::onRedColorButtonClicked);
  link(colorButtons[1], &QPushButton::clicked, this, &GrayPatternPage::onGreenColorButtonClicked);
  link(colorButtons[2], &QPushButton::clicked, this, &GrayPatternPage::onBlueColorButtonClicked);
  link(colorButtons[3], &QPushButton::clicked, this, &GrayPatternPage::onWhiteColorButtonClicked);
  link(spGrayValue, qOverload<int>(&QSpinBox::valueChanged), this,
       &GrayPatternPage::onGrayValueChanged);
  link(cbHideGrayValue, &QCheckBox::toggled, this, &GrayPatternPage::onIsHideValueChecked);
  linkAutoRun();
}

PatternHeader& GrayPatternPage::runRecord() { return gray(); }

void GrayPatternPage::sendPattern() {
  if (!patternWindow) return;
  const int width = patternWindow->windowWidth();
  const int height = patternWindow->windowHeight();
  const MonochromeParams record = buildMonochrome(gray(), width, height);
  patternWindow->setMonochrome(&record);
}

void GrayPatternPage::colorChecked(int code, bool checked) {
  // The four radio buttons share a parent and so exclude one another: going from red to blue
  // toggles both, red off and blue on. Acting on the on side alone gives one store and one send.
  if (!checked) return;
  gray().Color = code;
  sendPattern();
}

void GrayPatternPage::colorButtonClicked(int code) {
  // Turning the radio button on runs its own slot; an already chosen
  // colour sends nothing.
  if (!colorRadios[code]->isChecked()) colorRadios[code]->setChecked(true);
}

void GrayPatternPage::onRedColorChecked(bool checked) { colorChecked(0, checked); }
void GrayPatternPage::onGreenColorChecked(bool checked) { colorChecked(1, checked); }
void GrayPatternPage::onBlueColorChecked(bool checked) { colorChecked(2, checked); }
void GrayPatternPage::onWhiteColorChecked(bool checked) { colorChecked(kWhiteCode, checked); }
void GrayPatternPage::onRedColorButtonClicked() { colorButtonClicked(0); }
void GrayPatternPage::onGreenColorButtonClicked() { colorButtonClicked(1); }
void GrayPatternPage::onBlueColorButtonClicked() { colorButtonClicked(2); }
void GrayPatternPage::onWhiteColorButtonClicked() { colorButtonClicked(kWhiteCode); }

void GrayPatternPage::onGrayValueChanged(int value) {
  gray().Value = value;
  sendPattern();
}

void GrayPatternPage::onIsHideValueChecked(bool checked) {
  gray().HideValue = checked;
  sendPattern();
}

// linkAutoRun() links the base class's slot, but the call is virtual and so ends up here; the base
// must still run, since it is what changes the speed.
void GrayPatternPage::onSpeedValueChanged(int value) {
  AutoRunPatternPage::onSpeedValueChanged(value);
  qCDebug(lcScreenTest) << "GrayPatternPage"
                        << "speed changed" << value << "auto" << gray().isAuto;
}

// Stepping the spin box instead of the record keeps the number on screen and the stored level the
// same. From 254 the box goes to 255 and from there to 0, so its value differs at every step and
// its slot runs each time.
void GrayPatternPage::onTimerElapsed() {
  // The box's own change stores the level and sends it; then once more.
  spGrayValue->setValue(spGrayValue->value() >= 255 ? 0 : spGrayValue->value() + 1);
  sendPattern();
}
