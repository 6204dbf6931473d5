// The receiving-card display fields that did not fit on the page, plus two
// core-wide options. Only OK stores anything; every other exit discards the
// edits. "Advanced..." asks for a password; a valid one closes this dialog
// as rejected and signals the page to open the chip dialog that password
// unlocks.
#pragma once

#include <QVector>
#include <cstdint>

#include "app/settings/Edition.h"
#include "app/widgets/ComboBinding.h"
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
  // What the frame-gap box showed at load, for the same rule over the
  // record's gap.
  int shownFrameBlank = 0;
};
