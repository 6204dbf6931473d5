// Base of the pattern pages whose pattern can step on by itself: the
// "Is Auto" box, the speed slider and the step timer, and the slots that run
// them from the page's record. The run stops whenever the page unloads.
#pragma once

#include "screentest/PatternPage.h"

class QCheckBox;
class QSlider;
class QTimer;
struct PatternHeader;

class AutoRunPatternPage : public PatternPage {
  Q_OBJECT

 public:
  // The slider offers low..high steps a second.
  AutoRunPatternPage(int patternCode, const char* formContext, int low, int high,
                     QWidget* parent = nullptr);

 public slots:
  void onIsAutoChecked(bool checked);
  virtual void onSpeedValueChanged(int value);
  // One step of the run.
  virtual void onTimerElapsed() = 0;

 protected:
  // The record whose isAuto and Speed the run follows.
  virtual PatternHeader& runRecord() = 0;
  // The record's run into the controls: the speed, brought into the
  // slider's range and written back, then "Is Auto".
  void showAutoRun();
  // The controls linked to the slots until the next unload; a run that is
  // on starts at once at the slider's speed.
  void linkAutoRun();
  void unload() override;

  // Made by the page's form.
  QCheckBox* cbIsAuto = nullptr;
  QSlider* sliderAuto = nullptr;
  QTimer* timer = nullptr;

 private:
  int speedLow;
  int speedHigh;
};
