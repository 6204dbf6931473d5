/*
 * Runs the page that searches for partner sending devices, lists them and picks the one that
 * receives frames. A search starts in onInitDev or with the refresh button, goes to a worker on
 * its own thread as the queued findCards signal, and comes back as onStateFindDevice reports; the
 * finished one fills the table and picks a device. The page owns the device list but leaves it to
 * the worker while `searching` is set. Frames enter through forward, which blocks its caller until
 * the worker has answered. The choice is kept in the settings as IP plus serial number.
 */
#include "pages/sender/CorvanelSenderConfigPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/ProcessRing.h"
#include "app/settings/AppSettings.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "pages/sender/CorvanelSenderConfigPageWorkObj.h"
#include "pages/sender/PartnerDeviceListEditor.h"

namespace {

// The worker answers with the same 7 when no device is selected, and CorvanelDevice gives it for
// an IP that is no address, so callers of forward see one code for all of these. Keep it equal to
// the worker's constant.
constexpr int kNoDevice = 7;
constexpr int kRowHeight = 35;
constexpr int kSerialColumn = 1;
constexpr int kIpColumn = 2;
// The ring's text mode that shows its value as a plain number.
constexpr int kRingPlainNumber = 2;

CorvanelSenderConfigPage::Services programServices() {
  AppSettings& settings = AppSettings::instance();
  CorvanelSenderConfigPage::Services services;
  services.settings = &settings;
  // The captured reference is bound to the object from AppSettings::instance(), not to a local, so
  // it stays usable after this function returns. Both parts of a plan come from one snapshot, so
  // the devices and the time-out belong to the same state of the settings.
  services.discovery = std::make_unique<ConfiguredDiscovery>([&settings] {
    const std::shared_ptr<const AppSettingsData> now = settings.snapshot();
    return ConfiguredDiscovery::Plan{now->PartnerNetwork.Devices,
                                     clampTimeout(now->Connection.Timeout)};
  });
  services.addVirtualTransSoc = [] { RyxCoreAPI::instance().addVirtualTransSoc(); };
  return services;
}

}  // namespace

CorvanelSenderConfigPage::CorvanelSenderConfigPage(QWidget* parent)
    : CorvanelSenderConfigPage(programServices(), parent) {}

// `services.settings` is dereferenced before the body runs and must not be null.
// addVirtualTransSoc may be empty; onStateFindDevice checks it before the call.
CorvanelSenderConfigPage::CorvanelSenderConfigPage(Services services, QWidget* parent)
    : QWidget(parent),
      settings(*services.settings),
      addVirtualTransSoc(std::move(services.addVirtualTransSoc)) {
  findRing = new ProcessRing(this);
  setupForm();

  // Transfers read the time-out on the worker's thread, hence a snapshot and not the data()
  // reference this page uses on its own thread. A changed setting reaches existing devices,
  // because they hold this function and not a number.
  AppSettings* source = &settings;
  workObj = new CorvanelSenderConfigPageWorkObj(
      std::move(services.discovery), [source] { return source->snapshot()->Connection.Timeout; });
  // Neither the worker nor its thread gets a parent: Qt does not move an object that has one to
  // another thread, and the destructor has to delete both at a fixed point of the shutdown.
  workThread = new QThread;

  loadPageStyleSheet(this, QStringLiteral(":/style/main/page/corvanelSenderConfig.qss"));
  // A queued signal stores its arguments in an event, for which Qt must know the pointer type that
  // findCards carries.
  qRegisterMetaType<Corvanel_Device_List*>();
  connect(tbSenderDevices->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &CorvanelSenderConfigPage::onTableColumnHeaderClicked);
  connect(pbRefresh, &QPushButton::clicked, this,
          &CorvanelSenderConfigPage::onRefreshButtonClicked);
  connect(tbSenderDevices, &QTableWidget::cellDoubleClicked, this,
          &CorvanelSenderConfigPage::onTableCellDoubleClicked);
  // Queued in both directions: the search runs on the worker's thread, and its reports run on the
  // page's, the only one that may touch widgets.
  connect(this, &CorvanelSenderConfigPage::findCards, workObj,
          &CorvanelSenderConfigPageWorkObj::onFindCards, Qt::QueuedConnection);
  connect(workObj, &CorvanelSenderConfigPageWorkObj::state_find_dev, this,
          &CorvanelSenderConfigPage::onStateFindDevice, Qt::QueuedConnection);
  workObj->moveToThread(workThread);
  workThread->start(QThread::InheritPriority);
  // Registered once the worker runs, so a frame never waits for a thread
  // that has not started.
  setPartnerForwarder(this);
}

// Shuts down in a fixed order: first no new frames, then no devices, then no thread. Deleting
// workObj from here is allowed only because wait() has returned by then.
CorvanelSenderConfigPage::~CorvanelSenderConfigPage() {
  // Waits for a frame being handed over; later ones find no page.
  withdrawPartnerForwarder(this);
  currentDevice = nullptr;
  // The devices die on the worker's thread, where their sockets live, after
  // any search still filling the list has ended.
  const auto release = [this] { workObj->releaseDevices(std::exchange(deviceList, {})); };
  // This must be done before quit(), since an ended event loop no longer runs what is queued. The
  // page's thread is held meanwhile, so the worker can empty deviceList through `this`. When the
  // thread is not running, nothing else uses the list and release runs right here.
  if (workThread->isRunning())
    QMetaObject::invokeMethod(workObj, release, Qt::BlockingQueuedConnection);
  else
    release();
  workThread->quit();
  workThread->wait();
  delete workObj;
  delete workThread;
}

int CorvanelSenderConfigPage::forward(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength) {
  // The worker waiting for itself would never return, and a stopped worker
  // never answers.
  if (QThread::currentThread() == workThread || !workThread->isRunning()) return kNoDevice;
  // Stays the failure code when the call is dropped unanswered.
  int result = kNoDevice;
  CorvanelSenderConfigPageWorkObj* worker = workObj;
  // The raw buffer pointers can be captured as they are, because the caller is held here until
  // onDataIO has returned; with a plain queued call they could be gone before the worker used
  // them.
  QMetaObject::invokeMethod(
      worker, [=] { return worker->onDataIO(tx, txLength, rx, rxLength); },
      Qt::BlockingQueuedConnection, &result);
  return result;
}

void CorvanelSenderConfigPage::setupForm() {
  setObjectName(QStringLiteral("CorvanelSenderConfigPageClass"));
  resize(1165, 630);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  wConfigurations = new QWidget(this);
  wConfigurations->setObjectName(QStringLiteral("wConfigurations"));
  outer->addWidget(wConfigurations);
  auto* configurations = new QVBoxLayout(wConfigurations);
  configurations->setContentsMargins(20, 20, 20, 20);
  pageContent = new QWidget(wConfigurations);
  pageContent->setObjectName(QStringLiteral("pageContent"));
  configurations->addWidget(pageContent);
  auto* content = new QVBoxLayout(pageContent);
  content->setContentsMargins(0, 0, 0, 0);
  content->setSpacing(0);

  groupTitle_DevicesInfo = new QWidget(pageContent);
  groupTitle_DevicesInfo->setObjectName(QStringLiteral("groupTitle_DevicesInfo"));
  groupTitle_DevicesInfo->setFixedHeight(40);
  auto* title = new QHBoxLayout(groupTitle_DevicesInfo);
  title->setContentsMargins(15, 0, 15, 0);
  devicesInfoTitle = new QLabel(groupTitle_DevicesInfo);
  devicesInfoTitle->setObjectName(QStringLiteral("devicesInfoTitle"));
  title->addWidget(devicesInfoTitle);
  content->addWidget(groupTitle_DevicesInfo);

  groupContent_DevicesInfo = new QWidget(pageContent);
  groupContent_DevicesInfo->setObjectName(QStringLiteral("groupContent_DevicesInfo"));
  auto* columns = new QHBoxLayout(groupContent_DevicesInfo);
  columns->setContentsMargins(15, 10, 15, 15);
  columns->setSpacing(20);
  content->addWidget(groupContent_DevicesInfo, 1);

  auto* found = new QVBoxLayout;
  // The found devices and the editor of searched addresses share the width 3 to 2, so of 1000 free
  // pixels about 600 go to the left side.
  columns->addLayout(found, 3);
  widget_2 = new QWidget(groupContent_DevicesInfo);
  widget_2->setObjectName(QStringLiteral("widget_2"));
  auto* current = new QHBoxLayout(widget_2);
  current->setContentsMargins(0, 0, 0, 0);
  currentDeviceHead = new QLabel(widget_2);
  currentDeviceHead->setObjectName(QStringLiteral("currentDeviceHead"));
  currentDeviceValue = new QLabel(widget_2);
  currentDeviceValue->setObjectName(QStringLiteral("currentDeviceValue"));
  current->addWidget(currentDeviceHead);
  current->addWidget(currentDeviceValue, 1);
  found->addWidget(widget_2);

  tbSenderDevices = new QTableWidget(groupContent_DevicesInfo);
  tbSenderDevices->setObjectName(QStringLiteral("tbSenderDevices"));
  // The arrow keys walk the cells; Tab goes on to the next widget.
  tbSenderDevices->setTabKeyNavigation(false);
  tbSenderDevices->setColumnCount(3);
  // retranslateForm writes through the pointers horizontalHeaderItem returns, which are null for a
  // column without an item. Column 0 keeps an item without text, where the table would otherwise
  // show its own column number.
  for (int column = 0; column < 3; ++column)
    tbSenderDevices->setHorizontalHeaderItem(column, new QTableWidgetItem);
  tbSenderDevices->setColumnWidth(0, 60);
  tbSenderDevices->setColumnWidth(kSerialColumn, 240);
  tbSenderDevices->setColumnWidth(kIpColumn, 360);
  tbSenderDevices->verticalHeader()->setHidden(true);
  tbSenderDevices->horizontalHeader()->setFixedHeight(30);
  tbSenderDevices->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The address column takes what the device list beside it leaves: at its
  // full width the table would run under that list or scroll sideways (a
  // stretched last section never shrinks below its width).
  tbSenderDevices->horizontalHeader()->setSectionResizeMode(kIpColumn, QHeaderView::Stretch);
  tbSenderDevices->setSelectionBehavior(QAbstractItemView::SelectRows);
  tbSenderDevices->setSelectionMode(QAbstractItemView::SingleSelection);
  tbSenderDevices->setEditTriggers(QAbstractItemView::NoEditTriggers);
  found->addWidget(tbSenderDevices, 1);

  wOperations = new QWidget(groupContent_DevicesInfo);
  wOperations->setObjectName(QStringLiteral("wOperations"));
  auto* operations = new QHBoxLayout(wOperations);
  operations->setContentsMargins(0, 0, 0, 0);
  operations->addStretch(1);
  pbTest = new QPushButton(wOperations);
  pbTest->setObjectName(QStringLiteral("pbTest"));
  pbTest->setHidden(true);
  pbRefresh = new QPushButton(wOperations);
  pbRefresh->setObjectName(QStringLiteral("pbRefresh"));
  pbRefresh->setFixedSize(100, 32);
  operations->addWidget(pbTest);
  operations->addWidget(pbRefresh);
  found->addWidget(wOperations);

  partnerList = new PartnerDeviceListEditor(settings, groupContent_DevicesInfo);
  columns->addWidget(partnerList, 2);

  retranslateForm();
}

void CorvanelSenderConfigPage::retranslateForm() {
  setWindowTitle(
      QCoreApplication::translate("CorvanelSenderConfigPageClass", "CorvanelSenderConfigPage"));
  devicesInfoTitle->setText(
      QCoreApplication::translate("CorvanelSenderConfigPageClass", "Sending Card Infos"));
  currentDeviceHead->setText(
      QCoreApplication::translate("CorvanelSenderConfigPageClass", "Current Device \uFF1A"));
  currentDeviceValue->setText(QString());
  pbRefresh->setText(QCoreApplication::translate("CorvanelSenderConfigPageClass", "Refresh"));
  pbTest->setText(QCoreApplication::translate("CorvanelSenderConfigPageClass", "Confirm"));
  tbSenderDevices->horizontalHeaderItem(kSerialColumn)
      ->setText(QCoreApplication::translate("CorvanelSenderConfigPageClass", "Serial Num"));
  tbSenderDevices->horizontalHeaderItem(kIpColumn)->setText(
      QCoreApplication::translate("CorvanelSenderConfigPageClass", "IP Address"));
}

bool CorvanelSenderConfigPage::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateForm();
  return QWidget::event(event);
}

// The flag goes up before the signal and comes down only with the finished report. The worker gets
// the address of the page's own list, so until then the page must neither read nor change it.
void CorvanelSenderConfigPage::startSearch() {
  searching = true;
  emit findCards(&deviceList);
}

void CorvanelSenderConfigPage::onInitDev() {
  if (!searching) startSearch();
}

void CorvanelSenderConfigPage::onRefreshButtonClicked() {
  if (searching) return;
  currentDevice = nullptr;
  // Handed to the worker's queue: a frame already queued still reaches its
  // device, and the worker forgets the device before deleting it.
  const Corvanel_Device_List doomed = std::exchange(deviceList, {});
  CorvanelSenderConfigPageWorkObj* worker = workObj;
  // Queued ahead of the findCards call that startSearch makes, and the worker takes its calls in
  // order, so the old devices are deleted before new ones are looked for. `doomed` is captured by
  // value, as the call does not wait for the worker.
  QMetaObject::invokeMethod(
      worker, [worker, doomed] { worker->releaseDevices(doomed); }, Qt::QueuedConnection);
  tbSenderDevices->setRowCount(0);
  currentDeviceValue->clear();
  emit devStateChanged(0, QString(), QString());
  startSearch();
  // The search has to be requested before the ring is shown; the finished report closes it from
  // onStateFindDevice.
  findRing->exec();
}

void CorvanelSenderConfigPage::onStateFindDevice(bool bFinished, int devCount) {
  if (!bFinished) {
    findRing->setTextMode(true, kRingPlainNumber);
    findRing->setValue(devCount);
    return;
  }
  searching = false;
  findRing->close();
  if (devCount > 0) {
    fillTable();
    const int row = rowToSelect();
    tbSenderDevices->selectRow(row);
    // makeCurrent wants the place in deviceList, which differs from the row number once the table
    // is sorted, so it is taken from the row's item.
    makeCurrent(tbSenderDevices->item(row, kSerialColumn)->data(Qt::UserRole).toInt());
    const PartnerNetworkSettings& pin = settings.data().PartnerNetwork;
    // Only an empty pin is filled in. When the pinned device was not found, the first row's device
    // is used for now but the pin stays, so a later search that finds the pinned one selects it
    // again.
    if (pin.CurrentIP.isEmpty() && pin.CurrentSerialNum.isEmpty()) pinCurrent();
    // The signal says that the core's card list was replaced, so it is sent only when the call
    // that does so was made.
    if (addVirtualTransSoc) {
      addVirtualTransSoc();
      emit sendingCardsReplaced();
    }
  }
  // On a hidden page the result has still been taken over above, just without a message box.
  if (!isVisible()) return;
  const QString text =
      devCount > 0
          ? tr("Search completed, %1 devices found in total!", nullptr, devCount).arg(devCount)
          : tr("Device not found, please check if hardware and network connections are normal!");
  QelMessageBox::showMessage(this, tr("Tips"), text, QelMessageBox::Ok, QelMessageBox::Information);
}

void CorvanelSenderConfigPage::fillTable() {
  // Each row keeps the index of its own device, so two devices with one
  // serial number each stay selectable and show their own address.
  std::vector<int> order(static_cast<size_t>(deviceList.size()));
  std::iota(order.begin(), order.end(), 0);
  // Sorting positions leaves deviceList itself in the order of discovery. For the serial numbers
  // B, A, A the order becomes 1, 2, 0: the two A devices stay in the order they were found, and
  // row 0 stands for deviceList.at(1).
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    return deviceList.at(a)->strSerialNum < deviceList.at(b)->strSerialNum;
  });
  tbSenderDevices->setRowCount(static_cast<int>(order.size()));
  for (int row = 0; row < static_cast<int>(order.size()); ++row) {
    const int index = order[static_cast<size_t>(row)];
    const CorvanelDevice* device = deviceList.at(index);
    auto* number = new QTableWidgetItem;
    // Stored as a number and not as text, so that sorting by this column puts 10 after 9 and not
    // between 1 and 2.
    number->setData(Qt::DisplayRole, row + 1);
    const QString texts[] = {QString(), device->strSerialNum, device->strIp};
    for (int column = 0; column < 3; ++column) {
      QTableWidgetItem* item = column == 0 ? number : new QTableWidgetItem(texts[column]);
      // Sorting by a header moves whole rows, and the index travels with the items, so a row still
      // leads to its own device afterwards.
      item->setData(Qt::UserRole, index);
      tbSenderDevices->setItem(row, column, item);
    }
    tbSenderDevices->setRowHeight(row, kRowHeight);
  }
}

int CorvanelSenderConfigPage::rowToSelect() const {
  const PartnerNetworkSettings pin = settings.data().PartnerNetwork;
  for (int row = 0; row < tbSenderDevices->rowCount(); ++row) {
    const CorvanelDevice* device =
        deviceList.at(tbSenderDevices->item(row, kSerialColumn)->data(Qt::UserRole).toInt());
    // Both parts must match: a device with the pinned serial number at another address is not
    // taken for the pinned one.
    if (device->strIp == pin.CurrentIP && device->strSerialNum == pin.CurrentSerialNum) return row;
  }
  // Row 0 exists only if a device was found, which onStateFindDevice has checked before it asks.
  return 0;
}

// Takes a position in deviceList, not a table row, and the callers see to its range. The page's
// pointer changes at once, the worker's own note only when the queued call runs.
void CorvanelSenderConfigPage::makeCurrent(int index) {
  currentDevice = deviceList.at(index);
  currentDeviceValue->setText(currentDevice->strSerialNum);
  // Queued before anything reacts to the change, so every frame sent from
  // now on goes to the new device.
  CorvanelSenderConfigPageWorkObj* worker = workObj;
  CorvanelDevice* device = currentDevice;
  QMetaObject::invokeMethod(
      worker, [worker, device] { worker->selectDevice(device); }, Qt::QueuedConnection);
  emit devStateChanged(static_cast<int>(deviceList.size()), currentDevice->strIp,
                       currentDevice->strSerialNum);
}

// Needs currentDevice to be set, so it is called after makeCurrent. rowToSelect looks for exactly
// these two values after a search.
void CorvanelSenderConfigPage::pinCurrent() {
  const QString ip = currentDevice->strIp;
  const QString serial = currentDevice->strSerialNum;
  settings.update([&](AppSettingsData& d) {
    d.PartnerNetwork.CurrentIP = ip;
    d.PartnerNetwork.CurrentSerialNum = serial;
  });
}

void CorvanelSenderConfigPage::onTableCellDoubleClicked(int iRow, int) {
  // The worker may be appending to deviceList during a search, so even reading its size below
  // would race with it.
  if (searching) return;
  const QTableWidgetItem* item = tbSenderDevices->item(iRow, kSerialColumn);
  if (!item) return;
  bool ok = false;
  const int index = item->data(Qt::UserRole).toInt(&ok);
  if (!ok || index < 0 || index >= deviceList.size()) return;
  makeCurrent(index);
  // A choice made by hand replaces the pin, unlike the automatic one after a search, which only
  // fills an empty pin.
  pinCurrent();
  QelMessageBox::showMessage(this, tr("Tips"), tr("The current device has  been switched!"),
                             QelMessageBox::Ok, QelMessageBox::Information);
}

void CorvanelSenderConfigPage::onTableColumnHeaderClicked(int column) {
  tbSenderDevices->sortItems(column, Qt::AscendingOrder);
}
