// The system settings: language (applied at once), work mode, time-out and
// the connection. It edits the live settings, and OK writes them to
// "systemsetting.json" at once, so a crash cannot lose what the user accepted.
// A connection that changed is registered anew and, outside edition 2,
// reported so that the main window rescans.
#pragma once

#include <functional>

#include "app/device/SerialPorts.h"
#include "app/settings/Edition.h"
#include "app/widgets/FramelessDialog.h"

class AppSettings;
struct AppSettingsData;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class SystemSettingsDialog : public FramelessDialog {
  Q_OBJECT

 public:
  // What the dialog does beyond the settings record; the defaults reach the
  // program's core, transport service and serial ports.
  struct Effects {
    std::function<void(int mode)> setWorkMode;
    std::function<void(const AppSettingsData&)> selectConfCallback;
    SerialPortLister serialPorts;
  };
  static Effects programEffects();

  explicit SystemSettingsDialog(QWidget* parent = nullptr, int editionCode = kBuildEditionCode);
  SystemSettingsDialog(QWidget* parent, int editionCode, AppSettings& settings, Effects effects);

 signals:
  void commTypeChanged(bool findLedSysAgain);

 public slots:
  void onConfirmButtonClicked();
  void onCancelButtonClicked();
  void onLanguageIndexChanged(int index);
  void onCommSerialChecked(bool bChecked);
  void onCommEnternetChecked(bool bChecked);

 protected:
  void retranslate() override;

 private:
  void buildForm();

  int editionCode;
  AppSettings& settings;
  Effects effects;
  // The ports cbSerialList shows, in its order.
  SerialPortList serialPortList;

  QLabel* labelItemName0 = nullptr;
  QComboBox* cbbLangTypeNames = nullptr;
  QWidget* itemRow_1 = nullptr;
  QLabel* label_workMode = nullptr;
  QComboBox* cbbConnectType = nullptr;
  QLabel* label_CommTimeout = nullptr;
  QSpinBox* sb_CommTimeout = nullptr;
  QLabel* label_TimeoutUnit = nullptr;
  QWidget* itemRow_3 = nullptr;
  QLabel* labelConnType = nullptr;
  QRadioButton* rbCommUsb = nullptr;
  QRadioButton* rbCommSerial = nullptr;
  QRadioButton* rbCommEnternet = nullptr;
  QWidget* itemRow_2_2 = nullptr;
  QComboBox* cbSerialList = nullptr;
  QLabel* label_baudrate = nullptr;
  QLineEdit* edit_baudrate = nullptr;
  QWidget* itemRow_2_3 = nullptr;
  QLabel* label_ip = nullptr;
  QLineEdit* edit_IP = nullptr;
  QLabel* label_port = nullptr;
  QLineEdit* edit_Port = nullptr;
  QPushButton* pbConfirm = nullptr;
  QPushButton* pbCancel = nullptr;
};
