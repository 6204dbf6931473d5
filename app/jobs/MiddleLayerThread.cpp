#include "app/jobs/MiddleLayerThread.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "app/jobs/DeviceGate.h"
#include "app/settings/ProgramClock.h"
#include "app/corelink/RevCardOps.h"

namespace {

// Every job thread that exists, so that shutdown can wait for the running
// ones without knowing which ring or page owns them.
std::mutex jobThreadsLock;
std::vector<middleLayerThread*> jobThreads;

}  // namespace

middleLayerThread::middleLayerThread(RevCardOps& ops, ProgressCallback progress, void* user,
                                     QObject* parent)
    : QThread(parent), ops(ops), progressCallback(progress), userData(user) {
  std::lock_guard<std::mutex> hold(jobThreadsLock);
  jobThreads.push_back(this);
}

middleLayerThread::~middleLayerThread() {
  {
    std::lock_guard<std::mutex> hold(jobThreadsLock);
    jobThreads.erase(std::find(jobThreads.begin(), jobThreads.end(), this));
  }
  wait();
}

void middleLayerThread::waitForRunningJobs() {
  // Threads are made and deleted on the GUI thread only, so none goes while
  // the list is walked; the lock keeps the list itself whole.
  std::lock_guard<std::mutex> hold(jobThreadsLock);
  for (middleLayerThread* thread : jobThreads) thread->wait();
}

void middleLayerThread::report(int status, int percent) const {
  if (progressCallback) progressCallback(status, percent, userData);
}

int middleLayerThread::runJob() {
  const RevCardOps::Progress progress = [this](int status, int percent) {
    report(status, percent);
  };
  const MiddleLayerArgs& a = args;
  switch (a.job) {
    case JobWriteParams:
      if (a.writeVariant == 2) return ops.writeRevCardParams_2(progress);
      return ops.writeRevCardParams_3(a.board, a.disp, a.resetFlag, a.sendType, a.selector,
                                      a.displayIndex, a.portTableFlag, a.cardList, a.cardCount,
                                      progress);
    case JobSaveToFlash:
      return ops.saveRevCardParams(progress);
    case JobSaveBrightnessGamma: {
      const int brightness =
          ops.saveDisplayBrightness(a.brightness, a.contrast, a.colorTemperature);
      if (brightness != 0) return brightness;
      report(0, 50);
      const int gamma = ops.saveDisplayGamma(a.gamma);
      if (gamma != 0) return gamma;
      report(0, 100);
      return 0;
    }
    case JobChangePortOrder:
      return ops.changeRevDataPortOrder(a.disp, a.sendType, a.selector, a.displayIndex, a.cardList,
                                        a.cardCount);
    case JobReadDispParam:
      return ops.readDispParamFromRev(a.sender, a.port, a.card, a.board, a.disp);
    case JobReadConnInfo:
      return ops.readConnInfoFromRev(a.sender, a.port, a.card);
    case JobRescan: {
      const int count = ops.rescan();
      report(0, count);
      ProgramClock::current().sleepMs(100);
      if (a.countOutput) *a.countOutput = count;
      return 0;
    }
    case JobNone:
      break;
  }
  return 0;
}

void middleLayerThread::run() {
  int result = 0;
  {
    DeviceGate::Hold hold(DeviceGate::instance());
    result = runJob();
  }
  emit resultOfMiddleLayerThread(result);
}
