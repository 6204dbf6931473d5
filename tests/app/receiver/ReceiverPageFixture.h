// The receiving-card page over the real core library, with the emulated
// controller registered as the program's transport (through the program's
// own binding, so that the export's guard puts it back), message boxes
// answered by the hook, and settings, "receive.disp" and files in the test
// program's temporary folders.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/receiver/ReceiverConfigPage.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatedController.h"

// Surrounds one page with what it talks to and puts the shared state back afterwards. SetUp
// empties the history files and displays, creates one display, gives the emulated controller one
// card and registers it as the transport; TearDown drops the page first, then restores the
// callback and the settings. Message boxes pass through a hook that stores a ShownMessage and
// takes its reply from answers. A test calls makePage before the helpers that look up widgets or
// the board and display records, since those go through page.
struct ShownMessage {
  QWidget* parent;
  QString title;
  QString text;
  int buttons;
  int icon;
};

class ReceiverPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    link.getConfCallback(&savedCallback, &savedUser, &savedMode);
    savedSettings = settings.data();
    // The list is read again on each pass because removing an entry changes it.
    while (!settings.historyFiles().isEmpty())
      settings.removeHistoryFile(settings.historyFiles().first().Path);
    setWorkMode(1);
    removeAllDisplays();
    api.createDisplay();
    card = &device.AddReceivingCard(0, 0, 0);
    // The registration carries a raw pointer to device, so TearDown has to put the saved callback
    // back before device is destroyed.
    link.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
    QDir().mkpath(CommonService::appDataPath());
    QFile::remove(receiveDisp());
    QelMessageBox::setAnswerHook(
        [this](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
          messages.push_back({parent, title, text, buttons, icon});
          // Queued answers go out in order, then the default applies: with a single No queued, a
          // second Yes/No box gets Yes.
          if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
          }
          return buttons == QelMessageBox::YesNo ? int(QelMessageBox::ResultYes)
                                                 : int(QelMessageBox::ResultOk);
        });
  }

  void TearDown() override {
    // The page writes its parameter file as it goes, so it has to go before the settings are
    // restored and that file is removed.
    page.reset();
    QelMessageBox::setAnswerHook({});
    link.setConfCallback(savedCallback, savedUser, savedMode);
    removeAllDisplays();
    while (!settings.historyFiles().isEmpty())
      settings.removeHistoryFile(settings.historyFiles().first().Path);
    settings.setData(savedSettings);
    QFile::remove(receiveDisp());
  }

  static QString receiveDisp() { return CommonService::receiverParamFilePath(); }

  void setWorkMode(int mode) {
    settings.update([mode](AppSettingsData& d) { d.WorkMode = mode; });
  }

  void removeAllDisplays() {
    while (DisplayObject* display = api.getDisplay(0)) api.destroyDisplay(display);
  }

  // A page built afresh: the one before saves its "receive.disp" when it
  // goes, which is dropped unless the new page is to load it.
  ReceiverConfigPage& makePage(int edition = 0, bool loadStored = false) {
    return rebuildPage(page, edition, loadStored ? QString() : receiveDisp());
  }

  template <typename W = QWidget>
  W* widget(const char* name) {
    return namedChild<W>(*page, name);
  }
  QSpinBox* spin(const char* name) { return widget<QSpinBox>(name); }
  QString text(const char* name) { return widget<QLabel>(name)->text(); }
  void click(const char* name) { widget<QPushButton>(name)->click(); }

  // The reference points into the current page's service, so take it again after makePage.
  StructBoardParam& board() { return *page->service().boardParam(); }
  StructDispParam& disp() { return *page->service().dispParam(); }

  // A parameter file of the given records in the test's folder.
  QString writeDispFile(const QString& name, const StructBoardParam& b, const StructDispParam& d) {
    const QString path = files.filePath(name);
    // EXPECT and not ASSERT, because ASSERT returns without a value and won't compile in a
    // function that returns one. After a failure the path is still returned.
    EXPECT_EQ(api.saveDispParamSetting(path, &b, &d), 0);
    return path;
  }

  std::vector<QString> messageTexts() const {
    std::vector<QString> texts;
    for (const ShownMessage& m : messages) texts.push_back(m.text);
    return texts;
  }

  static StructBoardParam defaultBoard() {
    StructBoardParam b;
    ReceiverConfigService::presetBoard(b);
    return b;
  }
  static StructDispParam defaultDisp() {
    StructDispParam d;
    ReceiverConfigService::presetDisp(d);
    return d;
  }

  FakeProgramClock clock;
  // Built from clock, so it has to be declared after it; it is then also destroyed first.
  ScopedProgramClock useClock{clock};
  RyxCoreAPI& api = RyxCoreAPI::instance();
  DataInteractionService& link = DataInteractionService::instance();
  AppSettings& settings = AppSettings::instance();
  emu::EmulatedController device;
  emu::ReceivingCard* card = nullptr;
  QTemporaryDir files;
  DialogAnswers dialogs;
  std::vector<ShownMessage> messages;
  std::deque<int> answers;
  std::unique_ptr<ReceiverConfigPage> page;

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
  AppSettingsData savedSettings;
};
