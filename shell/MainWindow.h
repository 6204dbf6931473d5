// The program's one top-level window: frameless and of fixed size, with the
// dashboard of page buttons on the left, its own title bar, the page stack
// and the status bar of connection, mode and version. It searches for the
// controller when first shown, on the reconnect button, after a changed
// connection and on plug events.
#pragma once

#include <QString>
#include <QWidget>

#include "app/settings/Edition.h"

class ClickableLabel;
class GatedRetry;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class RevCardOps;
class UsbListener;
class SenderConfigPage;
class ReceiverConfigPage;
class ScreenCreatePage;
class MonitorInfoPage;
class MultifunctionPage;
class CorvanelSenderConfigPage;
class ScreenTestDialog;

// What differs between editions in the window's look.
struct MainWindowEdition {
  const char* logo;
  // Null keeps "QelRYX".
  const char* windowTitle;
  bool reconnectHidden;
  bool partnerBox;
};
MainWindowEdition mainWindowEdition(int editionCode);

// "Version: " with the version up to its last "." (a version without one
// whole).
QString versionStatusText(const QString& version);

// The status bar's mode text for a work mode and connection.
QString commModeText(int workMode, int type, const QString& ip, int port);

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // ops carries the rescan (the program's core when null); listenForPlugs
  // false leaves udev alone.
  explicit MainWindow(int editionCode = kBuildEditionCode, RevCardOps* ops = nullptr,
                      bool listenForPlugs = true);
  ~MainWindow() override;

  void showPage(int pageCode);
  void connectAll();
  void disconnectAll();
  void retranslate();

  // The controllers found by the last search or partner state; 0 once the
  // link is lost.
  int deviceCount() const { return connectedDevices; }
  UsbListener* plugListener() const { return usbListener; }
  ScreenTestDialog* screenTest() const { return screenTestDialog; }
  ReceiverConfigPage* receiverConfigPage() const { return pageReceiverConfig; }

 signals:
  void devicesChanged(int num);
  void findDev();
  void initCorvanelDev();

 public slots:
  void onFindConnectedDevices();
  void onReConnectDevices();
  void onResetConnectionText(int num);
  void onCommTypeChanged(bool findLedSysAgain);
  void onDevStateChanged(int devCount, QString strIpSel, QString strSerialNum);
  // A partner search replaced the sending-card list with its virtual card:
  // once the window has been shown, the cards are scanned again.
  void onPartnerSendingCardsReplaced();
  // A job or command ended with a failure of the link: the device shows as
  // lost until the next search or partner state, or until onDeviceRestored.
  void onDeviceLost();
  // A job or command succeeded after the loss: the device shows as connected
  // again with the count it had before.
  void onDeviceRestored();
  void onMinimizeButtonClicked();
  void onManimizeNormalButtonClicked();
  void onPageRadioChecked(bool checked);
  void onScreenTestClicked();
  void onSystemConfigClicked();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void buildForm();
  void retranslateForm();
  void applyEditionTitle();
  void showLogo();
  void setStatusSearching();
  void setStatusFlag(bool green);
  void refreshVersion();
  void searchNow();
  QString partnerStatusText() const;

  int editionCode;
  RevCardOps& ops;
  UsbListener* usbListener = nullptr;
  GatedRetry* plugSearch = nullptr;
  ScreenTestDialog* screenTestDialog = nullptr;
  bool firstShown = false;
  // The first show's rescan is asked for and has not begun.
  bool showRescanPending = false;
  bool deviceLost = false;
  int connectedDevices = 0;
  int devicesBeforeLoss = 0;
  QString selectedDeviceIp;
  QString selectedDeviceSerial;

  QLabel* logoImage = nullptr;
  QRadioButton* rb_Receiver = nullptr;
  QRadioButton* rb_ScreenCreate = nullptr;
  QRadioButton* rb_Sender = nullptr;
  QRadioButton* rb_MonitorsInfo = nullptr;
  QRadioButton* rb_Multifunction = nullptr;
  QWidget* customizedMenus = nullptr;
  QLabel* androidFlag = nullptr;
  QLabel* iosFlag = nullptr;
  QTextBrowser* txt_CorvanelMsg = nullptr;
  QPushButton* pbScreenTest = nullptr;
  QPushButton* pbSystemSettings = nullptr;
  ClickableLabel* mainTitle = nullptr;
  QPushButton* mianMinimizeButton = nullptr;
  QPushButton* mainManimizeNormalButton = nullptr;
  QPushButton* mainCloseButton = nullptr;
  QStackedWidget* pageContainer = nullptr;
  SenderConfigPage* pageSenderConfig = nullptr;
  ReceiverConfigPage* pageReceiverConfig = nullptr;
  ScreenCreatePage* pageScreenCreate = nullptr;
  MonitorInfoPage* pageMonitorInfo = nullptr;
  MultifunctionPage* pageMultifunction = nullptr;
  CorvanelSenderConfigPage* pageCorvanelSenderConfig = nullptr;
  QLabel* statusMSGFlag = nullptr;
  QLabel* statusMSGText = nullptr;
  QWidget* statusMSGDevice = nullptr;
  QLabel* statusDeviceNum = nullptr;
  QPushButton* pbReConnect = nullptr;
  QLabel* statusCommMode = nullptr;
  QLabel* statusCopyright = nullptr;
};
