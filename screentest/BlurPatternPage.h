// "Lattice": a white lattice, shown in form 0 or form 1; "Is Auto" makes a
// timer alternate the two at the slider's speed. Showing and hiding the
// pattern window is left to the dialog.
#pragma once

#include "screentest/AutoRunPatternPage.h"

class BlurPatternPage : public AutoRunPatternPage {
  Q_OBJECT

 public:
  explicit BlurPatternPage(QWidget* parent = nullptr);

 public slots:
  void onTimerElapsed() override;

 protected:
  PatternHeader& runRecord() override;
  void load() override;
  void sendPattern() override;
  void retranslate() override;

 private:
};
