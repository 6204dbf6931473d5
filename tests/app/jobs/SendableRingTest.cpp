// The job runner: a job runs on the worker thread holding the device gate,
// progress and the result come back to the GUI thread, a job without a
// device is refused, and a ring cannot end before its job.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QSignalSpy>
#include <atomic>
#include <future>
#include <thread>

#include "app/corelink/DeviceLink.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/device/ConnectionRules.h"
#include "app/jobs/DeviceGate.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/Edition.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/FakeRevCardOps.h"

namespace {

class SendableRingTest : public ::testing::Test {
 protected:
  // Runs the started ring to its end; the job's calls.
  std::vector<FakeRevCardOps::Call> runToEnd(SendableRing& ring) {
    EXPECT_EQ(ring.exec(), QDialog::Accepted);
    auto calls = ops.takeCalls();
    for (const auto& call : calls)
      EXPECT_NE(call.thread, qApp->thread()) << call.name.toStdString();
    return calls;
  }

  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  FakeRevCardOps ops;
  StructBoardParam board{};
  StructDispParam disp{};
};

TEST_F(SendableRingTest, AJobRunsOnTheWorkerHoldingTheGateAndItsCodeArrivesOnce) {
  SendableRing ring(ops, nullptr);
  QSignalSpy reported(ring.thread(), &middleLayerThread::resultOfMiddleLayerThread);
  QThread* ranOn = nullptr;
  bool gateFreeDuringJob = true;
  ASSERT_TRUE(ring.start([&](const SendableRing::Progress&) {
    ranOn = QThread::currentThread();
    gateFreeDuringJob = DeviceGate::instance().tryAcquire();
    if (gateFreeDuringJob) DeviceGate::instance().release();
    return 1104;
  }));
  EXPECT_EQ(ring.exec(), QDialog::Accepted);
  // The spy records on the worker, after the ring's queued copy of the
  // signal is posted: only a finished thread has surely reached it.
  ring.thread()->wait();
  EXPECT_EQ(ranOn, ring.thread());
  EXPECT_FALSE(gateFreeDuringJob);
  EXPECT_EQ(ring.result(), 1104);
  EXPECT_TRUE(ring.resultArrived());
  ASSERT_EQ(reported.count(), 1);
  EXPECT_EQ(reported.at(0).at(0).toInt(), 1104);
  // Released once the job is over.
  ASSERT_TRUE(DeviceGate::instance().tryAcquire());
  DeviceGate::instance().release();
}

TEST_F(SendableRingTest, WithoutADeviceNoJobStartsButTheSearchDoes) {
  ops.missing = 7;
  bool ran = false;
  const std::vector<std::function<bool(SendableRing&)>> starts{
      [&](SendableRing& r) {
        return r.start([&](const SendableRing::Progress&) {
          ran = true;
          return 0;
        });
      },
      [](SendableRing& r) { return r.startSaveBrightnessGamma(50, 50, 6500, 22); },
  };
  for (size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE(i);
    SendableRing ring(ops, nullptr);
    EXPECT_FALSE(starts[i](ring));
    EXPECT_FALSE(ring.thread()->isRunning());
    EXPECT_TRUE(ring.resultArrived());
    EXPECT_EQ(ring.result(), RyxCoreAPI::kNoDeviceConnected);
  }
  EXPECT_FALSE(ran);
  EXPECT_TRUE(ops.takeCalls().empty());
  // The message goes on to where a device is added, in the main window's words.
  EXPECT_EQ(RyxCoreAPI::errorString(RyxCoreAPI::kNoDeviceConnected),
            "No device is connected. " + connrules::whereToAddADevice(kBuildEditionCode));
  EXPECT_EQ(connrules::whereToAddADevice(2),
            "Add your device under \"Device Infos\", in the list \"Devices to Search\".");
  EXPECT_EQ(connrules::whereToAddADevice(0),
            "Choose how the device is connected in \"System Settings\", then press "
            "\"Reconnect\".");

  // A search is how a device is found: it runs without one.
  ops.sendingCards = 2;
  int count = 0;
  SendableRing search(ops, nullptr);
  ASSERT_TRUE(search.startRescan(&count));
  EXPECT_EQ(runToEnd(search).size(), 1u);
  EXPECT_EQ(count, 2);
}

TEST_F(SendableRingTest, AJobEndingOnALinkFailureReportsTheDeviceLost) {
  struct Case {
    int answer;
    int missingAfter;  // what the transport says once the job has ended
    bool lost;
  };
  const Case cases[] = {
      {0, 0, false},       // success
      {1104, 0, false},    // a card's bad reply over a working link
      {1117, 0, true},     // the partner's socket refused
      {1107, 0, true},     // nothing open any more
      {1110, 1107, true},  // a read failed and the USB device is gone
      {1120, 0, true},     // no reply came, though nothing says the link is gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    QSignalSpy lost(&DeviceLink::instance(), &DeviceLink::lost);
    ops.answer = c.answer;
    SendableRing ring(ops, nullptr);
    ASSERT_TRUE(ring.start([&c](const SendableRing::Progress&) { return c.answer; }));
    ops.missing = c.missingAfter;
    runToEnd(ring);
    ops.missing = 0;
    ASSERT_EQ(lost.count(), c.lost ? 1 : 0);
    if (c.lost) {
      EXPECT_EQ(lost.at(0).at(0).toInt(), c.answer);
    }
  }
}

TEST_F(SendableRingTest, ProgressWithStatusZeroMovesTheRingOnTheGuiThread) {
  SendableRing ring(ops, nullptr);
  ring.start([](const SendableRing::Progress& progress) {
    progress(0, 0);
    progress(0, 40);
    progress(0, 75);
    progress(1104, 100);
    return 1104;
  });
  runToEnd(ring);
  QCoreApplication::processEvents();
  // The last report carries the failure and leaves the ring where it was.
  EXPECT_EQ(ring.text(), QStringLiteral("75%"));
  EXPECT_EQ(ring.result(), 1104);
}

TEST_F(SendableRingTest, BrightnessAndGammaStopAtTheFirstFailure) {
  struct Case {
    int brightnessCode, gammaCode;
    std::vector<QString> calls;
    QString text;
    int result;
  };
  const Case cases[] = {
      {1105, 0, {"saveDisplayBrightness"}, "0%", 1105},
      {0, 1106, {"saveDisplayBrightness", "saveDisplayGamma"}, "50%", 1106},
      {0, 0, {"saveDisplayBrightness", "saveDisplayGamma"}, "100%", 0},
  };
  for (const Case& c : cases) {
    ops.brightnessCode = c.brightnessCode;
    ops.gammaCode = c.gammaCode;
    SendableRing ring(ops, nullptr);
    ring.startSaveBrightnessGamma(80, 40, 6500, 22);
    const auto calls = runToEnd(ring);
    QCoreApplication::processEvents();
    ASSERT_EQ(calls.size(), c.calls.size());
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].name, c.calls[i]);
    EXPECT_EQ(calls[0].args, (std::vector<long long>{80, 40, 6500}));
    if (calls.size() > 1) {
      EXPECT_EQ(calls[1].args, (std::vector<long long>{22}));
    }
    EXPECT_EQ(ring.text(), c.text);
    EXPECT_EQ(ring.result(), c.result);
  }
}

TEST_F(SendableRingTest, RescanWritesTheCountWhenAskedAndAlwaysSucceeds) {
  ops.sendingCards = 3;
  int count = -5;
  {
    SendableRing ring(ops, nullptr);
    ring.setTextMode(true, 2);
    ring.startRescan(&count);
    runToEnd(ring);
    QCoreApplication::processEvents();
    EXPECT_EQ(ring.result(), 0);
    EXPECT_EQ(ring.text(), QStringLiteral("3"));
  }
  EXPECT_EQ(count, 3);
  EXPECT_EQ(clock.takeSleeps(), (std::vector<int>{100}));

  ops.sendingCards = 0;
  SendableRing ring(ops, nullptr);
  ring.startRescan(nullptr);
  const auto calls = runToEnd(ring);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, QStringLiteral("rescan"));
  EXPECT_EQ(ring.result(), 0);
}

TEST_F(SendableRingTest, ARingCannotBeClosedBeforeItsResultAndNeverReadsAsSuccessEarly) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  ops.blockRescan = [released] { released.wait(); };
  SendableRing ring(ops, nullptr);
  EXPECT_EQ(ring.result(), SendableRing::kNoResult);
  ring.startRescan(nullptr);
  ring.show();
  ring.reject();
  QCloseEvent close;
  QCoreApplication::sendEvent(&ring, &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_TRUE(ring.isVisible());
  EXPECT_NE(ring.result(), 0);
  // A second job cannot start while one runs.
  bool secondRan = false;
  EXPECT_FALSE(ring.start([&secondRan](const SendableRing::Progress&) {
    secondRan = true;
    return 0;
  }));

  release.set_value();
  EXPECT_EQ(ring.exec(), QDialog::Accepted);
  EXPECT_EQ(ring.result(), 0);
  EXPECT_TRUE(ring.resultArrived());
  EXPECT_FALSE(secondRan);
}

TEST_F(SendableRingTest, TheRingWaitsForItsJobBeforeItGoes) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> finished{false};
  ops.blockRescan = [released, &finished] {
    released.wait();
    finished = true;
  };
  auto* ring = new SendableRing(ops, nullptr);
  ring->startRescan(nullptr);
  std::thread releaser([&] { release.set_value(); });
  delete ring;
  EXPECT_TRUE(finished);
  releaser.join();
}

// Shutdown waits for every running job thread, whichever ring holds it.
TEST_F(SendableRingTest, ShutdownWaitsForTheJobsStillRunning) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> finished{false};
  SendableRing idle(ops, nullptr);
  SendableRing busy(ops, nullptr);
  ASSERT_TRUE(busy.start([released, &finished](const SendableRing::Progress&) {
    released.wait();
    finished = true;
    return 0;
  }));
  std::thread releaser([&] { release.set_value(); });
  middleLayerThread::waitForRunningJobs();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(busy.thread()->isRunning());
  releaser.join();
  // The queued result still reaches the ring afterwards.
  EXPECT_EQ(busy.exec(), QDialog::Accepted);
  EXPECT_EQ(busy.result(), 0);
}

}  // namespace
