// The main window under the offscreen platform: the edition's look, the
// status bar for connection states, the page buttons, the title bar and the
// searches, with the rescan answered by a fake core.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "chips/Registration.h"
#include "pages/receiver/ReceiverConfigPage.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowPages.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/TextRoom.h"
#include "tests/app/chips/FakeChips.h"

#include "tests/support/WidgetTestHelpers.h"

namespace {

template <typename W = QWidget>
W* child(QWidget& window, const char* name) {
  return namedChild<W>(window, name);
}

QString text(QWidget& window, const char* name) { return child<QLabel>(window, name)->text(); }

// Where the receiving-card page's columns stand as drawn: the grab lays out
// the panels behind the shown one too, and a panel laid out only then must
// not move them.
std::pair<int, int> drawnColumns(MainWindow& window) {
  (void)window.grab();
  textroom::settle();
  const QWidget* page = window.receiverConfigPage();
  return {child(window, "pbMoreSettings")->mapTo(page, QPoint()).x(),
          child(window, "wRightContent")->x()};
}

// Common, dual-lock, high-refresh and return-to-zero chips.
constexpr uint16_t kColumnChips[] = {128, 256, 274, 1797};

class MainWindowTest : public ::testing::Test {
 protected:
  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  FakeRevCardOps ops;
};

TEST_F(MainWindowTest, EditionTableGivesLogoTitleAndPartnerBox) {
  struct Case {
    int edition;
    const char* logo;
    const char* title;
    bool reconnectHidden, partnerShown;
  };
  const Case cases[] = {
      {0, ":/img/logo.png", "QelRYX", false, false},
      {1, ":/img/logo_Brantel.png", "QelRYX", false, false},
      {2, ":/img/logo_Peltra.png", "Pivora", true, true},
      {6, ":/img/logo_Dorvik.png", "QelRYX", false, false},
      {7, ":/img/logo_Mindalo.png", "QelRYX", false, false},
      {9, ":/img/logo_tovani.png", "Ravox", false, false},
      {11, ":/img/logo_ombra.png", "OmbraLN", false, false},
      {5, ":/img/logo_Neutral.png", "QelRYX", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    EXPECT_STREQ(mainWindowEdition(c.edition).logo, c.logo);
    EXPECT_FALSE(QPixmap(QLatin1String(c.logo)).isNull());
    MainWindow window(c.edition, &ops, false);
    EXPECT_EQ(window.windowTitle(), QLatin1String(c.title));
    EXPECT_EQ(child<QPushButton>(window, "pbReConnect")->isHidden(), c.reconnectHidden);
    EXPECT_EQ(child(window, "customizedMenus")->isHidden(), !c.partnerShown);
    EXPECT_FALSE(child<QLabel>(window, "logoImage")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(child(window, "rb_MonitorsInfo")->isHidden());
    EXPECT_TRUE(child(window, "rb_Multifunction")->isHidden());
    EXPECT_EQ(window.size(), QSize(1155, 710));
    EXPECT_EQ(window.objectName(), QStringLiteral("MainWindowClass"));
    // Nothing is searched before the window is shown.
    EXPECT_TRUE(ops.takeCalls().empty());
  }
}

// Edition 2 starts the partner search once, at construction: a device the
// user listed at a loopback port is found and reaches the status bar.
TEST_F(MainWindowTest, PartnerSearchAtStartShowsTheListedDevice) {
  QTcpServer device;
  ASSERT_TRUE(device.listen(QHostAddress::LocalHost));
  AppSettings& settings = AppSettings::instance();
  const AppSettingsData saved = settings.data();
  settings.update([&device](AppSettingsData& d) {
    d.PartnerNetwork = PartnerNetworkSettings{
        {PartnerAddress{QStringLiteral("127.0.0.1"), QStringLiteral("SN-MW"), device.serverPort()}},
        QString(),
        QString()};
  });
  TransferCallback callback = nullptr;
  void* user = nullptr;
  uint8_t mode = 0;
  Vantor_GetConfCallback(RyxCoreAPI::instance().handle(), &callback, &user, &mode);
  {
    MainWindow partner(2, &ops, false);
    QSignalSpy found(partner.findChild<CorvanelSenderConfigPage*>(),
                     &CorvanelSenderConfigPage::devStateChanged);
    ASSERT_TRUE(found.wait(10000));  // the bound only keeps a broken search from hanging
    EXPECT_EQ(found.at(0).at(2).toString(), QStringLiteral("SN-MW"));
    EXPECT_EQ(partner.deviceCount(), 1);
    EXPECT_TRUE(text(partner, "statusCommMode").contains(QStringLiteral("Serial Num:SN-MW")));
  }
  // The search put the core's virtual sending card in place.
  RyxCoreAPI::instance().setConfCallback(callback, user, mode);
  settings.setData(saved);
}

TEST_F(MainWindowTest, ConnectionTextFollowsTheDeviceCount) {
  MainWindow window(0, &ops, false);
  QSignalSpy changed(&window, &MainWindow::devicesChanged);
  window.onResetConnectionText(2);
  EXPECT_TRUE(child<QLabel>(window, "statusMSGFlag")->styleSheet().contains("#00FF00"));
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device connected"));
  EXPECT_FALSE(child(window, "statusMSGDevice")->isHidden());
  EXPECT_EQ(text(window, "statusDeviceNum"), QStringLiteral("2"));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(window.findChild<ScreenCreatePage*>()->devices(), 2);

  window.onResetConnectionText(0);
  EXPECT_TRUE(child<QLabel>(window, "statusMSGFlag")->styleSheet().contains("#808080"));
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("No device found!"));
  EXPECT_TRUE(child(window, "statusMSGDevice")->isHidden());
  EXPECT_EQ(window.deviceCount(), 0);
}

TEST_F(MainWindowTest, PartnerStateShowsOneDeviceAndItsAddress) {
  MainWindow window(2, &ops, false);
  window.onDevStateChanged(3, QStringLiteral("10.0.0.9"), QStringLiteral("SN42"));
  EXPECT_EQ(text(window, "statusDeviceNum"), QStringLiteral("1"));
  EXPECT_EQ(window.deviceCount(), 3);
  EXPECT_EQ(text(window, "statusCommMode"),
            QStringLiteral("Work Mode:RGB24   Comm Mode:Ethernet   Current IP:10.0.0.9   Serial "
                           "Num:SN42"));
}

// A first start says "No device found!"; the flag's tooltip names, as the
// window shows them in its language, the places where a device is added:
// the partner page's device list in edition 2, the system settings in the
// others.
TEST_F(MainWindowTest, TheFlagSaysWhereADeviceIsAdded) {
  struct Name {
    const char* context;
    const char* source;
  };
  struct Case {
    int edition;
    std::vector<Name> names;
  };
  const Case cases[] = {
      {0, {{"MainWindow", "System Settings"}, {"MainWindow", "Reconnect"}}},
      {2, {{"MainWindow", "Device Infos"}, {"PartnerDeviceListEditor", "Devices to Search"}}},
  };
  for (const Case& c : cases) {
    for (const int language : {0, 1}) {  // Chinese, English
      SCOPED_TRACE(testing::Message() << "edition " << c.edition << ", language " << language);
      AppSettings languages(2, QCoreApplication::applicationDirPath());
      languages.setLanguage(language);
      MainWindow window(c.edition, &ops, false);
      const QString tip = child(window, "statusMSGFlag")->toolTip();
      for (const Name& name : c.names) {
        const QString shown = QCoreApplication::translate(name.context, name.source);
        EXPECT_TRUE(tip.contains(shown)) << tip.toStdString() << " lacks " << shown.toStdString();
      }
      EXPECT_EQ(child(window, "statusMSGText")->toolTip(), tip);
    }
  }
}

TEST(MainWindowTexts, ModeAndVersionTexts) {
  EXPECT_EQ(
      commModeText(3, 1, QStringLiteral("10.0.0.5"), 6000),
      QStringLiteral("Work Mode: RGMII_LVDS    Comm Mode:Ethernet    IP: 10.0.0.5  Port: 6000"));
  EXPECT_EQ(commModeText(0, 0, QStringLiteral("x"), 1),
            QStringLiteral("Work Mode: SPI    Comm Mode:USB    "));
  EXPECT_EQ(commModeText(2, 2, QStringLiteral("x"), 1),
            QStringLiteral("Work Mode: RGMII    Comm Mode:Serial Port    "));
  EXPECT_EQ(commModeText(1, 7, QStringLiteral("h"), 2),
            QStringLiteral("Work Mode: RGB24    Comm Mode:Ethernet    IP: h  Port: 2"));
  EXPECT_EQ(commModeText(1, 1, QStringLiteral("NONE"), 6000),
            QStringLiteral("Work Mode: RGB24    Comm Mode:Ethernet    IP: Not set  Port: 6000"));
  EXPECT_EQ(versionStatusText(QStringLiteral("2.1.0.7")), QStringLiteral("Version: 2.1.0"));
  EXPECT_EQ(versionStatusText(QStringLiteral("7")), QStringLiteral("Version: 7"));
}

TEST_F(MainWindowTest, PageButtonsShowTheirPages) {
  for (int edition : {0, 2}) {
    MainWindow window(edition, &ops, false);
    auto* stack = child<QStackedWidget>(window, "pageContainer");
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("pageReceiverConfig"));
    child<QRadioButton>(window, "rb_Sender")->setChecked(true);
    EXPECT_EQ(stack->currentWidget()->objectName(), edition == 2
                                                        ? QStringLiteral("pageCorvanelSenderConfig")
                                                        : QStringLiteral("pageSenderConfig"));
    child<QRadioButton>(window, "rb_ScreenCreate")->setChecked(true);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("pageScreenCreate"));
    window.showPage(3);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("pageMonitorInfo"));
    window.showPage(4);
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("pageMultifunction"));
  }
}

TEST_F(MainWindowTest, TitleBarScreenTestAndLanguageChange) {
  MainWindow window(2, &ops, false);
  window.onScreenTestClicked();
  ScreenTestDialog* first = window.screenTest();
  window.onScreenTestClicked();
  EXPECT_EQ(window.screenTest(), first);
  first->hide();

  auto* button = child<QPushButton>(window, "mainManimizeNormalButton");
  window.onManimizeNormalButtonClicked();
  EXPECT_TRUE(button->styleSheet().contains(":/img/normal/mainmaximize.png"));
  window.onManimizeNormalButtonClicked();
  EXPECT_TRUE(button->styleSheet().contains(":/img/normal/mainrestore.png"));
  EXPECT_TRUE(button->styleSheet().contains(":/img/mouseover/mainrestore.png"));

  window.onDevStateChanged(2, QStringLiteral("10.0.0.2"), QStringLiteral("S1"));
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&window, &change);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pivora"));
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device connected"));
  EXPECT_TRUE(text(window, "statusCommMode").contains("10.0.0.2"));
}

TEST_F(MainWindowTest, ReconnectRunsTheRescanBehindTheRingAndShowsTheCount) {
  ops.sendingCards = 2;
  MainWindow window(0, &ops, false);
  window.onReConnectDevices();
  const auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, QStringLiteral("rescan"));
  EXPECT_NE(calls[0].thread, qApp->thread());
  EXPECT_EQ(text(window, "statusDeviceNum"), QStringLiteral("2"));
  EXPECT_EQ(window.deviceCount(), 2);
}

// The status bar follows a device that goes away during a job, and the
// next search finds it again as at start.
TEST_F(MainWindowTest, ALinkFailureShowsTheDeviceLostUntilTheNextSearch) {
  MainWindow window(0, &ops, false);
  window.onResetConnectionText(2);
  const auto save = [&](int answer) {
    ops.answer = answer;
    SendableRing ring(ops, &window);
    ASSERT_TRUE(
        ring.start([&](const SendableRing::Progress& p) { return ops.saveRevCardParams(p); }));
    ring.exec();
  };
  // A card's failure over a working link leaves the device connected.
  save(1104);
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device connected"));

  QSignalSpy changed(&window, &MainWindow::devicesChanged);
  save(1117);
  EXPECT_TRUE(child<QLabel>(window, "statusMSGFlag")->styleSheet().contains("#808080"));
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device disconnected!"));
  EXPECT_TRUE(child(window, "statusMSGDevice")->isHidden());
  EXPECT_EQ(window.deviceCount(), 0);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
  window.retranslate();
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device disconnected!"));

  ops.sendingCards = 1;
  window.onReConnectDevices();
  EXPECT_TRUE(child<QLabel>(window, "statusMSGFlag")->styleSheet().contains("#00FF00"));
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device connected"));
  EXPECT_EQ(text(window, "statusDeviceNum"), QStringLiteral("1"));
}

// After a loss, the first job that succeeds shows the device again with the
// count the last search found, and hands that count on as a search would.
TEST_F(MainWindowTest, AJobThatSucceedsAfterALossShowsTheDeviceConnectedAgain) {
  MainWindow window(0, &ops, false);
  window.onResetConnectionText(3);
  const auto save = [&](int answer) {
    ops.answer = answer;
    SendableRing ring(ops, &window);
    ASSERT_TRUE(
        ring.start([&](const SendableRing::Progress& p) { return ops.saveRevCardParams(p); }));
    ring.exec();
  };
  save(1117);
  save(1107);  // lost again: the count found before the first loss stays
  QSignalSpy changed(&window, &MainWindow::devicesChanged);
  save(1104);  // a card's failure says nothing of the link
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device disconnected!"));
  EXPECT_TRUE(child<QLabel>(window, "statusMSGFlag")->styleSheet().contains("#808080"));

  save(0);
  EXPECT_TRUE(child<QLabel>(window, "statusMSGFlag")->styleSheet().contains("#00FF00"));
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device connected"));
  EXPECT_FALSE(child(window, "statusMSGDevice")->isHidden());
  EXPECT_EQ(text(window, "statusDeviceNum"), QStringLiteral("3"));
  EXPECT_EQ(window.deviceCount(), 3);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 3);
  window.retranslate();
  EXPECT_EQ(text(window, "statusMSGText"), QStringLiteral("Device connected"));
}

TEST_F(MainWindowTest, FirstShowSearchesOnceAfterTheEventLoopTurns) {
  ops.sendingCards = 1;
  MainWindow window(0, &ops, false);
  window.show();
  EXPECT_TRUE(ops.takeCalls().empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(ops.takeCalls().size(), 1u);
  window.hide();
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ops.takeCalls().empty());
  EXPECT_EQ(window.deviceCount(), 1);
}

// Edition 2: a partner search that ends once the window is shown but before
// the show's rescan has begun leaves the scan to that rescan, so the start
// asks past the last sending card once; a search that ends later scans.
TEST_F(MainWindowTest, APartnerFoundBeforeTheShowsRescanBeganIsScannedOnce) {
  ops.sendingCards = 1;
  MainWindow window(2, &ops, false);
  auto* page = window.findChild<CorvanelSenderConfigPage*>();
  const auto rescans = [this] {
    const std::vector<FakeRevCardOps::Call> calls = ops.takeCalls();
    return std::count_if(calls.begin(), calls.end(),
                         [](const FakeRevCardOps::Call& c) { return c.name == "rescan"; });
  };
  window.show();
  emit page->sendingCardsReplaced();
  QCoreApplication::processEvents();
  EXPECT_EQ(rescans(), 1);
  emit page->sendingCardsReplaced();
  EXPECT_EQ(rescans(), 1);
}

TEST_F(MainWindowTest, PlugSearchWaitsWhileAJobHoldsTheDevice) {
  ops.sendingCards = 4;
  MainWindow window(0, &ops, false);
  DeviceGate& gate = DeviceGate::instance();
  gate.acquire();
  window.onFindConnectedDevices();
  EXPECT_TRUE(ops.takeCalls().empty());
  gate.release();
  window.onFindConnectedDevices();
  // The pending retry runs it, not a second search.
  EXPECT_TRUE(ops.takeCalls().empty());
}

TEST_F(MainWindowTest, PlugSearchRunsAtOnceOnTheGuiThreadWhenTheDeviceIsFree) {
  ops.sendingCards = 4;
  MainWindow window(0, &ops, false);
  window.onFindConnectedDevices();
  const auto calls = ops.takeCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].thread, qApp->thread());
  EXPECT_EQ(text(window, "statusDeviceNum"), QStringLiteral("4"));
}

// The receiving-card page stands in the stack with its own sheet over the
// window's: its group captions are the page's blue 15-pixel bold.
TEST_F(MainWindowTest, TheReceivingCardPageTakesItsSheetInTheStack) {
  MainWindow window(0, &ops, false);
  EXPECT_FALSE(window.receiverConfigPage()->styleSheet().isEmpty());
  const QLabel* caption = child<QLabel>(window, "boxGroupLabel");
  EXPECT_EQ(caption->font().pixelSize(), 15);
  EXPECT_TRUE(caption->font().bold());
  EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(QStringLiteral("#234AD8")));
}

// The receiving-card page in the window: its columns stand where the form
// puts them whatever chip is chosen, the chosen chip's panel gets the width
// it needs, its rows hold their units, and every module value shows whole,
// in either language.
TEST_F(MainWindowTest, TheReceivingCardPagesColumnsStayPutAndHoldTheirTexts) {
  const KeptRegistries kept;
  registerChipClasses();
  const QString dir = QCoreApplication::applicationDirPath();
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    AppSettings languages(2, dir);
    languages.setLanguage(language);
    MainWindow window(0, &ops, false);
    window.show();
    textroom::settle();
    ReceiverConfigPage* page = window.receiverConfigPage();
    const auto* stack = child<QStackedWidget>(window, "displayPageList");
    // The chip the window opened with places them as every later one.
    const std::pair opened = drawnColumns(window);
    // The chip is the core's record, which the later tests share.
    const uint16_t chosen = page->service().boardParam()->icType;
    for (const uint16_t code : kColumnChips) {
      SCOPED_TRACE(code);
      page->service().boardParam()->icType = code;
      page->reloadFromService();
      textroom::settle();
      EXPECT_EQ(drawnColumns(window), opened);
      EXPECT_GE(stack->width(), stack->currentWidget()->minimumSizeHint().width());
      for (const QLabel* value :
           child(window, "wBoardInfos")->findChildren<QLabel*>(QRegularExpression("^txt"))) {
        const QRect needed = value->fontMetrics().boundingRect(QRect(0, 0, value->width(), 1000),
                                                               Qt::TextWordWrap, value->text());
        EXPECT_LE(needed.width(), value->width()) << value->text().toStdString();
        EXPECT_LE(needed.height(), value->height()) << value->text().toStdString();
      }
    }
    // The cycle time's unit within its row.
    const QWidget* row = child(window, "dataRate_GroupItem");
    const QWidget* unit = child(window, "rateDataCycleFlag");
    EXPECT_TRUE(row->rect().contains(QRect(unit->mapTo(row, QPoint()), unit->size())));
    page->service().boardParam()->icType = chosen;
  }
}

// A language chosen while the window is open places the columns where a
// window opened in it has them, whatever chip comes after.
TEST_F(MainWindowTest, TheReceivingCardPagesColumnsFollowALanguageChosenLater) {
  const KeptRegistries kept;
  registerChipClasses();
  AppSettings languages(2, QCoreApplication::applicationDirPath());
  std::pair<int, int> openedIn[2];
  for (const int language : {0, 1}) {
    languages.setLanguage(language);
    MainWindow window(0, &ops, false);
    window.show();
    textroom::settle();
    openedIn[language] = drawnColumns(window);
  }
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language == 0 ? "Chinese" : "English");
    languages.setLanguage(1 - language);
    MainWindow window(0, &ops, false);
    window.show();
    textroom::settle();
    languages.setLanguage(language);
    textroom::settle();
    EXPECT_EQ(drawnColumns(window), openedIn[language]);
    ReceiverConfigPage* page = window.receiverConfigPage();
    const uint16_t chosen = page->service().boardParam()->icType;
    for (const uint16_t code : kColumnChips) {
      SCOPED_TRACE(code);
      page->service().boardParam()->icType = code;
      page->reloadFromService();
      textroom::settle();
      EXPECT_EQ(drawnColumns(window), openedIn[language]);
    }
    page->service().boardParam()->icType = chosen;
  }
}

// The window as a reviewer sees it, kept beside the test binary.
TEST_F(MainWindowTest, ScreenshotShowsDashboardAndStatusBar) {
  MainWindow window(2, &ops, false);
  window.onDevStateChanged(1, QStringLiteral("10.0.0.7"), QStringLiteral("SN7"));
  const QImage image = window.grab().toImage();
  ASSERT_EQ(image.size(), QSize(1155, 710));
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + QStringLiteral("/MainWindow.png")));

  const auto near = [](QColor c, QColor want) {
    return std::abs(c.red() - want.red()) < 12 && std::abs(c.green() - want.green()) < 12 &&
           std::abs(c.blue() - want.blue()) < 12;
  };
  const QWidget* dash = child(window, "mainDashBoard");
  const QRect dashRect(dash->mapTo(&window, QPoint(0, 0)), dash->size());
  EXPECT_EQ(dashRect.width(), 180);
  EXPECT_TRUE(near(image.pixelColor(dashRect.center().x(), dashRect.bottom() - 70),
                   QColor(QStringLiteral("#234AD8"))));
  const QWidget* status = child(window, "wStatusBar");
  const QRect statusRect(status->mapTo(&window, QPoint(0, 0)), status->size());
  EXPECT_GT(statusRect.left(), 170);
  EXPECT_GT(statusRect.top(), 650);
  EXPECT_TRUE(near(image.pixelColor(statusRect.right() - 300, statusRect.center().y()),
                   QColor(QStringLiteral("#D8D8D8"))));
  const QWidget* flag = child(window, "statusMSGFlag");
  const QPoint flagCentre = flag->mapTo(&window, flag->rect().center());
  EXPECT_TRUE(near(image.pixelColor(flagCentre), QColor(QStringLiteral("#00FF00"))));
}

}  // namespace
