// Two of the dialogs end to end: the program's own transport carries the
// core's frames over UDP on 127.0.0.1 to the emulated controller.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <numeric>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RevCardOps.h"
#include "app/corelink/RyxCoreAPI.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "platform/UsbAccess.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/receiver/dialogs/MessageRecorder.h"
#include "tests/support/LoopbackEmulator.h"
#include "tests/support/RecordingPatternLibrary.h"

namespace {

// Clicks through two dialogs and checks what arrives at the far end. A dialog works on the records
// held by service and sends through the core, the core calls the registered transport, and link
// carries the frames to server, which feeds the emulated controller. SetUp starts the server
// before it fills in the connection settings, because the port is taken from the running server.
// Results are read back from the core and, through onDevice, from the controller, while messages
// collects the box texts.
class DialogsOverLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    Vantor_GetConfCallback(api.handle(), &savedCallback, &savedUser, &savedMode);
    removeAllDisplays();
    controller.AddReceivingCard(0, 0, 0);
    server = emu::ServeOn(controller, emu::Front::Udp);
    ASSERT_TRUE(server);
    settings.editionCode = 0;
    settings.WorkMode = 2;
    settings.Connection.Type = 1;
    settings.Connection.IP = QStringLiteral("127.0.0.1");
    settings.Connection.Port = server->UdpPort();
    settings.Connection.Timeout = 300;
    // The lambda hands out a copy of settings at each call, so link can see later changes. It
    // needs settings to outlive link, which the member order ensures.
    link = std::make_unique<DataInteractionService>([this] { return settings; },
                                                    usb::makeLibusbBackend());
    const DataInteractionService::Registration road =
        DataInteractionService::registrationFor(settings.editionCode, link.get());
    api.setConfCallback(road.callback, road.userData, road.modeByte);
    api.createDisplay();
    window.setObjectName(QStringLiteral("MainWindowClass"));
  }
  void TearDown() override {
    // The old callback goes back first, so that what the core does from here on no longer goes
    // through link.
    api.setConfCallback(savedCallback, savedUser, savedMode);
    removeAllDisplays();
    server->Stop();
  }
  void removeAllDisplays() {
    while (DisplayObject* display = api.getDisplay(0)) api.destroyDisplay(display);
  }
  // Reaches the controller through the server that is using it, not directly; decltype(auto)
  // passes on the result, or nothing for a void lambda.
  template <typename F>
  decltype(auto) onDevice(F&& f) {
    return server->WithController(std::forward<F>(f));
  }

  RyxCoreAPI& api = RyxCoreAPI::instance();
  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  emu::EmulatedController controller;
  std::unique_ptr<emu::EmulatorServer> server;
  AppSettingsData settings;
  std::unique_ptr<DataInteractionService> link;
  ReceiverConfigService service{api, coreRevCardOps()};
  QWidget window;
  MessageRecorder messages;

 private:
  TransferCallback savedCallback = nullptr;
  void* savedUser = nullptr;
  uint8_t savedMode = 0;
};

TEST_F(DialogsOverLoopback, RgbSendReachesTheCard) {
  const std::vector<uint8_t> before =
      onDevice([](emu::EmulatedController& c) { return c.FindCard(0, 0, 0)->ram.Read(0, 0x100); });
  ReceiverConfigService::presetBoard(*service.boardParam());
  RGBExchangeDialog dialog(&window, &service);
  dialog.show();
  // Channels 1 and 3 get new choices and channel 2 is left alone, so the core should end up with
  // 2, 1, 0.
  dialog.findChild<QComboBox*>(QStringLiteral("cbbChannel_1"))->setCurrentIndex(2);
  dialog.findChild<QComboBox*>(QStringLiteral("cbbChannel_3"))->setCurrentIndex(0);
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbSend")), Qt::LeftButton);
  ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("Parameters sent successfully!")});
  StructBoardParam held{};
  api.getBoardParam(0, &held);
  EXPECT_EQ(std::vector<int>({held.ch1SigNo, held.ch2SigNo, held.ch3SigNo}),
            std::vector<int>({2, 1, 0}));
  onDevice([&](emu::EmulatedController& c) {
    EXPECT_FALSE(c.log().empty());
    // Asks only that the card's memory changed, not for exact bytes.
    EXPECT_NE(c.FindCard(0, 0, 0)->ram.Read(0, 0x100), before);
  });
}

TEST_F(DialogsOverLoopback, GroupSwapApplyLeavesTheNewOrder) {
  RecordingPatternLibrary library;
  StructBoardParam& board = *service.boardParam();
  StructDispParam& disp = *service.dispParam();
  api.getBoardParam(0, &board);
  api.getDispParam(0, &disp);
  disp.nCardWidth = 128;
  disp.nCardHeight = 64;
  disp.portBreakNum = 2;
  disp.nMaxPortCnt = 8;
  board.breakNum = 1;
  board.scanNum = 16;
  board.bColScan = 0;
  board.uDataType = 0;
  // Entry n holds n, so a moved entry shows at once.
  std::iota(disp.tbl_portNO, disp.tbl_portNO + 128, uint8_t(0));
  ASSERT_TRUE(PortExchangeDialog::cabinetFits(&window, &service));

  PortExchangeDialog dialog(&window, &service);
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbReset")), Qt::LeftButton);
  auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twPortMap"));
  const char* numbers[8] = {"8", "7", "6", "5", "4", "3", "2", "1"};
  // Cells are filled row by row, two to a row: i = 5 goes to row 2, column 1 and gets 3. The cells
  // count from 1 and tbl_portNO from 0, so the 8 in the first cell comes out as 7.
  for (int i = 0; i < 8; ++i) table->item(i / 2, i % 2)->setText(QLatin1String(numbers[i]));
  const size_t framesBefore = onDevice([](emu::EmulatedController& c) { return c.log().size(); });
  // Queued before the click, since the question comes up while the click is handled.
  messages.answers = {QelMessageBox::ResultYes};
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pbEffect")), Qt::LeftButton);
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The display is correct?")});
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
  StructDispParam held{};
  api.getDispParam(0, &held);
  // The ninth entry, still 8, shows that the swap stops after the eight groups.
  EXPECT_EQ(std::vector<int>(held.tbl_portNO, held.tbl_portNO + 9),
            (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0, 8}));
  EXPECT_EQ(std::vector<int>(disp.tbl_portNO, disp.tbl_portNO + 8),
            (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_GT(onDevice([](emu::EmulatedController& c) { return c.log().size(); }), framesBefore);
  // The dialog is still in scope, so this last call came before its destructor ran.
  EXPECT_EQ(library.names().back(), "Mozrel_Destroy");
}

}  // namespace
