// What the main window hands from one page to another: the receiving-card
// page's Send redraws the screen page's current tab, the screen page's
// brightness dialog edits the receiving-card page's records, and its
// editors read the window's device count.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStackedWidget>

#include "app/corelink/ReceiverConfigService.h"
#include "pages/receiver/ReceiverConfigPage.h"
#include "platform/GridCtrlWidget.h"
#include "shell/MainWindow.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/screen/ScreenCreatePageFixture.h"
#include "tools/LightnessSettingDialog.h"

namespace {

// The pages in the main window's stack, over the emulated controller.
class MainWindowWiring : public ScreenPageTest {
 protected:
  void TearDown() override {
    window.reset();
    ScreenPageTest::TearDown();
  }

  // Two displays of two rows of one card each: display 0 on ports 0 and 1,
  // display 1 on ports 2 and 3.
  void buildModel() {
    addGrid(2, 1, 0);
    addCards(2, 1, 0, 0);
    addGrid(2, 1, 2);
    addCards(2, 1, 2, 1);
  }

  ScreenCreatePage& screenPage() {
    auto* screen = window->findChild<ScreenCreatePage*>(QStringLiteral("pageScreenCreate"));
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  ReceiverConfigPage& receiverPage() {
    auto* receiver = window->findChild<ReceiverConfigPage*>(QStringLiteral("pageReceiverConfig"));
    EXPECT_NE(receiver, nullptr);
    return *receiver;
  }

  FakeRevCardOps ops;
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowWiring, TheReceiverPagesSendRefreshesTheCurrentTab) {
  buildModel();
  window = std::make_unique<MainWindow>(6, &ops, false);
  ScreenCreatePage& screen = screenPage();
  EXPECT_EQ(screen.parentWidget(), window->findChild<QStackedWidget*>("pageContainer"));
  EXPECT_FALSE(screen.findChild<QWidget*>(QStringLiteral("pbSaveToUDisk"))->isHidden());
  GridCtrlWidget* grid = screen.currentTab()->inerratic()->grid().widget();
  ASSERT_TRUE(grid->cellText(1, 1).contains(QStringLiteral("Receiving: 1")));

  // The model changes behind the editor's back: nothing shows it yet.
  DisplayRef(0).revEnterInit(0, 0);
  EXPECT_TRUE(grid->cellText(1, 1).contains(QStringLiteral("Receiving: 1")));
  receiverPage().findChild<QPushButton*>(QStringLiteral("pbSendToRAM"))->click();
  ASSERT_TRUE(messages.empty()) << messageTexts().join('|').toStdString();
  EXPECT_TRUE(grid->cellText(1, 1).startsWith(QStringLiteral("Sending:\nPort:\nReceiving:0")));
}

// uBright belongs to the receiving-card page; only the window can hand its
// records to the screen page.
TEST_F(MainWindowWiring, BrightnessOpensOnTheCurrentDisplay) {
  buildModel();
  ASSERT_EQ(DisplayRef(0).setDisplayBrightness(20, 50, 6500), 0);
  ASSERT_EQ(DisplayRef(1).setDisplayBrightness(37, 50, 6500), 0);
  window = std::make_unique<MainWindow>(0, &ops, false);
  ScreenCreatePage& screen = screenPage();
  screen.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
  StructDispParam& receiverDisp = *receiverPage().service().dispParam();
  receiverDisp.uBright = 5;
  int opened = 0;
  dialogs.onExec([&](QDialog& dialog) {
    ++opened;
    EXPECT_NE(qobject_cast<LightnessSettingDialog*>(&dialog), nullptr);
    EXPECT_EQ(dialog.parentWidget(), window.get());
    auto* value = dialog.findChild<QSpinBox*>(QStringLiteral("lightnessValue"));
    EXPECT_EQ(value->value(), 37);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    value->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(value->hasFocus());
    value->setValue(55);
    return int(QDialog::Rejected);
  });
  screen.findChild<QPushButton*>(QStringLiteral("pbScreenLightness"))->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(receiverDisp.uBright, 55);
  int brightness = 0, contrast = 0, kelvin = 0;
  DisplayRef(1).getDisplayBrightness(&brightness, &contrast, &kelvin);
  EXPECT_EQ(brightness, 55);
  DisplayRef(0).getDisplayBrightness(&brightness, &contrast, &kelvin);
  EXPECT_EQ(brightness, 20);
}

// An editor shown after a search reads the count the window found.
TEST_F(MainWindowWiring, ScreenEditorsReadTheWindowsDeviceCount) {
  buildModel();
  window = std::make_unique<MainWindow>(0, &ops, false);
  ScreenCreatePage& screen = screenPage();
  EXPECT_EQ(screen.currentTab()->inerratic()->deviceCount(), 0);
  window->onResetConnectionText(4);  // its queued hand-on to the page is not run here
  screen.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
  EXPECT_EQ(screen.currentTab()->inerratic()->deviceCount(), 4);
}

}  // namespace
