// The worker of the progress ring: runs one long device job off the GUI
// thread and reports its result code by a signal. It holds the process-wide
// device gate for the whole job, so a plug-event rescan never runs in the
// middle of it.
#pragma once

#include <QThread>
#include <functional>

#include "vantor/Vantor.h"

class middleLayerThread : public QThread {
  Q_OBJECT

 public:
  // What a job hears of its own progress: a report with status 0 moves the
  // ring, any other status carries a failure.
  using Progress = std::function<void(int status, int percent)>;
  // A job is a call over the service that owns its records; whatever it
  // borrows must outlive the run. It answers the core's result code.
  using Job = std::function<int(const Progress& progress)>;

  middleLayerThread(ProgressCallback progress, void* user, QObject* parent = nullptr);
  ~middleLayerThread() override;

  // GUI thread: returns once no job thread runs any more, wherever its ring
  // is. The program's shutdown calls it before the partner page's worker
  // stops, since in edition 2 every frame of a job goes through that worker.
  // Jobs never wait for the GUI thread (progress and result are queued), so
  // this cannot wait on itself.
  static void waitForRunningJobs();

  // Only while the thread is not running.
  void setJob(Job newJob) { job = std::move(newJob); }

 signals:
  void resultOfMiddleLayerThread(int result);

 protected:
  void run() override;

 private:
  void report(int status, int percent) const;

  ProgressCallback progressCallback;
  void* userData;
  Job job;
};
