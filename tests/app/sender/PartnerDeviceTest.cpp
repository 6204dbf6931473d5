// One partner device's TCP exchange against a fake device on 127.0.0.1: the
// answer is gathered however the stream cuts it, a wrong or short answer
// drops the connection and the next transfer opens a new one, a connection
// the device closed is opened again for the next frame, and nothing left
// over from one frame is taken for the next one's answer.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTcpServer>
#include <vector>

#include "pages/sender/CorvanelDevice.h"
#include "tests/app/FakePartnerDevice.h"
#include "tests/app/WireFrames.h"

namespace {

QByteArray bytesOf(const std::vector<uint8_t>& v) {
  return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<int>(v.size()));
}

const QByteArray kAck = bytesOf(emu::MakeAck());
const std::vector<uint8_t> kWrite = wire::ramWrite(0x0100, {1, 2, 3, 4});
const std::vector<uint8_t> kRead = wire::ramRead(0x0200, 8);
const std::vector<uint8_t> kReadData{9, 8, 7, 6, 5, 4, 3, 2};
const QByteArray kReadReply = bytesOf(wire::ramReadReply(kReadData));

// The device's answer cut at the given offsets, each piece sent gapMs after
// the one before.
std::vector<FakePartnerDevice::Segment> cut(const QByteArray& answer, std::vector<int> at,
                                            int gapMs) {
  std::vector<FakePartnerDevice::Segment> pieces;
  int from = 0;
  at.push_back(answer.size());
  for (int to : at) {
    pieces.push_back({answer.mid(from, to - from), pieces.empty() ? 0 : gapMs});
    from = to;
  }
  return pieces;
}

class PartnerDeviceTest : public ::testing::Test {
 protected:
  // A device at the fake's port whose waits are bounded by timeoutMs.
  std::unique_ptr<CorvanelDevice> deviceAt(int port, const QString& ip = "127.0.0.1") {
    return std::make_unique<CorvanelDevice>(ip, QStringLiteral("SN1"), port,
                                            [this] { return timeoutMs; });
  }
  static int transfer(CorvanelDevice& device, const std::vector<uint8_t>& frame,
                      std::vector<uint8_t>& rx) {
    return device.transfer(frame.data(), static_cast<int>(frame.size()), rx.data(),
                           static_cast<int>(rx.size()));
  }
  static int transfer(CorvanelDevice& device, const std::vector<uint8_t>& frame) {
    return device.transfer(frame.data(), static_cast<int>(frame.size()), nullptr, 0);
  }

  // Long enough for every gap below to pass well within it.
  int timeoutMs = 3000;
};

}  // namespace

TEST_F(PartnerDeviceTest, AnswersCutAnywhereAreGatheredWhole) {
  struct Case {
    const char* name;
    std::vector<int> ackCuts, replyCuts;
  };
  const Case cases[] = {
      {"whole", {}, {}},
      {"ack 10 + 12, reply inside its head", {10}, {9}},
      {"byte by byte at the edges", {1, 21}, {1, 17, 29}},
      {"reply cut in its data", {5, 15}, {20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePartnerDevice fake([&c](const QByteArray& frame, int) {
      const bool read = static_cast<uint8_t>(frame[10]) & 0x80;
      return read ? cut(kReadReply, c.replyCuts, 60) : cut(kAck, c.ackCuts, 60);
    });
    auto device = deviceAt(fake.port());
    // A write whose caller asks for the acknowledgement gets it.
    std::vector<uint8_t> ack(22);
    EXPECT_EQ(transfer(*device, kWrite, ack), 0);
    EXPECT_EQ(bytesOf(ack), kAck);
    std::vector<uint8_t> rx(64, 0xEE);
    EXPECT_EQ(transfer(*device, kRead, rx), 0);
    std::vector<uint8_t> expected(kReadReply.begin(), kReadReply.end());
    expected.resize(64, 0);  // the rest of the buffer is zeroed
    EXPECT_EQ(rx, expected);
    EXPECT_EQ(transfer(*device, kWrite), 0);
    // One connection for all three frames, each received as it was sent.
    EXPECT_EQ(fake.connections(), 1);
    const std::vector<QByteArray> frames = fake.frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], bytesOf(kRead));
  }
}

TEST_F(PartnerDeviceTest, ReadReplyIsCopiedOnlyUpToTheBuffer) {
  FakePartnerDevice fake([](const QByteArray& frame, int) {
    const bool read = static_cast<uint8_t>(frame[10]) & 0x80;
    return std::vector<FakePartnerDevice::Segment>{{read ? kReadReply : kAck, 0}};
  });
  auto device = deviceAt(fake.port());
  std::vector<uint8_t> guarded(32, 0xEE);
  const int bounded = 12;
  EXPECT_EQ(device->transfer(kRead.data(), static_cast<int>(kRead.size()), guarded.data(), bounded),
            0);
  EXPECT_EQ(bytesOf({guarded.begin(), guarded.begin() + bounded}), kReadReply.left(bounded));
  EXPECT_TRUE(
      std::all_of(guarded.begin() + bounded, guarded.end(), [](uint8_t b) { return b == 0xEE; }));
  // The rest of that reply is not taken for the next frame's answer.
  EXPECT_EQ(transfer(*device, kWrite), 0);
}

TEST_F(PartnerDeviceTest, WrongOrShortAcknowledgementDropsTheConnection) {
  QByteArray badCrc = kAck;
  badCrc[20] = static_cast<char>(badCrc[20] ^ 0x01);
  const QByteArray answers[] = {badCrc, kAck.left(17)};
  for (const QByteArray& wrong : answers) {
    SCOPED_TRACE(wrong.toHex(' ').constData());
    timeoutMs = 300;  // the short answer is given up on after the time-out
    FakePartnerDevice fake([&wrong](const QByteArray&, int index) {
      return std::vector<FakePartnerDevice::Segment>{{index == 0 ? wrong : kAck, 0}};
    });
    auto device = deviceAt(fake.port());
    EXPECT_EQ(transfer(*device, kWrite), 1106);
    EXPECT_TRUE(fake.waitForClosed(1));
    EXPECT_EQ(transfer(*device, kWrite), 0);
    EXPECT_EQ(fake.connections(), 2);
  }
}

TEST_F(PartnerDeviceTest, AnswersThatComeLateOrTwiceAreNotTakenForTheNextFrame) {
  // The first write is answered only after the time-out: it fails, and its
  // answer cannot reach the next frame, which goes out on a new connection.
  {
    timeoutMs = 300;
    FakePartnerDevice fake([](const QByteArray& frame, int index) {
      const bool read = static_cast<uint8_t>(frame[10]) & 0x80;
      return std::vector<FakePartnerDevice::Segment>{
          {read ? kReadReply : kAck, index == 0 ? 700 : 0}};
    });
    auto device = deviceAt(fake.port());
    std::vector<uint8_t> rx(kReadReply.size());
    EXPECT_EQ(transfer(*device, kWrite), 1120);
    EXPECT_EQ(transfer(*device, kRead, rx), 0);
    EXPECT_EQ(bytesOf(rx), kReadReply);
    EXPECT_EQ(fake.connections(), 2);
  }
  // A device that sends its acknowledgement twice: the spare one is thrown
  // away before the read goes out, on the same connection.
  {
    FakePartnerDevice fake([](const QByteArray& frame, int) {
      const bool read = static_cast<uint8_t>(frame[10]) & 0x80;
      return std::vector<FakePartnerDevice::Segment>{{read ? kReadReply : kAck + kAck, 0}};
    });
    auto device = deviceAt(fake.port());
    std::vector<uint8_t> rx(kReadReply.size());
    EXPECT_EQ(transfer(*device, kWrite), 0);
    EXPECT_EQ(transfer(*device, kRead, rx), 0);
    EXPECT_EQ(bytesOf(rx), kReadReply);
    EXPECT_EQ(fake.connections(), 1);
  }
}

// A device that closes the connection after each answer: the socket still
// reads as connected when the next frame comes, and only the end of the
// stream tells otherwise.
TEST_F(PartnerDeviceTest, AConnectionTheDeviceClosedIsOpenedAgainForTheNextFrame) {
  FakePartnerDevice fake([](const QByteArray& frame, int) {
    const bool read = static_cast<uint8_t>(frame[10]) & 0x80;
    return std::vector<FakePartnerDevice::Segment>{{read ? kReadReply : kAck, 0, true}};
  });
  auto device = deviceAt(fake.port());
  EXPECT_EQ(transfer(*device, kWrite), 0);
  ASSERT_TRUE(fake.waitForClosed(1));
  std::vector<uint8_t> rx(kReadReply.size());
  EXPECT_EQ(transfer(*device, kRead, rx), 0);
  EXPECT_EQ(bytesOf(rx), kReadReply);
  EXPECT_EQ(fake.connections(), 2);

  // Once the device takes no connection at all, the frame fails on the
  // connect, unsent.
  ASSERT_TRUE(fake.waitForClosed(2));
  fake.stopListening();
  EXPECT_EQ(transfer(*device, kWrite), 1117);
  EXPECT_EQ(fake.frames().size(), 2u);
}

TEST_F(PartnerDeviceTest, NoConnectionNoAnswerAndNoAddress) {
  timeoutMs = 300;
  // Nothing listens on a port just given up by a server.
  int closedPort = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    closedPort = probe.serverPort();
  }
  EXPECT_EQ(deviceAt(closedPort)->connectDevice(), 1117);
  EXPECT_EQ(transfer(*deviceAt(closedPort), kWrite), 1117);

  FakePartnerDevice silent(
      [](const QByteArray&, int) { return std::vector<FakePartnerDevice::Segment>{}; });
  auto device = deviceAt(silent.port());
  std::vector<uint8_t> rx(kReadReply.size(), 0xEE);
  EXPECT_EQ(transfer(*device, kRead, rx), 1120);
  EXPECT_TRUE(std::all_of(rx.begin(), rx.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_TRUE(silent.waitForClosed(1));

  for (const char* text : {"not.an.ip", "", "300.1.2.3"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(transfer(*deviceAt(silent.port(), QLatin1String(text)), kWrite), 7);
  }
  // A frame too short to tell a read from a write is refused unsent.
  EXPECT_EQ(device->transfer(kWrite.data(), 10, nullptr, 0), 7);
  EXPECT_EQ(silent.frames().size(), 1u);
}
