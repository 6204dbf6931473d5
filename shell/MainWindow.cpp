/*
 * Runs the main window: page radios beside a stack of pages, with a title bar above and a status
 * bar that reports the device below. Plug events, the first show and the Reconnect button start
 * searches, whose counts all end in `onResetConnectionText`. Link loss and return, and the partner
 * page's reports, change the same `connectedDevices` and `deviceLost`, from which the status texts
 * can be rebuilt after a language change. Edition 2 swaps in the partner page and its own status
 * line. Closing cuts the signal links, and the destructor then takes the pages down in a fixed
 * order.
 */
#include "shell/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/corelink/DeviceLink.h"
#include "app/corelink/RevCardOps.h"
#include "app/device/ConnectionRules.h"
#include "app/device/UsbListener.h"
#include "app/jobs/DeviceGate.h"
#include "app/jobs/MiddleLayerThread.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/WindowHelpers.h"
#include "shell/MainWindowPages.h"
#include "shell/SystemSettingsDialog.h"

namespace {

const char* const kGreyFlag =
    "border-width: 1px; border-style: solid; border-color: #D8D8D8; border-radius: 3px; "
    "background-color: #808080;";
const char* const kGreenFlag =
    "border-width: 1px; border-style: solid; border-color: #D8D8D8; border-radius: 3px; "
    "background-color: #00FF00;";

// A plug event comes while a job holds the device: the search is tried again
// this often until the job has ended.
constexpr int kPlugRetryMs = 200;

// Builds the button's sheet from one picture name, looked up in the `normal` folder and, under the
// pointer, in `mouseover`, so a picture has to exist in both. The selector holds the button's
// object name and must change along with it.
QString maximizeButtonStyle(const char* picture) {
  const QString name = QLatin1String(picture);
  return QStringLiteral("QPushButton#mainManimizeNormalButton {") +
         QStringLiteral(" border-width: 0px;") +
         QStringLiteral(" border-image: url(:/img/normal/") + name + QStringLiteral(");") +
         QStringLiteral("}") + QStringLiteral("QPushButton#mainManimizeNormalButton:hover {") +
         QStringLiteral(" border-width: 1px;") +
         QStringLiteral(" border-image: url(:/img/mouseover/") + name + QStringLiteral(");") +
         QStringLiteral("}");
}

QPushButton* titleButton(const char* name, QWidget* parent) {
  auto* button = form::make<QPushButton>(parent, name, {40, 30});
  // Without a focus policy, a click on a title button leaves the keyboard focus where it was on
  // the page.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The name given here matters beyond styling: `onPageRadioChecked` finds the page by the radio's
// object name.
QRadioButton* pageRadio(const char* name, QWidget* parent) {
  auto* radio = form::make<QRadioButton>(parent, name, {0, 60});
  QFont font(QStringLiteral("Microsoft YaHei UI Light"));
  font.setPointSize(14);
  radio->setFont(font);
  return radio;
}

QLabel* pictureLabel(const char* name, const char* picture, QWidget* parent) {
  auto* label = form::make<QLabel>(parent, name, {65, 65});
  label->setPixmap(QPixmap(QLatin1String(picture)));
  label->setScaledContents(true);
  return label;
}

}  // namespace

// Gathers what differs by edition code: the logo, the window title and two flags that hide
// Reconnect and show the partner box, both set for code 2 only. A null title makes
// `applyEditionTitle` use its default, and a code not listed gets the neutral logo.
MainWindowEdition mainWindowEdition(int editionCode) {
  switch (editionCode) {
    case 0:
      return {":/img/logo.png", nullptr, false, false};
    case 1:
      return {":/img/logo_Brantel.png", nullptr, false, false};
    case 2:
      return {":/img/logo_Peltra.png", "Pivora", true, true};
    case 6:
      return {":/img/logo_Dorvik.png", nullptr, false, false};
    case 7:
      return {":/img/logo_Mindalo.png", nullptr, false, false};
    case 9:
      return {":/img/logo_tovani.png", "Ravox", false, false};
    case 11:
      return {":/img/logo_ombra.png", "OmbraLN", false, false};
    default:
      return {":/img/logo_Neutral.png", nullptr, false, false};
  }
}

// Drops the last dot and what follows it, so `a.b.c` is shown as `a.b`. A text without a dot is
// shown whole.
QString versionStatusText(const QString& version) {
  const int dot = version.lastIndexOf(QLatin1Char('.'));
  return MainWindow::tr("Version: %1").arg(dot < 0 ? version : version.left(dot));
}

// Numbers not tested for fall into the last branch of each choice: RGMII for the work mode,
// Ethernet for the type. Work mode 0 with type 1, address `NONE` and port 5000 gives,
// untranslated, `Work Mode: SPI    Comm Mode:Ethernet    IP: Not set  Port: 5000`. USB and serial
// leave the address part empty.
QString commModeText(int workMode, int type, const QString& ip, int port) {
  const char* mode = workMode == 0   ? "SPI"
                     : workMode == 1 ? "RGB24"
                     : workMode == 3 ? "RGMII_LVDS"
                                     : "RGMII";
  const QString comm = type == 0   ? QStringLiteral("USB")
                       : type == 2 ? MainWindow::tr("Serial Port")
                                   : MainWindow::tr("Ethernet");
  // "NONE" is the word the settings hold while no address was ever given.
  const QString shownIp = ip == QLatin1String("NONE") ? MainWindow::tr("Not set") : ip;
  const QString address = (type == 0 || type == 2)
                              ? QString()
                              : MainWindow::tr("IP: %1  Port: %2").arg(shownIp).arg(port);
  // The three-argument `arg` fills its places in one pass, so a place marker inside an inserted
  // text is not replaced again.
  return MainWindow::tr("Work Mode: %1    Comm Mode:%2    %3")
      .arg(QLatin1String(mode), comm, address);
}

// A null `ops` selects the core's own operations. Within the constructor body `ops` and
// `editionCode` mean the parameters, so `ops` is a pointer there, while the other methods use the
// member as an object.
MainWindow::MainWindow(int editionCode, RevCardOps* ops, bool listenForPlugs)
    : QWidget(nullptr), editionCode(editionCode), ops(ops ? *ops : coreRevCardOps()) {
  // The destructor deletes the listener itself, ahead of the pages.
  usbListener = new UsbListener({}, listenForPlugs);
  plugSearch = new GatedRetry(
      DeviceGate::instance(), [this] { searchNow(); }, kPlugRetryMs, this);
  buildForm();
  // The pages never look for one another: what one needs of another is
  // handed to it here, for the window's whole life.
  connect(pageReceiverConfig, &ReceiverConfigPage::paramsSentOrSaved, pageScreenCreate,
          &ScreenCreatePage::refreshCurrentScreen);

  // These two are hidden rather than left out, since `retranslateForm`, `connectAll` and
  // `disconnectAll` use both pointers.
  rb_MonitorsInfo->hide();
  rb_Multifunction->hide();
  centerWidget(this, true);

  // `connectAll` has not run yet, so checking the radio reaches no slot and the page has to be
  // shown explicitly. Page code 1 is the receiver page.
  rb_Receiver->setChecked(true);
  showPage(1);
  connectAll();
  refreshVersion();

  applyEditionTitle();
  const MainWindowEdition look = mainWindowEdition(editionCode);
  pbReConnect->setVisible(!look.reconnectHidden);
  showLogo();
  if (look.partnerBox) {
    customizedMenus->show();
    // Called directly to put the status bar into its no-device state before the partner page
    // reports anything. The signal after it reaches that page only because `connectAll` has
    // already run.
    onDevStateChanged(0, QString(), QString());
    emit initCorvanelDev();
  } else {
    customizedMenus->hide();
    // Passing false fills in the communication text without searching; the first search waits for
    // the window to be shown.
    onCommTypeChanged(false);
  }
}

MainWindow::~MainWindow() {
  // With the listener gone first, no plug event can ask for a new search while the pages are taken
  // down.
  delete usbListener;
  // In edition 2 every frame of the core goes through the partner page's
  // worker. So whatever makes core calls on threads of its own ends first,
  // and a job still running at shutdown finishes on the device instead of
  // failing halfway (a save left unprotected): the other pages stop their
  // threads as they go, the job threads are waited for wherever their rings
  // are, and only then does the partner page stop its worker.
  delete screenTestDialog;
  screenTestDialog = nullptr;
  // `std::exchange` clears the member before the page's destructor runs, so code reached from that
  // destructor finds null in it instead of a half-destroyed page.
  delete std::exchange(pageSenderConfig, nullptr);
  delete std::exchange(pageReceiverConfig, nullptr);
  delete std::exchange(pageScreenCreate, nullptr);
  delete std::exchange(pageMonitorInfo, nullptr);
  delete std::exchange(pageMultifunction, nullptr);
  middleLayerThread::waitForRunningJobs();
  delete std::exchange(pageCorvanelSenderConfig, nullptr);
}

// Creates the whole widget tree, dashboard first and work area second, and sets its texts at the
// end. It links no signals; `connectAll` does that later and needs the pointers set here.
void MainWindow::buildForm() {
  using form::make;
  setObjectName(QStringLiteral("MainWindowClass"));
  setFixedSize(1155, 710);

  QVBoxLayout* outer = form::vbox(this);
  auto* mainContainer = make<QFrame>(this, "mainContainer");
  outer->addWidget(mainContainer);
  QVBoxLayout* containerLayout = form::vbox(mainContainer, {1, 1, 1, 1});
  auto* wAppContent = make<QWidget>(mainContainer, "wAppContent");
  containerLayout->addWidget(wAppContent);
  QHBoxLayout* content = form::hbox(wAppContent, {}, 0);

  // The dashboard.
  auto* mainDashBoard = make<QWidget>(wAppContent, "mainDashBoard", {180, 0});
  mainDashBoard->setAttribute(Qt::WA_StyledBackground);
  content->addWidget(mainDashBoard);
  QVBoxLayout* dash = form::vbox(mainDashBoard, {}, 0);

  auto* logoContainer = make<QWidget>(mainDashBoard, "logoContainer", {0, 132});
  auto* logoLayout = new QVBoxLayout(logoContainer);
  logoImage = make<QLabel>(logoContainer, "logoImage");
  logoImage->setMinimumSize(130, 100);
  logoImage->setAlignment(Qt::AlignCenter);
  logoLayout->addWidget(logoImage);
  dash->addWidget(logoContainer);

  QVBoxLayout* menus = form::namedColumn(mainDashBoard, "menusContainer", {}, 0);
  // The form helper hands back the layout, so the container it made is reached through the
  // layout's parent.
  QWidget* menusContainer = menus->parentWidget();
  // The five radios share this parent, which makes them exclusive in Qt: checking one unchecks the
  // one before it, so one page is selected at a time.
  rb_Receiver = pageRadio("rb_Receiver", menusContainer);
  rb_ScreenCreate = pageRadio("rb_ScreenCreate", menusContainer);
  rb_Sender = pageRadio("rb_Sender", menusContainer);
  rb_MonitorsInfo = pageRadio("rb_MonitorsInfo", menusContainer);
  rb_Multifunction = pageRadio("rb_Multifunction", menusContainer);
  form::fill(menus, {rb_Receiver, rb_ScreenCreate, rb_Sender, rb_MonitorsInfo, rb_Multifunction});
  dash->addWidget(menusContainer);

  customizedMenus = make<QWidget>(mainDashBoard, "customizedMenus");
  customizedMenus->setMinimumHeight(300);
  auto* partner = new QVBoxLayout(customizedMenus);
  auto* corvanelQRCode = make<QWidget>(customizedMenus, "corvanelQRCode", {0, 160});
  auto* codes = new QVBoxLayout(corvanelQRCode);
  // Adds a picture with a caption label beside it. The label goes out through `flag`, a reference
  // to a member, because its text is set later, in `retranslateForm`.
  auto addCodeRow = [&](const char* rowName, const char* pictureName, const char* picture,
                        const char* flagName, QLabel*& flag) {
    QHBoxLayout* rowLayout = form::namedRow(corvanelQRCode, rowName);
    QWidget* row = rowLayout->parentWidget();
    rowLayout->addWidget(pictureLabel(pictureName, picture, row));
    flag = make<QLabel>(row, flagName, {55, 0});
    rowLayout->addWidget(flag);
    codes->addWidget(row);
  };
  addCodeRow("android", "androidQRCode", ":/img/androidQRCode.png", "androidFlag", androidFlag);
  addCodeRow("ios", "iosQRCode", ":/img/iosQRCode.png", "iosFlag", iosFlag);
  partner->addWidget(corvanelQRCode);
  txt_CorvanelMsg = make<QTextBrowser>(customizedMenus, "txt_CorvanelMsg");
  QFont msgFont(QStringLiteral("Microsoft YaHei UI Light"));
  msgFont.setPointSize(12);
  txt_CorvanelMsg->setFont(msgFont);
  partner->addWidget(txt_CorvanelMsg);
  // The stretch takes the spare height, which keeps the common buttons at the bottom even when the
  // partner box is hidden.
  form::fill(dash, {customizedMenus, form::Stretch{1}});

  auto* commonMenus = make<QWidget>(mainDashBoard, "commonMenus");
  auto* common = new QHBoxLayout(commonMenus);
  pbScreenTest = make<QPushButton>(commonMenus, "pbScreenTest", {40, 40});
  pbSystemSettings = make<QPushButton>(commonMenus, "pbSystemSettings", {40, 40});
  form::fill(common, {pbScreenTest, pbSystemSettings});
  dash->addWidget(commonMenus);

  // The work area: title bar, pages, status bar.
  auto* mainWorkArea = make<QWidget>(wAppContent, "mainWorkArea");
  content->addWidget(mainWorkArea, 1);
  QVBoxLayout* work = form::vbox(mainWorkArea, {}, 0);

  auto* mainTitleBar = make<QWidget>(mainWorkArea, "mainTitleBar", {0, 30});
  mainTitleBar->setAttribute(Qt::WA_StyledBackground);
  QHBoxLayout* titleLayout = form::hbox(mainTitleBar, {}, 0);
  mainTitle = make<ClickableLabel>(mainTitleBar, "mainTitle");
  mianMinimizeButton = titleButton("mianMinimizeButton", mainTitleBar);
  mainManimizeNormalButton = titleButton("mainManimizeNormalButton", mainTitleBar);
  mainCloseButton = titleButton("mainCloseButton", mainTitleBar);
  // The title's stretch of 1 gives it the free width and pushes the buttons to the right edge. The
  // whole width of the title can then be clicked to maximize or restore.
  form::fill(titleLayout,
             {{mainTitle, 1}, mianMinimizeButton, mainManimizeNormalButton, mainCloseButton});
  work->addWidget(mainTitleBar);

  pageContainer = new QStackedWidget(mainWorkArea);
  pageContainer->setObjectName(QStringLiteral("pageContainer"));
  {
    // Each page takes its sheet once it stands in the stack, under the
    // window's sheet set below.
    const SheetsWaitForPlacing waits;
    // The pages are created without a parent; `addWidget` below makes the stack their owner.
    pageSenderConfig = new SenderConfigPage;
    pageSenderConfig->setObjectName(QStringLiteral("pageSenderConfig"));
    pageReceiverConfig = new ReceiverConfigPage(editionCode);
    pageReceiverConfig->setObjectName(QStringLiteral("pageReceiverConfig"));
    // The callback reads `connectedDevices` when it is called, so the page gets the current count
    // and not the one at construction. The receiver page has to exist first, since its service is
    // passed along.
    pageScreenCreate = new ScreenCreatePage(
        editionCode, [this] { return connectedDevices; }, &pageReceiverConfig->service());
    pageScreenCreate->setObjectName(QStringLiteral("pageScreenCreate"));
    pageMonitorInfo = new MonitorInfoPage;
    pageMonitorInfo->setObjectName(QStringLiteral("pageMonitorInfo"));
    pageMultifunction = new MultifunctionPage;
    pageMultifunction->setObjectName(QStringLiteral("pageMultifunction"));
    pageCorvanelSenderConfig = new CorvanelSenderConfigPage;
    pageCorvanelSenderConfig->setObjectName(QStringLiteral("pageCorvanelSenderConfig"));
  }
  // The flags, then the window's sheet, before the pages come under it: each
  // page then takes its own sheet as it is placed, and no page is resolved
  // twice (setting the flags re-parents the window, which resolves every
  // widget under its sheet once more).
  setAttribute(Qt::WA_QuitOnClose);
  setWindowModality(Qt::NonModal);
  // Without the system frame, `mainTitleBar` supplies the title and the minimize, maximize and
  // close buttons.
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint);
  loadStyleSheet(this, QStringLiteral(":/style/main/window.qss"));
  for (QWidget* page : std::initializer_list<QWidget*>{pageSenderConfig, pageReceiverConfig,
                                                       pageScreenCreate, pageMonitorInfo,
                                                       pageMultifunction, pageCorvanelSenderConfig})
    pageContainer->addWidget(page);
  work->addWidget(pageContainer, 1);

  auto* wStatusBar = make<QWidget>(mainWorkArea, "wStatusBar");
  wStatusBar->setAttribute(Qt::WA_StyledBackground);
  QHBoxLayout* status = form::hbox(wStatusBar, {6, 2, 6, 2});
  QHBoxLayout* message = form::namedRow(wStatusBar, "statusMessage");
  QWidget* statusMessage = message->parentWidget();
  statusMSGFlag = make<QLabel>(statusMessage, "statusMSGFlag", {15, 15});
  statusMSGFlag->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
  statusMSGText = make<QLabel>(statusMessage, "statusMSGText");
  form::fill(message, {statusMSGFlag, statusMSGText});
  status->addWidget(statusMessage);
  QHBoxLayout* device = form::namedRow(wStatusBar, "statusMSGDevice", {}, 1);
  // The count stands between two bracket labels, as in [2], so that it alone is bold. The three
  // are shown and hidden together through this parent.
  statusMSGDevice = device->parentWidget();
  auto* left = make<QLabel>(statusMSGDevice, "statusDeviceLeft");
  left->setText(QStringLiteral("["));
  statusDeviceNum = make<QLabel>(statusMSGDevice, "statusDeviceNum");
  statusDeviceNum->setText(QStringLiteral("0"));
  QFont bold = statusDeviceNum->font();
  bold.setBold(true);
  statusDeviceNum->setFont(bold);
  auto* right = make<QLabel>(statusMSGDevice, "statusDeviceRight");
  right->setText(QStringLiteral("]"));
  form::fill(device, {left, statusDeviceNum, right});
  status->addWidget(statusMSGDevice);
  pbReConnect = make<QPushButton>(wStatusBar, "pbReConnect");
  pbReConnect->setMinimumSize(68, 22);
  status->addWidget(pbReConnect);
  statusCommMode = make<QLabel>(wStatusBar, "statusCommMode");
  statusCommMode->setMinimumWidth(700);
  status->addWidget(statusCommMode, 1);
  statusCopyright = make<QLabel>(wStatusBar, "statusCopyright");
  status->addWidget(statusCopyright);
  work->addWidget(wStatusBar);

  retranslateForm();
}

void MainWindow::retranslateForm() {
  setWindowTitle(tr("MainWindow"));
  rb_Receiver->setText(tr("Receive Config"));
  rb_ScreenCreate->setText(tr("Screen Create"));
  rb_Sender->setText(tr("Device Infos"));
  rb_MonitorsInfo->setText(tr("Monitoring"));
  rb_Multifunction->setText(tr("Multi-Func Card"));
  androidFlag->setText(tr("Android"));
  iosFlag->setText(tr("IOS"));
  txt_CorvanelMsg->setHtml(
      tr("Scan QR code to download app and publish programs after module is configured."));
  pbScreenTest->setToolTip(tr("Screen Test"));
  pbSystemSettings->setToolTip(tr("System Settings"));
  // This writes the no-device text whatever the state is, so `retranslate` has to put the current
  // state's text back afterwards.
  statusMSGText->setText(tr("No device Found!"));
  pbReConnect->setText(tr("Reconnect"));
  // Where a new user, met by "No device found!", tells the program of a device.
  const QString whereToAdd = connrules::whereToAddADevice(editionCode);
  statusMSGFlag->setToolTip(whereToAdd);
  statusMSGText->setToolTip(whereToAdd);
}

void MainWindow::applyEditionTitle() {
  const MainWindowEdition look = mainWindowEdition(editionCode);
  setWindowTitle(look.windowTitle ? QLatin1String(look.windowTitle) : QStringLiteral("QelRYX"));
  setWindowIcon(QIcon(QStringLiteral(":/qelryx.ico")));
}

// Fits the logo into its label without distorting it.
void MainWindow::showLogo() {
  const QPixmap picture(QLatin1String(mainWindowEdition(editionCode).logo));
  // A picture that can't be loaded leaves the label as it is. Returning here also avoids dividing
  // by a zero width or height below.
  if (picture.isNull()) return;
  const int labelWidth = logoImage->width();
  const int labelHeight = logoImage->height();
  QSize target;
  // Tests whether the logo, drawn at the label's full width, would be too tall. In a 130 by 100
  // label a 200 by 200 picture would need a height of 130, so the height decides and the target is
  // 100 by 100. A 260 by 100 picture needs only 50, so the width decides and the target is 130 by
  // 50.
  if (labelWidth * picture.height() / picture.width() > labelHeight)
    target = QSize(picture.width() * labelHeight / picture.height(), labelHeight);
  else
    target = QSize(labelWidth, picture.height() * labelWidth / picture.width());
  logoImage->setPixmap(picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MainWindow::refreshVersion() {
  statusCopyright->setText(versionStatusText(QStringLiteral(PIVORA_VERSION_TEXT)));
}

// Links made here have their counterpart in `disconnectAll`, so a new one needs an entry in both.
void MainWindow::connectAll() {
  connect(usbListener, &UsbListener::devicePlugIn, this, &MainWindow::onFindConnectedDevices);
  connect(usbListener, &UsbListener::devicePlugOut, this, &MainWindow::onFindConnectedDevices);
  connect(mainTitle, &ClickableLabel::changeState, this,
          &MainWindow::onManimizeNormalButtonClicked);
  connect(mianMinimizeButton, &QPushButton::clicked, this, &MainWindow::onMinimizeButtonClicked);
  connect(mainManimizeNormalButton, &QPushButton::clicked, this,
          &MainWindow::onManimizeNormalButtonClicked);
  connect(mainCloseButton, &QPushButton::clicked, this, &QWidget::close);
  for (QRadioButton* radio :
       {rb_Sender, rb_Receiver, rb_ScreenCreate, rb_MonitorsInfo, rb_Multifunction})
    connect(radio, &QRadioButton::toggled, this, &MainWindow::onPageRadioChecked);
  connect(pbScreenTest, &QPushButton::clicked, this, &MainWindow::onScreenTestClicked);
  connect(pbSystemSettings, &QPushButton::clicked, this, &MainWindow::onSystemConfigClicked);
  connect(pbReConnect, &QPushButton::clicked, this, &MainWindow::onReConnectDevices);
  // Queued so that `showEvent` can return first: the slot runs a ring that holds control until the
  // rescan is over.
  connect(this, &MainWindow::findDev, this, &MainWindow::onReConnectDevices, Qt::QueuedConnection);
  // Queued, so the page reacts once control is back in an event loop, not in the middle of the
  // method that emits the new count.
  connect(this, &MainWindow::devicesChanged, pageScreenCreate, &ScreenCreatePage::onDevicesChanged,
          Qt::QueuedConnection);
  connect(pageSenderConfig, &SenderConfigPage::deviceChanged, this,
          &MainWindow::onResetConnectionText, Qt::QueuedConnection);
  connect(pageCorvanelSenderConfig, &CorvanelSenderConfigPage::devStateChanged, this,
          &MainWindow::onDevStateChanged);
  connect(this, &MainWindow::initCorvanelDev, pageCorvanelSenderConfig,
          &CorvanelSenderConfigPage::onInitDev);
  connect(pageCorvanelSenderConfig, &CorvanelSenderConfigPage::sendingCardsReplaced, this,
          &MainWindow::onPartnerSendingCardsReplaced);
  connect(&DeviceLink::instance(), &DeviceLink::lost, this, &MainWindow::onDeviceLost);
  connect(&DeviceLink::instance(), &DeviceLink::restored, this, &MainWindow::onDeviceRestored);
}

// Called on closing, so that plug events, link changes and page reports no longer reach the
// window. Its radios and buttons stop responding too, so a closed window could not be used again
// without another `connectAll`.
void MainWindow::disconnectAll() {
  disconnect(usbListener, nullptr, this, nullptr);
  disconnect(mainTitle, nullptr, this, nullptr);
  for (QPushButton* button : {mianMinimizeButton, mainManimizeNormalButton, mainCloseButton,
                              pbScreenTest, pbSystemSettings, pbReConnect})
    disconnect(button, nullptr, this, nullptr);
  for (QRadioButton* radio :
       {rb_Sender, rb_Receiver, rb_ScreenCreate, rb_MonitorsInfo, rb_Multifunction})
    disconnect(radio, nullptr, this, nullptr);
  disconnect(this, &MainWindow::findDev, this, nullptr);
  disconnect(this, &MainWindow::devicesChanged, pageScreenCreate, nullptr);
  disconnect(pageSenderConfig, nullptr, this, nullptr);
  disconnect(pageCorvanelSenderConfig, nullptr, this, nullptr);
  disconnect(this, &MainWindow::initCorvanelDev, pageCorvanelSenderConfig, nullptr);
  disconnect(&DeviceLink::instance(), nullptr, this, nullptr);
}

void MainWindow::setStatusFlag(bool green) {
  statusMSGFlag->setStyleSheet(QLatin1String(green ? kGreenFlag : kGreyFlag));
}

// Serves both as the state before a search and as the result of one that found nothing.
void MainWindow::setStatusSearching() {
  setStatusFlag(false);
  statusMSGText->setText(tr("No device found!"));
  statusMSGDevice->hide();
}

void MainWindow::onReConnectDevices() {
  // Cleared before the search begins: from here on, replaced sending cards reported by the partner
  // page call for a search of their own.
  showRescanPending = false;
  setStatusSearching();
  // The count stays 0 if the rescan writes nothing, which is then shown as no device found. The
  // job gets this local's address, so it must stay declared outside the ring's scope.
  int count = 0;
  {
    SendableRing ring(ops, this);
    ring.setTextMode(true, 2);
    ring.startRescan(&count);
    ring.exec();
  }
  onResetConnectionText(count);
}

// Plugging in and unplugging both come here, since either may change the count. The request goes
// through `plugSearch`, which calls `searchNow` once no job holds the device.
void MainWindow::onFindConnectedDevices() { plugSearch->request(); }

void MainWindow::searchNow() {
  setStatusSearching();
  // Unlike `onReConnectDevices`, this rescans directly and shows no ring. The count takes the same
  // path to the status bar and the pages.
  onResetConnectionText(ops.rescan());
}

// Takes the count from a search or from the sender page. It replaces whatever was known before,
// including a recorded loss, so a later `onDeviceRestored` won't bring back an older count. Zero
// and negative counts both show as no device.
void MainWindow::onResetConnectionText(int num) {
  connectedDevices = num;
  deviceLost = false;
  if (num <= 0) {
    setStatusSearching();
  } else {
    setStatusFlag(true);
    statusMSGText->setText(tr("Device connected"));
    statusMSGDevice->show();
    statusDeviceNum->setText(QString::number(num));
  }
  // Emitted even when the count is the same as before, so the screen page hears of each finished
  // search.
  emit devicesChanged(connectedDevices);
}

void MainWindow::onCommTypeChanged(bool findLedSysAgain) {
  const AppSettingsData settings = AppSettings::instance().data();
  statusCommMode->setText(commModeText(settings.WorkMode, settings.Connection.Type,
                                       settings.Connection.IP, settings.Connection.Port));
  // The text is refreshed in either case; the flag only decides whether a full rescan follows.
  if (findLedSysAgain) onReConnectDevices();
}

// Built from the address and serial number that `onDevStateChanged` stored, so `retranslate` can
// produce the line again without asking the partner page.
QString MainWindow::partnerStatusText() const {
  return tr("Work Mode:RGB24   Comm Mode:Ethernet   Current IP:%1   Serial Num:%2")
      .arg(selectedDeviceIp, selectedDeviceSerial);
}

// The partner page's counterpart of `onResetConnectionText`: it sets the count and clears a
// recorded loss, but also keeps the selected device's address and serial number, and it emits no
// `devicesChanged`.
void MainWindow::onDevStateChanged(int devCount, QString strIpSel, QString strSerialNum) {
  connectedDevices = devCount;
  deviceLost = false;
  selectedDeviceIp = strIpSel;
  selectedDeviceSerial = strSerialNum;
  statusCommMode->setText(partnerStatusText());
  if (devCount < 1) {
    setStatusSearching();
  } else {
    setStatusFlag(true);
    statusMSGText->setText(tr("Device connected"));
    statusMSGDevice->show();
    // The status line describes the one selected device, so the label reads 1 even when `devCount`
    // is 3; `connectedDevices` still holds 3.
    statusDeviceNum->setText(QStringLiteral("1"));
  }
}

void MainWindow::onPartnerSendingCardsReplaced() {
  // Until the first show's rescan begins, that rescan comes after the
  // search; a second one would ask past the last card again for nothing.
  // Later searches (the device back after it went away, or found at last)
  // would leave the virtual card, which has no net ports: a save of cards
  // sharing a port would find no port to save on until the next start.
  if (firstShown && !showRescanPending) onReConnectDevices();
}

void MainWindow::onDeviceLost() {
  // Shown already: a failing job follows the failure of its frame, and a
  // dead link fails every command sent over it.
  if (deviceLost) return;
  // Kept so that `onDeviceRestored` can bring the count back without a search: 3 devices become 0
  // while the link is down and 3 again afterwards. The early return above protects it, as a second
  // loss would otherwise store 0 here.
  devicesBeforeLoss = connectedDevices;
  connectedDevices = 0;
  deviceLost = true;
  setStatusFlag(false);
  statusMSGText->setText(tr("Device disconnected!"));
  statusMSGDevice->hide();
  // The partner page keeps its own count of devices.
  if (editionCode != 2) emit devicesChanged(connectedDevices);
}

void MainWindow::onDeviceRestored() {
  // A search or a partner report that came in since the loss has cleared the flag. Its count is
  // newer than `devicesBeforeLoss` and must not be overwritten.
  if (!deviceLost) return;
  deviceLost = false;
  // Something answered, so at least one controller is there.
  connectedDevices = std::max(devicesBeforeLoss, 1);
  setStatusFlag(true);
  statusMSGText->setText(tr("Device connected"));
  statusMSGDevice->show();
  statusDeviceNum->setText(editionCode == 2 ? QStringLiteral("1")
                                            : QString::number(connectedDevices));
  if (editionCode != 2) emit devicesChanged(connectedDevices);
}

void MainWindow::onMinimizeButtonClicked() { showMinimized(); }

void MainWindow::onManimizeNormalButtonClicked() {
  // Asks the window itself instead of keeping a flag, so the title and the button can share this
  // slot without getting out of step.
  if (isMaximized()) {
    showNormal();
    mainManimizeNormalButton->setStyleSheet(maximizeButtonStyle("mainrestore.png"));
  } else {
    showMaximized();
    mainManimizeNormalButton->setStyleSheet(maximizeButtonStyle("mainmaximize.png"));
  }
}

void MainWindow::onPageRadioChecked(bool checked) {
  // Switching pages toggles two radios, and the one going off is ignored. `sender()` is null when
  // the method is called directly instead of by a signal.
  if (!checked || !sender()) return;
  // The position in this list is the page code: `rb_ScreenCreate` stands at 2, for which
  // `showPage` picks the screen page. The two orders must stay in step.
  static const char* const kRadios[] = {"rb_Sender", "rb_Receiver", "rb_ScreenCreate",
                                        "rb_MonitorsInfo", "rb_Multifunction"};
  const QString name = sender()->objectName();
  for (int code = 0; code < 5; ++code) {
    if (name == QLatin1String(kRadios[code])) {
      showPage(code);
      return;
    }
  }
}

void MainWindow::showPage(int pageCode) {
  QWidget* page = nullptr;
  switch (pageCode) {
    case 1:
      page = pageReceiverConfig;
      break;
    case 2:
      page = pageScreenCreate;
      break;
    case 3:
      page = pageMonitorInfo;
      break;
    case 4:
      page = pageMultifunction;
      break;
    default:
      // Code 0, and any code without a case, means the sender page, which edition 2 replaces by
      // the partner's. The casts are needed because the two page classes share no type the
      // conditional could settle on by itself.
      page = editionCode == 2 ? static_cast<QWidget*>(pageCorvanelSenderConfig)
                              : static_cast<QWidget*>(pageSenderConfig);
      break;
  }
  pageContainer->setCurrentWidget(page);
}

void MainWindow::onScreenTestClicked() {
  // Created on the first click and reused afterwards, so it keeps its state between openings. It
  // has no parent widget, so the destructor has to delete it.
  if (!screenTestDialog) screenTestDialog = new ScreenTestDialog(nullptr, editionCode);
  screenTestDialog->show();
}

void MainWindow::onSystemConfigClicked() {
  SystemSettingsDialog dialog(this, editionCode);
  // The dialog is still open when this slot runs, so a change of communication type can start a
  // rescan before `exec` returns.
  connect(&dialog, &SystemSettingsDialog::commTypeChanged, this, &MainWindow::onCommTypeChanged);
  dialog.exec();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt also sends show events later, for instance when a minimized window is restored; the
  // automatic search belongs to the first one only.
  if (firstShown) return;
  firstShown = true;
  // Set before the queued signal goes out. Until `onReConnectDevices` clears it,
  // `onPartnerSendingCardsReplaced` starts no second search.
  showRescanPending = true;
  emit findDev();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  disconnectAll();
  event->accept();
}

void MainWindow::retranslate() {
  retranslateForm();
  // The form's texts carry a placeholder title; the edition's stays.
  applyEditionTitle();
  refreshVersion();
  // Both cases have a count below 1; `deviceLost` tells a device that went away from one that was
  // never found.
  if (connectedDevices < 1) {
    statusMSGText->setText(deviceLost ? tr("Device disconnected!") : tr("No device found!"));
    statusMSGDevice->hide();
  } else {
    statusMSGText->setText(tr("Device connected"));
    statusMSGDevice->show();
    statusDeviceNum->setText(editionCode == 2 ? QStringLiteral("1")
                                              : QString::number(connectedDevices));
  }
  if (editionCode == 2) {
    statusCommMode->setText(partnerStatusText());
  } else {
    // A change of language calls for new text only, so no rescan is asked for.
    onCommTypeChanged(false);
  }
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  // The event still goes on to the base class, whose own handling has to run as well.
  return QWidget::event(event);
}
