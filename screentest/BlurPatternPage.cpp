/*
 * Sends the lattice to the pattern window and swaps its form on each timer step. The form lives in
 * the shared settings record: a step changes ShowMode there, and sendPattern() builds what it
 * sends from that record. Loading fills the controls, sends once and links the slots last.
 */
#include "screentest/BlurPatternPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/settings/PatternSettings.h"
#include "screentest/PatternBuilders.h"
#include "screentest/PatternForm.h"
#include "screentest/PatternWindow.h"

namespace {

constexpr int kSpeedLow = 1;
constexpr int kSpeedHigh = 4;

BlurPattern& blur() { return PatternSettings::instance().BlurPattern; }

}  // namespace

BlurPatternPage::BlurPatternPage(QWidget* parent)
    : AutoRunPatternPage(kPatternBlur, "BlurPatternPageClass", kSpeedLow, kSpeedHigh, parent) {
  setObjectName(QStringLiteral("BlurPatternPageClass"));
  auto* column = pageColumn(this, 400);
  auto* widgetAuto = namedChild<QWidget>(this, "widgetAuto");
  widgetAuto->setFixedHeight(70);
  auto* row = new QHBoxLayout(widgetAuto);
  row->setSpacing(40);
  row->setContentsMargins(0, 0, 0, 0);
  cbIsAuto = namedChild<QCheckBox>(widgetAuto, "cbIsAuto");
  cbIsAuto->setFixedWidth(110);
  sliderAuto = speedSlider(widgetAuto, "sliderAuto", kSpeedLow, kSpeedHigh, 1);
  row->addWidget(cbIsAuto);
  row->addWidget(sliderAuto);
  column->addWidget(widgetAuto);
  column->addWidget(namedChild<QWidget>(this, "widgetPlaceholder"), 1);
  retranslate();
  timer = namedTimer("timer");
}

void BlurPatternPage::retranslate() {
  cbIsAuto->setText(formText(QT_TRANSLATE_NOOP("BlurPatternPageClass", "Is Auto")));
}

void BlurPatternPage::load() {
  // Filling the controls before linking them keeps the slots from running on values that came from
  // the record in the first place.
  showAutoRun();
  sendPattern();
  linkAutoRun();
}

PatternHeader& BlurPatternPage::runRecord() { return blur(); }

void BlurPatternPage::sendPattern() {
  if (!patternWindow) return;
  const BlurScreenParams record = buildBlur(blur());
  patternWindow->setBlurScreen(&record);
}

void BlurPatternPage::onTimerElapsed() {
  // Any mode but 0 turns to 0, so 0 gives 1, 1 gives 0, and a stored 5 would also give 0.
  blur().ShowMode = blur().ShowMode == 0 ? 1 : 0;
  sendPattern();
}
