#include "app/jobs/MiddleLayerThread.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "app/jobs/DeviceGate.h"

namespace {

// Every job thread that exists, so that shutdown can wait for the running
// ones without knowing which ring or page owns them.
std::mutex jobThreadsLock;
std::vector<middleLayerThread*> jobThreads;

}  // namespace

middleLayerThread::middleLayerThread(ProgressCallback progress, void* user, QObject* parent)
    : QThread(parent), progressCallback(progress), userData(user) {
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

void middleLayerThread::run() {
  int result = 0;
  {
    DeviceGate::Hold hold(DeviceGate::instance());
    const Progress progress = [this](int status, int percent) { report(status, percent); };
    if (job) result = job(progress);
  }
  emit resultOfMiddleLayerThread(result);
}
