// The worker of the progress ring: runs one long receiving-card job off the
// GUI thread and reports its result code by a signal. It holds the
// process-wide device gate for the whole job, so a plug-event rescan never
// runs in the middle of it.
#pragma once

#include <QThread>
#include <cstdint>

#include "vantor/Vantor.h"

class RevCardOps;

enum MiddleLayerJob {
  JobNone = 0,
  JobWriteParams = 1,
  JobSaveToFlash = 2,
  JobSaveBrightnessGamma = 3,
  JobChangePortOrder = 4,
  JobReadDispParam = 5,
  JobReadConnInfo = 6,
  JobRescan = 7,
};

// Everything a job reads. A start operation fills it before the thread
// starts; the pointers are borrowed and must outlive the job.
struct MiddleLayerArgs {
  MiddleLayerJob job = JobNone;
  uint8_t resetFlag = 0;
  uint8_t portTableFlag = 0;
  int writeVariant = 1;
  int sendType = 0;
  int selector = 0;
  int displayIndex = 0;
  const int* cardList = nullptr;
  int cardCount = 0;
  int brightness = 0;
  int contrast = 0;
  int colorTemperature = 0;
  int gamma = 0;
  int sender = 0;
  int port = 0;
  int card = 0;
  int* countOutput = nullptr;
  StructBoardParam* board = nullptr;
  StructDispParam* disp = nullptr;
};

class middleLayerThread : public QThread {
  Q_OBJECT

 public:
  middleLayerThread(RevCardOps& ops, ProgressCallback progress, void* user,
                    QObject* parent = nullptr);
  ~middleLayerThread() override;

  // GUI thread: returns once no job thread runs any more, wherever its ring
  // is. The program's shutdown calls it before the partner page's worker
  // stops, since in edition 2 every frame of a job goes through that worker.
  // Jobs never wait for the GUI thread (progress and result are queued), so
  // this cannot wait on itself.
  static void waitForRunningJobs();

  // Only while the thread is not running.
  void setArgs(const MiddleLayerArgs& newArgs) { args = newArgs; }
  const MiddleLayerArgs& jobArgs() const { return args; }

  // Runs the stored job on the calling thread: its result code.
  int runJob();

 signals:
  void resultOfMiddleLayerThread(int result);

 protected:
  void run() override;

 private:
  void report(int status, int percent) const;

  RevCardOps& ops;
  ProgressCallback progressCallback;
  void* userData;
  MiddleLayerArgs args;
};
