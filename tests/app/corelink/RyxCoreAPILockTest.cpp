// The wrapper's one lock over the core library: calls from two threads never
// meet inside it, the try form gives way to a call in progress instead of
// waiting, and code that runs inside a call may call back through the wrapper.
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "tests/app/EmulatedWrapperTest.h"
#include "tests/support/emulator/EmulatedSendingCard.h"

namespace {

// Stands between the core and the emulated controller and watches every
// frame the core hands over: how many callers are inside at once.
class WatchedTransport {
 public:
  explicit WatchedTransport(emu::EmulatedController& target) : device(target) {}

  static int Transfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                      int delayMs, void* user) {
    auto& self = *static_cast<WatchedTransport*>(user);
    const int now = ++self.inside;
    int most = self.mostInside.load();
    while (now > most && !self.mostInside.compare_exchange_weak(most, now)) {
    }
    ++self.transfers;
    if (self.onTransfer) self.onTransfer();
    const int result =
        emu::EmulatedController::Transfer(tx, txLength, rx, rxLength, kind, delayMs, &self.device);
    --self.inside;
    return result;
  }

  std::function<void()> onTransfer;
  std::atomic<int> inside = 0;
  std::atomic<int> mostInside = 0;
  std::atomic<int> transfers = 0;

 private:
  emu::EmulatedController& device;
};

class WrapperLock : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    emu::AddEmulatedSendingCard(device, 0, 16);
    api.setConfCallback(&WatchedTransport::Transfer, &watched, 0);
  }

  WatchedTransport watched{device};
};

TEST_F(WrapperLock, TwoThreadsNeverMeetInsideTheLibrary) {
  // Lingering in the transport widens the window two unserialised callers
  // would meet in.
  watched.onTransfer = [] {
    for (int i = 0; i < 50; ++i) std::this_thread::yield();
  };
  ASSERT_EQ(api.scanLedSystem(), 1);
  const auto caller = [&] {
    for (int i = 0; i < 50; ++i) {
      if (i % 25 == 0) {
        EXPECT_EQ(api.scanLedSystem(), 1);
      }
      QString model;
      EXPECT_EQ(api.transGetInfo(0, model, nullptr, nullptr, nullptr, nullptr), 0);
    }
  };
  std::thread first(caller);
  std::thread second(caller);
  first.join();
  second.join();
  EXPECT_GE(watched.transfers.load(), 100);  // every call reached the device
  EXPECT_EQ(watched.mostInside.load(), 1);
}

TEST_F(WrapperLock, TryFormGivesWayToACallInProgress) {
  std::promise<void> entered;
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> firstFrame = true;
  watched.onTransfer = [&] {
    if (!firstFrame.exchange(false)) return;
    entered.set_value();
    released.wait();
  };
  std::thread job([&] { api.scanLedSystem(); });
  entered.get_future().wait();  // the job is inside the library now

  bool ran = false;
  EXPECT_FALSE(api.tryRun([&] { ran = true; }));
  EXPECT_FALSE(ran);

  release.set_value();
  job.join();
  EXPECT_TRUE(api.tryRun([&] { ran = true; }));
  EXPECT_TRUE(ran);
}

// A job's callbacks run on its thread while it holds the lock; calling back
// through the wrapper from there must neither deadlock nor be refused.
TEST_F(WrapperLock, CallbacksInsideACallMayCallBackIn) {
  const float rateBefore = api.getSrcFrameRate();
  int transportReentries = 0;
  watched.onTransfer = [&] {
    // A lock that does not let its holder back in would hang the plain call.
    if (!api.tryRun([] {})) return;
    api.setSrcFrameRate(50.0f);
    ++transportReentries;
  };
  std::vector<int> reports;
  float rateInReport = 0;
  int result = -1;
  std::thread job([&] {
    api.scanLedSystem();
    result = api.withProgress(
        [&](int, int percent) {
          if (!api.tryRun([] {})) return;
          rateInReport = api.getSrcFrameRate();
          reports.push_back(percent);
        },
        [&](ProgressCallback report, void* user) {
          report(0, 50, user);
          report(0, 100, user);
          return api.scanLedSystem();
        });
  });
  job.join();
  EXPECT_GT(transportReentries, 1);
  EXPECT_EQ(reports, (std::vector<int>{50, 100}));
  EXPECT_FLOAT_EQ(rateInReport, 50.0f);
  EXPECT_EQ(result, 1);
  api.setSrcFrameRate(rateBefore);
}

}  // namespace
