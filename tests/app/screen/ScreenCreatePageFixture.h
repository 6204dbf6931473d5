// The screen page over the real core library, with the emulated controller
// registered through the program's own binding (so that the export's guard
// puts it back), message boxes answered by the hook, dialogs and prompts by
// the seam, and "screen.json" in the test program's temporary folders.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/DisplayRef.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/screen/InerraticScreen.h"
#include "pages/screen/IrregularScreen.h"
#include "pages/screen/ManageScreenDialog.h"
#include "pages/screen/ScreenCreatePage.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/tools/ToolsTestSupport.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatedController.h"

class ScreenPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    link.getConfCallback(&savedCallback, &savedUser, &savedMode);
    savedSettings = settings.data();
    settings.update([](AppSettingsData& d) { d.WorkMode = 1; });
    removeAllDisplays();
    link.setConfCallback(&emu::EmulatedController::Transfer, &device, 0);
    QDir().mkpath(CommonService::appDataPath());
    QFile::remove(CommonService::screenFilePath());
  }

  void TearDown() override {
    page.reset();
    link.setConfCallback(savedCallback, savedUser, savedMode);
    removeAllDisplays();
    settings.setData(savedSettings);
    QFile::remove(CommonService::screenFilePath());
  }

  void removeAllDisplays() {
    while (DisplayObject* display = api.getDisplay(0)) api.destroyDisplay(display);
  }

  // The displays the library really holds, past the count rule.
  int heldDisplays() {
    int n = 0;
    while (api.getDisplay(n)) ++n;
    return n;
  }

  // A regular-grid display of rows x columns cards, each active on sending
  // card 0, port firstPort + row, numbered along the row; its position.
  int addGrid(int rows, int columns, int firstPort = 0) {
    DisplayRef ref;
    ref.setHandle(api.createDisplay());
    ref.setDisplayType(1);
    ref.setRevNumV(rows);
    ref.setRevNumH(columns);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        ref.revEnterActive(r, c);
        ref.revSetTransID(r, c, 0);
        ref.revSetNetport(r, c, firstPort + r);
        ref.revSetID(r, c, c);
        ref.revSetWidthUser(r, c, 64);
        ref.revSetHeightUser(r, c, 32);
      }
    return ref.index();
  }

  // The emulated cards of addGrid(rows, columns, firstPort), as cards of
  // the given screen.
  void addCards(int rows, int columns, int firstPort, int screen) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        device.AddReceivingCard(0, firstPort + r, static_cast<uint8_t>(c),
                                static_cast<uint8_t>(screen));
  }

  // A display whose cards are all left initial: the count rule skips it.
  void addDisplayWithoutActiveCards() {
    DisplayRef ref;
    ref.setHandle(api.createDisplay());
    ref.revEnterInit(0, 0);
  }

  ScreenCreatePage& makePage(int edition = 0) {
    return rebuildPage(page, edition, CommonService::screenFilePath());
  }

  template <typename W = QWidget>
  W* widget(const char* name) {
    return namedChild<W>(*page, name);
  }
  void click(const char* name) { widget<QPushButton>(name)->click(); }
  QTabWidget* tabs() { return widget<QTabWidget>("tabWidget"); }

  void apply(int count) {
    widget<QSpinBox>("sbScreenCnt")->setValue(count);
    click("pb_ScreenCount");
  }

  std::vector<QWidget*> tabPages() {
    std::vector<QWidget*> pages;
    for (int i = 0; i < tabs()->count(); ++i) pages.push_back(tabs()->widget(i));
    return pages;
  }
  QStringList tabTitles() {
    QStringList titles;
    for (int i = 0; i < tabs()->count(); ++i) titles << tabs()->tabText(i);
    return titles;
  }

  QStringList messageTexts() const {
    QStringList texts;
    for (const ShownMessage& m : messages) texts << m.text;
    return texts;
  }

  struct Binding {
    TransferCallback callback = nullptr;
    void* user = nullptr;
    uint8_t mode = 0;
  };
  Binding coreBinding() const {
    Binding b;
    Vantor_GetConfCallback(api.handle(), &b.callback, &b.user, &b.mode);
    return b;
  }
  void expectDeviceBound() const {
    const Binding b = coreBinding();
    EXPECT_EQ(b.callback, &emu::EmulatedController::Transfer);
    EXPECT_EQ(b.user, &device);
    EXPECT_EQ(b.mode, 0);
  }

  static QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  RyxCoreAPI& api = RyxCoreAPI::instance();
  DataInteractionService& link = DataInteractionService::instance();
  AppSettings& settings = AppSettings::instance();
  emu::EmulatedController device;
  QTemporaryDir files;
  DialogAnswers dialogs;
  // Every box is recorded; a question is answered Yes unless a test says
  // otherwise.
  MessageLog log{QelMessageBox::ResultYes};
  std::vector<ShownMessage>& messages = log.shown;
  std::unique_ptr<ScreenCreatePage> page;

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
  AppSettingsData savedSettings;
};
