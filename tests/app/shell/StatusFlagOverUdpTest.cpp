// The program in edition 0 over its own UDP road to the emulated controller
// on a loopback port: UDP has no connection whose loss the transport could
// see, so the status flag learns of a stopped controller from commands that
// go unanswered, and of its return from the next answer. The core's own
// waits run on the test core's virtual clock and the frame gaps on the
// program's clock seam; what takes real time is the socket's wait for each
// reply that never comes, at the smallest time-out.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <string>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/DeviceLink.h"
#include "app/corelink/DisplayRef.h"
#include "app/corelink/RevCardOps.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "shell/MainWindow.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/support/LoopbackEmulator.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

constexpr int kNoReply = 1120;

class StatusFlagOverUdp : public ::testing::Test {
 protected:
  void SetUp() override {
    emu::AddEmulatedSendingCard(controller, 0, 16);
    controller.AddReceivingCard(0, 0, 0);
    ASSERT_TRUE(serve(0));

    saved = settings.data();
    const uint16_t port = server->UdpPort();
    settings.update([port](AppSettingsData& d) {
      d.editionCode = 0;
      d.Connection.Type = 1;
      d.Connection.IP = QStringLiteral("127.0.0.1");
      d.Connection.Port = port;
      d.Connection.Timeout = 300;
    });
    Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
    const DataInteractionService::Registration udp =
        DataInteractionService::registrationFor(0, &DataInteractionService::instance());
    api.setConfCallback(udp.callback, udp.userData, udp.modeByte);

    removeAllDisplays();
    board.SetDefaults();
    disp.SetDefaults();
    display.setHandle(api.createDisplay());
    window = std::make_unique<MainWindow>(0, nullptr, false);
  }

  void TearDown() override {
    window.reset();
    api.setConfCallback(savedCallback, savedUser, savedMode);
    settings.setData(saved);
    removeAllDisplays();
    if (server) server->Stop();
    DeviceLink::instance().jobEnded(0, 0);
  }

  // The controller answering on UDP, on the given port (0: a free one).
  bool serve(uint16_t port) {
    emu::EmulatorServer::Options options;
    options.tcp = false;
    options.pty = false;
    options.udpPort = port;
    server = std::make_unique<emu::EmulatorServer>(controller, options);
    std::string error;
    const bool started = server->Start(error);
    EXPECT_TRUE(started) << error;
    return started;
  }

  void removeAllDisplays() {
    while (DisplayObject* d = api.getDisplay(0)) api.destroyDisplay(d);
  }

  int runJob(SendableRing::Job job) {
    SendableRing ring(cards, nullptr);
    EXPECT_TRUE(ring.start(std::move(job)));
    EXPECT_EQ(ring.exec(), QDialog::Accepted);
    return ring.result();
  }

  bool flagShows(const char* colour) const {
    return window->findChild<QLabel*>(QStringLiteral("statusMSGFlag"))
        ->styleSheet()
        .contains(QLatin1String(colour));
  }
  QString label(const char* name) const { return window->findChild<QLabel*>(name)->text(); }

  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  emu::EmulatedController controller;
  std::unique_ptr<emu::EmulatorServer> server;
  AppSettings& settings = AppSettings::instance();
  AppSettingsData saved;
  RyxCoreAPI& api = RyxCoreAPI::instance();
  RevCardOps& cards = coreRevCardOps();
  StructBoardParam board;
  StructDispParam disp;
  DisplayRef display;
  std::unique_ptr<MainWindow> window;

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
};

// A search asks past the last sending card, and a job past the last
// receiving card on a port: those unanswered frames lose nothing while
// something else in the same search or job answered.
TEST_F(StatusFlagOverUdp, FramesAskingPastTheLastCardLoseNothing) {
  QSignalSpy lost(&DeviceLink::instance(), &DeviceLink::lost);
  window->onReConnectDevices();
  EXPECT_TRUE(flagShows("#00FF00"));
  EXPECT_EQ(label("statusDeviceNum"), QStringLiteral("1"));

  EXPECT_EQ(runJob([&](const SendableRing::Progress&) {
              uint8_t info[16] = {};
              if (const int failed = api.revFlashRead(0, 0, 0, 0, 0, info, sizeof info))
                return failed;
              // The chain ends after the first card: no second one answers.
              EXPECT_EQ(api.revFlashRead(0, 0, 0, 1, 0, info, sizeof info), kNoReply);
              return 0;
            }),
            0);
  EXPECT_EQ(lost.count(), 0);
  EXPECT_EQ(label("statusMSGText"), QStringLiteral("Device connected"));
}

// With the controller stopped, a live brightness step on the GUI thread and a
// job (a Send) each fail for want of an answer and grey the flag; once the
// controller answers on its port again, the next of them turns it green
// with the count the search found.
TEST_F(StatusFlagOverUdp, TheFlagFollowsTheControllerStoppingAndComingBack) {
  window->onReConnectDevices();
  ASSERT_EQ(label("statusDeviceNum"), QStringLiteral("1"));
  const uint16_t port = server->UdpPort();
  struct Command {
    const char* name;
    std::function<int()> run;
  };
  const Command commands[] = {
      {"a live brightness step on the GUI thread",
       [&] { return display.setDisplayBrightness(40, 100, 6500); }},
      {"a Send",
       [&] {
         return runJob([&](const SendableRing::Progress& p) {
           return cards.writeRevCardParams_3(&board, &disp, {}, 0, p);
         });
       }},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    server->Stop();
    EXPECT_EQ(command.run(), kNoReply);
    QCoreApplication::processEvents();
    EXPECT_TRUE(flagShows("#808080"));
    EXPECT_EQ(label("statusMSGText"), QStringLiteral("Device disconnected!"));
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("statusMSGDevice"))->isHidden());

    ASSERT_TRUE(serve(port));
    EXPECT_EQ(command.run(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(flagShows("#00FF00"));
    EXPECT_EQ(label("statusMSGText"), QStringLiteral("Device connected"));
    EXPECT_EQ(label("statusDeviceNum"), QStringLiteral("1"));
  }
}

}  // namespace
