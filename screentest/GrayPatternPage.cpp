#include "screentest/GrayPatternPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include "app/settings/PatternSettings.h"
#include "screentest/PatternBuilders.h"
#include "screentest/PatternForm.h"
#include "screentest/PatternWindow.h"

namespace {

constexpr int kWhiteCode = 3;
constexpr int kSpeedLow = 1;
constexpr int kSpeedHigh = 20;

GrayPattern& gray() { return PatternSettings::instance().GrayPattern; }

}  // namespace

GrayPatternPage::GrayPatternPage(QWidget* parent)
    : PatternPage(kPatternGray, "GrayPatternPageClass", parent) {
  buildForm();
  retranslate();
  timer = new QTimer(this);
  timer->setObjectName(QStringLiteral("timer"));
}

void GrayPatternPage::buildForm() {
  setObjectName(QStringLiteral("GrayPatternPageClass"));
  auto* column = pageColumn(this, 275);

  labelGroupColor = namedChild<QLabel>(this, "labelGroupColor", 60, 30);
  column->addWidget(labelGroupColor);
  auto* widgetColor = namedChild<QWidget>(this, "widgetColor");
  widgetColor->setFixedHeight(50);
  auto* colorRow = new QHBoxLayout(widgetColor);
  colorRow->setSpacing(3);
  colorRow->setContentsMargins(0, 0, 0, 0);
  const char* const radios[4] = {"redColorRadio", "greenColorRadio", "blueColorRadio",
                                 "whiteColorRadio"};
  const char* const buttons[4] = {"redColorButton", "greenColorButton", "blueColorButton",
                                  "whiteColorButton"};
  for (int code = 0; code < 4; ++code) {
    colorRadios[code] = namedChild<QRadioButton>(widgetColor, radios[code], 21, 21);
    colorButtons[code] = namedChild<QPushButton>(widgetColor, buttons[code], 82, 27);
    colorRow->addWidget(colorRadios[code]);
    colorRow->addWidget(colorButtons[code]);
    colorRow->addStretch();
  }
  column->addWidget(widgetColor);

  labelGroupGray = namedChild<QLabel>(this, "labelGroupGray", 60, 30);
  column->addWidget(labelGroupGray);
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

  labelGroupAuto = namedChild<QLabel>(this, "labelGroupAuto", 60, 30);
  column->addWidget(labelGroupAuto);
  auto* widgetAuto = namedChild<QWidget>(this, "widgetAuto");
  widgetAuto->setFixedHeight(70);
  auto* autoRow = new QHBoxLayout(widgetAuto);
  autoRow->setSpacing(50);
  autoRow->setContentsMargins(0, 0, 0, 0);
  cbIsAuto = namedChild<QCheckBox>(widgetAuto, "cbIsAuto");
  cbIsAuto->setMinimumWidth(80);
  sliderAuto = speedSlider(widgetAuto, "sliderAuto", kSpeedLow, kSpeedHigh, 1);
  autoRow->addWidget(cbIsAuto);
  autoRow->addWidget(sliderAuto);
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
  const int code = g.Color >= 0 && g.Color < kWhiteCode ? g.Color : kWhiteCode;
  colorRadios[code]->setChecked(true);
  spGrayValue->setValue(g.Value);
  cbHideGrayValue->setChecked(g.HideValue);
  sliderAuto->setValue(boundSpeed(g.Speed, kSpeedLow, kSpeedHigh));
  cbIsAuto->setChecked(g.isAuto);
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
  link(cbIsAuto, &QCheckBox::toggled, this, &GrayPatternPage::onIsAutoChecked);
  link(sliderAuto, &QSlider::valueChanged, this, &GrayPatternPage::onSpeedValueChanged);
  link(timer, &QTimer::timeout, this, &GrayPatternPage::onTimerElapsed);

  if (cbIsAuto->isChecked()) startSteps(timer, sliderAuto->value());
}

void GrayPatternPage::unload() { timer->stop(); }

void GrayPatternPage::sendPattern() {
  if (!patternWindow) return;
  const int width = patternWindow->windowWidth();
  const int height = patternWindow->windowHeight();
  const MonochromeParams record = buildMonochrome(gray(), width, height);
  patternWindow->setMonochrome(&record);
}

void GrayPatternPage::colorChecked(int code, bool checked) {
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

void GrayPatternPage::onIsAutoChecked(bool checked) { switchAutoRun(timer, gray(), checked); }

void GrayPatternPage::onSpeedValueChanged(int value) {
  changeSpeed(timer, gray(), value);
  qDebug() << "GrayPatternPage"
           << "speed changed" << value << "auto" << gray().isAuto;
}

void GrayPatternPage::onTimerElapsed() {
  // The box's own change stores the level and sends it; then once more.
  spGrayValue->setValue(spGrayValue->value() >= 255 ? 0 : spGrayValue->value() + 1);
  sendPattern();
}
