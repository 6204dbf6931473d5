// "Grid": up to four line families with width and spacing, coloured from
// up to four slots in rotation. "Is Auto" shifts the lines a pixel per tick
// and rotates the colour. Sending a pattern always makes the window visible.
#pragma once

#include <QStringList>
#include <array>

#include "screentest/AutoRunPatternPage.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class GridPatternPage : public AutoRunPatternPage {
  Q_OBJECT

 public:
  explicit GridPatternPage(QWidget* parent = nullptr);

  int currentLineOffset() const { return lineOffset; }
  int currentColorIndex() const { return colorIndex; }

 public slots:
  void onFirstColorChecked(bool checked);
  void onSecondColorChecked(bool checked);
  void onThirdColorChecked(bool checked);
  void onFourthColorChecked(bool checked);
  void onFirstColorChicked();
  void onSecondColorChicked();
  void onThirdColorChicked();
  void onFourthColorChicked();
  void onHorizontalLineChecked(bool checked);
  void onVerticalLineChecked(bool checked);
  void onLeftObliqueLineChecked(bool checked);
  void onRightObliqueLineChecked(bool checked);
  void onLineWidthChanged(int value);
  void onLineDistanceChanged(int value);
  void onTimerElapsed() override;

 protected:
  PatternHeader& runRecord() override;
  void load() override;
  void sendPattern() override;
  void retranslate() override;

 private:
  void buildForm();
  void applySettings();
  void rebuildColorList();
  void colorChecked(int slot, bool checked);
  void colorClicked(int slot);

  std::array<QCheckBox*, 4> colorBoxes{};
  std::array<QPushButton*, 4> colorButtons{};
  QLabel* labelGroupColor = nullptr;
  QLabel* labelGroupLine = nullptr;
  QLabel* labelLineWidth = nullptr;
  QLabel* labelLineDistance = nullptr;
  QLabel* labelGroupAuto = nullptr;
  QCheckBox* cbHorizontalLine = nullptr;
  QCheckBox* cbVerticalLine = nullptr;
  QCheckBox* cbLeftObliqueLine = nullptr;
  QCheckBox* cbRightObliqueLine = nullptr;
  QSpinBox* sbLineWidth = nullptr;
  QSpinBox* sbLineDistance = nullptr;

  QStringList colorList;
  int colorIndex = 0;
  int lineOffset = 0;
};
