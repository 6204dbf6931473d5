// Live picture adjustments for one display. Every edit is written to that
// display's cards immediately; brightness, contrast and colour temperature
// are also mirrored into the receiving-card page's record so its next Send
// keeps them. "Save To Hardware" makes the cards of all displays persist
// the four values.
#pragma once

#include "app/widgets/FramelessDialog.h"

class DisplayRef;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class ReceiverConfigService;

class LightnessSettingDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // Neither pointer is owned. Building the dialog reads the display's values
  // and sends nothing. Without a display the value widgets stay disabled: a
  // live change would otherwise reach every display.
  LightnessSettingDialog(QWidget* parent, DisplayRef* display, ReceiverConfigService* service);

 public slots:
  void onSaveButtonClicked();
  void onCloseButtonClicked();
  // A handler works only for the widget that holds the focus: a value put
  // in by the dialog itself goes nowhere. The values beside the changed one
  // are taken from the sliders.
  void onBrightnessSliderChanged(int value);
  void onBrightnessValueChanged(int value);
  void onContrastSliderChanged(int value);
  void onContrastValueChanged(int value);
  void onKelvinSliderChanged(int value);
  void onKelvinValueChanged(int value);
  void onGammaSliderChanged(int value);
  void onGammaValueChanged(double value);

 protected:
  void retranslate() override;

 private:
  void buildForm();
  void setRanges();
  void readDisplay();
  void connectSignals();
  // One live brightness call, or one gamma call, on the GUI thread.
  void applyBrightness(int brightness, int contrast, int colourTemperature);
  void applyGamma(int tenths);
  // The values the core stored, after its clamping, into the service.
  void syncServiceParams();

  DisplayRef* display;
  ReceiverConfigService* service;

  QLabel* labelItem0 = nullptr;
  QLabel* labelItem1 = nullptr;
  QLabel* labelItem2 = nullptr;
  QLabel* labelItem3 = nullptr;
  QLabel* labelCoolTone = nullptr;
  QLabel* labelWarmTone = nullptr;
  QSlider* lightnesSlider = nullptr;
  QSpinBox* lightnessValue = nullptr;
  QSlider* contrastSlider = nullptr;
  QSpinBox* contrastValue = nullptr;
  QSlider* temperatureSlider = nullptr;
  QSpinBox* temperatureValue = nullptr;
  QSlider* gammaSlider = nullptr;
  QDoubleSpinBox* gammaValue = nullptr;
  QPushButton* pbCustomizeGamma = nullptr;
  QPushButton* pbSave = nullptr;
  QPushButton* pbClose = nullptr;
};
