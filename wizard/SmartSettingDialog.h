// Five-step wizard that works out an undocumented module's wiring from the
// user's observations of the wall. Along the way it repeatedly writes a
// trial board record to all receiving cards and shows test patterns both in
// a small window and via the sending card. Only Finish accepts; the core
// then holds the outcome of the latest trial.
#pragma once

#include <QSize>
#include <memory>

#include "app/jobs/ProcessRing.h"
#include "app/settings/Edition.h"
#include "app/widgets/FramelessDialog.h"
#include "vantor/Vantor.h"
#include "wizard/SmartSettingState.h"

class PatternWindow;
class QPushButton;
class QStackedWidget;
class QThread;
class SmartSettingStep1;
class SmartSettingStep2;
class SmartSettingStep3;
class SmartSettingStep4;
class SmartSettingStep5;
class SmartSettingWorkObj;

// The ring of a run: no key and no close request ends it, only the run's
// result does.
class SmartSettingRing : public ProcessRing {
  Q_OBJECT

 public:
  using ProcessRing::ProcessRing;
  // Runs modally until release.
  void run();
  void release();
  bool isRunning() const { return running; }

 public slots:
  void reject() override;

 private:
  bool running = false;
  bool releasing = false;
};

class SmartSettingDialog : public FramelessDialog {
  Q_OBJECT

 public:
  explicit SmartSettingDialog(QWidget* parent = nullptr, int editionCode = kBuildEditionCode);
  ~SmartSettingDialog() override;

  static bool loadState(const QString& path, SmartSettingState& state) {
    return smartstate::loadState(path, state);
  }
  static bool saveState(const QString& path, const SmartSettingState& state) {
    return smartstate::saveState(path, state);
  }

  // The large size for a primary screen of the given size.
  static QSize largeSizeFor(const QSize& screen);

  const SmartSettingState& currentState() const { return state; }
  int lastRunResult() const { return lastResult; }
  SmartSettingRing& progressRing() { return *ring; }
  PatternWindow* pattern() const { return patternWindow.get(); }

 signals:
  void start_smartSetting(int maxPortCount, int portNO, int portWidth, StructBoardParam* param,
                          void* state_callback_fun, void* userParam);
  void state_smartSetting(int nErrCode, int nPercent);

 public slots:
  bool onCloseDialog();
  void onSubStepArrived(uchar step, uchar sub);
  void onStepContainerChanged(int index);
  void onPreviousButtonClick();
  void onNextOrFinishButtonClick();
  void onSmartSettingFinished(int errCode);
  void onStateOfSmartSetting(int nErrCode, int nPercent);
  // Escape and every other rejection ask the title bar's question first.
  void reject() override;

 protected:
  void retranslate() override;

 private:
  enum class SizeKind { Small, Large };

  void buildForm();
  void nextFromFirstStep();
  // False, with the warning shown, when the answers cannot make step 5.
  bool geometryFits(const SmartSettingState& answers);
  void resizeForStep(SizeKind kind);
  void runSmartSetting(int portWidth, bool reportFailure);
  int showPattern(const uint8_t* command, int length);
  void hidePattern();
  // A pattern command from the GUI thread, skipped while a job holds the
  // device gate: the next tick or step sends it again.
  int sendPatternCommand(const uint8_t* command, int length);
  void tip(QWidget* over, const QString& text, int icon);

  int edition;
  int lastResult = 0;
  SmartSettingRing* ring = nullptr;
  SmartSettingWorkObj* workObj = nullptr;
  QThread* workThread = nullptr;
  std::unique_ptr<PatternWindow> patternWindow;
  SmartSettingState state;
  StructBoardParam trialBoard{};
  bool closeConfirmed = false;

  QStackedWidget* stepContainer = nullptr;
  SmartSettingStep1* stepPage1 = nullptr;
  SmartSettingStep2* stepPage2 = nullptr;
  SmartSettingStep3* stepPage3 = nullptr;
  SmartSettingStep4* stepPage4 = nullptr;
  SmartSettingStep5* stepPage5 = nullptr;
  QPushButton* pbPrevious = nullptr;
  QPushButton* pbNextOrFininsh = nullptr;
};
