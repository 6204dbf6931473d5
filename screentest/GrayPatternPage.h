// "Gray": a uniform level on R, G, B or white; with "Is Auto" a timer counts
// the level up by one, wrapping from 255 to 0. Window visibility is left to
// the dialog.
#pragma once

#include <array>

#include "screentest/AutoRunPatternPage.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class GrayPatternPage : public AutoRunPatternPage {
  Q_OBJECT

 public:
  explicit GrayPatternPage(QWidget* parent = nullptr);

 public slots:
  void onGrayValueChanged(int value);
  void onRedColorChecked(bool checked);
  void onGreenColorChecked(bool checked);
  void onBlueColorChecked(bool checked);
  void onWhiteColorChecked(bool checked);
  void onRedColorButtonClicked();
  void onGreenColorButtonClicked();
  void onBlueColorButtonClicked();
  void onWhiteColorButtonClicked();
  void onIsHideValueChecked(bool checked);
  void onSpeedValueChanged(int value) override;
  void onTimerElapsed() override;

 protected:
  PatternHeader& runRecord() override;
  void load() override;
  void sendPattern() override;
  void retranslate() override;

 private:
  void buildForm();
  void colorChecked(int code, bool checked);
  void colorButtonClicked(int code);

  std::array<QRadioButton*, 4> colorRadios{};  // red, green, blue, white
  std::array<QPushButton*, 4> colorButtons{};
  QLabel* labelGroupColor = nullptr;
  QLabel* labelGroupGray = nullptr;
  QLabel* labelGrayValue = nullptr;
  QLabel* labelGroupAuto = nullptr;
  QSpinBox* spGrayValue = nullptr;
  QCheckBox* cbHideGrayValue = nullptr;
};
