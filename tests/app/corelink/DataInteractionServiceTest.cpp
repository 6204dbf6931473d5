/*
 * Drives the data service, the partner transport and the device link with a scripted USB device
 * and a fake clock, so that error codes, waits and transfers can be checked exactly. The fixture
 * hands the fake device to the service and keeps a pointer to it. A typical test opens the device,
 * queues a reply, sends a frame through dataIO or the static callback, then looks at the code, the
 * receive buffer and the recorded transfers. The core's callback and the partner forwarder are
 * shared by the whole process, so each change to them has to be undone before the next test.
 */
#include "app/corelink/DataInteractionService.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <deque>
#include <optional>
#include <utility>

#include "app/corelink/DeviceLink.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/device/PartnerTransport.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/WireFrames.h"

namespace {

// The USB device side: records every transfer and answers reads from a
// script, as libusb would (0 or a negative error, the count in actual).
class FakeUsbBackend final : public usb::UsbBackend {
 public:
  // A read and a zero-length packet both leave bytes empty; the endpoint's direction bit tells
  // them apart.
  struct Transfer {
    uint8_t endpoint;
    std::vector<uint8_t> bytes;  // what was written; empty for a read
    int length;
    unsigned timeoutMs;
  };
  // rc is returned as it stands after the bytes are copied, so an entry can also describe an error
  // that still delivered data.
  struct Scripted {
    int rc;
    std::vector<uint8_t> bytes;
  };

  // Decides only whether open() succeeds; a handle that is already open goes on working. unplugged
  // is the reverse: it fails each transfer but leaves both isOpen() and a new open() as they were.
  bool present = true;
  bool opened = false;
  usb::Endpoints pipes = usb::sortEndpoints({0x81, 0x01});
  std::vector<Transfer> transfers;
  std::vector<uint8_t> halts;
  std::deque<Scripted> reads;                // what the IN FIFO holds; empty: a read times out
  std::optional<Scripted> replyToNextWrite;  // joins the FIFO when a frame is written
  // Lowers the reported count while the transfer still answers 0, so only a caller that compares
  // counts notices the short write.
  int writeShortBy = 0;
  bool unplugged = false;  // the handle is open, the device gone
  std::vector<usb::DeviceId> askedFor;

  bool open(const std::vector<usb::DeviceId>& ids) override {
    askedFor = ids;
    opened = present;
    return opened;
  }
  void close() override { opened = false; }
  bool isOpen() const override { return opened; }
  usb::Endpoints endpoints() const override { return pipes; }
  int maxPacketSize(uint8_t) const override { return 64; }
  int bulkTransfer(uint8_t endpoint, uint8_t* data, int length, int* actual,
                   unsigned timeoutMs) override {
    *actual = 0;
    // Leaves before anything is recorded: transfers lists only what reached a device that was
    // there.
    if (!opened || unplugged) return usb::kErrorNoDevice;
    Transfer t{endpoint, {}, length, timeoutMs};
    // In USB, bit 7 of an endpoint address is the direction: 0x81 is a read, 0x01 a write.
    if (endpoint & 0x80) {
      transfers.push_back(t);
      if (reads.empty()) return usb::kErrorTimeout;
      Scripted s = std::move(reads.front());
      reads.pop_front();
      // The entry was taken off the queue whole, so bytes beyond the requested length are lost and
      // do not turn up in the next read.
      const int n = std::min(length, static_cast<int>(s.bytes.size()));
      std::copy(s.bytes.begin(), s.bytes.begin() + n, data);
      *actual = n;
      return s.rc;
    }
    if (data) t.bytes.assign(data, data + length);
    transfers.push_back(t);
    // A reply queued in reads beforehand could be taken by a drain that runs ahead of the write;
    // this one appears only once the frame is out. The length check stops a zero-length packet
    // from using it up.
    if (replyToNextWrite && length > 0) {
      reads.push_back(std::move(*replyToNextWrite));
      replyToNextWrite.reset();
    }
    *actual = length - writeShortBy;
    return 0;
  }
  void clearHalt(uint8_t endpoint) override { halts.push_back(endpoint); }
};

class DataInteractionServiceTest : public ::testing::Test {
 protected:
  DataInteractionServiceTest() {
    settings.editionCode = 0;
    settings.WorkMode = 2;
    settings.Connection.Type = 0;
    auto backend = std::make_unique<FakeUsbBackend>();
    device = backend.get();
    // The service gets a function and not a copy of the settings, so a test can change a setting
    // between two frames. It also takes ownership of the backend, so device is valid only as long
    // as service lives.
    service =
        std::make_unique<DataInteractionService>([this] { return settings; }, std::move(backend));
  }

  void SetUp() override {
    Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
  }
  // Tests register the service as the callback's user data. TearDown runs before the fixture's
  // members are destroyed, so the core does not keep a pointer to a service that is gone.
  void TearDown() override { api.setConfCallback(savedCallback, savedUser, savedMode); }

  // Opens the fake device, forgetting what the open itself did.
  void openDevice() {
    service->connectDevice();
    device->transfers.clear();
    device->halts.clear();
    clock.takeSleeps();
  }

  RyxCoreAPI& api = RyxCoreAPI::instance();
  // The order of these members matters: useClock refers to clock and must be built after it, and
  // service, declared last, is destroyed while the fake clock is still in place.
  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  AppSettingsData settings;
  FakeUsbBackend* device = nullptr;
  std::unique_ptr<DataInteractionService> service;

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
};

// The content is mere filler, for tests in which only the length counts.
std::vector<uint8_t> frameOfLength(int length) {
  std::vector<uint8_t> f(static_cast<size_t>(length), 0x5A);
  return f;
}

}  // namespace

// Checks the registration twice, as the core holds it and as the service remembers it. The mode
// byte does not identify the transport: editions 2 and 10 share 0x03, but only edition 2 uses the
// partner callback, and that one gets no user data.
TEST_F(DataInteractionServiceTest, EachEditionRegistersItsCallbackUserDataAndModeByte) {
  struct Row {
    int edition;
    TransferCallback callback;
    bool serviceIsUserData;
    uint8_t mode;
  };
  const TransferCallback own = &DataInteractionService::dataIOCallback;
  const Row rows[] = {{2, &corvanelTransportCallback, false, 0x03},
                      {3, own, true, 0x13},
                      {5, own, true, 0x13},
                      {10, own, true, 0x03},
                      {0, own, true, 0x10},
                      {1, own, true, 0x10},
                      {4, own, true, 0x10},
                      {6, own, true, 0x10},
                      {11, own, true, 0x10}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edition);
    settings.editionCode = row.edition;
    service->selectConfCallback(settings);
    TransferCallback callback = nullptr;
    void* user = nullptr;
    uint8_t mode = 0;
    Vantor_GetConfCallback(api.handle(), &callback, &user, &mode);
    EXPECT_EQ(callback, row.callback);
    EXPECT_EQ(user, row.serviceIsUserData ? service.get() : nullptr);
    EXPECT_EQ(mode, row.mode);
    TransferCallback kept = nullptr;
    void* keptUser = nullptr;
    uint8_t keptMode = 0;
    service->getConfCallback(&kept, &keptUser, &keptMode);
    EXPECT_EQ(kept, callback);
    EXPECT_EQ(keptUser, user);
    EXPECT_EQ(keptMode, mode);
  }
  EXPECT_TRUE(device->transfers.empty());  // registering opens nothing
  EXPECT_FALSE(device->opened);
}

// The raise is a lower bound of 17 and not an addition: 5 and 0 become 17, 40 stays 40. It needs
// work mode 1 and kind 3 together, and edition 4 is exempt. Each row is checked on the pure rule
// and again on what dataIO really sleeps.
TEST_F(DataInteractionServiceTest, DelayRuleRaisesReceivingCardFramesInWorkModeOne) {
  struct Row {
    int workMode;
    int edition;
    int kind;
    int delay;
    int expected;
  };
  const Row rows[] = {
      {1, 0, 3, 5, 17}, {1, 4, 3, 5, 5},  {1, 0, 1, 5, 5}, {1, 0, 3, 40, 40},
      {2, 0, 3, 5, 5},  {1, 0, 3, 0, 17}, {0, 0, 3, 0, 0},
  };
  openDevice();
  const std::vector<uint8_t> frame = frameOfLength(30);
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.workMode << "/" << row.edition << "/" << row.kind);
    settings.WorkMode = row.workMode;
    settings.editionCode = row.edition;
    EXPECT_EQ(DataInteractionService::effectiveDelay(settings, row.kind, row.delay), row.expected);
    ASSERT_EQ(service->dataIO(frame.data(), 30, nullptr, 0, row.kind, row.delay), 0);
    // Nothing is slept for a delay of 0.
    EXPECT_EQ(clock.takeSleeps(),
              row.expected > 0 ? std::vector<int>{row.expected} : std::vector<int>{});
  }
}

// The static callback finds its service only through the last argument. The second call sends the
// same frame with the service given and records one transfer, which shows that the first was
// stopped by the missing pointer and not by a closed device.
TEST_F(DataInteractionServiceTest, CallbackWithoutUserDataAnswers7AndTouchesNothing) {
  openDevice();
  const std::vector<uint8_t> frame = frameOfLength(30);
  EXPECT_EQ(DataInteractionService::dataIOCallback(frame.data(), 30, nullptr, 0, 3, 0, nullptr), 7);
  EXPECT_TRUE(device->transfers.empty());
  EXPECT_EQ(
      DataInteractionService::dataIOCallback(frame.data(), 30, nullptr, 0, 3, 0, service.get()), 0);
  EXPECT_EQ(device->transfers.size(), 1u);
}

TEST_F(DataInteractionServiceTest, UsbWithoutDeviceAnswers1107AtOnce) {
  device->present = false;
  service->connectDevice();
  EXPECT_EQ(device->askedFor.size(), 1u);
  EXPECT_EQ(device->askedFor[0].vendorId, 0x0483);
  EXPECT_EQ(device->askedFor[0].productId, 0x5741);
  // Filled with 0xEE so that the zeros expected at the end prove that dataIO clears the receive
  // buffer even when no device is open.
  std::vector<uint8_t> rx(25, 0xEE);
  const std::vector<uint8_t> frame = wire::ramRead(0, 4);
  EXPECT_EQ(service->dataIO(frame.data(), static_cast<int>(frame.size()), rx.data(), 25, 3, 0),
            1107);
  EXPECT_TRUE(device->transfers.empty());
  EXPECT_TRUE(clock.takeSleeps().empty());  // no wait of any kind
  EXPECT_EQ(rx, std::vector<uint8_t>(25, 0));
}

TEST_F(DataInteractionServiceTest, UsbOpenResetsTheOutPipeAndSettles) {
  service->connectDevice();
  ASSERT_TRUE(device->opened);
  EXPECT_EQ(device->halts, std::vector<uint8_t>{0x01});
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{UsbChannel::kOpenSettleMs});
  // A change of type closes it again.
  settings.Connection.Type = 1;
  service->connectDevice();
  EXPECT_FALSE(device->opened);
}

// A bulk transfer ends with a packet shorter than the maximum. 64 and 128 bytes fill whole 64-byte
// packets and need an empty one to mark the end; 65 is sent as 64 and 1, so its last packet is
// short already.
TEST_F(DataInteractionServiceTest, UsbZeroLengthPacketFollowsWholePackets) {
  openDevice();
  for (const auto& [length, zlp] :
       std::vector<std::pair<int, bool>>{{64, true}, {128, true}, {63, false}, {65, false}}) {
    SCOPED_TRACE(length);
    device->transfers.clear();
    const std::vector<uint8_t> frame = frameOfLength(length);
    ASSERT_EQ(service->dataIO(frame.data(), length, nullptr, 0, 1, 0), 0);
    ASSERT_EQ(device->transfers.size(), zlp ? 2u : 1u);
    EXPECT_EQ(device->transfers[0].bytes, frame);
    EXPECT_EQ(device->transfers[0].endpoint, 0x01);
    if (zlp) {
      EXPECT_EQ(device->transfers[1].length, 0);
    }
  }
  EXPECT_TRUE(usb::needsZeroLengthPacket(512));
  // A bare remainder test would answer true here, since 0 is a multiple of 64 too.
  EXPECT_FALSE(usb::needsZeroLengthPacket(0));
}

TEST_F(DataInteractionServiceTest, UsbShortOrFailedTransfersGive1109And1110) {
  openDevice();
  const std::vector<uint8_t> frame = wire::ramRead(0, 4);
  const int length = static_cast<int>(frame.size());
  const std::vector<uint8_t> reply = wire::ramReadReply({1, 2, 3, 4});
  std::vector<uint8_t> rx(reply.size(), 0xEE);
  const int rxLength = static_cast<int>(rx.size());

  // The transfer itself answers 0, so 1109 can come only from comparing the count. The out pipe's
  // halt is then cleared, ready for the next frame.
  device->writeShortBy = 1;
  EXPECT_EQ(service->dataIO(frame.data(), length, rx.data(), rxLength, 3, 0), 1109);
  EXPECT_EQ(device->halts, std::vector<uint8_t>{0x01});
  device->writeShortBy = 0;

  device->reads.push_back({0, std::vector<uint8_t>(reply.begin(), reply.end() - 1)});
  EXPECT_EQ(service->dataIO(frame.data(), length, rx.data(), rxLength, 3, 0), 1110);
  EXPECT_EQ(rx, std::vector<uint8_t>(rx.size(), 0));  // nothing of a short reply stays

  // Queued before the request is sent, so the success below also shows that a short reply, unlike
  // a time-out, is not followed by a drain: a drain would have taken this reply away.
  device->reads.push_back({0, reply});
  EXPECT_EQ(service->dataIO(frame.data(), length, rx.data(), rxLength, 3, 0), 0);
  EXPECT_EQ(rx, reply);
  // The read asked for whole 64-byte packets, with the clamped time-out.
  EXPECT_EQ(device->transfers.back().length, 64);
  EXPECT_EQ(device->transfers.back().timeoutMs, 300u);
}

// libusb takes a time-out of 0 as waiting without end, so 0 is raised to 300, and 100000 is cut to
// 3000. The second frame is transfers[1] because 30 bytes need no zero-length packet after them.
TEST_F(DataInteractionServiceTest, UsbTimeoutIsNeverZero) {
  settings.Connection.Timeout = 0;
  openDevice();
  const std::vector<uint8_t> frame = frameOfLength(30);
  ASSERT_EQ(service->dataIO(frame.data(), 30, nullptr, 0, 1, 0), 0);
  EXPECT_EQ(device->transfers[0].timeoutMs, 300u);
  settings.Connection.Timeout = 100000;
  ASSERT_EQ(service->dataIO(frame.data(), 30, nullptr, 0, 1, 0), 0);
  EXPECT_EQ(device->transfers[1].timeoutMs, 3000u);
}

TEST_F(DataInteractionServiceTest, UsbLateReplyAfterATimeoutIsDrainedNotTaken) {
  openDevice();
  const std::vector<uint8_t> first = wire::ramRead(0, 4);
  const std::vector<uint8_t> second = wire::ramRead(16, 4);
  const std::vector<uint8_t> lateReply = wire::ramReadReply({1, 1, 1, 1});
  const std::vector<uint8_t> secondReply = wire::ramReadReply({2, 2, 2, 2});
  std::vector<uint8_t> rx(lateReply.size());
  const int rxLength = static_cast<int>(rx.size());

  // The first read times out; its reply is still in the device's FIFO when
  // the second request comes, and the drain takes it away first.
  EXPECT_EQ(
      service->dataIO(first.data(), static_cast<int>(first.size()), rx.data(), rxLength, 3, 0),
      1110);
  // The late reply waits in the FIFO before the second request, while the right one joins only
  // with the write. Both have the same length, so without the drain the bytes of the first read
  // would pass as the answer to the second. A drain after the write would lose the right reply.
  device->reads.push_back({0, lateReply});
  device->replyToNextWrite = FakeUsbBackend::Scripted{0, secondReply};
  device->halts.clear();
  EXPECT_EQ(
      service->dataIO(second.data(), static_cast<int>(second.size()), rx.data(), rxLength, 3, 0),
      0);
  EXPECT_EQ(rx, secondReply);
  // The list was emptied just before, so this shows that recovery starts with the in pipe.
  EXPECT_EQ(device->halts.front(), 0x81);
}

// Every frame tells the device link how it went, whoever sent it: a frame
// the unplugged device failed reports the link lost, and the first frame
// answered after that reports it back.
TEST_F(DataInteractionServiceTest, EveryFrameReportsTheLinkLostOrBack) {
  DeviceLink& link = DeviceLink::instance();
  QSignalSpy lost(&link, &DeviceLink::lost);
  QSignalSpy restored(&link, &DeviceLink::restored);
  openDevice();
  const std::vector<uint8_t> frame = wire::ramRead(0, 4);
  const std::vector<uint8_t> reply = wire::ramReadReply({1, 2, 3, 4});
  std::vector<uint8_t> rx(reply.size());
  // Goes through the static callback, as the core does, and not straight to dataIO.
  const auto send = [&] {
    return DataInteractionService::dataIOCallback(frame.data(), int(frame.size()), rx.data(),
                                                  int(rx.size()), 3, 0, service.get());
  };
  device->unplugged = true;
  EXPECT_EQ(send(), 1109);
  ASSERT_EQ(lost.count(), 1);
  EXPECT_EQ(lost.at(0).at(0).toInt(), 1109);

  device->unplugged = false;
  // The failed frame made the service let the device go, so it has to be opened again before
  // anything can be sent.
  service->connectDevice();
  EXPECT_EQ(send(), 1110);  // a time-out over a working link: neither
  EXPECT_EQ(lost.count(), 1);
  EXPECT_EQ(restored.count(), 0);
  // Two answered frames but one signal: restored marks the change from lost to back, not each
  // success. The time-out before left a drain due, so the replies are tied to the write.
  for (int i = 0; i < 2; ++i) {
    device->replyToNextWrite = FakeUsbBackend::Scripted{0, reply};
    EXPECT_EQ(send(), 0);
  }
  EXPECT_EQ(restored.count(), 1);

  // The partner road the same way: 7 while no device can take the frame.
  EXPECT_EQ(corvanelTransportCallback(frame.data(), int(frame.size()), rx.data(), int(rx.size()), 1,
                                      0, nullptr),
            7);
  ASSERT_EQ(lost.count(), 2);
  EXPECT_EQ(lost.at(1).at(0).toInt(), 7);
  struct Answering final : PartnerForwarder {
    int forward(const uint8_t*, int, uint8_t*, int) override { return 0; }
  } partner;
  setPartnerForwarder(&partner);
  EXPECT_EQ(corvanelTransportCallback(frame.data(), int(frame.size()), rx.data(), int(rx.size()), 1,
                                      0, nullptr),
            0);
  // partner is a local object, so its registration must end before it goes out of scope.
  setPartnerForwarder(nullptr);
  EXPECT_EQ(restored.count(), 2);
}

TEST(UsbAccess, EndpointListsMaskAndBound) {
  const usb::Endpoints two = usb::sortEndpoints({0x81, 0x01});
  EXPECT_EQ(two.in, std::vector<uint8_t>{0x81});
  EXPECT_EQ(two.out, std::vector<uint8_t>{0x01});
  // The mask has one bit per endpoint number, out endpoints from bit 0 and in endpoints from bit
  // 16: 0x01 sets bit 1 and 0x81 sets bit 17.
  EXPECT_EQ(two.mask, 0x00020002u);
  EXPECT_EQ(usb::outEndpoint(two), 0x01);
  EXPECT_EQ(usb::inEndpoint(two), 0x81);

  std::vector<uint8_t> many;
  for (uint8_t n = 1; n <= 10; ++n) many.push_back(static_cast<uint8_t>(0x80 | n));
  many.push_back(0x02);
  const usb::Endpoints bounded = usb::sortEndpoints(many);
  EXPECT_EQ(bounded.in.size(), 8u);
  EXPECT_EQ(bounded.in.back(), 0x88);
  EXPECT_EQ(bounded.dropped, 2);
  EXPECT_EQ(bounded.out, std::vector<uint8_t>{0x02});
  // The eight in endpoints kept, 1 to 8, set bits 17 to 24, and out endpoint 2 sets bit 2. The two
  // dropped ones leave no trace in the mask.
  EXPECT_EQ(bounded.mask, 0x01FE0004u);

  // With no endpoint listed, the usual pair 0x01 and 0x81 is assumed.
  const usb::Endpoints none = usb::sortEndpoints({});
  EXPECT_EQ(usb::outEndpoint(none), 0x01);
  EXPECT_EQ(usb::inEndpoint(none), 0x81);

  // Reads are rounded up to whole packets, since libusb reports an overflow when a device sends a
  // packet larger than the room left in the request.
  EXPECT_EQ(usb::readRequestLength(25, 64), 64);
  EXPECT_EQ(usb::readRequestLength(64, 64), 64);
  EXPECT_EQ(usb::readRequestLength(65, 512), 512);
}

TEST(UsbAccess, RealLibusbFindsNoControllerAndSaysSo) {
  // No controller is attached to a test machine: enumeration ends cleanly
  // and a closed device answers an error, never a byte count.
  const std::unique_ptr<usb::UsbBackend> backend = usb::makeLibusbBackend();
  EXPECT_FALSE(backend->open({usb::kDefaultDeviceId}));
  EXPECT_FALSE(backend->isOpen());
  uint8_t byte = 0;
  // Starts at a value the call would not give, so that the 0 below shows it was written.
  int actual = 99;
  EXPECT_EQ(backend->bulkTransfer(0x01, &byte, 1, &actual, 300), usb::kErrorNoDevice);
  EXPECT_EQ(actual, 0);
}

TEST_F(DataInteractionServiceTest, SerialPortThatDoesNotExistGives1107OnTheNextExchange) {
  settings.Connection.Type = 2;
  settings.Connection.SerialPort = "ttyNoSuchPort_7";
  service->connectDevice();
  // Opening directly tells why it failed, with 1112. A later frame knows only that no port is open
  // and gives 1107, the same code as for an absent USB device.
  EXPECT_EQ(service->openSerialPort("ttyNoSuchPort_7", 115200), 1112);
  const std::vector<uint8_t> frame = frameOfLength(30);
  EXPECT_EQ(service->dataIO(frame.data(), 30, nullptr, 0, 1, 0), 1107);
}

namespace {

// Answers 1118, neither success nor the transport's own 7, so a test can see that the forwarder's
// result comes back unchanged.
class RecordingForwarder final : public PartnerForwarder {
 public:
  int forward(const uint8_t* tx, int txLength, uint8_t*, int rxLength) override {
    seen.assign(tx, tx + txLength);
    seenRx = rxLength;
    return 1118;
  }
  std::vector<uint8_t> seen;
  int seenRx = 0;
};

}  // namespace

TEST(PartnerTransport, WaitsForReceivingCardsAndForwardsUnchanged) {
  FakeProgramClock clock;
  ScopedProgramClock useClock(clock);
  const std::vector<uint8_t> frame = frameOfLength(24);
  uint8_t rx[22] = {};
  // Without the partner page there is no device to send to.
  EXPECT_EQ(corvanelTransportCallback(frame.data(), 24, rx, 22, 3, 5, nullptr), 7);
  // The 5 is raised to 17 and waited out even though no forwarder is there to take the frame.
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{17});

  RecordingForwarder partner;
  setPartnerForwarder(&partner);
  EXPECT_EQ(corvanelTransportCallback(frame.data(), 24, rx, 22, 3, 40, nullptr), 1118);
  EXPECT_EQ(clock.takeSleeps(), std::vector<int>{40});
  EXPECT_EQ(partner.seen, frame);
  EXPECT_EQ(partner.seenRx, 22);
  // Here kind 1 ignores the delay altogether, whereas the service's dataIO sleeps the 5 it is
  // given for the same kind.
  EXPECT_EQ(corvanelTransportCallback(frame.data(), 24, rx, 22, 1, 40, nullptr), 1118);
  EXPECT_TRUE(clock.takeSleeps().empty());  // sending-card frames are not held back
  setPartnerForwarder(nullptr);
}

namespace {

// Stands for a callback that is neither the service's nor the partner's; with it registered, no
// device counts as missing.
int noTransfer(const uint8_t*, int, uint8_t*, int, int, int, void*) { return 0; }

}  // namespace

// Whether a job finds a device is the registered transport's answer.
TEST_F(DataInteractionServiceTest, EachTransportSaysWhetherADeviceIsThere) {
  api.setConfCallback(nullptr, nullptr, 0);
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 1101);
  EXPECT_EQ(DeviceLink::checkBeforeJob("test"), RyxCoreAPI::kNoDeviceConnected);
  api.setConfCallback(nullptr, nullptr, DataInteractionService::kSendOnlyBit);
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 0);  // a recording needs none
  api.setConfCallback(&noTransfer, nullptr, 0);
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 0);

  api.setConfCallback(&DataInteractionService::dataIOCallback, service.get(), 0x10);
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 1107);  // USB, nothing opened yet
  openDevice();
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 0);
  EXPECT_EQ(DeviceLink::checkBeforeJob("test"), 0);
  // connectDevice is not called after the change, so the USB handle is still open. The answer must
  // follow the type now chosen and not whatever happens to be open.
  settings.Connection.Type = 2;
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 1107);  // no serial port open
  settings.Connection.Type = 1;
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 0);  // UDP has no connection to lose

  api.setConfCallback(&corvanelTransportCallback, nullptr, 0x03);
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 7);
  // A registered forwarder is not enough: as long as hasDevice() is false the answer stays 7, the
  // same as with none.
  struct Partner final : PartnerForwarder {
    int forward(const uint8_t*, int, uint8_t*, int) override { return 0; }
    bool hasDevice() const override { return selected; }
    bool selected = false;
  } partner;
  setPartnerForwarder(&partner);
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 7);
  partner.selected = true;
  EXPECT_EQ(DeviceLink::missingDeviceCode(), 0);
  setPartnerForwarder(nullptr);
}

// An unplugged USB device fails the frame and is let go, so the failure
// reads as the link's and the next job finds no device.
TEST_F(DataInteractionServiceTest, UnpluggedUsbDeviceIsLetGo) {
  openDevice();
  const std::vector<uint8_t> frame = wire::ramRead(0, 4);
  std::vector<uint8_t> rx(wire::ramReadReply({1, 2, 3, 4}).size());
  // A time-out is no loss.
  EXPECT_EQ(service->dataIO(frame.data(), int(frame.size()), rx.data(), int(rx.size()), 3, 0),
            1110);
  EXPECT_EQ(service->missingDeviceCode(), 0);
  EXPECT_FALSE(DeviceLink::isLinkFailure(1110, service->missingDeviceCode()));

  // The fake's handle stays open until someone closes it, so the 1107 below shows that the service
  // did. A short write to a present device gives 1109 too, which is why isLinkFailure also gets
  // the missing-device code.
  device->unplugged = true;
  EXPECT_EQ(service->dataIO(frame.data(), int(frame.size()), rx.data(), int(rx.size()), 3, 0),
            1109);
  EXPECT_EQ(service->missingDeviceCode(), 1107);
  EXPECT_TRUE(DeviceLink::isLinkFailure(1109, service->missingDeviceCode()));
  // A plug event's search opens it again.
  device->unplugged = false;
  service->connectDevice();
  EXPECT_EQ(service->missingDeviceCode(), 0);
}
