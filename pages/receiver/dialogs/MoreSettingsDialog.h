// Display settings of the receiving cards that the page's own form leaves
// out, and two settings that hold for the whole core library. OK writes them; Cancel and the
// title bar's close write nothing. "Advanced..." is the gate to the
// controller-chip dialogs: a right access code rejects this dialog and then
// asks the page, by signal, for the dialog that code opens.
#pragma once

#include <QVector>
#include <cstdint>

#include "app/ComboBinding.h"
#include "app/Edition.h"
#include "pages/receiver/dialogs/AccessCodeStore.h"
#include "pages/receiver/dialogs/LoadedDialog.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class ReceiverConfigService;
struct StructDispParam;

class MoreSettingsDialog : public LoadedDialog {
  Q_OBJECT

 public:
  MoreSettingsDialog(QWidget* parent, ReceiverConfigService* service,
                     int editionCode = kBuildEditionCode, AccessCodeStore codes = {});

 signals:
  void loadedSignal();
  void sigQel7720AdvSetting();
  void sigQel7720UpdateFlash();

 public slots:
  void onLoaded();
  bool onCloseDialog();
  void onConfirmButtonClicked();
  void onCancelButtonClicked();
  void onAdvButtonClicked();
  void onSecondClockChecked(bool checked);

 protected:
  void retranslate() override;
  void showEvent(QShowEvent* event) override;

 private:
  // A combo box bound to a byte or a 16-bit field of the display record.
  struct ComboField {
    QComboBox* box;
    ComboEncoding encoding;
    uint8_t StructDispParam::*narrow;
    int16_t StructDispParam::*wide;
  };

  QLabel* addRow(QWidget* row, const char* labelName, QWidget* field);
  void alignColumns();
  void loadWidgets();
  void writeValues();

  ReceiverConfigService* service;
  int editionCode;
  AccessCodeStore codes;

  QVector<QLabel*> labels;
  QComboBox* cbbNoSignalDisplay = nullptr;
  QCheckBox* cbForceFront = nullptr;
  QComboBox* cbbFadeIn = nullptr;
  QCheckBox* cbSecondClockEnable = nullptr;
  QComboBox* cbbDCLKBlank = nullptr;
  QComboBox* cbbSecondClockPhase = nullptr;
  QComboBox* cbbDataGroups = nullptr;
  QDoubleSpinBox* spbSourceFPS = nullptr;
  QComboBox* cbbImagelRotation = nullptr;
  QSpinBox* spbFrameBlank = nullptr;
  QComboBox* cbbPointCalibration = nullptr;
  QComboBox* cbShortPos = nullptr;
  QPushButton* pbAdv = nullptr;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbCancel = nullptr;
  QVector<ComboField> comboFields;

  // The core's frame rate as read at load, and what the box showed then:
  // an untouched box writes the rate back as it was, even outside its range.
  float loadedRate = 0.0f;
  double shownRate = 0.0;
};
