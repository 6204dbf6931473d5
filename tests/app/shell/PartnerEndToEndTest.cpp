// The program in edition 2 against the emulated controller, which serves as
// the partner device the user listed, on a loopback TCP port: the main
// window's first search finds it and shows it, and the ring's jobs reach the
// emulated cards through the partner page's worker and the real core. The
// core's own waits (a save erases for seconds) run on the test core's
// virtual clock, the gaps between receiving-card frames on the program's
// clock seam; nothing here sleeps for a protocol wait.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/DisplayRef.h"
#include "app/corelink/RevCardOps.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "app/settings/ProgramClock.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowPages.h"
#include "tests/app/chips/CategoryLogCapture.h"
#include "tests/support/LoopbackEmulator.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

constexpr uint32_t kParamImage = 0xE000;
const QString kSerial = QStringLiteral("SN-LOOP");
const QString kLoopback = QStringLiteral("127.0.0.1");

// A virtual program clock that can stop the thread of one later sleep
// until it is let go: a job held there is in flight between two frames.
class HoldingClock final : public ProgramClock {
 public:
  uint64_t nowMs() override {
    std::lock_guard<std::mutex> hold(mutex);
    return now;
  }
  void sleepMs(int ms) override {
    std::unique_lock<std::mutex> hold(mutex);
    sleeps.push_back(ms);
    now += static_cast<uint64_t>(std::max(ms, 0));
    if (--sleepsBeforeHold != 0) return;
    held = true;
    changed.notify_all();
    changed.wait(hold, [this] { return !held; });
  }

  // The n-th sleep from now holds its thread.
  void holdAt(int n) {
    std::lock_guard<std::mutex> hold(mutex);
    sleepsBeforeHold = n;
  }
  // The bound only keeps a broken test from hanging.
  bool waitUntilHeld() {
    std::unique_lock<std::mutex> hold(mutex);
    return changed.wait_for(hold, std::chrono::seconds(10), [this] { return held; });
  }
  void letGo() {
    std::lock_guard<std::mutex> hold(mutex);
    held = false;
    changed.notify_all();
  }
  std::vector<int> takeSleeps() {
    std::lock_guard<std::mutex> hold(mutex);
    return std::exchange(sleeps, {});
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  uint64_t now = 1000;
  int sleepsBeforeHold = 0;
  bool held = false;
  std::vector<int> sleeps;
};

class PartnerEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    emu::AddEmulatedSendingCard(controller, 0, 16);
    card = &controller.AddReceivingCard(0, 0, 0);
    server = emu::ServeOn(controller, emu::Front::Tcp);
    ASSERT_TRUE(server);

    saved = settings.data();
    const int port = server->TcpPort();
    settings.update([port](AppSettingsData& d) {
      d.editionCode = 2;
      // UDP opens nothing of its own when the rescan reopens the device.
      d.Connection.Type = 1;
      d.Connection.IP = kLoopback;
      d.Connection.Timeout = 1000;
      d.PartnerNetwork = PartnerNetworkSettings{{PartnerAddress{kLoopback, kSerial, port}}, {}, {}};
    });
    // The transport the program registers in edition 2.
    Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
    const DataInteractionService::Registration partner =
        DataInteractionService::registrationFor(2, nullptr);
    api.setConfCallback(partner.callback, partner.userData, partner.modeByte);

    removeAllDisplays();
    board.SetDefaults();
    disp.SetDefaults();
    display.setHandle(api.createDisplay());
  }

  void TearDown() override {
    api.setConfCallback(savedCallback, savedUser, savedMode);
    settings.setData(saved);
    removeAllDisplays();
    server->Stop();
  }

  void removeAllDisplays() {
    while (DisplayObject* d = api.getDisplay(0)) api.destroyDisplay(d);
  }

  // The program's window, once its first search has found the device.
  std::unique_ptr<MainWindow> startProgram() {
    auto window = std::make_unique<MainWindow>(2, nullptr, false);
    QSignalSpy found(partnerPage(*window), &CorvanelSenderConfigPage::devStateChanged);
    // The bound only keeps a broken search from hanging.
    EXPECT_TRUE(found.wait(10000));
    EXPECT_EQ(found.value(0), (QList<QVariant>{1, kLoopback, kSerial}));
    return window;
  }
  static CorvanelSenderConfigPage* partnerPage(MainWindow& window) {
    return window.findChild<CorvanelSenderConfigPage*>();
  }

  // Runs one job to its end through the program's core binding; its result
  // as the GUI thread has it.
  template <typename Start>
  int run(Start&& start) {
    SendableRing ring(coreRevCardOps(), nullptr);
    EXPECT_TRUE(start(ring));
    EXPECT_EQ(ring.exec(), QDialog::Accepted);
    EXPECT_TRUE(ring.resultArrived());
    return ring.result();
  }
  // Runs one job given as a call of the core binding.
  int runJob(SendableRing::Job job) {
    return run([&](SendableRing& r) { return r.start(std::move(job)); });
  }

  template <typename F>
  decltype(auto) onDevice(F&& f) {
    return server->WithController(std::forward<F>(f));
  }
  bool paramImageBlank() { return paramImageBlank(card); }
  bool paramImageBlank(emu::ReceivingCard* of) {
    return onDevice([of](emu::EmulatedController&) {
      return of->flash.Read(kParamImage, 4096) == std::vector<uint8_t>(4096, 0xFF);
    });
  }

  HoldingClock clock;
  ScopedProgramClock useClock{clock};
  emu::EmulatedController controller;
  // The controller as it comes back after it was stopped.
  std::unique_ptr<emu::EmulatedController> restarted;
  emu::ReceivingCard* card = nullptr;
  emu::ReceivingCard* second = nullptr;
  std::unique_ptr<emu::EmulatorServer> server;
  AppSettings& settings = AppSettings::instance();
  AppSettingsData saved;
  RyxCoreAPI& api = RyxCoreAPI::instance();
  RevCardOps& cards = coreRevCardOps();
  StructBoardParam board;
  StructDispParam disp;
  DisplayRef display;

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
};

}  // namespace

TEST_F(PartnerEndToEnd, StartedProgramFindsTheDeviceAndRunsItsJobsThroughIt) {
  // From the start to the first show's rescan the link reports no fault:
  // the scan's requests past the one sending card find no card, as asked.
  std::optional<CategoryLogCapture> link(std::in_place, "pivora.link");
  std::unique_ptr<MainWindow> window = startProgram();
  // The partner page lists the device and the status bar names it.
  auto* table = partnerPage(*window)->findChild<QTableWidget*>(QStringLiteral("tbSenderDevices"));
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->item(0, 1)->text(), kSerial);
  EXPECT_EQ(table->item(0, 2)->text(), kLoopback);
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("statusDeviceNum"))->text(),
            QStringLiteral("1"));
  EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("statusCommMode"))
                  ->text()
                  .contains(QStringLiteral("Current IP:127.0.0.1   Serial Num:SN-LOOP")));
  // The search confirmed the device by a connection of its own and sent no
  // frame.
  EXPECT_TRUE(onDevice([](emu::EmulatedController& c) { return c.log().empty(); }));

  // Shown for the first time, the window rescans behind its ring: the
  // emulated sending card answers through the partner device.
  QSignalSpy counted(window.get(), &MainWindow::devicesChanged);
  window->show();
  ASSERT_TRUE(counted.wait(10000));
  EXPECT_EQ(counted.at(0).at(0).toInt(), 1);
  EXPECT_EQ(api.sendingCardCount, 1);
  EXPECT_TRUE(link->lines.isEmpty()) << link->lines.join(QLatin1Char('\n')).toStdString();
  link.reset();

  ASSERT_EQ(runJob([&](const SendableRing::Progress& p) {
              return cards.writeRevCardParams_3(&board, &disp, {}, 0, p);
            }),
            0);
  EXPECT_NE(onDevice([this](emu::EmulatedController&) { return card->ram.Read(0, 19); }),
            std::vector<uint8_t>(19, 0));
  ASSERT_TRUE(paramImageBlank());
  ASSERT_EQ(runJob([&](const SendableRing::Progress& p) { return cards.saveRevCardParams(p); }), 0);
  EXPECT_FALSE(paramImageBlank());
  EXPECT_TRUE(onDevice([this](emu::EmulatedController&) { return card->flash.writeProtected(); }));

  // Read back: the layout the card holds replaces the one changed here, and
  // the records come back as they were written.
  display.setRevNumH(3);
  ASSERT_EQ(
      runJob([&](const SendableRing::Progress&) { return cards.readConnInfoFromRev(0, 0, 0); }), 0);
  display.setHandle(api.getDisplay(0));
  EXPECT_EQ(display.getRevNumH(), 1);
  StructBoardParam readBoard{};
  StructDispParam readDisp{};
  ASSERT_EQ(runJob([&](const SendableRing::Progress&) {
              return cards.readDispParamFromRev(0, 0, 0, &readBoard, &readDisp);
            }),
            0);
  EXPECT_EQ(readBoard.icType, board.icType);
  EXPECT_EQ(readBoard.width, board.width);
  EXPECT_EQ(readDisp.nCardWidth, disp.nCardWidth);

  // Every receiving-card frame kept its gap of at least 17 ms, on the
  // program's clock; the rescan's own pause is the one longer wait.
  const std::vector<int> sleeps = clock.takeSleeps();
  EXPECT_GT(std::count(sleeps.begin(), sleeps.end(), 17), 10);
  EXPECT_TRUE(std::all_of(sleeps.begin(), sleeps.end(), [](int ms) { return ms >= 17; }));
}

// A job still running when the program ends finishes on the device: the
// window waits for the job threads before the partner page stops the
// worker that carries their frames. Without that order the rest of the save
// would fail with 7 and leave the card's flash open.
TEST_F(PartnerEndToEnd, AJobRunningAtShutdownFinishesBeforeThePartnerWorkerStops) {
  std::unique_ptr<MainWindow> window = startProgram();
  ASSERT_EQ(runJob([&](const SendableRing::Progress& p) {
              return cards.writeRevCardParams_3(&board, &disp, {}, 0, p);
            }),
            0);
  ASSERT_TRUE(paramImageBlank());

  // The ring belongs to the window, as a page's ring would; its job result
  // is taken as the job thread reports it, since the ring goes with the
  // window before its queued result could arrive.
  auto* ring = new SendableRing(coreRevCardOps(), window.get());
  std::atomic<int> result{SendableRing::kNoResult};
  QObject::connect(ring->thread(), &middleLayerThread::resultOfMiddleLayerThread,
                   [&result](int r) { result = r; });
  // The job stops between two frames of the save and goes on once the
  // window has begun to shut down.
  clock.holdAt(3);
  QObject::connect(window->findChild<SenderConfigPage*>(), &QObject::destroyed,
                   [this] { clock.letGo(); });
  ASSERT_TRUE(
      ring->start([&](const SendableRing::Progress& p) { return cards.saveRevCardParams(p); }));
  ASSERT_TRUE(clock.waitUntilHeld());
  window.reset();

  EXPECT_EQ(result.load(), 0);
  EXPECT_FALSE(paramImageBlank());
  EXPECT_TRUE(onDevice([this](emu::EmulatedController&) { return card->flash.writeProtected(); }));
}

// The device goes away in the middle of a save and comes back as a freshly
// started controller on the same port; the user searches for it again on
// the partner page, edition 2's only reconnect. Each search leaves the core
// the partner's virtual sending card, which has no net ports, so the save of
// a display whose cards share a port found no port to save on and ended with
// 51 until the program was started again (a start scans after its search).
TEST_F(PartnerEndToEnd, SaveWorksAgainOnceTheDeviceIsBackAfterASaveWasCutOff) {
  // Two cards on net port 0: the save looks for the port they answer on.
  display.setRevNumH(2);
  display.revEnterActive(0, 1);
  display.revSetID(0, 1, 1);
  display.revSetNetport(0, 1, 0);
  second = &controller.AddReceivingCard(0, 0, 1);
  std::unique_ptr<MainWindow> window = startProgram();
  QSignalSpy counted(window.get(), &MainWindow::devicesChanged);
  window->show();
  ASSERT_TRUE(counted.wait(10000));
  const auto send = [&] {
    return runJob([&](const SendableRing::Progress& p) {
      return cards.writeRevCardParams_3(&board, &disp, {}, 0, p);
    });
  };
  const auto save = [&] {
    return runJob([&](const SendableRing::Progress& p) { return cards.saveRevCardParams(p); });
  };
  ASSERT_EQ(send(), 0);

  // The save stops between two frames of its erases, the controller goes
  // away, and the save goes on without it.
  clock.holdAt(8);
  const uint16_t port = server->TcpPort();
  std::thread unplug([&] {
    if (clock.waitUntilHeld()) server->Stop();
    clock.letGo();
  });
  EXPECT_NE(save(), 0);
  unplug.join();

  // The controller starts again, fresh, where it was, and is searched for.
  restarted = std::make_unique<emu::EmulatedController>();
  emu::AddEmulatedSendingCard(*restarted, 0, 16);
  card = &restarted->AddReceivingCard(0, 0, 0);
  second = &restarted->AddReceivingCard(0, 0, 1);
  emu::EmulatorServer::Options options;
  options.udp = false;
  options.pty = false;
  options.tcpPort = port;
  server = std::make_unique<emu::EmulatorServer>(*restarted, options);
  std::string error;
  ASSERT_TRUE(server->Start(error)) << error;
  partnerPage(*window)->onRefreshButtonClicked();

  EXPECT_EQ(send(), 0);
  ASSERT_TRUE(paramImageBlank(card));
  ASSERT_TRUE(paramImageBlank(second));
  EXPECT_EQ(save(), 0);
  EXPECT_FALSE(paramImageBlank(card));
  EXPECT_FALSE(paramImageBlank(second));
  EXPECT_TRUE(onDevice([this](emu::EmulatedController&) {
    return card->flash.writeProtected() && second->flash.writeProtected();
  }));
}

// The status flag follows the link: once the device has gone, a short
// command on the GUI thread fails on the connect and greys it; once the
// device is back on its port, the next Send reaches it and turns it green.
TEST_F(PartnerEndToEnd, TheStatusFlagFollowsTheDeviceGoingAndComingBack) {
  std::unique_ptr<MainWindow> window = startProgram();
  const auto flagShows = [&](const char* colour) {
    return window->findChild<QLabel*>(QStringLiteral("statusMSGFlag"))
        ->styleSheet()
        .contains(QLatin1String(colour));
  };
  const auto statusText = [&] {
    return window->findChild<QLabel*>(QStringLiteral("statusMSGText"))->text();
  };
  const auto send = [&] {
    return runJob([&](const SendableRing::Progress& p) {
      return cards.writeRevCardParams_3(&board, &disp, {}, 0, p);
    });
  };
  // The partner worker's connection is open, as after any transfer.
  ASSERT_EQ(send(), 0);
  EXPECT_TRUE(flagShows("#00FF00"));
  EXPECT_EQ(statusText(), QStringLiteral("Device connected"));

  const uint16_t port = server->TcpPort();
  server->Stop();
  EXPECT_EQ(cards.writeDriverReg(&board, &disp), 1117);
  EXPECT_TRUE(flagShows("#808080"));
  EXPECT_EQ(statusText(), QStringLiteral("Device disconnected!"));

  emu::EmulatorServer::Options options;
  options.udp = false;
  options.pty = false;
  options.tcpPort = port;
  server = std::make_unique<emu::EmulatorServer>(controller, options);
  std::string error;
  ASSERT_TRUE(server->Start(error)) << error;
  ASSERT_EQ(send(), 0);
  EXPECT_TRUE(flagShows("#00FF00"));
  EXPECT_EQ(statusText(), QStringLiteral("Device connected"));
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("statusDeviceNum"))->text(),
            QStringLiteral("1"));
}
