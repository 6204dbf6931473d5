// Discovery and selection of partner sending devices on the network. The
// table is sorted by serial number and flags the device in use; edition-2
// frames are passed to the worker that owns that device. The choice is
// saved as IP plus serial number so the next search reselects it.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/device/PartnerTransport.h"
#include "pages/sender/CorvanelDevice.h"
#include "platform/LanDiscovery.h"

class AppSettings;
class CorvanelSenderConfigPageWorkObj;
class PartnerDeviceListEditor;
class ProcessRing;
class QLabel;
class QPushButton;
class QTableWidget;
class QThread;

class CorvanelSenderConfigPage : public QWidget, public PartnerForwarder {
  Q_OBJECT

 public:
  // What the page works with; the program's are the configured search, its
  // own settings and the core library.
  struct Services {
    std::unique_ptr<ILanDiscovery> discovery;
    AppSettings* settings = nullptr;
    std::function<void()> addVirtualTransSoc;
  };

  explicit CorvanelSenderConfigPage(QWidget* parent = nullptr);
  explicit CorvanelSenderConfigPage(Services services, QWidget* parent = nullptr);
  ~CorvanelSenderConfigPage() override;

  // Called off the worker thread: queues the exchange on the worker and
  // blocks for its result, or returns 7 if the worker cannot take it.
  int forward(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength) override;
  bool hasDevice() const override { return currentDevice != nullptr; }

 signals:
  void findCards(Corvanel_Device_List* devList);
  void devStateChanged(int devCount, QString strIpSel, QString strSerialNum);
  // A search found a device and the core's sending-card list now holds only
  // the partner's virtual card, which knows no net ports of the device.
  void sendingCardsReplaced();

 public slots:
  void onInitDev();
  void onTableColumnHeaderClicked(int column);
  void onStateFindDevice(bool bFinished, int devCount);
  void onRefreshButtonClicked();
  void onTableCellDoubleClicked(int iRow, int iColumn);

 protected:
  bool event(QEvent* event) override;

 private:
  void setupForm();
  void retranslateForm();
  void startSearch();
  void fillTable();
  // The row to select after a search: the pinned device's when it was
  // found, else the first (the smallest serial number).
  int rowToSelect() const;
  void makeCurrent(int index);
  void pinCurrent();

  AppSettings& settings;
  std::function<void()> addVirtualTransSoc;
  ProcessRing* findRing = nullptr;
  CorvanelDevice* currentDevice = nullptr;
  Corvanel_Device_List deviceList;
  CorvanelSenderConfigPageWorkObj* workObj = nullptr;
  QThread* workThread = nullptr;
  // From the search request to its finished report: the worker fills the
  // list meanwhile, so the page keeps its hands off it.
  bool searching = false;

  QWidget* wConfigurations = nullptr;
  QWidget* pageContent = nullptr;
  QWidget* groupTitle_DevicesInfo = nullptr;
  QWidget* groupContent_DevicesInfo = nullptr;
  QWidget* widget_2 = nullptr;
  QWidget* wOperations = nullptr;
  QLabel* devicesInfoTitle = nullptr;
  QLabel* currentDeviceHead = nullptr;
  QLabel* currentDeviceValue = nullptr;
  QPushButton* pbRefresh = nullptr;
  QPushButton* pbTest = nullptr;
  QTableWidget* tbSenderDevices = nullptr;
  PartnerDeviceListEditor* partnerList = nullptr;
};

Q_DECLARE_METATYPE(Corvanel_Device_List*)
