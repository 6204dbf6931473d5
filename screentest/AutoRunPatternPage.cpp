/*
 * Keeps a page's step timer in line with its "Is Auto" box and speed slider, all driven by the
 * record runRecord() returns. A derived page makes both controls and the timer first, then calls
 * showAutoRun() before linkAutoRun() on loading. Unloading stops the timer.
 */
#include "screentest/AutoRunPatternPage.h"

#include <QCheckBox>
#include <QSlider>
#include <QTimer>

#include "app/settings/PatternSettings.h"

AutoRunPatternPage::AutoRunPatternPage(int patternCode, const char* formContext, int low, int high,
                                       QWidget* parent)
    : PatternPage(patternCode, formContext, parent), speedLow(low), speedHigh(high) {}

void AutoRunPatternPage::onIsAutoChecked(bool checked) {
  switchAutoRun(timer, runRecord(), checked);
}

void AutoRunPatternPage::onSpeedValueChanged(int value) { changeSpeed(timer, runRecord(), value); }

void AutoRunPatternPage::showAutoRun() {
  PatternHeader& record = runRecord();
  sliderAuto->setValue(boundSpeed(record.Speed, speedLow, speedHigh));
  cbIsAuto->setChecked(record.isAuto);
}

void AutoRunPatternPage::linkAutoRun() {
  link(cbIsAuto, &QCheckBox::toggled, this, &AutoRunPatternPage::onIsAutoChecked);
  link(sliderAuto, &QSlider::valueChanged, this, &AutoRunPatternPage::onSpeedValueChanged);
  link(timer, &QTimer::timeout, this, &AutoRunPatternPage::onTimerElapsed);
  // The box was set before it was linked, so no slot has started the timer yet.
  if (cbIsAuto->isChecked()) startSteps(timer, sliderAuto->value());
}

void AutoRunPatternPage::unload() { timer->stop(); }
