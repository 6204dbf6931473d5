// "Aging": unattended burn-in that runs while the page stays visible. It
// cycles endlessly between GridRetention seconds of moving grid and
// ColorRetention seconds per checked colour; each phase can be disabled.
// Beats come once a second; the lines step on their own, faster timer.
// The window is shown again with each record.
#pragma once

#include <QStringList>
#include <array>

#include "screentest/PatternPage.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;

class AgeingPatternPage : public PatternPage {
  Q_OBJECT

 public:
  // The half of the cycle now on screen. Nothing holds before the first load and whenever both
  // halves are switched off.
  enum Phase { Nothing = 0, Grid = 1, Colour = 2 };

  explicit AgeingPatternPage(QWidget* parent = nullptr);

  // These three read the live state of the cycle and change nothing.
  int currentPhase() const { return phase; }
  int currentColorIndex() const { return colorIndex; }
  int currentLineOffset() const { return lineOffset; }

 public slots:
  // The handlers below store their value in the settings and then restart the cycle, except those
  // for the line directions and the distance, which wait for the next send.
  void onShowColorsChecked(bool checked);
  void onColorShowTimeChanged(int value);
  void onFirstColorChecked(bool checked);
  void onSecondColorChecked(bool checked);
  void onThirdColorChecked(bool checked);
  void onFourthColorChecked(bool checked);
  void onFifthColorChecked(bool checked);
  void onSixthColorChecked(bool checked);
  void onSeventhColorChecked(bool checked);
  void onEighthColorChecked(bool checked);
  void onFirstColorChicked();
  void onSecondColorChicked();
  void onThirdColorChicked();
  void onFourthColorChicked();
  void onFifthColorChicked();
  void onSixthColorChicked();
  void onSeventhColorChicked();
  void onEighthColorChicked();
  void onShowGridsChecked(bool checked);
  void onGridShowTimeChanged(int value);
  void onHorizontalLineChecked(bool checked);
  void onVerticalLineChecked(bool checked);
  void onLeftObliqueLineChecked(bool checked);
  void onRightObliqueLineChecked(bool checked);
  void onLineDistanceChanged(int value);
  void onSpeedValueChanged(int value);
  void onBeatTimerElapsed();
  void onShakeTimerElapsed();

 protected:
  void load() override;
  void unload() override;
  void sendPattern() override;
  void retranslate() override;

 private:
  void buildForm();
  void applySettings();
  // Call after any settings change that affects the colours, the phases or the timing; it discards
  // the progress of the running cycle.
  void rebuildColorList();
  void colorChecked(int slot, bool checked);
  void colorClicked(int slot);

  // Indexed by slot, in the order of colorSlots(); null until buildForm runs.
  std::array<QCheckBox*, 8> colorBoxes{};
  std::array<QPushButton*, 8> colorButtons{};
  QLabel* labelGroupColor = nullptr;
  QLabel* labelColorTime = nullptr;
  QLabel* labelGroupGrid = nullptr;
  QLabel* labelGridTime = nullptr;
  QLabel* labelLineDistance = nullptr;
  QLabel* labelAutoSpeed = nullptr;
  QCheckBox* cbShowColors = nullptr;
  QSpinBox* sbColorTime = nullptr;
  QCheckBox* cbShowGirds = nullptr;
  QSpinBox* sbGridTime = nullptr;
  QCheckBox* cbIsHorizontal = nullptr;
  QCheckBox* cbIsVertical = nullptr;
  QCheckBox* cbIsLeftInclin = nullptr;
  QCheckBox* cbIsRightInclin = nullptr;
  QSpinBox* sbLineDistance = nullptr;
  QSlider* horizontalSlider = nullptr;
  QTimer* beatTimer = nullptr;
  QTimer* shakeTimer = nullptr;

  // The colours of the current cycle, taken at the last rebuild; colorIndex is a position in it.
  QStringList colorList;
  int phase = Nothing;
  // Stays 0 while the list is empty, so check the list before using it as an index.
  int colorIndex = 0;
  // Beats already spent on the current colour, from 0 to ColorRetention - 1.
  int colorTicks = 0;
  // Moves on the shake timer, not on the beat, and keeps its value from one grid phase to the
  // next.
  int lineOffset = 0;
  // Beats already spent in the grid phase; it advances only while the colours are on too, since
  // the beat timer is idle otherwise.
  int gridTicks = 0;
};
