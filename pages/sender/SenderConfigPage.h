// The sending-card page: it lists the sending cards and every receiving card
// they drive, sets card 0's output resolution and refresh rate, and starts
// the FPGA and MCU upgrades. Device work runs in the work object on
// its own thread; the page shows its reports in a progress dialog and its
// outcomes in message boxes. The resolution calls run here, on the GUI
// thread, and only when the device gate is free at once.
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
