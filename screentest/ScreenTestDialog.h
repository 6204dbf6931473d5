// "Screen Test": the modeless dialog that owns the screen test's pattern
// window, places and sizes it, keeps it on top or hidden, and shows one of
// the five pattern pages, whose index in the page stack is its pattern code.
// Everything it changes goes into PatternSettings at once.
#pragma once

#include <QList>
#include <QMetaObject>
#include <array>
#include <cstdint>

#include "app/settings/Edition.h"
#include "app/widgets/FramelessDialog.h"
#include "screentest/PatternWindow.h"

class PatternPage;
class PatternSettings;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

class ScreenTestDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // The screen-shot box is offered in edition 4 only.
  explicit ScreenTestDialog(QWidget* parent = nullptr, int editionCode = kBuildEditionCode);
  ~ScreenTestDialog() override;

  // Screen-capture command for the sending card: byte 0 is 14 to begin
  // (checked) or 15 to stop, followed by x, y, width, height as LE uint16,
  // zero-padded to 16 bytes.
  static std::array<uint8_t, 16> screenShotCommand(bool checked, int x, int y, int width,
                                                   int height);

  PatternWindow& window() { return patternWindow; }

 signals:
  void loaded();
  void unloaded();

 public slots:
  void onLoaded();
  void onUnloaded();
  void onLocationXValueChanged(int value);
  void onLocationYValueChanged(int value);
  void onSizeWidthValueChanged(int value);
  void onSizeHeightValueChanged(int value);
  void onTopWindowChecked(bool checked);
  void onHideWindowChecked(bool checked);
  void onScreenShotChecked(bool checked);
  void onPatternChecked(bool checked);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void retranslate() override;

 private:
  void buildForm();
  void connectSignals();
  void disconnectSignals();
  void refreshCurrentPage();
  // Stores one geometry value, hands it to the window and redraws the page.
  void applyGeometry(int PatternSettings::*field, void (PatternWindow::*apply)(int), int value);
  static void screenTestGeometryCallback(int unused, int x, int y, int width, int height,
                                         void* userData);

  QLabel* lLocationX = nullptr;
  QLabel* lLocationY = nullptr;
  QLabel* lSizeWidth = nullptr;
  QLabel* lSizeHeight = nullptr;
  QSpinBox* sbLocationX = nullptr;
  QSpinBox* sbLocationY = nullptr;
  QSpinBox* sbSizeWidth = nullptr;
  QSpinBox* sbSizeHeight = nullptr;
  QCheckBox* cbTopWindow = nullptr;
  QCheckBox* cbHideWindow = nullptr;
  QCheckBox* cbScreenShot = nullptr;
  std::array<QRadioButton*, 5> patternRadios{};  // by pattern code
  QStackedWidget* patternPageFrame = nullptr;
  std::array<PatternPage*, 5> pages{};  // by pattern code

  PatternWindow patternWindow;
  QList<QMetaObject::Connection> connections;
};
