// The shell, each page and each dialog of the program's app/ and pages/
// folders in both languages: built under one, then switched to the other
// while shown, no visible text may be left in the wrong language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/ProcessStateDlg.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/PasswordDialog.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/receiver/ReceiverConfigPage.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/receiver/dialogs/SignalExchangeDialog.h"
#include "pages/screen/InerraticScreen.h"
#include "pages/screen/IrregularScreen.h"
#include "pages/screen/ScreenCreatePage.h"
#include "pages/sender/CorvanelSenderConfigPage.h"
#include "pages/sender/PartnerDeviceListEditor.h"
#include "pages/sender/SenderConfigPage.h"
#include "pages/shared/IrregularBoxDialog.h"
#include "pages/shared/ReadCardDialog.h"
#include "shell/MainWindow.h"
#include "shell/SystemSettingsDialog.h"
#include "tests/app/FakeLanDiscovery.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/WindowLanguage.h"

namespace {

// Checks a table of windows for text left in the wrong language. The fixture first brings what the
// windows share into a known state: the program's settings, the message box answer, the core's
// board and display records and two parameter files. windows() then pairs each name with a factory
// and, for some, a list of words, and the single test hands that table to the language check. The
// factories borrow the fixture's members by reference, so the table must not outlive the test that
// made it.
class LanguageTest : public ::testing::Test {
 public:
  void SetUp() override {
    savedSettings = AppSettings::instance().data();
    // The hook belongs to the class, not to one box, so it answers OK for a box raised anywhere in
    // the test, and none waits for a click that never comes.
    QelMessageBox::setAnswerHook([](QWidget*, const QString&, const QString&, int, int) {
      return int(QelMessageBox::ResultOk);
    });
    // The presets overwrite what an earlier test may have left in these records, so the texts
    // shown do not depend on the order of the tests.
    ReceiverConfigService::presetBoard(*service.boardParam());
    ReceiverConfigService::presetDisp(*service.dispParam());
    // Parameters saved by an earlier run must not be loaded here. A missing file only makes
    // remove() return false, which is ignored.
    QFile::remove(CommonService::receiverParamFilePath());
    QFile::remove(CommonService::screenFilePath());
  }
  void TearDown() override {
    // Left in place, the hook would go on answering boxes in later tests of the same process.
    QelMessageBox::setAnswerHook({});
    // Some windows work on the shared settings object itself, so the whole record goes back, not
    // single fields.
    AppSettings::instance().setData(savedSettings);
    QFile::remove(CommonService::receiverParamFilePath());
    QFile::remove(CommonService::screenFilePath());
  }

  // Order matters in these members: useClock refers to clock and service is given ops, so each
  // must be declared after what it uses and is destroyed before it.
  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
  // Settings without translators, for the dialogs that change the language
  // themselves: the translators under test belong to the cases.
  AppSettings quietSettings{2, QString()};
  // Parent of the dialogs that need one. A dialog deleted by its unique_ptr leaves its parent's
  // child list, so it is not deleted twice.
  QWidget owner;
  // Held by value, so changes made during the test do not reach it.
  AppSettingsData savedSettings;
};

// Nothing is built here: each window comes into being when its factory is called, under the
// language set at that moment.
std::vector<langcheck::WindowCase> windows(LanguageTest& t) {
  return {
      // Both open on the receiving-card page, whose placeholder names the
      // chip panel the build lacks.
      {"main window",
       [&t] { return std::make_unique<MainWindow>(2, &t.ops, false); },
       {"CommonDoubleDisplay"}},
      {"receiving-card page",
       [] { return std::make_unique<ReceiverConfigPage>(2); },
       {"CommonDoubleDisplay"}},
      {"screen page", [] { return std::make_unique<ScreenCreatePage>(2); }},
      {"sending-card page", [] { return std::make_unique<SenderConfigPage>(); }},
      {"partner devices page",
       [] {
         CorvanelSenderConfigPage::Services services;
         // A new table for each page, so no devices carry over from another one.
         services.discovery =
             std::make_unique<FakeLanDiscovery>(std::make_shared<FakeLanDiscovery::Table>());
         services.settings = &AppSettings::instance();
         // Does nothing, so a search by the page leaves the core's sending card alone.
         services.addVirtualTransSoc = [] {};
         // Services holds a unique_ptr and cannot be copied, hence the move.
         return std::make_unique<CorvanelSenderConfigPage>(std::move(services));
       }},
      {"partner device list",
       [] { return std::make_unique<PartnerDeviceListEditor>(AppSettings::instance()); }},
      {"regular screen editor", [] { return std::make_unique<InerraticScreen>(); }},
      {"free-position editor", [] { return std::make_unique<IrregularScreen>(); }},
      {"system settings",
       [&t] {
         SystemSettingsDialog::Effects effects;
         effects.setWorkMode = [](int) {};
         effects.selectConfCallback = [](const AppSettingsData&) {};
         effects.serialPorts = [] { return SerialPortList(); };
         return std::make_unique<SystemSettingsDialog>(nullptr, 2, t.quietSettings, effects);
       }},
      {"password", [] { return std::make_unique<PasswordDialog>(); }},
      {"message box",
       [] {
         return std::make_unique<QelMessageBox>(
             nullptr, QString(), QString(), QelMessageBox::YesNoCancel, QelMessageBox::Question);
       }},
      {"progress", [] { return std::make_unique<ProcessStateDlg>(); }},
      {"read back", [] { return std::make_unique<ReadCardDialog>(); }},
      {"send options", [] { return std::make_unique<RevParamConfTypeDialog>(true); }},
      {"more settings",
       [&t] { return std::make_unique<MoreSettingsDialog>(&t.owner, &t.service, 2); }},
      {"group swap", [&t] { return std::make_unique<PortExchangeDialog>(&t.owner, &t.service); }},
      {"RGB swap", [&t] { return std::make_unique<RGBExchangeDialog>(&t.owner, &t.service); }},
      {"signal swap",
       [&t] { return std::make_unique<SignalExchangeDialog>(&t.owner, &t.service); }},
      {"cabinet builder",
       [&t] { return std::make_unique<IrregularBoxDialog>(&t.owner, &t.service); }},
  };
}

}  // namespace

// The shell, the pages and their dialogs stay open while the settings change
// the language, so each also follows a switch while it is shown.
TEST_F(LanguageTest, NoVisibleTextInTheOtherLanguage) {
  // The temporary table lives until the call returns, well within the fixture's life.
  langcheck::expectEachInOneLanguage(windows(*this), true);
}
