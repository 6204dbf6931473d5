// Gives the sending-card work object a thread of its own, the way the page
// does, and keeps each report it sends. A cancel can be asked for
// from the work thread at a chosen report, so each phase of a job is reached
// exactly, with no race against the job.
#pragma once

#include <QSignalSpy>
#include <QThread>
#include <QtTest/QTest>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "pages/sender/SenderConfigPageWorkObj.h"

class SenderWorkRunner {
 public:
  using CancelWhen = std::function<bool(const WorkReport& report, int index)>;

  SenderWorkRunner() {
    QObject::connect(
        &obj, &SenderConfigPageWorkObj::stateWorkObj, &obj,
        [this](bool finished, bool cancel, int code, bool showInfo, QString info, bool showBar,
               double percent) {
          const WorkReport r =
              WorkReport::of(finished, cancel, code, showInfo, info, showBar, percent);
          std::lock_guard<std::mutex> hold(mutex);
          if (cancelWhen && cancelWhen(r, static_cast<int>(reports.size()))) obj.cancel();
          reports.push_back(r);
        },
        Qt::DirectConnection);
    using Finished = void (SenderConfigPageWorkObj::*)();
    for (Finished signal : {&SenderConfigPageWorkObj::scanRevCardFinished,
                            &SenderConfigPageWorkObj::scanTransCardFinished}) {
      QObject::connect(
          &obj, signal, &obj, [this] { ++finishedSignals; }, Qt::DirectConnection);
    }
    obj.moveToThread(&thread);
    thread.start();
  }
  ~SenderWorkRunner() {
    thread.quit();
    thread.wait();
  }

  // Queues job to the work thread and waits until it has returned; the
  // bound only keeps a broken job from hanging the test.
  std::vector<WorkReport> run(std::function<void(SenderConfigPageWorkObj&)> job,
                              CancelWhen cancel = {}) {
    {
      std::lock_guard<std::mutex> hold(mutex);
      reports.clear();
      cancelWhen = std::move(cancel);
    }
    finishedSignals = 0;
    std::atomic<bool> done{false};
    QMetaObject::invokeMethod(
        &obj,
        [&] {
          job(obj);
          done = true;
        },
        Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 120000));
    std::lock_guard<std::mutex> hold(mutex);
    return reports;
  }

  std::atomic<int> finishedSignals{0};

 private:
  SenderConfigPageWorkObj obj;
  QThread thread;
  std::mutex mutex;
  CancelWhen cancelWhen;
  std::vector<WorkReport> reports;
};

// Reports read as text in failure messages.
inline std::ostream& operator<<(std::ostream& out, const WorkReport& r) {
  return out << "{" << r.bFinished << "," << r.bCancel << "," << r.errCode << "," << r.bShowInfo
             << ",\"" << r.strInfo.toStdString() << "\"," << r.bShowProgreessCtrl << ","
             << r.fPercent << "}";
}
