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

#include "FakeLanDiscovery.h"
#include "FakeProgramClock.h"
#include "FakeRevCardOps.h"
#include "LanguageCheck.h"
#include "app/AppSettings.h"
#include "app/CommonService.h"
#include "app/MainWindow.h"
#include "app/PasswordDialog.h"
#include "app/ProcessStateDlg.h"
#include "app/QelMessageBox.h"
#include "app/ReceiverConfigService.h"
#include "app/RyxCoreAPI.h"
#include "app/SystemSettingsDialog.h"
#include "pages/receiver/ReadCardDialog.h"
#include "pages/receiver/ReceiverConfigPage.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/receiver/dialogs/SignalExchangeDialog.h"
#include "pages/screen/InerraticScreen.h"
#include "pages/screen/IrregularBoxDialog.h"
#include "pages/screen/IrregularScreen.h"
#include "pages/screen/ScreenCreatePage.h"
#include "pages/sender/CorvanelSenderConfigPage.h"
#include "pages/sender/PartnerDeviceListEditor.h"
#include "pages/sender/SenderConfigPage.h"

namespace {

using langcheck::Language;

// Takes each entry of windows() through two runs, one starting in Chinese and one in English. A
// run sets the language, builds and shows a fresh window, checks its visible texts, switches the
// language, delivers the change events and checks again. The fixture supplies what the windows are
// built over: a virtual clock, recorded card calls, preset parameters and automatic answers to
// message boxes. Settings, the answer hook and the parameter files are shared by the whole
// process, so SetUp and TearDown put them in a known state around the test.
class LanguageTest : public ::testing::Test {
 public:
  void SetUp() override {
    savedSettings = AppSettings::instance().data();
    // A message box asked while a window is built would wait for a user; the hook answers it with
    // Ok.
    QelMessageBox::setAnswerHook([](QWidget*, const QString&, const QString&, int, int) {
      return int(QelMessageBox::ResultOk);
    });
    // Fills the service's board and display records before a dialog is built over them.
    ReceiverConfigService::presetBoard(*service.boardParam());
    ReceiverConfigService::presetDisp(*service.dispParam());
    // Removed before and after, so that files left by another test don't shape these windows and
    // none stay behind for the next. A missing file just makes remove() return false.
    QFile::remove(CommonService::receiverParamFilePath());
    QFile::remove(CommonService::screenFilePath());
  }
  void TearDown() override {
    // The hook outlives the fixture unless cleared, and would go on answering boxes in later
    // tests.
    QelMessageBox::setAnswerHook({});
    AppSettings::instance().setData(savedSettings);
    QFile::remove(CommonService::receiverParamFilePath());
    QFile::remove(CommonService::screenFilePath());
  }

  FakeProgramClock clock;
  // Declaration order matters here: clock must exist before useClock refers to it, and ops before
  // service, and they are destroyed in reverse.
  ScopedProgramClock useClock{clock};
  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
  // Settings without translators, for the dialogs that change the language
  // themselves: the translators under test belong to the cases.
  AppSettings quietSettings{2, QString()};
  QWidget owner;
  AppSettingsData savedSettings;
};

// One window under test. make is called once for each starting language, after that language is
// set, and must return a new window each time.
struct Window {
  const char* name;
  std::function<std::unique_ptr<QWidget>(LanguageTest&)> make;
  // Compared as whole words with matching case. They count just in the Chinese check, since the
  // English one looks for Chinese characters alone.
  QStringList alsoShared = {};  // names the window shows in both languages
};

// The numbers setLanguage() is given: 0 for Chinese, 1 for English.
int code(Language lang) { return lang == Language::Chinese ? 0 : 1; }
const char* nameOf(Language lang) { return lang == Language::Chinese ? "Chinese" : "English"; }

// Builds no window itself; the lambdas do so later, inside the test's loop. A new page or dialog
// is covered once it has an entry here.
std::vector<Window> windows() {
  return {
      // Both open on the receiving-card page, whose placeholder names the
      // chip panel the build lacks.
      {"main window",
       [](LanguageTest& t) { return std::make_unique<MainWindow>(2, &t.ops, false); },
       {"CommonDoubleDisplay"}},
      {"receiving-card page",
       [](LanguageTest&) { return std::make_unique<ReceiverConfigPage>(2); },
       {"CommonDoubleDisplay"}},
      {"screen page", [](LanguageTest&) { return std::make_unique<ScreenCreatePage>(2); }},
      {"sending-card page", [](LanguageTest&) { return std::make_unique<SenderConfigPage>(); }},
      {"partner devices page",
       [](LanguageTest&) {
         CorvanelSenderConfigPage::Services services;
         // The search gets an empty table, so it reports no local addresses and no devices.
         services.discovery =
             std::make_unique<FakeLanDiscovery>(std::make_shared<FakeLanDiscovery::Table>());
         services.settings = &AppSettings::instance();
         services.addVirtualTransSoc = [] {};
         return std::make_unique<CorvanelSenderConfigPage>(std::move(services));
       }},
      {"partner device list",
       [](LanguageTest&) {
         return std::make_unique<PartnerDeviceListEditor>(AppSettings::instance());
       }},
      {"regular screen editor", [](LanguageTest&) { return std::make_unique<InerraticScreen>(); }},
      {"free-position editor", [](LanguageTest&) { return std::make_unique<IrregularScreen>(); }},
      {"system settings",
       [](LanguageTest& t) {
         // The effects do nothing and the port list is empty, so the dialog doesn't depend on the
         // machine's serial ports.
         SystemSettingsDialog::Effects effects;
         effects.setWorkMode = [](int) {};
         effects.selectConfCallback = [](const AppSettingsData&) {};
         effects.serialPorts = [] { return SerialPortList(); };
         return std::make_unique<SystemSettingsDialog>(nullptr, 2, t.quietSettings, effects);
       }},
      {"password", [](LanguageTest&) { return std::make_unique<PasswordDialog>(); }},
      {"message box",
       [](LanguageTest&) {
         return std::make_unique<QelMessageBox>(
             nullptr, QString(), QString(), QelMessageBox::YesNoCancel, QelMessageBox::Question);
       }},
      {"progress", [](LanguageTest&) { return std::make_unique<ProcessStateDlg>(); }},
      {"read back", [](LanguageTest&) { return std::make_unique<ReadCardDialog>(); }},
      {"send options",
       [](LanguageTest&) { return std::make_unique<RevParamConfTypeDialog>(true); }},
      {"more settings",
       [](LanguageTest& t) {
         return std::make_unique<MoreSettingsDialog>(&t.owner, &t.service, 2);
       }},
      {"group swap",
       [](LanguageTest& t) { return std::make_unique<PortExchangeDialog>(&t.owner, &t.service); }},
      {"RGB swap",
       [](LanguageTest& t) { return std::make_unique<RGBExchangeDialog>(&t.owner, &t.service); }},
      {"signal swap",
       [](LanguageTest& t) {
         return std::make_unique<SignalExchangeDialog>(&t.owner, &t.service);
       }},
      {"cabinet builder",
       [](LanguageTest& t) { return std::make_unique<IrregularBoxDialog>(&t.owner, &t.service); }},
  };
}

}  // namespace

// Each window built in one language shows only that language, and after a
// switch while it is shown, only the other. Each language's translator is
// installed for the case alone and goes with it.
TEST_F(LanguageTest, NoVisibleTextInTheOtherLanguage) {
  const QString dir = QCoreApplication::applicationDirPath();
  // Checked first, so that a translation file missing beside the test program is reported as such
  // and not as a long list of wrong texts.
  ASSERT_TRUE(QFile::exists(dir + "/lang_zh_CN.qm"));
  ASSERT_TRUE(QFile::exists(dir + "/lang_en_US.qm"));
  for (const Window& w : windows()) {
    // Both directions are needed: a text set once at building and not renewed on a change shows up
    // after the switch.
    for (const Language first : {Language::Chinese, Language::English}) {
      const Language second = first == Language::Chinese ? Language::English : Language::Chinese;
      SCOPED_TRACE(testing::Message() << w.name << ", built in " << nameOf(first));
      AppSettings languages(2, dir);
      // Set before make(), so the texts a constructor translates are already in the first
      // language.
      languages.setLanguage(code(first));
      std::unique_ptr<QWidget> window = w.make(*this);
      window->show();
      // Runs the events posted while building and showing before any text is read.
      QCoreApplication::processEvents();
      for (const Language lang : {first, second}) {
        SCOPED_TRACE(nameOf(lang));
        if (lang != first) {
          languages.setLanguage(code(lang));
          // Qt posts LanguageChange to the top-level windows when translators change; delivering
          // those events now lets the window renew its texts before they are read.
          QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        const QList<langcheck::Finding> shown = langcheck::visibleTexts(window.get());
        // With no texts at all the check for wrong ones would pass without testing anything. This
        // assertion ends the whole test, while the expectations below let the remaining windows
        // run.
        ASSERT_FALSE(shown.isEmpty());
        const QList<langcheck::Finding> wrong =
            langcheck::wrongTexts(window.get(), lang, w.alsoShared);
        EXPECT_TRUE(wrong.isEmpty()) << langcheck::describe(wrong).toStdString();
        // Something is in the language itself, not only shared names.
        const bool anyChinese = std::any_of(shown.begin(), shown.end(), [](const auto& f) {
          return langcheck::hasChinese(f.text);
        });
        // A window showing just "OK" and "MHz" passes the check above under Chinese, as both are
        // exempt, but fails here because no Chinese character is found.
        EXPECT_EQ(anyChinese, lang == Language::Chinese);
      }
      // The window goes while languages and its translators are still alive. On an early return
      // from the assertion the reverse order of destruction does the same.
      window.reset();
    }
  }
}
