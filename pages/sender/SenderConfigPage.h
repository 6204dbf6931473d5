// Page for the sending side: a tree of sending cards and the receivers
// behind them, resolution and refresh of card 0, and FPGA/MCU upgrades.
// Scans and upgrades run on the work object's thread, with progress in a
// dialog and results in message boxes. Resolution get/set stay on the GUI
// thread and are skipped unless the device gate can be taken immediately.
#pragma once

#include <QWidget>

#include "pages/sender/SenderConfigPageRecords.h"

class ProcessStateDlg;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QThread;
class SenderConfigPageWorkObj;

class SenderConfigPage : public QWidget {
  Q_OBJECT

 public:
  explicit SenderConfigPage(QWidget* parent = nullptr);
  ~SenderConfigPage() override;

 signals:
  void upgradeTransFirmware(uchar transID, QString strFilePath);
  void upgradeTransFpgaPrg(uchar transID, QString strFilePath);
  void scanRevCards(Rev_Info_List* revInfoList);
  void scanTransCards(Trans_Info_List* transInfoList);
  void deviceChanged(int num);

 public slots:
  void onGetSendersInfoButton();
  void onGetReceiversInfoButton();
  void onUseCoustomBoxToggled(bool check);
  void onSetSenderEdidButton();
  void onSenderFPGAUpdateButton();
  void onResolutionIndexChanged(int index);
  void onSenderMcuUpgrade();
  void onStateWorkObj(bool bFinished, bool bCancel, int errCode, bool bShowInfo, QString strInfo,
                      bool bShowProgreessCtrl, double fPercent);
  void onProcessCancel();
  void onScanRevCardFinished();
  void onScanTransCardFinished();

 protected:
  bool event(QEvent* event) override;

 private:
  enum class Job { None, SendingScan, ReceivingScan, Upgrade };

  void setupForm();
  void initWidgets();
  void retranslateForm();
  void retranslateHeaders();
  void resetSenderInfo();
  void showSenderInfo();
  void showHostResolution();
  void setCustomEnabled(bool custom);
  // The result of the write, or kDeviceBusy when another device operation
  // holds the gate (then nothing is sent).
  int applyFixedResolution(int index);
  int setCardResolution(int width, int height, int rate);
  void showSendOutcome(int result);
  // An upgrade needs a device: false, after saying so, when there is none.
  bool deviceConnected();
  // Asks for a program file and the user's yes; empty when either is missing.
  QString askForProgram(const QString& question);
  void beginJob(Job job);
  void endJob();

  Trans_Info_List transInfoList;
  Rev_Info_List revInfoList;
  SenderConfigPageWorkObj* workObj = nullptr;
  QThread* workThread = nullptr;
  ProcessStateDlg* stateDlg = nullptr;
  Job running = Job::None;

  QLabel* sendersInfoLabel = nullptr;
  QPushButton* pbGetSender = nullptr;
  QFrame* sendersInfoFrame = nullptr;
  QLabel* labelSenderType = nullptr;
  QLabel* txtSenderType = nullptr;
  QLabel* labelFPGAType = nullptr;
  QLabel* txtFPGAType = nullptr;
  QLabel* labelMCUType = nullptr;
  QLabel* txtMCUType = nullptr;
  QPushButton* pbUpdateFlash = nullptr;
  QPushButton* pbUpgradeMcu = nullptr;
  QLabel* labelDeviceLocation = nullptr;
  QLabel* txtDeviceLocation = nullptr;
  QLabel* labelDeviceLoading = nullptr;
  QLabel* txtDeviceLoading = nullptr;
  QLabel* sendersInfoLabel_2 = nullptr;
  QFrame* res_frame = nullptr;
  QLabel* labelFixedResolution = nullptr;
  QComboBox* cbbFixedResolution = nullptr;
  QLabel* labelHostResolution = nullptr;
  QLabel* txtHostResolution = nullptr;
  QCheckBox* cbCustomResolution = nullptr;
  QSpinBox* sbCustomResolution_X = nullptr;
  QLabel* labelResolutionFlag = nullptr;
  QSpinBox* sbCustomResolution_Y = nullptr;
  QLabel* labelFrameRate = nullptr;
  QComboBox* cbbFrameRate = nullptr;
  QPushButton* pbSetAsFixedResolution = nullptr;
  QLabel* receiversInfoLabel = nullptr;
  QPushButton* pbGetReceivers = nullptr;
  QTableWidget* tb_ReceiversInfoList = nullptr;
};
