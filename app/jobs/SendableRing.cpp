#include "app/jobs/SendableRing.h"

#include <QCloseEvent>
#include <QMetaObject>

#include "app/corelink/DeviceLink.h"
#include "app/corelink/RevCardOps.h"

SendableRing::SendableRing(QWidget* parent) : SendableRing(coreRevCardOps(), parent) {}

SendableRing::SendableRing(RevCardOps& ops, QWidget* parent) : ProcessRing(parent), ops(ops) {
  setProgressColor(QStringLiteral("#0066CC"));
  worker = new middleLayerThread(ops, &SendableRing::progressCallback, this);
  // The thread object lives on the GUI thread while its signal is emitted
  // from run(): the result reaches the slot as a queued call.
  connect(worker, &middleLayerThread::resultOfMiddleLayerThread, this,
          &SendableRing::onResultOfMiddleLayerThread, Qt::QueuedConnection);
}

SendableRing::~SendableRing() {
  worker->wait();
  delete worker;
}

bool SendableRing::start(const MiddleLayerArgs& args) {
  if (!worker || worker->isRunning()) return false;
  // A search is how a device is found, so only the other jobs need one.
  if (args.job != JobRescan) {
    if (const int refused = DeviceLink::checkBeforeJob("device job", ops.missingDeviceCode())) {
      jobResult = refused;
      arrived = true;
      return false;
    }
  }
  worker->setArgs(args);
  worker->start(QThread::InheritPriority);
  return true;
}

bool SendableRing::startWriteSelected(StructBoardParam* board, StructDispParam* disp,
                                      uint8_t resetFlag, int sendType, int selector,
                                      int displayIndex, uint8_t portTableFlag, const int* cardList,
                                      int cardCount) {
  MiddleLayerArgs a;
  a.job = JobWriteParams;
  a.writeVariant = 1;
  a.board = board;
  a.disp = disp;
  a.resetFlag = resetFlag;
  a.sendType = sendType;
  a.selector = selector;
  a.displayIndex = displayIndex;
  a.portTableFlag = portTableFlag;
  a.cardList = cardList;
  a.cardCount = cardCount;
  return start(a);
}

bool SendableRing::startWriteDisplays() {
  MiddleLayerArgs a;
  a.job = JobWriteParams;
  a.writeVariant = 2;
  return start(a);
}

bool SendableRing::startSaveToFlash() {
  MiddleLayerArgs a;
  a.job = JobSaveToFlash;
  return start(a);
}

bool SendableRing::startSaveBrightnessGamma(int brightness, int contrast, int colorTemperature,
                                            int gamma) {
  MiddleLayerArgs a;
  a.job = JobSaveBrightnessGamma;
  a.brightness = brightness;
  a.contrast = contrast;
  a.colorTemperature = colorTemperature;
  a.gamma = gamma;
  return start(a);
}

bool SendableRing::startChangePortOrder(StructDispParam* disp, int sendType, int selector,
                                        int displayIndex, const int* cardList, int cardCount) {
  MiddleLayerArgs a;
  a.job = JobChangePortOrder;
  a.disp = disp;
  a.sendType = sendType;
  a.selector = selector;
  a.displayIndex = displayIndex;
  a.cardList = cardList;
  a.cardCount = cardCount;
  return start(a);
}

bool SendableRing::startReadDispParam(int sender, int port, int card, StructBoardParam* board,
                                      StructDispParam* disp) {
  MiddleLayerArgs a;
  a.job = JobReadDispParam;
  a.sender = sender;
  a.port = port;
  a.card = card;
  a.board = board;
  a.disp = disp;
  return start(a);
}

bool SendableRing::startReadConnInfo(int sender, int port, int card) {
  MiddleLayerArgs a;
  a.job = JobReadConnInfo;
  a.sender = sender;
  a.port = port;
  a.card = card;
  return start(a);
}

bool SendableRing::startRescan(int* countOutput) {
  MiddleLayerArgs a;
  a.job = JobRescan;
  a.countOutput = countOutput;
  return start(a);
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
  DeviceLink::instance().jobEnded(result, ops.missingDeviceCode());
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
