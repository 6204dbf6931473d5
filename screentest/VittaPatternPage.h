// "Streaks": bands in any mix of R, G, B and white, set by height, stretch
// and grey-step count; "Is Auto" slides them a pixel per tick in the chosen
// direction. Window visibility is left to the dialog.
#pragma once

#include <array>

#include "screentest/AutoRunPatternPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class VittaPatternPage : public AutoRunPatternPage {
  Q_OBJECT

 public:
  explicit VittaPatternPage(QWidget* parent = nullptr);

  int currentStripeOffset() const { return stripeOffset; }

 public slots:
  void onRedColorChecked(bool checked);
  void onGreenColorChecked(bool checked);
  void onBlueColorChecked(bool checked);
  void onWhiteColorChecked(bool checked);
  void onRedColorButtonClicked();
  void onGreenColorButtonClicked();
  void onBlueColorButtonClicked();
  void onWhiteColorButtonClicked();
  void onVittaHeightChanged(int value);
  void onStretchNumIndexChanged(int index);
  void onGrayNumIndexChanged(int index);
  void onMoveToLeftChecked(bool checked);
  void onMoveToRightChecked(bool checked);
  void onTimerElapsed() override;

 protected:
  PatternHeader& runRecord() override;
  void load() override;
  void sendPattern() override;
  void retranslate() override;

 private:
  void buildForm();
  void applySettings();
  void colorChecked(int channel, bool checked);

  std::array<QCheckBox*, 4> colorBoxes{};  // red, green, blue, white
  std::array<QPushButton*, 4> colorButtons{};
  QLabel* labelGroupColor = nullptr;
  QLabel* labelGroupParam = nullptr;
  QLabel* labelVittaHeight = nullptr;
  QLabel* labelStretchNum = nullptr;
  QLabel* labelGrayNum = nullptr;
  QLabel* labelGroupAuto = nullptr;
  QSpinBox* sbVittaHeight = nullptr;
  QComboBox* combStretchNum = nullptr;
  QComboBox* combGrayNum = nullptr;
  QRadioButton* rbMoveToLeft = nullptr;
  QRadioButton* rbMoveToRight = nullptr;

  int stripeOffset = 0;  // 0 or negative
};
