// The UDP road against the emulated controller on a loopback port, and
// against a bare loopback peer where a reply must be shaped byte by byte;
// the TCP front end as partner devices serve it. Only 127.0.0.1 is used.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <thread>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/device/LinkLog.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/WireFrames.h"
#include "tests/support/LoopbackEmulator.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

// A bare UDP peer on 127.0.0.1 that answers one datagram as told.
class LoopbackPeer {
 public:
  // Binding to port 0 lets the system choose a free port, which getsockname then reads back, so
  // several peers can exist side by side.
  LoopbackPeer() {
    fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in a = emu::LoopbackAddress(0);
    bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    timeval bound{5, 0};  // only keeps a broken test from hanging
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    sockaddr_in self{};
    socklen_t size = sizeof self;
    getsockname(fd, reinterpret_cast<sockaddr*>(&self), &size);
    port = ntohs(self.sin_port);
  }
  // The thread uses the socket, so it is joined before the close. Destroying a std::thread that is
  // still joinable would end the program.
  ~LoopbackPeer() {
    if (thread.joinable()) thread.join();
    close(fd);
  }

  // Receives one datagram, then runs beforeReply with its sender and sends
  // reply (nothing when it is empty).
  void answerOnce(std::vector<uint8_t> reply,
                  std::function<void(const sockaddr_in&)> beforeReply = {}) {
    // An earlier answer must have been joined before this assignment, because assigning over a
    // joinable std::thread terminates the program. That is why tests call join between two
    // answers.
    thread = std::thread([this, reply = std::move(reply), beforeReply] {
      uint8_t buffer[2048];
      sockaddr_in from{};
      socklen_t size = sizeof from;
      const ssize_t n =
          recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
      // After the five-second bound nothing is stored or sent, and received keeps its former
      // content.
      if (n < 0) return;
      // Written on the peer's thread, so a test may read it only after join.
      received.assign(buffer, buffer + n);
      if (beforeReply) beforeReply(from);
      if (!reply.empty()) {
        sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
      }
    });
  }
  void join() { thread.join(); }

  // Open to the tests so that one of them can send from this peer's own port.
  int fd = -1;
  uint16_t port = 0;
  std::vector<uint8_t> received;

 private:
  std::thread thread;
};

// The service asks for its settings through a function, so a test can choose the port, address or
// edition after the service exists. Each test first points the port at an emulator or a bare peer.
// Members are destroyed in reverse order: the server goes before the controller it serves, and the
// service before the settings it reads.
class UdpTransportTest : public ::testing::Test {
 protected:
  UdpTransportTest() {
    settings.editionCode = 0;
    settings.WorkMode = 2;
    settings.Connection.Type = 1;
    settings.Connection.IP = QStringLiteral("127.0.0.1");
    settings.Connection.Timeout = 300;
    service = std::make_unique<DataInteractionService>([this] { return settings; },
                                                       usb::makeLibusbBackend());
  }

  void serveEmulator() {
    // The card is added before the server starts. Later access to the controller goes through
    // WithController.
    controller.AddReceivingCard(0, 0, 0);
    server = emu::ServeOn(controller, emu::Front::Udp);
    ASSERT_TRUE(server);
    settings.Connection.Port = server->UdpPort();
  }

  // An empty rx stands for a caller that wants no reply bytes and is passed as null with length 0.
  // Otherwise its size is the reply length asked for.
  int exchange(const std::vector<uint8_t>& tx, std::vector<uint8_t>& rx, int delay = 0) {
    return service->dataIO(tx.data(), static_cast<int>(tx.size()), rx.empty() ? nullptr : rx.data(),
                           static_cast<int>(rx.size()), 1, delay);
  }

  // One fault spoils one request: a test that injects three in turn sees its fourth exchange
  // succeed.
  void inject(emu::Fault fault) {
    server->WithController([&](emu::EmulatedController& c) { c.InjectFault(fault); });
  }

  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  AppSettingsData settings;
  std::unique_ptr<DataInteractionService> service;
  emu::EmulatedController controller;
  std::unique_ptr<emu::EmulatorServer> server;
};

const std::vector<uint8_t> kAck(UdpChannel::kAckFrame.begin(), UdpChannel::kAckFrame.end());

}  // namespace

TEST_F(UdpTransportTest, ReadAndAcknowledgedWriteAgainstTheEmulator) {
  serveEmulator();
  server->WithController([](emu::EmulatedController& c) {
    c.FindCard(0, 0, 0)->ram.Write(0x10, {9, 8, 7, 6});
  });
  // The reply is 21 bytes of frame plus the 4 data bytes asked for. The 0xEE filling makes any
  // byte left unwritten show up.
  std::vector<uint8_t> rx(25, 0xEE);
  const std::vector<uint8_t> read = wire::ramRead(0x10, 4);
  ASSERT_EQ(exchange(read, rx, 30), 0);
  EXPECT_EQ(rx, wire::ramReadReply({9, 8, 7, 6}));
  EXPECT_TRUE(clock.takeSleeps().empty());  // a read command is not delayed

  std::vector<uint8_t> none;
  const std::vector<uint8_t> write = wire::ramWrite(0x20, {1, 2, 3});
  // No buffer is passed, yet the exchange still waits for the device's acknowledgement. The write
  // has therefore been carried out by the time the controller is checked below, with no extra
  // wait.
  ASSERT_EQ(exchange(write, none, 30), 0);
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{30});  // after the acknowledgement
  server->WithController([&](emu::EmulatedController& c) {
    EXPECT_EQ(c.log()[0].frame.bytes, read);
    EXPECT_EQ(c.log()[1].frame.bytes, write);
    EXPECT_EQ(c.FindCard(0, 0, 0)->ram.Read(0x20, 3), (std::vector<uint8_t>{1, 2, 3}));
  });
}

// Silence and a bad acknowledgement are told apart: 1120 when nothing came, 1106 when something
// came with wrong content or length.
TEST_F(UdpTransportTest, ResultCodesForMissingLateCorruptAndShortAcknowledgements) {
  serveEmulator();
  std::vector<uint8_t> none;
  const std::vector<uint8_t> write = wire::ramWrite(0x20, {1, 2, 3});
  inject(emu::Fault::NoAnswer);
  EXPECT_EQ(exchange(write, none, 30), 1120);
  inject(emu::Fault::BadCrc);  // 22 bytes, one of them wrong
  EXPECT_EQ(exchange(write, none, 30), 1106);
  inject(emu::Fault::ShortReply);  // 21 bytes
  EXPECT_EQ(exchange(write, none, 30), 1106);
  EXPECT_TRUE(clock.takeSleeps().empty());  // no delay after a failure
  // The same write succeeds once the faults are used up, so none of the failures left the channel
  // unusable. The sleeps were checked before this call because a success adds its own 30 ms.
  EXPECT_EQ(exchange(write, none, 30), 0);
}

TEST_F(UdpTransportTest, LateReplyIsNeverTakenAsTheNextAnswer) {
  serveEmulator();
  server->WithController([](emu::EmulatedController& c) {
    // Different values at the two addresses make a mix-up visible: a stale reply would show ones
    // where twos are expected.
    c.FindCard(0, 0, 0)->ram.Write(0x10, {1, 1, 1, 1});
    c.FindCard(0, 0, 0)->ram.Write(0x30, {2, 2, 2, 2});
  });
  inject(emu::Fault::LateAnswer);
  std::vector<uint8_t> rx(25);
  EXPECT_EQ(exchange(wire::ramRead(0x10, 4), rx), 1120);
  // Makes the order certain: the late reply has been sent before the second request goes out, so
  // it could be taken for that request's answer.
  ASSERT_TRUE(server->WaitForLateReplies(1));
  ASSERT_EQ(exchange(wire::ramRead(0x30, 4), rx), 0);
  EXPECT_EQ(rx, wire::ramReadReply({2, 2, 2, 2}));
}

TEST_F(UdpTransportTest, LongReplyIsCutToTheBufferAndAShortOneLeavesZeros) {
  LoopbackPeer peer;
  settings.Connection.Port = peer.port;
  std::vector<uint8_t> longReply(300);
  // Bytes count up from 1, so the first 200 are 1 to 200, and a shifted or repeated piece would
  // not compare equal.
  for (size_t i = 0; i < longReply.size(); ++i) longReply[i] = static_cast<uint8_t>(i + 1);
  peer.answerOnce(longReply);
  std::vector<uint8_t> rx(200, 0xEE);
  // A reply of 300 bytes for a buffer of 200 is still a success, and the surplus is dropped.
  EXPECT_EQ(exchange(wire::ramRead(0, 200), rx), 0);
  peer.join();
  EXPECT_EQ(rx, std::vector<uint8_t>(longReply.begin(), longReply.begin() + 200));

  peer.answerOnce({7, 7, 7});
  // Three bytes also count as success here, where the serial road answers 1115 to a short reply.
  // The buffer still holds the first reply, with 4 at index 3 and 200 at index 199, so the zeros
  // checked below prove that the rest was cleared.
  EXPECT_EQ(exchange(wire::ramRead(0, 200), rx), 0);
  peer.join();
  EXPECT_EQ(rx[2], 7);
  EXPECT_EQ(rx[3], 0);
  EXPECT_EQ(rx[199], 0);
}

TEST_F(UdpTransportTest, RepliesFromAnyOtherSenderAreIgnored) {
  LoopbackPeer peer;
  LoopbackPeer intruder;
  settings.Connection.Port = peer.port;
  // The intruder sends a valid acknowledgement to the program's port; the
  // peer itself stays silent.
  peer.answerOnce({}, [&](const sockaddr_in& program) {
    // The datagram is sent after the request has arrived, so clearing old input before sending
    // would not remove it. It comes from the same address but another port, which means the port
    // must match too.
    sendto(intruder.fd, kAck.data(), kAck.size(), 0, reinterpret_cast<const sockaddr*>(&program),
           sizeof program);
  });
  std::vector<uint8_t> none;
  // The foreign acknowledgement changes nothing: the result is the same 1120 as for plain silence.
  EXPECT_EQ(exchange(wire::ramWrite(0x20, {1}), none), 1120);
  peer.join();
}

TEST_F(UdpTransportTest, FramesTooShortOrAnAddressThatIsNoneAreRefused) {
  LoopbackPeer peer;
  settings.Connection.Port = peer.port;
  std::vector<uint8_t> none;
  // One byte shorter than the 22-byte reset frame that the text framing test sends with success.
  const std::vector<uint8_t> shortFrame(21, 0x55);
  EXPECT_EQ(exchange(shortFrame, none), 1101);
  settings.Connection.IP = QStringLiteral("NONE");
  // The frame itself is acceptable this time, so the result comes from the address alone.
  EXPECT_EQ(exchange(wire::ramWrite(0x20, {1}), none), 1119);
}

// With edition code 3 a frame travels as the letter b, a decimal length and a body, separated by
// commas. The body is the frame without its first 8 and last 4 bytes, filled up with zeros to at
// least 14. The answer is text as well.
TEST_F(UdpTransportTest, TextFramingSendsTheBodyAndTakesTheTextAcknowledgement) {
  settings.editionCode = 3;
  LoopbackPeer peer;
  settings.Connection.Port = peer.port;
  const std::vector<uint8_t> frame = wire::request(0x03, emu::kReset, {});  // 22 bytes
  ASSERT_EQ(frame.size(), 22u);
  std::vector<uint8_t> expected{'b', ',', '1', '4', ','};
  // Bytes 8 to 17 of the 22 make a body of 10. Four zeros bring it to 14, and the length in the
  // header counts them.
  expected.insert(expected.end(), frame.begin() + 8, frame.begin() + 18);
  expected.insert(expected.end(), 4, 0);
  EXPECT_EQ(UdpChannel::textDatagram(frame.data(), 22), expected);

  // An acknowledged write whose caller wants the acknowledgement frame.
  peer.answerOnce({'c', ',', '1', ',', '0'});
  // The peer sends five characters, but the caller asked for 22 bytes and gets the binary
  // acknowledgement frame, so code above the channel need not know the text form.
  std::vector<uint8_t> rx(22, 0xEE);
  EXPECT_EQ(exchange(frame, rx, 8), 0);
  peer.join();
  EXPECT_EQ(peer.received, expected);
  EXPECT_EQ(rx, kAck);
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{8});

  // A last field other than 0 is a refusal. The buffer, which held the acknowledgement from the
  // exchange before, must come back cleared.
  peer.answerOnce({'c', ',', '1', ',', '1'});
  EXPECT_EQ(exchange(frame, rx), 1106);
  peer.join();
  EXPECT_EQ(rx, std::vector<uint8_t>(22, 0));
  // An answer without its third field is no acknowledgement either.
  peer.answerOnce({'c', ',', '1'});
  EXPECT_EQ(exchange(frame, rx), 1106);
  peer.join();

  // A long frame gets its whole body, with no padding.
  std::vector<uint8_t> fields(300, 0x42);
  const std::vector<uint8_t> big = wire::request(0x03, emu::kRamWrite, fields);
  const std::vector<uint8_t> datagram =
      UdpChannel::textDatagram(big.data(), static_cast<int>(big.size()));
  // The expected header is worked out from the frame's size: 12 bytes fall away, and the remainder
  // is already above the minimum of 14.
  const std::string head = "b," + std::to_string(big.size() - 12) + ",";
  EXPECT_EQ(std::string(datagram.begin(), datagram.begin() + static_cast<long>(head.size())), head);
  EXPECT_EQ(datagram.size(), head.size() + big.size() - 12);
}

TEST(EmulatorTcp, FramesOnOneConnectionAreAnsweredInTurnAndANewConnectionIsTaken) {
  emu::EmulatedController controller;
  controller.AddReceivingCard(0, 0, 0).ram.Write(0x10, {4, 3, 2, 1});
  const auto server = emu::ServeOn(controller, emu::Front::Tcp);
  ASSERT_TRUE(server);

  // Opens a connection of its own, sends all the bytes in one write and collects the reply. It
  // uses EXPECT because a fatal assertion may only stand in a function returning void.
  auto roundTrip = [&](const std::vector<uint8_t>& frames, size_t replyBytes) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval bound{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    const sockaddr_in a = emu::LoopbackAddress(server->TcpPort());
    EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(write(fd, frames.data(), frames.size()), static_cast<ssize_t>(frames.size()));
    std::vector<uint8_t> got;
    uint8_t chunk[256];
    // TCP keeps no frame borders, so a reply may arrive in pieces or two replies in one read. The
    // loop goes on until enough bytes have come.
    while (got.size() < replyBytes) {
      const ssize_t n = read(fd, chunk, sizeof chunk);
      // A close, an error or the five-second bound ends the loop, and the short result then fails
      // the caller's comparison.
      if (n <= 0) break;
      got.insert(got.end(), chunk, chunk + n);
    }
    close(fd);
    return got;
  };

  // A write and a read sent back to back: the acknowledgement, then the reply.
  std::vector<uint8_t> frames = wire::ramWrite(0x20, {5});
  const std::vector<uint8_t> read = wire::ramRead(0x10, 4);
  // Joining both frames in one buffer makes the server find the end of the first by itself.
  frames.insert(frames.end(), read.begin(), read.end());
  std::vector<uint8_t> expected = kAck;
  const std::vector<uint8_t> reply = wire::ramReadReply({4, 3, 2, 1});
  expected.insert(expected.end(), reply.begin(), reply.end());
  // The order matters: 22 bytes of acknowledgement for the write come first, then the 25 bytes of
  // the read.
  EXPECT_EQ(roundTrip(frames, expected.size()), expected);
  // After the close, a second connection is served.
  EXPECT_EQ(roundTrip(read, reply.size()), reply);
  server->WithController([](emu::EmulatedController& c) {
    EXPECT_EQ(c.FindCard(0, 0, 0)->ram.Read(0x20, 1), std::vector<uint8_t>{5});
  });
}

namespace {

// Collects the link category's messages while it is installed; restores
// the previous handler and the default rules when it goes.
class LinkMessages {
 public:
  LinkMessages() {
    // The list is shared by all objects of the class, so lines from an earlier one are dropped
    // here.
    lines.clear();
    previous = qInstallMessageHandler(&LinkMessages::collect);
  }
  ~LinkMessages() {
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
  }
  // The type must match exactly, while the text need only contain the part.
  static bool contains(QtMsgType type, const QString& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
      return line.first == type && line.second.contains(part);
    });
  }
  // Static because Qt's message handler is a plain function without a user pointer, so it has no
  // object to store into.
  static inline std::vector<std::pair<QtMsgType, QString>> lines;

 private:
  static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Messages of other categories are dropped, not passed to the previous handler. The category
    // may be null, so that is tested first.
    if (context.category && QLatin1String(context.category) == QLatin1String("pivora.link"))
      lines.emplace_back(type, text);
  }
  QtMessageHandler previous = nullptr;
};

}  // namespace

TEST_F(UdpTransportTest, FrameLinesStayQuietUntilTheLinkCategoryIsTurnedOn) {
  serveEmulator();
  server->WithController([](emu::EmulatedController& c) {
    c.FindCard(0, 0, 0)->ram.Write(0x10, {9, 8, 7, 6});
  });
  LinkMessages messages;
  std::vector<uint8_t> rx(25);
  std::vector<uint8_t> none;
  const std::vector<uint8_t> write = wire::ramWrite(0x20, {1, 2, 3});
  ASSERT_EQ(exchange(wire::ramRead(0x10, 4), rx), 0);
  ASSERT_EQ(exchange(write, none), 0);
  // Two successful exchanges, a read and a write, leave no line under the default rules.
  EXPECT_TRUE(messages.lines.empty());
  // A failure is a warning and shows without any rule.
  inject(emu::Fault::NoAnswer);
  EXPECT_EQ(exchange(write, none), 1120);
  EXPECT_TRUE(messages.contains(QtWarningMsg, QStringLiteral("data read time out! ip: 127.0.0.1")));

  QLoggingCategory::setFilterRules(QStringLiteral("pivora.link.info=true"));
  // Removes the warning from the failed write, so the checks below see just the lines of the next
  // read.
  messages.lines.clear();
  ASSERT_EQ(exchange(wire::ramRead(0x10, 4), rx), 0);
  EXPECT_TRUE(messages.contains(QtInfoMsg, QStringLiteral("data package send success.")));
  EXPECT_TRUE(messages.contains(QtInfoMsg, QStringLiteral("data read:  ")));
  // The reply's bytes appear as two-digit hex with spaces between: 9, 8, 7, 6 become 09 08 07 06.
  EXPECT_TRUE(messages.contains(QtInfoMsg, QStringLiteral(" 09 08 07 06 ")));
}

// A scan asks for sending card after sending card until one does not
// answer: once a card answered, the requests that found no more are the
// scan's result and log nothing. A scan that finds no card, and a request
// answered only when asked again, still show their lost replies.
TEST_F(UdpTransportTest, AScanThatFindsItsCardLogsNoLostReply) {
  // The column found is the scan's expected result, and lostReplyLogged tells whether a time-out
  // warning may appear.
  struct Case {
    const char* name;
    bool device;
    bool firstRequestUnanswered;
    int found;
    bool lostReplyLogged;
  };
  const Case cases[] = {
      {"one sending card", true, false, 1, false},
      {"its first request unanswered", true, true, 1, true},
      {"no device", false, false, 0, true},
  };
  RyxCoreAPI& api = RyxCoreAPI::instance();
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
  // The core has one transfer callback for the whole process, so the present one is kept and put
  // back at the end. Otherwise the core would hold a pointer to this test's service after the
  // fixture is gone.
  Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
  api.setConfCallback(&DataInteractionService::dataIOCallback, service.get(), 0x10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new device for each case keeps an injected fault from reaching the next one.
    emu::EmulatedController device;
    emu::AddEmulatedSendingCard(device, 0, 1);
    // The fault takes the first request and the repeated one is answered: the scan still finds its
    // card, but the lost reply must stay visible.
    if (c.firstRequestUnanswered) device.InjectFault(emu::Fault::NoAnswer);
    std::unique_ptr<emu::EmulatorServer> served;
    // Its bound socket lets requests disappear without an answer, whereas a closed port could be
    // reported as an error instead of a time-out.
    LoopbackPeer silent;  // takes the requests and answers none
    if (c.device) {
      served = emu::ServeOn(device, emu::Front::Udp);
      ASSERT_TRUE(served);
      settings.Connection.Port = served->UdpPort();
    } else {
      settings.Connection.Port = silent.port;
    }
    LinkMessages messages;
    EXPECT_EQ(api.scanLedSystem(), c.found);
    EXPECT_EQ(messages.contains(QtWarningMsg, QStringLiteral("data read time out! ip: 127.0.0.1")),
              c.lostReplyLogged);
    if (served) served->Stop();
  }
  api.setConfCallback(savedCallback, savedUser, savedMode);
}

TEST(LogConfiguration, LogConsoleTurnsTheLinkLinesOn) {
  // Needed here for its destructor, which takes back the logging rules that the configuration
  // sets.
  LinkMessages messages;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("logConf.ini"));
  // Each call replaces the whole file. The QFile closes when the lambda returns, so the text is on
  // disk before the configuration is read.
  const auto writeConf = [&](const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  };
  // A missing file is accepted and leaves the info lines off.
  applyLogConfiguration(dir.filePath(QStringLiteral("absent.ini")));
  EXPECT_FALSE(lcLink().isInfoEnabled());
  writeConf("[otherCtrl]\nlogConsole=0\n");
  applyLogConfiguration(path);
  EXPECT_FALSE(lcLink().isInfoEnabled());
  // Turning the console off silences the info lines but not the warnings.
  EXPECT_TRUE(lcLink().isWarningEnabled());
  // The 0 under cmdLogCtrl does not hold the link lines back: logConsole under otherCtrl decides,
  // and its 1 enables debug as well as info.
  writeConf("[cmdLogCtrl]\noutputToConsole=0\n[otherCtrl]\nlogConsole=1\n");
  applyLogConfiguration(path);
  EXPECT_TRUE(lcLink().isInfoEnabled());
  EXPECT_TRUE(lcLink().isDebugEnabled());
}
