// The real ICN1065S editor run from the receiving-card page, with a
// recording panel in the page's stack: its Apply tells the page, which
// reloads the chip panel from the committed record before it collects, so
// the panel's stale word cannot overwrite what the editor committed.
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include "chips/RegisterEditors.h"
#include "chips/engine/ChipRegistries.h"
#include "tests/app/chips/FakeChips.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

class ICN1065SOnThePage : public ReceiverPageTest {
 protected:
  void SetUp() override {
    ReceiverPageTest::SetUp();
    addRegisterEditors(RegisterEditorRegistry::instance());
    makePage();
    page->setObjectName(QStringLiteral("pageReceiverConfig"));
    page->setParent(&host);
  }
  void TearDown() override {
    page.reset();
    ReceiverPageTest::TearDown();
  }

  FakePanel* frontPanel() {
    return dynamic_cast<FakePanel*>(widget<QStackedWidget>("displayPageList")->currentWidget());
  }

  // Recording panels on every page, and no fake editor: the registry holds
  // the real ones.
  FakeChips chips{FakeChips::allPages(), {}};
  QMainWindow host;
};

TEST_F(ICN1065SOnThePage, ApplyReloadsThePanelBeforeThePageCollects) {
  disp().tbl_DriverRegRed[kPanelWord] = 0x0101;
  board().icType = 282;
  page->reloadFromService();
  ASSERT_NE(frontPanel(), nullptr);
  ASSERT_EQ(frontPanel()->shownWord, 0x0101);

  QString className;
  QStringList logAfterApply;
  dialogs.onExec([&](QDialog& dialog) {
    className = QLatin1String(dialog.metaObject()->className());
    dialog.findChild<QPushButton*>(QStringLiteral("pbSwitchMode"))->click();
    dialog.findChild<QLineEdit*>(QStringLiteral("txtRegister_%1_Red").arg(kPanelWord))
        ->setText(QStringLiteral("0x1234"));
    chips.log.clear();
    dialog.findChild<QPushButton*>(QStringLiteral("pbEffect"))->click();
    logAfterApply = chips.log;
    return dialog.result();
  });
  QAction* driver = nullptr;
  for (QAction* action : widget<QPushButton>("pbMoreSettings")->menu()->actions())
    if (action->text() == QLatin1String("Driver Parameters")) driver = action;
  ASSERT_NE(driver, nullptr);
  driver->trigger();

  EXPECT_EQ(className, QLatin1String("WinRegister_ICN1065S"));
  // Inside the editor's run, in answer to Apply: the reload, then the
  // page's collection and its read-outs.
  EXPECT_EQ(logAfterApply,
            (QStringList{"display1065S:bind", "display1065S:save", "display1065S:derived"}));
  EXPECT_EQ(disp().tbl_DriverRegRed[kPanelWord], 0x1234);
  EXPECT_EQ(frontPanel()->shownWord, 0x1234);
  page->collectPanelValues();
  EXPECT_EQ(disp().tbl_DriverRegRed[kPanelWord], 0x1234);
}

}  // namespace
