// The partner devices' page with a search answered from a table and fake
// devices on loopback ports: the list sorted by serial number, the current
// device and its pin, switching, refreshing, and frames of the transport
// callback that reach the right device and never a deleted one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest/QTest>
#include <thread>

#include "app/settings/AppSettings.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/sender/CorvanelSenderConfigPage.h"
#include "tests/app/FakeLanDiscovery.h"
#include "tests/app/FakePartnerDevice.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/FocusLook.h"
#include "tests/app/SettingsFileOnDisk.h"
#include "tests/app/WireFrames.h"

namespace {

const QByteArray kAck = [] {
  const std::vector<uint8_t> ack = emu::MakeAck();
  return QByteArray(reinterpret_cast<const char*>(ack.data()), static_cast<int>(ack.size()));
}();
const std::vector<uint8_t> kWrite = wire::ramWrite(0x0100, {1, 2, 3, 4});

// A device that acknowledges every frame, the first one after delayMs.
FakePartnerDevice::Script acknowledging(int firstDelayMs = 0) {
  return [firstDelayMs](const QByteArray&, int index) {
    return std::vector<FakePartnerDevice::Segment>{{kAck, index == 0 ? firstDelayMs : 0}};
  };
}

PartnerAddress at(const char* ip, const char* serial, int port = 6000) {
  return {QLatin1String(ip), QLatin1String(serial), port};
}

// A frame for a receiving card through the edition-2 transport, as the core
// library hands it over.
int sendFrame(int kind = 3) {
  return corvanelTransportCallback(kWrite.data(), static_cast<int>(kWrite.size()), nullptr, 0, kind,
                                   0, nullptr);
}

class CorvanelPageTest : public ::testing::Test {
 protected:
  CorvanelPageTest() {
    settings.update([](AppSettingsData& d) { d.Connection.Timeout = 3000; });
    QelMessageBox::setAnswerHook(
        [this](QWidget*, const QString& title, const QString& text, int, int) {
          messages << title + QStringLiteral(": ") + text;
          return int(QelMessageBox::ResultOk);
        });
  }
  ~CorvanelPageTest() override { QelMessageBox::setAnswerHook({}); }

  std::unique_ptr<CorvanelSenderConfigPage> makePage() {
    CorvanelSenderConfigPage::Services services;
    services.discovery = std::make_unique<FakeLanDiscovery>(table);
    services.settings = &settings;
    services.addVirtualTransSoc = [this] { ++virtualSocs; };
    return std::make_unique<CorvanelSenderConfigPage>(std::move(services));
  }
  // One local address that finds the given devices.
  void finds(const QList<PartnerAddress>& devices) {
    table->set({QHostAddress(QStringLiteral("127.0.0.1"))},
               {{QStringLiteral("127.0.0.1"), devices}});
  }
  // The first search; returns the device state it reported.
  QList<QVariant> firstSearch(CorvanelSenderConfigPage& page) {
    QSignalSpy changed(&page, &CorvanelSenderConfigPage::devStateChanged);
    page.onInitDev();
    EXPECT_TRUE(changed.wait(10000));  // the bound only keeps a broken test from hanging
    return changed.isEmpty() ? QList<QVariant>() : changed.takeFirst();
  }

  static QTableWidget* table_(CorvanelSenderConfigPage& page) {
    return page.findChild<QTableWidget*>(QStringLiteral("tbSenderDevices"));
  }
  static QStringList row(CorvanelSenderConfigPage& page, int r) {
    QStringList cells;
    for (int c = 0; c < 3; ++c) cells << table_(page)->item(r, c)->text();
    return cells;
  }
  static QString label(CorvanelSenderConfigPage& page) {
    return page.findChild<QLabel*>(QStringLiteral("currentDeviceValue"))->text();
  }
  static QList<QVariant> state(int count, const char* ip, const char* serial) {
    return {count, QLatin1String(ip), QLatin1String(serial)};
  }

  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  std::shared_ptr<FakeLanDiscovery::Table> table = std::make_shared<FakeLanDiscovery::Table>();
  AppSettings settings{2, QString()};
  QStringList messages;
  int virtualSocs = 0;
};

}  // namespace

TEST_F(CorvanelPageTest, SearchListsBySerialNumberAndSelectsTheSmallest) {
  table->set({QHostAddress(QStringLiteral("::1")), QHostAddress(QStringLiteral("127.0.0.1"))},
             {{QStringLiteral("127.0.0.1"),
               {at("127.0.0.3", "S3"), at("127.0.0.1", "S1"), at("127.0.0.2", "S2")}}});
  auto page = makePage();
  EXPECT_EQ(firstSearch(*page), state(3, "127.0.0.1", "S1"));
  EXPECT_EQ(table->searches(), QStringList{QStringLiteral("127.0.0.1")});  // IPv4 only
  ASSERT_EQ(table_(*page)->rowCount(), 3);
  EXPECT_EQ(row(*page, 0), (QStringList{"1", "S1", "127.0.0.1"}));
  EXPECT_EQ(row(*page, 1), (QStringList{"2", "S2", "127.0.0.2"}));
  EXPECT_EQ(row(*page, 2), (QStringList{"3", "S3", "127.0.0.3"}));
  EXPECT_EQ(table_(*page)->rowHeight(0), 35);
  EXPECT_EQ(table_(*page)->currentRow(), 0);
  EXPECT_EQ(label(*page), QStringLiteral("S1"));
  EXPECT_EQ(virtualSocs, 1);
  EXPECT_TRUE(messages.isEmpty());  // the page is not on screen
  // With no choice before, the selection is pinned.
  EXPECT_EQ(settings.data().PartnerNetwork.CurrentSerialNum, QStringLiteral("S1"));

  // Retranslating the form on a language change empties the label too.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(page.get(), &change);
  EXPECT_EQ(label(*page), QString());
  EXPECT_EQ(table_(*page)->horizontalHeaderItem(1)->text(), QStringLiteral("Serial Num"));
  EXPECT_EQ(table_(*page)->horizontalHeaderItem(2)->text(), QStringLiteral("IP Address"));
}

TEST_F(CorvanelPageTest, EachRowStandsForItsOwnDevice) {
  // Found through two local addresses, a device is listed twice alike; two
  // devices sharing a serial number each keep their own address and row.
  table->set({QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("127.0.0.2"))},
             {{QStringLiteral("127.0.0.1"), {at("127.0.0.6", "D"), at("127.0.0.9", "X")}},
              {QStringLiteral("127.0.0.2"), {at("127.0.0.7", "D"), at("127.0.0.9", "X")}}});
  auto page = makePage();
  EXPECT_EQ(firstSearch(*page), state(4, "127.0.0.6", "D"));
  EXPECT_EQ(row(*page, 0), (QStringList{"1", "D", "127.0.0.6"}));
  EXPECT_EQ(row(*page, 1), (QStringList{"2", "D", "127.0.0.7"}));
  EXPECT_EQ(row(*page, 2).mid(1), row(*page, 3).mid(1));

  QSignalSpy changed(page.get(), &CorvanelSenderConfigPage::devStateChanged);
  page->onTableCellDoubleClicked(1, 0);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0), state(4, "127.0.0.7", "D"));
  EXPECT_EQ(messages, QStringList{"Tips: The current device has  been switched!"});
  EXPECT_EQ(settings.data().PartnerNetwork.CurrentIP, QStringLiteral("127.0.0.7"));
  // A row that is not there changes nothing.
  page->onTableCellDoubleClicked(9, 1);
  EXPECT_EQ(changed.count(), 1);
}

TEST_F(CorvanelPageTest, FramesGoToTheCurrentDeviceAndFollowASwitch) {
  FakePartnerDevice first(acknowledging());
  FakePartnerDevice second(acknowledging(), QHostAddress(QStringLiteral("127.0.0.2")));
  finds({at("127.0.0.1", "S2", first.port()), at("127.0.0.2", "S1", second.port())});
  auto page = makePage();
  EXPECT_EQ(sendFrame(), 7);  // nothing selected before the search
  EXPECT_EQ(firstSearch(*page), state(2, "127.0.0.2", "S1"));

  clock.takeSleeps();
  EXPECT_EQ(sendFrame(3), 0);
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{17});  // receiving-card frames keep their gap
  EXPECT_EQ(sendFrame(1), 0);
  EXPECT_TRUE(clock.takeSleeps().empty());
  EXPECT_EQ(second.frames().size(), 2u);

  // Sorted by address, the first row is the other device; the double click
  // takes the device of the row, wherever sorting moved it.
  page->onTableColumnHeaderClicked(2);
  EXPECT_EQ(row(*page, 0)[1], QStringLiteral("S2"));
  page->onTableCellDoubleClicked(0, 2);
  EXPECT_EQ(label(*page), QStringLiteral("S2"));
  EXPECT_EQ(sendFrame(), 0);
  EXPECT_EQ(first.frames().size(), 1u);
  EXPECT_EQ(second.frames().size(), 2u);
  EXPECT_EQ(first.frames()[0].toHex(),
            QByteArray(reinterpret_cast<const char*>(kWrite.data()), kWrite.size()).toHex());
}

TEST_F(CorvanelPageTest, APinnedDeviceIsChosenAgainWheneverItIsFound) {
  settings.update([](AppSettingsData& d) {
    d.PartnerNetwork.CurrentIP = QStringLiteral("127.0.0.2");
    d.PartnerNetwork.CurrentSerialNum = QStringLiteral("S2");
  });
  finds({at("127.0.0.1", "S1"), at("127.0.0.2", "S2"), at("127.0.0.3", "S2")});
  auto page = makePage();
  EXPECT_EQ(firstSearch(*page), state(3, "127.0.0.2", "S2"));
  EXPECT_EQ(table_(*page)->currentRow(), 1);

  // Absent, it gives way to the smallest serial number for this search and
  // stays pinned for the next.
  finds({at("127.0.0.1", "S1"), at("127.0.0.3", "S2")});
  QSignalSpy changed(page.get(), &CorvanelSenderConfigPage::devStateChanged);
  page->onRefreshButtonClicked();
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed.at(1), state(2, "127.0.0.1", "S1"));
  EXPECT_EQ(settings.data().PartnerNetwork.CurrentIP, QStringLiteral("127.0.0.2"));
}

TEST_F(CorvanelPageTest, RefreshThatFindsNothingLeavesNoDevice) {
  FakePartnerDevice device(acknowledging());
  finds({at("127.0.0.1", "S1", device.port())});
  auto page = makePage();
  page->show();
  EXPECT_EQ(firstSearch(*page), state(1, "127.0.0.1", "S1"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }));
  EXPECT_EQ(messages, QStringList{"Tips: Search completed, 1 devices found in total!"});
  EXPECT_EQ(sendFrame(), 0);

  messages.clear();
  finds({});
  QSignalSpy changed(page.get(), &CorvanelSenderConfigPage::devStateChanged);
  page->onRefreshButtonClicked();  // returns when the search has ended
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0), state(0, "", ""));
  EXPECT_EQ(table_(*page)->rowCount(), 0);
  EXPECT_EQ(label(*page), QString());
  EXPECT_EQ(messages, QStringList{"Tips: Device not found, please check if hardware and network "
                                  "connections are normal!"});
  EXPECT_EQ(virtualSocs, 1);
  EXPECT_EQ(sendFrame(), 7);
  EXPECT_EQ(device.frames().size(), 1u);
}

// A frame with the worker while its device is refreshed away, or while the
// page goes: the frame finishes first and its real result comes back (not
// a dropped call's success); the device is deleted only afterwards.
TEST_F(CorvanelPageTest, NeitherDeviceNorPageGoesWhileAFrameIsWithThem) {
  for (const bool destroyPage : {false, true}) {
    SCOPED_TRACE(destroyPage ? "page destroyed" : "refreshed");
    // The first frame is answered late, so the action comes while the
    // worker holds it.
    FakePartnerDevice device(acknowledging(300));
    finds({at("127.0.0.1", "S1", device.port())});
    auto page = makePage();
    firstSearch(*page);
    int result = -1;
    std::thread core([&result] { result = sendFrame(); });
    ASSERT_TRUE(device.waitForFrames(1));
    if (destroyPage)
      page.reset();
    else
      page->onRefreshButtonClicked();
    core.join();
    EXPECT_EQ(result, 0);
    // The old device has gone, and its connection with it.
    EXPECT_TRUE(device.waitForClosed(1));
    // A new device opens its own connection; without a page nothing is sent.
    EXPECT_EQ(sendFrame(), destroyPage ? 7 : 0);
    EXPECT_EQ(device.connections(), destroyPage ? 1 : 2);
  }
}

TEST_F(CorvanelPageTest, TheListOfDevicesToSearchIsCheckedBeforeItIsKept) {
  settings.update(
      [](AppSettingsData& d) { d.PartnerNetwork.Devices = {at("127.0.0.1", "S1", 6100)}; });
  auto page = makePage();
  auto* list = page->findChild<QTableWidget*>(QStringLiteral("tbPartnerAddresses"));
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->item(0, 2)->text(), QStringLiteral("6100"));
  auto* add = page->findChild<QPushButton*>(QStringLiteral("pbAddAddress"));
  auto* save = page->findChild<QPushButton*>(QStringLiteral("pbSaveAddresses"));
  const auto fillRow = [list](int r, const char* ip, const char* serial, const char* port) {
    list->item(r, 0)->setText(QLatin1String(ip));
    list->item(r, 1)->setText(QLatin1String(serial));
    list->item(r, 2)->setText(QLatin1String(port));
  };

  add->click();
  struct Bad {
    const char *ip, *serial, *port, *message;
  };
  const Bad bad[] = {
      {"127.0.0.300", "", "",
       "Row 2: the IP address must be four numbers from 0 to 255 separated "
       "by dots."},
      {"127.0.0.2", "", "0", "Row 2: the port must be a whole number from 1 to 65535."},
      {"127.0.0.2", "SN-123456789012345678", "",
       "Row 2: the serial number may hold at most 20 Latin-1 characters."},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.message);
    messages.clear();
    fillRow(1, b.ip, b.serial, b.port);
    save->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Tips: ") + QLatin1String(b.message)});
    EXPECT_EQ(settings.data().PartnerNetwork.Devices.size(), 1);
  }

  // An empty port is the usual one, an empty row is left out.
  fillRow(1, "127.0.0.2", "", "");
  add->click();
  save->click();
  EXPECT_EQ(settings.data().PartnerNetwork.Devices,
            (QList<PartnerAddress>{at("127.0.0.1", "S1", 6100), at("127.0.0.2", "", 6000)}));
  list->setCurrentCell(0, 0);
  page->findChild<QPushButton*>(QStringLiteral("pbRemoveAddress"))->click();
  save->click();
  EXPECT_EQ(settings.data().PartnerNetwork.Devices,
            (QList<PartnerAddress>{at("127.0.0.2", "", 6000)}));
}

TEST_F(CorvanelPageTest, SavingTheListWritesTheSettingsFileBeforeItSaysSo) {
  SettingsFileOnDisk file;
  settings.update([](AppSettingsData& d) { d.PartnerNetwork.Devices.clear(); });
  auto page = makePage();
  auto* list = page->findChild<QTableWidget*>(QStringLiteral("tbPartnerAddresses"));
  auto* save = page->findChild<QPushButton*>(QStringLiteral("pbSaveAddresses"));
  page->findChild<QPushButton*>(QStringLiteral("pbAddAddress"))->click();
  ASSERT_EQ(list->rowCount(), 1);
  list->item(0, 0)->setText(QStringLiteral("127.0.0.9"));
  list->item(0, 2)->setText(QStringLiteral("6200"));
  save->click();
  EXPECT_EQ(messages, QStringList{QStringLiteral(
                          "Tips: The list is saved; the next search tries these 1 devices.")});
  EXPECT_EQ(file.read().PartnerNetwork.Devices, (QList<PartnerAddress>{at("127.0.0.9", "", 6200)}));

  // A file that cannot be written is not called saved.
  messages.clear();
  QFile::remove(file.path());
  file.block();
  list->item(0, 2)->setText(QStringLiteral("6300"));
  save->click();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_FALSE(messages[0].contains(QStringLiteral("saved"))) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(file.path()));
  EXPECT_EQ(settings.data().PartnerNetwork.Devices,
            (QList<PartnerAddress>{at("127.0.0.9", "", 6300)}));
}

// In English the count of devices takes its noun in the singular for one
// device and in the plural for more.
TEST_F(CorvanelPageTest, InEnglishOneDeviceIsSingularAndTwoArePlural) {
  SettingsFileOnDisk file;
  AppSettings english(2, QCoreApplication::applicationDirPath());
  english.setLanguage(1);
  settings.update([](AppSettingsData& d) { d.PartnerNetwork.Devices.clear(); });
  auto page = makePage();
  auto* list = page->findChild<QTableWidget*>(QStringLiteral("tbPartnerAddresses"));
  const struct {
    const char* ip;
    const char* message;
  } cases[] = {
      {"127.0.0.8", "Tips: The list is saved; the next search tries this 1 device."},
      {"127.0.0.9", "Tips: The list is saved; the next search tries these 2 devices."},
  };
  for (const auto& c : cases) {
    page->findChild<QPushButton*>(QStringLiteral("pbAddAddress"))->click();
    list->item(list->rowCount() - 1, 0)->setText(QLatin1String(c.ip));
    messages.clear();
    page->findChild<QPushButton*>(QStringLiteral("pbSaveAddresses"))->click();
    EXPECT_EQ(messages, QStringList{QLatin1String(c.message)});
  }
}

TEST_F(CorvanelPageTest, PageRendersWithItsDevicesAndList) {
  settings.update([](AppSettingsData& d) {
    d.PartnerNetwork.Devices = {at("127.0.0.1", "QX-2041", 6000), at("127.0.0.2", "", 6001)};
  });
  finds({at("127.0.0.2", "QX-2077"), at("127.0.0.1", "QX-2041")});
  auto page = makePage();
  page->show();
  firstSearch(*page);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }));
  const QImage image = page->grab().toImage();
  EXPECT_EQ(image.size(), QSize(1165, 630));
  EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("pbTest"))->isVisible());
  EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("pbRefresh"))->isVisible());
  // Kept in the build folder for a look at the page.
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + QStringLiteral("/CorvanelSenderConfigPage.png")));
}

TEST_F(CorvanelPageTest, AddLetsTheUserTypeTheNewRowsAddressAtOnce) {
  auto page = makePage();
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
  QApplication::setActiveWindow(page.get());
  auto* list = page->findChild<QTableWidget*>(QStringLiteral("tbPartnerAddresses"));
  auto* add = page->findChild<QPushButton*>(QStringLiteral("pbAddAddress"));
  add->setFocus();
  ASSERT_TRUE(add->hasFocus());
  add->click();
  QApplication::processEvents();
  // The keys go where the focus is, as the user's would.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("127.0.0.9"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();  // the editor hands its text over queued
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("127.0.0.9"));
  EXPECT_EQ(list->item(0, 1)->text(), QString());
}

TEST_F(CorvanelPageTest, DeviceTableStaysLeftOfTheListAndShowsEveryColumn) {
  auto page = makePage();
  // The room the main window gives its pages.
  page->resize(975, 650);
  page->show();
  QApplication::processEvents();
  // A page that needs more than that is squeezed by the window, and its
  // parts then overlap.
  EXPECT_LE(page->minimumSizeHint().width(), 975);
  EXPECT_EQ(page->width(), 975);
  QTableWidget* devices = table_(*page);
  auto* list = page->findChild<QWidget*>(QStringLiteral("partnerDeviceListEditor"));
  const int tableRight = devices->mapTo(page.get(), QPoint(devices->width(), 0)).x();
  EXPECT_LT(tableRight, list->mapTo(page.get(), QPoint(0, 0)).x());
  EXPECT_LE(devices->horizontalHeader()->length(), devices->viewport()->width());
  EXPECT_EQ(devices->columnWidth(0), 60);
  EXPECT_EQ(devices->columnWidth(1), 240);
}

// The sheet styles the tables' borders, which takes the native focus frame
// with them, and the device table, once it lists devices, kept Tab to itself.
TEST_F(CorvanelPageTest, EveryWidgetTabReachesShowsItsFocus) {
  finds({at("127.0.0.2", "S2"), at("127.0.0.1", "S1")});
  auto page = makePage();
  ASSERT_EQ(firstSearch(*page), state(2, "127.0.0.1", "S1"));
  page->resize(975, 650);
  expectEveryTabStopShowsItsFocus(*page, 100);
}
