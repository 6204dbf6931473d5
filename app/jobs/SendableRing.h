// The modal progress ring of one long device job: start() hands the job to
// the ring's worker thread and starts it, exec() spins until the result
// arrives on the GUI thread, and result() gives the job's code.
#pragma once

#include "app/jobs/MiddleLayerThread.h"
#include "app/jobs/ProcessRing.h"

class RevCardOps;

class SendableRing : public ProcessRing {
  Q_OBJECT

 public:
  // The result until the job's code has arrived: a ring that somehow ends
  // before its job never reads as a success.
  static constexpr int kNoResult = -1;

  explicit SendableRing(QWidget* parent = nullptr);
  SendableRing(RevCardOps& ops, QWidget* parent);
  // Waits for a running job before the thread goes.
  ~SendableRing() override;

  using Progress = middleLayerThread::Progress;
  using Job = middleLayerThread::Job;

  // Runs job on the ring's thread, for example
  // ring.start([&s](const SendableRing::Progress& p) { return s.send(p); }).
  bool start(Job job);
  // Saves the brightness set, then the gamma, on every display: the ring
  // shows half after the first and all after the second, and the first
  // failure ends the job with its code.
  bool startSaveBrightnessGamma(int brightness, int contrast, int colorTemperature, int gamma);
  // Reconnects and searches for sending cards, shows their count for a
  // moment and stores it in countOutput when one is given. The search is how
  // a device is found, so it is the one job that runs without one; it
  // always succeeds, and its end tells the device link nothing (the count
  // it found is the answer).
  bool startRescan(int* countOutput);

  // A job that needs a device and finds none is not started: its start
  // answers false and the result is RyxCoreAPI::kNoDeviceConnected.
  int result() const { return jobResult; }
  bool resultArrived() const { return arrived; }
  middleLayerThread* thread() const { return worker; }

  // The jobs' ProgressCallback, called on the worker thread: a report with
  // status 0 moves the ring, through a queued call to the GUI thread.
  static void progressCallback(int status, int percent, void* user);

 public slots:
  void onResultOfMiddleLayerThread(int result);
  // Refused until the result has arrived: the job cannot be abandoned.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool startJob(Job job, bool needsDevice);

  RevCardOps& ops;
  int jobResult = kNoResult;
  bool arrived = false;
  bool reportsToLink = false;
  middleLayerThread* worker = nullptr;
};
