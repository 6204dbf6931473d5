// The serial road against the emulated controller on a pseudo-terminal, and
// against a terminal the test holds itself where the reply must be shaped
// byte by byte. Time-outs that must run out use the 300 ms minimum.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <QSignalSpy>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/DeviceLink.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/device/SerialChannel.h"
#include "platform/SerialLink.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/WireFrames.h"
#include "tests/support/LoopbackEmulator.h"

namespace {

class SerialTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controller.AddReceivingCard(0, 0, 0);
    server = emu::ServeOn(controller, emu::Front::Pty);
    ASSERT_TRUE(server);
    settings.editionCode = 0;
    settings.WorkMode = 2;
    settings.Connection.Type = 2;
    settings.Connection.SerialPort = QString::fromStdString(server->PtyPath());
    settings.Connection.BaudRate = 2000000;
    settings.Connection.Timeout = 300;
    service = std::make_unique<DataInteractionService>([this] { return settings; },
                                                       usb::makeLibusbBackend());
    service->connectDevice();
  }

  int exchange(const std::vector<uint8_t>& tx, std::vector<uint8_t>& rx, int kind = 3,
               int delay = 0) {
    return service->dataIO(tx.data(), static_cast<int>(tx.size()), rx.empty() ? nullptr : rx.data(),
                           static_cast<int>(rx.size()), kind, delay);
  }

  void setRam(uint16_t address, const std::vector<uint8_t>& bytes) {
    server->WithController(
        [&](emu::EmulatedController& c) { c.FindCard(0, 0, 0)->ram.Write(address, bytes); });
  }

  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  emu::EmulatedController controller;
  std::unique_ptr<emu::EmulatorServer> server;
  AppSettingsData settings;
  std::unique_ptr<DataInteractionService> service;
};

}  // namespace

TEST_F(SerialTransportTest, ExactBytesBothWays) {
  setRam(0x10, {9, 8, 7, 6});
  const std::vector<uint8_t> read = wire::ramRead(0x10, 4);
  std::vector<uint8_t> rx(25, 0xEE);
  ASSERT_EQ(exchange(read, rx), 0);
  EXPECT_EQ(rx, wire::ramReadReply({9, 8, 7, 6}));

  const std::vector<uint8_t> write = wire::ramWrite(0x20, {1, 2, 3});
  std::vector<uint8_t> none;
  ASSERT_EQ(exchange(write, none, 3, 5), 0);
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{5});  // the delay after the write
  ASSERT_TRUE(server->WaitForRequests(2));
  server->WithController([&](emu::EmulatedController& c) {
    ASSERT_EQ(c.log().size(), 2u);
    EXPECT_EQ(c.log()[0].frame.bytes, read);  // the device got the frame unchanged
    EXPECT_EQ(c.log()[1].frame.bytes, write);
    EXPECT_EQ(c.FindCard(0, 0, 0)->ram.Read(0x20, 3), (std::vector<uint8_t>{1, 2, 3}));
  });
}

TEST_F(SerialTransportTest, ShortAndMissingRepliesGive1115) {
  std::vector<uint8_t> rx(25, 0xEE);
  server->WithController([](emu::EmulatedController& c) { c.InjectFault(emu::Fault::ShortReply); });
  EXPECT_EQ(exchange(wire::ramRead(0, 4), rx), 1115);
  EXPECT_EQ(rx[24], 0);  // the byte that never came is zero, not stale
  server->WithController([](emu::EmulatedController& c) { c.InjectFault(emu::Fault::NoAnswer); });
  EXPECT_EQ(exchange(wire::ramRead(0, 4), rx), 1115);
  EXPECT_EQ(rx, std::vector<uint8_t>(25, 0));
}

TEST_F(SerialTransportTest, LateReplyIsNeverTakenAsTheNextAnswer) {
  setRam(0x10, {1, 1, 1, 1});
  setRam(0x30, {2, 2, 2, 2});
  server->WithController([](emu::EmulatedController& c) { c.InjectFault(emu::Fault::LateAnswer); });
  std::vector<uint8_t> rx(25);
  EXPECT_EQ(exchange(wire::ramRead(0x10, 4), rx), 1115);
  // The first request's reply is on the line before the second request goes.
  ASSERT_TRUE(server->WaitForLateReplies(1));
  ASSERT_EQ(exchange(wire::ramRead(0x30, 4), rx), 0);
  EXPECT_EQ(rx, wire::ramReadReply({2, 2, 2, 2}));
}

TEST_F(SerialTransportTest, CorruptReplyReachesTheCoreWhichRefusesIt) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  TransferCallback saved = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
  Vantor_GetConfCallback(api.handle(), &saved, &savedUser, &savedMode);
  api.setConfCallback(&DataInteractionService::dataIOCallback, service.get(), 0x10);
  QString model;
  uint8_t first = 0;
  EXPECT_EQ(api.getRevInfo(0, 0, 0, model, &first, nullptr), 0);
  EXPECT_EQ(model, "qel7720-L32");  // a blank product block, read over the wire
  // The core asks for a failed flash chunk twice: both replies are corrupt.
  server->WithController(
      [](emu::EmulatedController& c) { c.InjectFault(emu::Fault::BadCrc, 0, 2, emu::kFlashRead); });
  EXPECT_EQ(api.getRevInfo(0, 0, 0, model, &first, nullptr), 1104);
  api.setConfCallback(saved, savedUser, savedMode);
}

TEST_F(SerialTransportTest, ClosedPortGives1107) {
  service->closeDevices();
  std::vector<uint8_t> rx(25);
  EXPECT_EQ(exchange(wire::ramRead(0, 4), rx), 1107);
}

TEST(SerialLink, OnlyCharacterDevicesUnderDevQualify) {
  const std::pair<const char*, const char*> rows[] = {
      {"ttyUSB0", "/dev/ttyUSB0"}, {"ttyS_1", "/dev/ttyS_1"}, {"/dev/pts/3", "/dev/pts/3"},
      {"../home/u/file", ""},      {"tty-USB0", ""},          {"/dev/../etc/passwd", ""},
      {"/dev/pts/..", ""},         {"/tmp/port", ""},         {"", ""},
  };
  for (const auto& [name, path] : rows) EXPECT_EQ(SerialLink::devicePath(name), path) << name;
  // A character device that is no terminal is refused too.
  SerialLink link;
  EXPECT_EQ(link.open("/dev/null", 115200), SerialLink::OpenResult::OpenFailed);
  EXPECT_FALSE(link.isOpen());
}

namespace {

// A pseudo-terminal the test holds: its master side plays the device.
class HeldTerminal {
 public:
  HeldTerminal() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    char name[128] = {};
    ptsname_r(master, name, sizeof name);
    path = name;
  }
  ~HeldTerminal() { hangUp(); }
  void hangUp() {
    if (master >= 0) close(master);
    master = -1;
  }
  // Waits for a request of length bytes, then sends reply, lateMs later.
  std::thread answerWith(size_t length, std::vector<uint8_t> reply, int lateMs = 0) {
    return std::thread([this, length, reply, lateMs] {
      std::vector<uint8_t> got;
      while (got.size() < length) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) return;  // a bound against a hang only
        uint8_t chunk[256];
        const ssize_t n = read(master, chunk, sizeof chunk);
        if (n <= 0) return;
        got.insert(got.end(), chunk, chunk + n);
      }
      received = got;
      std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
      [[maybe_unused]] const ssize_t n = write(master, reply.data(), reply.size());
    });
  }

  int master = -1;
  std::string path;
  std::vector<uint8_t> received;
};

}  // namespace

// A port another process holds locked is refused, and the refusal leaves
// the terminal as it found it: not in exclusive mode, so the holder can
// still open it again.
TEST(SerialLink, ALockedPortIsRefusedAndLeftShared) {
  HeldTerminal terminal;
  const int other = open(terminal.path.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  SerialLink link;
  EXPECT_EQ(link.open(terminal.path, 115200), SerialLink::OpenResult::OpenFailed);
  int exclusive = -1;
  ASSERT_EQ(ioctl(other, TIOCGEXCL, &exclusive), 0);
  EXPECT_EQ(exclusive, 0);
  close(other);
}

TEST(SerialChannel, APortNameOpensTheDeviceTheListGivesIt) {
  HeldTerminal terminal;
  const QString pty = QString::fromStdString(terminal.path);
  SerialChannel channel;
  // No "/dev/ttyLOOP0" exists: only the list can lead the name to the terminal.
  channel.setPortLister([&] {
    return SerialPortList{{"ttyS9", "", "/dev/null"}, {"ttyLOOP0", "Loopback", pty}};
  });
  EXPECT_EQ(channel.open(QStringLiteral("ttyLOOP0"), 115200), 0);
  EXPECT_TRUE(channel.isOpen());
  EXPECT_EQ(channel.open(pty, 115200), 0);  // its device path alike
  EXPECT_TRUE(channel.isOpen());

  // Later the name stands for a device that is no terminal, and the
  // terminal is not listed: its path still opens as it is.
  channel.setPortLister([] { return SerialPortList{{"ttyLOOP0", "", "/dev/null"}}; });
  EXPECT_EQ(channel.open(QStringLiteral("ttyLOOP0"), 115200), 1112);
  EXPECT_FALSE(channel.isOpen());
  EXPECT_EQ(channel.open(pty, 115200), 0);
  channel.setPortLister([] { return SerialPortList{}; });
  EXPECT_EQ(channel.open(QStringLiteral("ttyLOOP0"), 115200), 1112);
}

// The serial road of edition 0, with a 300 ms time-out, over a held terminal.
struct TerminalService {
  static AppSettingsData serialSettings() {
    AppSettingsData settings;
    settings.editionCode = 0;
    settings.Connection.Type = 2;
    settings.Connection.Timeout = 300;
    return settings;
  }
  HeldTerminal terminal;
  AppSettingsData settings = serialSettings();
  DataInteractionService service{[this] { return settings; }, usb::makeLibusbBackend()};
};

// Bytes a serial line took say nothing of a controller behind it: after a
// loss, a write that asks no reply leaves the link down, and the first
// reply brings it back.
TEST_F(SerialTransportTest, OnlyAReplyShowsTheLinkBack) {
  DeviceLink& link = DeviceLink::instance();
  link.jobEnded(linkcode::kNoDevice, linkcode::kNoDevice);
  QSignalSpy restored(&link, &DeviceLink::restored);
  const auto send = [&](const std::vector<uint8_t>& tx, std::vector<uint8_t>& rx) {
    return DataInteractionService::dataIOCallback(tx.data(), int(tx.size()),
                                                  rx.empty() ? nullptr : rx.data(), int(rx.size()),
                                                  3, 0, service.get());
  };
  std::vector<uint8_t> none;
  EXPECT_EQ(send(wire::ramWrite(0x20, {1, 2, 3}), none), 0);
  EXPECT_EQ(restored.count(), 0);
  std::vector<uint8_t> rx(25);
  EXPECT_EQ(send(wire::ramRead(0x20, 4), rx), 0);
  EXPECT_EQ(restored.count(), 1);
}

TEST(SerialTransport, TenOfTwentyOneBytesGive1115AndAHangUpGives1116) {
  TerminalService held;
  HeldTerminal& terminal = held.terminal;
  DataInteractionService& service = held.service;
  ASSERT_EQ(service.openSerialPort(QString::fromStdString(terminal.path), 2000000), 0);

  const std::vector<uint8_t> frame = wire::ramRead(0, 0);
  std::thread device = terminal.answerWith(frame.size(), std::vector<uint8_t>(10, 0xAB));
  uint8_t rx[21];
  std::memset(rx, 0xEE, sizeof rx);
  EXPECT_EQ(service.dataIO(frame.data(), static_cast<int>(frame.size()), rx, 21, 1, 0), 1115);
  device.join();
  EXPECT_EQ(terminal.received, frame);
  EXPECT_EQ(rx[9], 0xAB);
  EXPECT_EQ(rx[10], 0);
  EXPECT_EQ(service.missingDeviceCode(), 0);  // a short reply is no lost port

  terminal.hangUp();
  EXPECT_EQ(service.dataIO(nullptr, 0, rx, 21, 1, 0), 1116);
  // The port is closed: the next job finds no device.
  EXPECT_EQ(service.missingDeviceCode(), 1107);
}

// The port takes the settings' time-out at each exchange: raised while the
// port is open, it lets a reply 600 ms late in, where the 300 ms in force at
// opening would have cut it short.
TEST(SerialTransport, ATimeOutChangedWhileOpenReachesTheNextExchange) {
  TerminalService held;
  HeldTerminal& terminal = held.terminal;
  DataInteractionService& service = held.service;
  ASSERT_EQ(service.openSerialPort(QString::fromStdString(terminal.path), 2000000), 0);
  held.settings.Connection.Timeout = 2000;
  const std::vector<uint8_t> frame = wire::ramRead(0, 0);
  std::thread device = terminal.answerWith(frame.size(), std::vector<uint8_t>(21, 0xAB), 600);
  uint8_t rx[21] = {};
  EXPECT_EQ(service.dataIO(frame.data(), static_cast<int>(frame.size()), rx, 21, 1, 0), 0);
  device.join();
  EXPECT_EQ(rx[20], 0xAB);
}

TEST(SerialTransport, AWriteToAPortThatHungUpClosesIt) {
  TerminalService held;
  HeldTerminal& terminal = held.terminal;
  DataInteractionService& service = held.service;
  ASSERT_EQ(service.openSerialPort(QString::fromStdString(terminal.path), 115200), 0);
  terminal.hangUp();
  const std::vector<uint8_t> frame = wire::ramWrite(0, {1, 2});
  EXPECT_EQ(service.dataIO(frame.data(), static_cast<int>(frame.size()), nullptr, 0, 1, 0), 1114);
  EXPECT_EQ(service.missingDeviceCode(), 1107);
}

TEST(SerialTransport, RatesWithoutATermiosConstantAreSet) {
  HeldTerminal terminal;
  SerialLink link;
  EXPECT_EQ(link.open(terminal.path, 250000), SerialLink::OpenResult::Opened);
  link.close();
  EXPECT_EQ(link.open(terminal.path, 0), SerialLink::OpenResult::ConfigureFailed);
}
