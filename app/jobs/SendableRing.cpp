/*
 * Runs a job on a worker thread while a modal ring shows its progress. startJob() first asks the
 * device link when the job needs a device, then starts the worker, whose progress and result come
 * back as queued calls to the GUI thread. There the result is stored, passed on to the device link
 * if the job needed a device, and exec() is ended through accept(). Until then neither reject()
 * nor a close event takes the ring down.
 */
#include "app/jobs/SendableRing.h"

#include <QCloseEvent>
#include <QMetaObject>

#include "app/corelink/DeviceLink.h"
#include "app/corelink/RevCardOps.h"
#include "app/settings/ProgramClock.h"

SendableRing::SendableRing(QWidget* parent) : SendableRing(coreRevCardOps(), parent) {}

SendableRing::SendableRing(RevCardOps& ops, QWidget* parent) : ProcessRing(parent), ops(ops) {
  setProgressColor(QStringLiteral("#0066CC"));
  worker = new middleLayerThread(&SendableRing::progressCallback, this);
  // The thread object lives on the GUI thread while its signal is emitted
  // from run(): the result reaches the slot as a queued call.
  connect(worker, &middleLayerThread::resultOfMiddleLayerThread, this,
          &SendableRing::onResultOfMiddleLayerThread, Qt::QueuedConnection);
}

SendableRing::~SendableRing() {
  // A running job still reports to this ring, so it must end before the ring goes.
  worker->wait();
  delete worker;
}

bool SendableRing::startJob(Job job, bool needsDevice) {
  if (!worker || worker->isRunning()) return false;
  if (needsDevice) {
    if (const int refused = DeviceLink::checkBeforeJob("device job", ops.missingDeviceCode())) {
      // A refusal counts as an arrived result, so the caller finds its code in result(). After a
      // false answer exec() must not be called: no worker would come to end it.
      jobResult = refused;
      arrived = true;
      return false;
    }
  }
  reportsToLink = needsDevice;
  worker->setJob(std::move(job));
  worker->start(QThread::InheritPriority);
  return true;
}

bool SendableRing::start(Job job) { return startJob(std::move(job), true); }

bool SendableRing::startSaveBrightnessGamma(int brightness, int contrast, int colorTemperature,
                                            int gamma) {
  RevCardOps& cards = ops;
  return start([&cards, brightness, contrast, colorTemperature, gamma](const Progress& progress) {
    if (const int failed = cards.saveDisplayBrightness(brightness, contrast, colorTemperature))
      return failed;
    progress(0, 50);
    if (const int failed = cards.saveDisplayGamma(gamma)) return failed;
    progress(0, 100);
    return 0;
  });
}

bool SendableRing::startRescan(int* countOutput) {
  RevCardOps& cards = ops;
  return startJob(
      [&cards, countOutput](const Progress& progress) {
        const int count = cards.rescan();
        progress(0, count);
        // The count stays on the ring for a moment before it closes.
        ProgramClock::current().sleepMs(100);
        // Written on the worker thread before the result is emitted: countOutput must stay alive
        // until the job ends, and holds the count once exec() has returned.
        if (countOutput) *countOutput = count;
        return 0;
      },
      false);
}

void SendableRing::progressCallback(int status, int percent, void* user) {
  if (status != 0 || !user) return;
  // The ring is the call's context: a call still queued when the ring goes
  // is dropped with it.
  auto* ring = static_cast<SendableRing*>(user);
  QMetaObject::invokeMethod(
      ring, [ring, percent] { ring->setValue(percent); }, Qt::QueuedConnection);
}

void SendableRing::onResultOfMiddleLayerThread(int result) {
  jobResult = result;
  arrived = true;
  // The link hears the code before accept() lets exec() return.
  if (reportsToLink) DeviceLink::instance().jobEnded(result, ops.missingDeviceCode());
  accept();
}

void SendableRing::reject() {
  if (arrived) ProcessRing::reject();
}

void SendableRing::closeEvent(QCloseEvent* event) {
  if (arrived) {
    ProcessRing::closeEvent(event);
  } else {
    event->ignore();
  }
}
