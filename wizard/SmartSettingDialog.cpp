/*
 * Runs a five-page wizard that works out a module's settings by lighting test patterns and asking
 * what is seen. Answers collect in state; Next and Previous store the current page's answer,
 * switch the stack and fill the page that follows. Pages signal subStep, and onSubStepArrived()
 * responds with a pattern or a trial run. A run hands trialBoard to a worker object on its own
 * thread and waits in the progress ring until the finish signal has stored lastResult. Pattern
 * commands are dropped while a device job holds the gate.
 */
#include "wizard/SmartSettingDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

#include "app/corelink/DeviceLink.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/settings/CommonService.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "screentest/PatternWindow.h"
#include "wizard/SmartSettingPatterns.h"
#include "wizard/SmartSettingRowPages.h"
#include "wizard/SmartSettingStep1.h"
#include "wizard/SmartSettingStep2.h"
#include "wizard/SmartSettingStep5.h"
#include "wizard/SmartSettingWorkObj.h"
#include "wizard/WizardLog.h"

namespace {

constexpr int kStepPages = 5;
constexpr int kFinalPage = 4;
const QSize kSmallSize(650, 400);

// The core's progress reports of a run, on the work thread.
void smartSettingProgressCallback(int status, int percent, void* user) {
  if (user) emit static_cast<SmartSettingDialog*>(user)->state_smartSetting(status, percent);
}

}  // namespace

// Blocks in a nested event loop until release(). Events still flow, which is how the queued
// progress and finish signals get through while the caller waits.
void SmartSettingRing::run() {
  releasing = false;
  running = true;
  exec();
  running = false;
}

void SmartSettingRing::release() {
  releasing = true;
  if (running) ProcessRing::reject();
}

// Escape also ends up here in a QDialog, so the user cannot dismiss the ring while a run is going
// on.
void SmartSettingRing::reject() {
  if (releasing) ProcessRing::reject();
}

SmartSettingDialog::SmartSettingDialog(QWidget* parent, int editionCode)
    : FramelessDialog(parent), edition(editionCode) {
  lastResult = 0;
  ring = new SmartSettingRing(this);
  buildForm();

  initFrameless(QStringLiteral(":/style/dialog/smartSetting.qss"));
  titleBar()->setTitle(tr("Smart Settings"));
  centerWidget(this, true);

  // Has no parent, because QObject does not move an object with a parent to another thread. The
  // destructor deletes both.
  workObj = new SmartSettingWorkObj();
  workThread = new QThread();

  loadState(CommonService::smartSettingFilePath(), state);

  // Page 0 is current from the start and currentChanged is connected later, so title and buttons
  // are set by hand.
  stepContainer->setCurrentIndex(0);
  titleBar()->setTitle(tr("Smart Settings %1").arg(1));
  pbPrevious->setEnabled(false);
  pbNextOrFininsh->setEnabled(true);
  pbNextOrFininsh->setText(tr("Next"));
  stepPage1->setFirstStep(&state.first);

  // Created hidden and before the pages are connected, because onSubStepArrived() reads its width
  // and height and showPattern() draws in it.
  patternWindow = std::make_unique<PatternWindow>();
  patternWindow->createOrUpdate(0, 0, 0, 64, 32, this, nullptr);
  patternWindow->setTopmost(true);
  patternWindow->enableMouseDrag(false);
  patternWindow->enableMouseSize(false);
  patternWindow->showWindow(false);

  // The base's own answer to the close button gives way to the question.
  disconnect(titleBar(), &DialogTitleBar::closeDialog, this, nullptr);
  connect(titleBar(), &DialogTitleBar::closeDialog, this, &SmartSettingDialog::onCloseDialog);
  connect(pbPrevious, &QPushButton::clicked, this, &SmartSettingDialog::onPreviousButtonClick);
  connect(pbNextOrFininsh, &QPushButton::clicked, this,
          &SmartSettingDialog::onNextOrFinishButtonClick);
  connect(this, &SmartSettingDialog::state_smartSetting, this,
          &SmartSettingDialog::onStateOfSmartSetting);
  connect(stepContainer, &QStackedWidget::currentChanged, this,
          &SmartSettingDialog::onStepContainerChanged);
  connect(stepPage1, &SmartSettingStep1::subStep, this, &SmartSettingDialog::onSubStepArrived);
  connect(stepPage2, &SmartSettingStep2::subStep, this, &SmartSettingDialog::onSubStepArrived);
  connect(stepPage3, &SmartSettingStep3::subStep, this, &SmartSettingDialog::onSubStepArrived);
  connect(stepPage4, &SmartSettingStep4::subStep, this, &SmartSettingDialog::onSubStepArrived);
  connect(stepPage5, &SmartSettingStep5::subStep, this, &SmartSettingDialog::onSubStepArrived);
  if (workObj && workThread) {
    // The worker is moved to workThread below, so these automatic connections are queued: the job
    // runs there and its result comes back through this thread's event loop.
    connect(this, &SmartSettingDialog::start_smartSetting, workObj,
            &SmartSettingWorkObj::onSmartSetting);
    connect(workObj, &SmartSettingWorkObj::smartSetting_finished, this,
            &SmartSettingDialog::onSmartSettingFinished);
    workObj->moveToThread(workThread);
    workThread->start(QThread::InheritPriority);
  }
}

SmartSettingDialog::~SmartSettingDialog() {
  patternWindow->destroy();
  patternWindow.reset();
  // quit() takes effect only after the current job returns, and wait() blocks until then. Deleting
  // the worker earlier could pull it away under a running job.
  workThread->quit();
  workThread->wait();
  delete workObj;
  delete workThread;
}

void SmartSettingDialog::buildForm() {
  setObjectName(QStringLiteral("SmartSettingDialogClass"));
  resize(kSmallSize);
  titleBar()->setObjectName(QStringLiteral("winTitle"));
  outerLayout()->setSpacing(3);

  auto* winPage = new QWidget(this);
  winPage->setObjectName(QStringLiteral("winPage"));
  auto* pageLayout = new QVBoxLayout(winPage);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  stepContainer = new QStackedWidget(winPage);
  stepContainer->setObjectName(QStringLiteral("stepContainer"));
  stepPage1 = new SmartSettingStep1(stepContainer, edition);
  stepPage2 = new SmartSettingStep2(stepContainer);
  stepPage3 = new SmartSettingStep3(stepContainer);
  stepPage4 = new SmartSettingStep4(stepContainer);
  stepPage5 = new SmartSettingStep5(stepContainer);
  // The order here fixes the stack indexes that the button handlers and kFinalPage rely on:
  // stepPage5 must stay at 4.
  QWidget* pages[kStepPages] = {stepPage1, stepPage2, stepPage3, stepPage4, stepPage5};
  for (int i = 0; i < kStepPages; ++i) {
    pages[i]->setObjectName(QStringLiteral("stepPage%1").arg(i + 1));
    stepContainer->addWidget(pages[i]);
  }
  pageLayout->addWidget(stepContainer);
  outerLayout()->addWidget(winPage, 1);

  auto* stepOperation = new QWidget(this);
  stepOperation->setObjectName(QStringLiteral("stepOperation"));
  stepOperation->setFixedHeight(55);
  auto* operation = new QHBoxLayout(stepOperation);
  operation->setContentsMargins(20, 0, 20, 0);
  operation->addStretch(1);
  auto* wButtons = new QWidget(stepOperation);
  wButtons->setObjectName(QStringLiteral("wButtons"));
  wButtons->setFixedWidth(210);
  auto* buttons = new QHBoxLayout(wButtons);
  buttons->setSpacing(25);
  pbPrevious = new QPushButton(wButtons);
  pbPrevious->setObjectName(QStringLiteral("pbPrevious"));
  pbPrevious->setFixedWidth(90);
  pbNextOrFininsh = new QPushButton(wButtons);
  pbNextOrFininsh->setObjectName(QStringLiteral("pbNextOrFininsh"));
  pbNextOrFininsh->setFixedWidth(90);
  buttons->addWidget(pbPrevious);
  buttons->addWidget(pbNextOrFininsh);
  // Enter goes on, never back, whichever field of a step has the focus.
  markDefault(pbNextOrFininsh);
  keepOffEnter({pbPrevious});
  operation->addWidget(wButtons);
  outerLayout()->addWidget(stepOperation);
  retranslate();
}

void SmartSettingDialog::retranslate() {
  // The form's texts are in the SmartSettingDialogClass context, which tr() would not search.
  auto text = [](const char* source) {
    return QCoreApplication::translate("SmartSettingDialogClass", source);
  };
  setWindowTitle(text(QT_TRANSLATE_NOOP("SmartSettingDialogClass", "SmartSettingDialog")));
  pbPrevious->setText(text(QT_TRANSLATE_NOOP("SmartSettingDialogClass", "Previous")));
  pbNextOrFininsh->setText(text(QT_TRANSLATE_NOOP("SmartSettingDialogClass", "Next")));
}

QSize SmartSettingDialog::largeSizeFor(const QSize& screen) {
  // One short side is enough for the smaller size: 1920 x 900 gives 800 x 600, 1920 x 1080 gives
  // 1366 x 768.
  if (screen.width() <= 1600 || screen.height() <= 900) return QSize(800, 600);
  return QSize(1366, 768);
}

void SmartSettingDialog::resizeForStep(SizeKind kind) {
  if (kind == SizeKind::Small) {
    setFixedSize(kSmallSize);
  } else {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the invalid QSize() is -1 x -1, which selects 800 x 600.
    setFixedSize(largeSizeFor(screen ? screen->size() : QSize()));
  }
  centerWidget(this, true);
}

void SmartSettingDialog::tip(QWidget* over, const QString& text, int icon) {
  QelMessageBox::showMessage(over, tr("Tips"), text, QelMessageBox::Ok, icon);
}

// Gives up with -1 when the gate is taken. Once acquired, the gate must be released before
// returning, or later pattern commands would be refused.
int SmartSettingDialog::sendPatternCommand(const uint8_t* command, int length) {
  DeviceGate& gate = DeviceGate::instance();
  if (!gate.tryAcquire()) {
    qCDebug(lcWizard) << "pattern command not sent: a device job is running";
    return -1;
  }
  const int result = RyxCoreAPI::instance().patternCmdGenerate(command, length);
  gate.release();
  return result;
}

// Draws in the local window first, so the pattern shows there even if the device command is
// refused. The result is the device command's.
int SmartSettingDialog::showPattern(const uint8_t* command, int length) {
  patternWindow->protocolPattern(command, length);
  patternWindow->showWindow(true);
  return sendPatternCommand(command, length);
}

void SmartSettingDialog::hidePattern() {
  const uint8_t stop = smartpattern::kStopCommand;
  sendPatternCommand(&stop, 1);
  patternWindow->showWindow(false);
}

// Runs one trial with the current trialBoard and returns after it has ended, leaving the outcome
// in lastResult. If checkBeforeJob() gives an error, no job starts and the ring is not shown.
void SmartSettingDialog::runSmartSetting(int portWidth, bool reportFailure) {
  const int portNO = smartpattern::runPort(trialBoard, state);
  lastResult = DeviceLink::checkBeforeJob("smart setting");
  if (lastResult == 0) {
    // The worker gets pointers to trialBoard and to this dialog, so both must outlive the job. A
    // local board in their place would be gone if this method returned early; waiting in the ring
    // holds the caller here meanwhile.
    emit start_smartSetting(state.first.maxPortCount, portNO, portWidth, &trialBoard,
                            reinterpret_cast<void*>(&smartSettingProgressCallback), this);
    ring->run();
  }
  if (reportFailure && lastResult != 0) {
    QelMessageBox::showMessage(
        parentWidget(), tr("Error"),
        QStringLiteral("%1%2").arg(tr("Parameters sending failed!\nError : "),
                                   RyxCoreAPI::errorString(lastResult)),
        QelMessageBox::Ok, QelMessageBox::Error);
  }
}

void SmartSettingDialog::onSmartSettingFinished(int errCode) {
  // Stored before the ring is let go, because runSmartSetting() reads lastResult as soon as run()
  // returns.
  lastResult = errCode;
  DeviceLink::instance().jobEnded(errCode);
  ring->release();
}

void SmartSettingDialog::onStateOfSmartSetting(int, int nPercent) { ring->setValue(nPercent); }

// Callers pass a copy of the answers with the new value filled in, so a refused value never
// reaches state.
bool SmartSettingDialog::geometryFits(const SmartSettingState& answers) {
  const QString problem = smartpattern::geometryProblem(answers);
  if (problem.isEmpty()) return true;
  tip(parentWidget(), problem, QelMessageBox::Warning);
  return false;
}

void SmartSettingDialog::nextFromFirstStep() {
  stepPage1->getFirstStep(&state.first);
  if (!state.first.isNormalBoard && state.first.chipCount == 0) {
    tip(parentWidget(), tr("Please fill in the correct number of serial chips!"),
        QelMessageBox::Warning);
    return;
  }
  if (state.first.port < 0 || state.first.port >= state.first.maxPortCount) {
    tip(parentWidget(), tr("Please select a signal port within the data sets!"),
        QelMessageBox::Warning);
    return;
  }
  trialBoard = smartpattern::firstRunBoard(state);
  runSmartSetting(trialBoard.width, true);
  // Without a device there is nothing on the wall to answer the next steps.
  if (lastResult == RyxCoreAPI::kNoDeviceConnected) return;
  // Other errors were already reported by the run and do not hold the wizard back.
  stepPage1->getFirstStep(&state.first);
  stepContainer->setCurrentIndex(1);
  stepPage2->setSecondStep(state.second);
}

// Switching the stack runs onStepContainerChanged() at once, so the title and button states are
// set before the next page is filled. A change made by that page's setup therefore comes last and
// stays.
void SmartSettingDialog::onNextOrFinishButtonClick() {
  switch (stepContainer->currentIndex()) {
    case 0:
      nextFromFirstStep();
      break;
    case 1:
      stepPage2->getSecondStep(state.second);
      stepContainer->setCurrentIndex(2);
      stepPage3->setThirdStep(state.lightedRowNum);
      break;
    case 2: {
      // Data type 1 skips the fourth page, so the geometry has to be checked here instead of on
      // leaving index 3.
      if (state.first.dataType == 1) {
        SmartSettingState answers = state;
        stepPage3->getThirdStep(answers.lightedRowNum);
        if (!geometryFits(answers)) return;
        resizeForStep(SizeKind::Large);
      }
      stepPage3->getThirdStep(state.lightedRowNum);
      if (state.first.dataType == 1) {
        stepContainer->setCurrentIndex(4);
        stepPage5->beginFifthStep();
      } else {
        stepContainer->setCurrentIndex(3);
        stepPage4->setFourthStep(state.lightedBreakNum);
      }
      break;
    }
    case 3: {
      SmartSettingState answers = state;
      stepPage4->getFourthStep(answers.lightedBreakNum);
      if (!geometryFits(answers)) return;
      resizeForStep(SizeKind::Large);
      pbNextOrFininsh->setEnabled(false);
      stepPage4->getFourthStep(state.lightedBreakNum);
      stepContainer->setCurrentIndex(4);
      stepPage5->beginFifthStep();
      break;
    }
    case kFinalPage:
      // The answers are saved only on Finish; leaving the wizard earlier does not save them.
      saveState(CommonService::smartSettingFilePath(), state);
      accept();
      break;
    default:
      break;
  }
}

void SmartSettingDialog::onPreviousButtonClick() {
  switch (stepContainer->currentIndex()) {
    case 1:
      stepPage2->getSecondStep(state.second);
      // The first page asks for no pattern, so the second page's is stopped on the device and
      // hidden on the screen.
      hidePattern();
      stepContainer->setCurrentIndex(0);
      stepPage1->setFirstStep(&state.first);
      break;
    case 2:
      stepPage3->getThirdStep(state.lightedRowNum);
      stepContainer->setCurrentIndex(1);
      stepPage2->setSecondStep(state.second);
      break;
    case 3:
      stepPage4->getFourthStep(state.lightedBreakNum);
      stepContainer->setCurrentIndex(2);
      stepPage3->setThirdStep(state.lightedRowNum);
      break;
    case kFinalPage:
      stepPage5->endFifthStep();
      // The fifth page's runs sent other boards, so the first trial board is sent again before the
      // earlier questions return. A failed run is not reported here, and going back continues
      // regardless.
      trialBoard = smartpattern::firstRunBoard(state);
      runSmartSetting(trialBoard.width, false);
      if (state.first.dataType == 1) {
        stepContainer->setCurrentIndex(2);
        stepPage3->setThirdStep(state.lightedRowNum);
      } else {
        stepContainer->setCurrentIndex(3);
        stepPage4->setFourthStep(state.lightedBreakNum);
      }
      resizeForStep(SizeKind::Small);
      break;
    default:
      break;
  }
}

void SmartSettingDialog::onStepContainerChanged(int index) {
  titleBar()->setTitle(tr("Smart Settings %1").arg(index + 1));
  pbPrevious->setEnabled(index != 0);
  // Finish stays disabled until sub-step 4 of the fifth page has had its final run.
  if (index == kFinalPage) {
    pbNextOrFininsh->setEnabled(false);
    pbNextOrFininsh->setText(tr("Finish"));
  } else {
    pbNextOrFininsh->setEnabled(true);
    pbNextOrFininsh->setText(tr("Next"));
  }
}

// step is the page's index, so 1 means the second page. Steps 1 to 3 show one pattern and return;
// step 4 goes on to the second switch, where sub picks the action.
void SmartSettingDialog::onSubStepArrived(uchar step, uchar sub) {
  const int dt = state.first.dataType;
  switch (step) {
    case 1: {
      const smartpattern::LongCommand command = smartpattern::colourPattern(
          state, smartpattern::firstRunBoard(state), stepPage2->currentStateIndex());
      showPattern(command.data(), int(command.size()));
      return;
    }
    case 2: {
      const smartpattern::ShortCommand command = smartpattern::rowsLitPattern(
          dt, patternWindow->windowWidth(), patternWindow->windowHeight());
      showPattern(command.data(), int(command.size()));
      return;
    }
    case 3: {
      const smartpattern::ShortCommand command = smartpattern::rowsPerBreakPattern(
          patternWindow->windowWidth(), patternWindow->windowHeight());
      showPattern(command.data(), int(command.size()));
      return;
    }
    case 4:
      break;
    default:
      return;
  }
  switch (sub) {
    case 0: {
      const smartpattern::Geometry g = smartpattern::step5Geometry(state);
      stepPage5->setupTable(g.columnCount, g.scanCount, g.groupRows, uint8_t(g.dataType),
                            g.pointTotal);
      pbNextOrFininsh->setEnabled(false);
      break;
    }
    case 1:
      pbNextOrFininsh->setEnabled(false);
      pbNextOrFininsh->setText(tr("Finish"));
      // This board is built from the answers alone; the fifth page's marks enter in sub-step 4.
      trialBoard = smartpattern::plainRunBoard(state);
      runSmartSetting(trialBoard.width, true);
      pbNextOrFininsh->setEnabled(false);
      break;
    case 2: {
      LitRange first, second;
      stepPage5->litRanges(&first, &second);
      const smartpattern::LongCommand command = smartpattern::pointPattern(
          dt, patternWindow->windowWidth(), patternWindow->windowHeight(), first, second);
      showPattern(command.data(), int(command.size()));
      pbNextOrFininsh->setEnabled(false);
      break;
    }
    case 4:
      trialBoard = smartpattern::finalRunBoard(state, stepPage5->model());
      runSmartSetting(state.first.width, true);
      // The pattern is taken away only on success, so that the display can be judged without it;
      // after a failure it stays.
      if (lastResult == 0) {
        hidePattern();
        tip(this, tr("Setup has been completed, please check if the LED display is normal!"),
            QelMessageBox::Information);
      }
      pbNextOrFininsh->setEnabled(true);
      break;
    default:
      break;
  }
}

// Returns false and changes nothing unless the answer is Yes. A Yes stops the device's pattern and
// destroys the window, so no pattern may be shown after it.
bool SmartSettingDialog::onCloseDialog() {
  const int answer = QelMessageBox::showMessage(
      this, tr("Question"),
      tr("The operation may not be completed yet. Are you sure you want to exit the smart "
         "settings?"),
      QelMessageBox::YesNo, QelMessageBox::Question);
  if (answer != QelMessageBox::ResultYes) return false;
  const uint8_t stop = smartpattern::kStopCommand;
  sendPatternCommand(&stop, 1);
  patternWindow->destroy();
  closeConfirmed = true;
  return true;
}

// Escape arrives here without the title bar, so the question has to be asked here as well. Finish
// goes through accept() and is not asked.
void SmartSettingDialog::reject() {
  // The rejection that follows an answered close does not ask again.
  if (!closeConfirmed && !onCloseDialog()) return;
  FramelessDialog::reject();
}
