// The modal progress ring of one long device job: a start operation stores
// the job in the ring's worker thread and starts it, exec() spins until the
// result arrives on the GUI thread, and result() gives the job's code.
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

  bool startWriteSelected(StructBoardParam* board, StructDispParam* disp, uint8_t resetFlag,
                          int sendType, int selector, int displayIndex, uint8_t portTableFlag,
                          const int* cardList, int cardCount);
  bool startWriteDisplays();
  bool startSaveToFlash();
  bool startSaveBrightnessGamma(int brightness, int contrast, int colorTemperature, int gamma);
  bool startChangePortOrder(StructDispParam* disp, int sendType, int selector, int displayIndex,
                            const int* cardList, int cardCount);
  bool startReadDispParam(int sender, int port, int card, StructBoardParam* board,
                          StructDispParam* disp);
  bool startReadConnInfo(int sender, int port, int card);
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
  bool start(const MiddleLayerArgs& args);

  RevCardOps& ops;
  int jobResult = kNoResult;
  bool arrived = false;
  middleLayerThread* worker = nullptr;
};
