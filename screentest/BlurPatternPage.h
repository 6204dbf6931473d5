// "Lattice": a white lattice, shown in form 0 or form 1; "Is Auto" makes a
// timer alternate the two at the slider's speed. Showing and hiding the
// pattern window is left to the dialog.
#pragma once

#include "screentest/PatternPage.h"

class QCheckBox;
class QSlider;
class QTimer;

class BlurPatternPage : public PatternPage {
  Q_OBJECT

 public:
  explicit BlurPatternPage(QWidget* parent = nullptr);

 public slots:
  void onIsAutoChecked(bool checked);
  void onSpeedValueChanged(int value);
  void onTimerElapsed();

 protected:
  void load() override;
  void unload() override;
  void sendPattern() override;
  void retranslate() override;

 private:
  QCheckBox* cbIsAuto = nullptr;
  QSlider* sliderAuto = nullptr;
  QTimer* timer = nullptr;
};
