// The data-group exchange against the emulated controller and the recording
// pattern-window backend: what reaches the cards and the wall on each step,
// and what every way out leaves behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QValidator>
#include <cstring>
#include <memory>
#include <numeric>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RevCardOps.h"
#include "app/jobs/SendableRing.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/receiver/dialogs/MessageRecorder.h"
#include "tests/support/RecordingPatternLibrary.h"

namespace {

// Runs the port exchange dialog against an emulated controller and a recording pattern library,
// and checks each step at several places: the service's record, the order the core holds, the
// frames in the device log and the calls for the pattern window. Frames with this command carry
// the test pattern to the wall; any other frame in the log is counted as part of a port-order job.
// Most steps are read from the log, so tests clear it just before the action they want to judge.
// The fixture builds a cabinet of 8 cells, and its opening order has the first two ports swapped
// so that a restored order can be told from a plain one.
constexpr uint8_t kPatternCommand = 0x70;
// Only the start of the message is fixed; the error text that follows is checked just for being
// there.
const char* const kSendFailed = "Parameters sending failed!\nError : ";

struct PageWindow : QWidget {
  PageWindow() { setObjectName(QStringLiteral("MainWindowClass")); }
};

class PortExchange : public EmulatedWrapperTest {
 protected:
  // Has to run before the dialog is built, as the grid size and the opening mode come from these
  // records. The base class goes first because the steps below use its api and device.
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    api.createDisplay();
    card = &device.AddReceivingCard(0, 0, 0);
    // 128 x 64 in 2 splits of 16-line groups: 4 rows, 2 columns, 8 cells.
    StructBoardParam& board = *service.boardParam();
    StructDispParam& disp = *service.dispParam();
    // The records start from what the core holds, and then only the fields that matter to the
    // exchange are overwritten.
    api.getBoardParam(0, &board);
    api.getDispParam(0, &disp);
    disp.nCardWidth = 128;
    disp.nCardHeight = 64;
    // These are the 2 columns. The rows are 64 / 16 = 4, and each cell is 128 / 2 = 64 pixels wide
    // and 16 high, the sizes that the wall's bytes show later.
    disp.portBreakNum = 2;
    disp.nMaxPortCnt = 8;
    board.breakNum = 1;
    board.scanNum = 16;
    board.bColScan = 0;
    board.uDataType = 0;
    // Fills 128 entries with their own index, so every port occurs once. Entries are counted from
    // 0, while the dialog shows entry + 1.
    std::iota(disp.tbl_portNO, disp.tbl_portNO + 128, uint8_t(0));
    disp.tbl_portNO[0] = 1, disp.tbl_portNO[1] = 0;  // the order the dialog opens with
    // The struct is copied with its table, after the swap, so later changes to the record do not
    // reach this copy.
    opened = disp;
  }

  // To be called before the dialog is built: data type 0 opens it in manual mode, 1 in automatic
  // mode.
  void automatic() { service.boardParam()->uDataType = 1; }  // 24 ports

  // The dialog shown and active, as the user has it.
  void showActive(QDialog& dialog) {
    // Keyboard focus exists only in an active window, so waiting for activation here is what later
    // focus checks rest on.
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  // The user's click on a mode radio: it takes the focus first.
  void chooseMode(QDialog& dialog, const char* radio) {
    auto* button = dialog.findChild<QRadioButton*>(QLatin1String(radio));
    ASSERT_NE(button, nullptr);
    // A progress ring that ran since may have taken the activation along.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    // A failure here ends only the helper; the test goes on without the click and fails at its
    // next check.
    ASSERT_TRUE(button->hasFocus());
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // The events go to the viewport, because item rectangles are given in its coordinates and not in
  // those of the table, which also has headers.
  void pressCell(QDialog& dialog, int row, int column) {
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twPortMap"));
    const QRect rect = table->visualItemRect(table->item(row, column));
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, rect.center());
  }
  void click(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QTableWidget* table(QDialog& dialog) {
    return dialog.findChild<QTableWidget*>(QStringLiteral("twPortMap"));
  }
  // The item has to exist, since QTableWidget returns null for a cell that was never given one.
  QString cell(QDialog& dialog, int row, int column) {
    return table(dialog)->item(row, column)->text();
  }

  // The commands the wall received, in order.
  std::vector<std::vector<uint8_t>> wallCommands() const {
    std::vector<std::vector<uint8_t>> out;
    for (const emu::LoggedFrame* f : device.FramesWithCommand(kPatternCommand))
      out.push_back(f->frame.fields);
    return out;
  }
  // Frames of the port-order job (everything but the wall's commands).
  int orderFrames() const {
    // Adds 1 for each frame that is not a wall command. It counts from the last ClearLog, so
    // without one, earlier jobs are included.
    int count = 0;
    for (const emu::LoggedFrame& f : device.log()) count += f.frame.command != kPatternCommand;
    return count;
  }
  // Asks the core and not the service, so a test can tell an order that was handed on from one
  // that was only put into the record. The count may be at most 128.
  std::vector<int> coreOrder(int count) {
    StructDispParam held{};
    api.getDispParam(0, &held);
    return std::vector<int>(held.tbl_portNO, held.tbl_portNO + count);
  }
  std::vector<int> serviceOrder(int count) {
    const uint8_t* t = service.dispParam()->tbl_portNO;
    return std::vector<int>(t, t + count);
  }
  // What the card's memory holds after the core sends order by itself.
  std::vector<uint8_t> cardAfterSending(const std::vector<int>& order) {
    StructDispParam disp = *service.dispParam();
    for (size_t i = 0; i < order.size(); ++i) disp.tbl_portNO[i] = uint8_t(order[i]);
    SendableRing ring(coreRevCardOps(), nullptr);
    // The job refers to the local disp, which stays alive because exec below returns only when the
    // job has ended.
    EXPECT_TRUE(ring.start([&disp](const SendableRing::Progress&) {
      return coreRevCardOps().changeRevDataPortOrder(&disp, {});
    }));
    ring.exec();
    EXPECT_EQ(ring.result(), 0);
    return card->ram.Read(0, 0x10000);
  }

  FakeProgramClock clock;
  // Declared after clock, so it is destroyed first and never refers to a clock that is gone.
  ScopedProgramClock useClock{clock};
  RecordingPatternLibrary library;
  ReceiverConfigService service{api, coreRevCardOps()};
  StructDispParam opened;
  emu::ReceivingCard* card = nullptr;
  PageWindow window;
  MessageRecorder messages;
};

// Opening must not touch the cards: the log is empty until the user acts, and Cancel without an
// applied order sends a single 3 and no order frames.
TEST_F(PortExchange, OpensWithTheOrderAndCancelSendsOnlyTheEndOfThePattern) {
  PortExchangeDialog dialog(&window, &service);
  auto* grid = table(dialog);
  ASSERT_EQ(grid->rowCount(), 4);
  ASSERT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("B"));
  EXPECT_EQ(grid->horizontalHeader()->defaultSectionSize(), 50);
  EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 35);
  // Each cell shows its entry + 1, cells in row order.
  EXPECT_EQ(cell(dialog, 0, 0), QStringLiteral("2"));
  EXPECT_EQ(cell(dialog, 0, 1), QStringLiteral("1"));
  EXPECT_EQ(cell(dialog, 3, 1), QStringLiteral("8"));
  // Manual mode for data type 0.
  EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("rbManualMode"))->isChecked());
  // The dialog has not been shown yet, so isVisible would be false for every child. isVisibleTo
  // tells whether the button would appear with the dialog.
  EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("pbSetAsNull"))->isVisibleTo(&dialog));
  EXPECT_EQ(grid->editTriggers(), QAbstractItemView::DoubleClicked);

  EXPECT_TRUE(device.log().empty());
  // The last two numbers of the create call are the cabinet's 128 x 64. The window is created
  // hidden and appears only when a mode is started.
  const std::vector<std::pair<std::string, std::vector<int>>> expected = {
      {"Mozrel_Create", {0, 0, 0, 128, 64}},
      {"Mozrel_Topmost", {1}},
      {"Mozrel_EnMouseDragWin", {0}},
      {"Mozrel_EnMouseSizeWin", {0}},
      {"Mozrel_ShowWindow", {0}},
  };
  // Fatal, so that the loop below does not index past a shorter list of calls.
  ASSERT_EQ(library.calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(library.calls[i].name, expected[i].first);
    EXPECT_EQ(library.calls[i].args, expected[i].second);
  }
  EXPECT_EQ(library.calls[0].userData, &dialog);

  showActive(dialog);
  click(dialog, "pbCancel");
  EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
  EXPECT_EQ(orderFrames(), 0);
  EXPECT_EQ(wallCommands(), (std::vector<std::vector<uint8_t>>{{3}}));
  EXPECT_EQ(library.names().back(), "Mozrel_Destroy");
  EXPECT_TRUE(messages.shown.empty());
}

// Follows one start in each mode through the record, the core, the wall, the window and the card's
// memory.
TEST_F(PortExchange, StartingAModeSendsItsTestOrderAndLightsTheWall) {
  automatic();
  PortExchangeDialog dialog(&window, &service);
  showActive(dialog);
  EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("rbAutoMode"))->isChecked());
  // Set from code, a radio starts nothing.
  dialog.findChild<QRadioButton*>(QStringLiteral("rbManualMode"))->setChecked(true);
  EXPECT_TRUE(device.log().empty());

  library.clear();
  chooseMode(dialog, "rbAutoMode");
  // The automatic test order is 0 to 23, which also undoes the swap of the opening order, so the
  // equality shows that the mode wrote it.
  EXPECT_EQ(serviceOrder(24), [] {
    std::vector<int> v(24);
    std::iota(v.begin(), v.end(), 0);
    return v;
  }());
  EXPECT_EQ(coreOrder(24), serviceOrder(24));
  EXPECT_GT(orderFrames(), 0);
  EXPECT_TRUE(messages.shown.empty());
  // The wall and the window show cell 0 lit.
  ASSERT_EQ(wallCommands().size(), 1u);
  const std::vector<uint8_t> wall = wallCommands()[0];
  // A header of 13 bytes and 10 bytes for each of the 8 cells make 13 + 80 = 93. The header holds
  // 128 and 64 with the low byte first and ends with the cell count 8. The first cell follows with
  // 0, 0, 64, 16, its place and size.
  ASSERT_EQ(wall.size(), 93u);
  EXPECT_EQ(std::vector<uint8_t>(wall.begin(), wall.begin() + 23),
            (std::vector<uint8_t>{4, 0, 0, 0, 0,  128, 0,  64, 0,  0, 0, 0, 8,  //
                                  0, 0, 0, 0, 64, 0,   16, 0,  68, 0}));
  const std::vector<PatternCall> cells = library.callsNamed("Mozrel_SetGridCellEx");
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].args, std::vector<int>{8});
  // The window gets 64 bytes per cell, so the slice below is the first half of cell 1. It holds
  // the edges 64, 0, 128, 16 and not a size. Byte 16 is 0 there and 0xFF in cell 0, which is the
  // lit one.
  ASSERT_EQ(cells[0].bytes.size(), 8u * 64u);
  const std::vector<uint8_t> cellOne(cells[0].bytes.begin() + 64, cells[0].bytes.begin() + 96);
  EXPECT_EQ(cellOne,
            (std::vector<uint8_t>{64, 0, 0, 0, 0,    0, 0, 0, 128,  0, 0, 0, 16, 0, 0, 0,
                                  0,  0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 1,  0, 0, 0}));
  EXPECT_EQ(cells[0].bytes[16], 0xFF);  // cell 0 is lit
  EXPECT_EQ(library.names().back(), "Mozrel_ShowWindow");

  // Manual mode: port i lights the cell numbered i + 1, down the columns.
  device.ClearLog();
  chooseMode(dialog, "rbManualMode");
  // Cells are counted along the rows but numbered down the columns, so the entry is column * 4 +
  // row. Cell 1 is row 0, column 1 and gets 4; cell 2 is row 1, column 0 and gets 1. Entries past
  // the 8 cells keep their index.
  const std::vector<int> manualOrder = {0, 4, 1, 5, 2, 6, 3, 7, 8, 9};
  EXPECT_EQ(serviceOrder(10), manualOrder);
  EXPECT_EQ(coreOrder(10), manualOrder);
  // The card holds what the core writes for that order, and another order
  // would have left something else.
  const std::vector<uint8_t> held = card->ram.Read(0, 0x10000);
  std::vector<int> fullManual(24);
  std::iota(fullManual.begin(), fullManual.end(), 0);
  std::copy(manualOrder.begin(), manualOrder.end(), fullManual.begin());
  // This comes first on purpose: it leaves other bytes on the card, so the equality on the next
  // line cannot hold merely because nothing was written.
  EXPECT_NE(cardAfterSending(std::vector<int>(24, 0)), held);
  EXPECT_EQ(cardAfterSending(fullManual), held);
  const std::vector<PatternCall> numbered = library.callsNamed("Mozrel_SetGridCellEx");
  // The library was not cleared between the modes, so call 0 belongs to the automatic run and call
  // 1 to the manual one.
  ASSERT_EQ(numbered.size(), 2u);
  // Offset 64 is the start of cell 1 and 32 is where its text begins. By the column numbering that
  // cell carries number 5.
  EXPECT_EQ(numbered[1].bytes[64 + 32], '5');
  // 13 + 10 * 7 + 9 = 92 is the last byte of the payload, the number of the last cell.
  EXPECT_EQ(wallCommands().back()[13 + 10 * 7 + 9], 8);  // cell 7 carries number 8
  EXPECT_TRUE(cell(dialog, 0, 0).isEmpty());
}

// Each click marks the pressed cell with the next number and lights the next cell. A click alone
// changes no port order, whereas a null port does, which is why only some of the undo steps send
// an order.
TEST_F(PortExchange, ClicksNullAndUndoMoveTheLitCellAndResendTheOrder) {
  automatic();
  PortExchangeDialog dialog(&window, &service);
  showActive(dialog);
  click(dialog, "pbReset");  // a new run of the mode it opened in
  pressCell(dialog, 2, 1);
  pressCell(dialog, 0, 0);
  EXPECT_EQ(cell(dialog, 2, 1), QStringLiteral("1"));
  EXPECT_EQ(cell(dialog, 0, 0), QStringLiteral("2"));
  // Two clicks have handled cells 0 and 1, so cell 2 is lit. Its record in the payload starts at
  // 13 + 20, and byte 8 of it is 68 for the lit cell.
  EXPECT_EQ(dialog.model().litCell(), 2);
  EXPECT_EQ(wallCommands().back()[13 + 10 * 2 + 8], 68);

  device.ClearLog();
  click(dialog, "pbSetAsNull");  // port 2 has no region
  EXPECT_GT(orderFrames(), 0);
  EXPECT_TRUE(wallCommands().empty());  // the lit cell stays
  // Port 2 leaves its place and goes to the very end of the 128 entries, so the ports behind it
  // move up by one: cell 2 now gets port 3.
  EXPECT_EQ(coreOrder(4), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(service.dispParam()->tbl_portNO[127], 2);
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("nullPortMessage"))->text(),
            QStringLiteral("Null Ports Count : 1"));

  device.ClearLog();
  click(dialog, "pbUndo");  // takes back the null port and sends again
  EXPECT_GT(orderFrames(), 0);
  EXPECT_EQ(coreOrder(4), (std::vector<int>{0, 1, 2, 3}));
  // The undo has to move the port back from the end as well, not just lower the null count.
  EXPECT_EQ(service.dispParam()->tbl_portNO[127], 127);
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("nullPortMessage"))->text(),
            QStringLiteral("Null Ports Count : 0"));
  device.ClearLog();
  click(dialog, "pbUndo");  // takes back the second click: nothing to send
  EXPECT_EQ(orderFrames(), 0);
  EXPECT_TRUE(cell(dialog, 0, 0).isEmpty());
  EXPECT_EQ(dialog.model().litCell(), 1);

  // A new run of the mode starts from zero.
  click(dialog, "pbSetAsNull");
  click(dialog, "pbReset");
  EXPECT_EQ(dialog.model().nullCount(), 0);
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("nullPortMessage"))->text(),
            QStringLiteral("Null Ports Count : 0"));
  EXPECT_TRUE(cell(dialog, 2, 1).isEmpty());
  dialog.close();
}

TEST_F(PortExchange, ApplyThenYesKeepsTheNewOrderAndEndsThePattern) {
  PortExchangeDialog dialog(&window, &service);
  showActive(dialog);
  click(dialog, "pbReset");  // the dialog opened in manual mode: a new run of it
  // Neighbours are swapped, so each number from 1 to 8 occurs once and only the final question is
  // asked. The cells are 1-based: "2" in cell 0 becomes entry 1.
  const char* numbers[8] = {"2", "1", "4", "3", "6", "5", "8", "7"};
  for (int i = 0; i < 8; ++i) table(dialog)->item(i / 2, i % 2)->setText(numbers[i]);
  // Starts as true, so the check below fails if the question never appeared.
  bool windowShownAtQuestion = true;
  messages.onShown = [&](const ShownMessage&) {
    // Read while the question is up, because a Yes destroys the window right afterwards.
    windowShownAtQuestion = library.windows.begin()->second.shown;
  };
  messages.answers = {QelMessageBox::ResultYes};
  device.ClearLog();
  click(dialog, "pbEffect");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QStringLiteral("The display is correct?"));
  EXPECT_EQ(messages.shown[0].buttons, int(QelMessageBox::YesNo));
  EXPECT_EQ(messages.shown[0].parent, &dialog);
  EXPECT_FALSE(windowShownAtQuestion);
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
  const std::vector<int> applied = {1, 0, 3, 2, 5, 4, 7, 6, 8};
  EXPECT_EQ(serviceOrder(9), applied);
  EXPECT_EQ(coreOrder(9), applied);
  // The log was cleared just before the click, so this shows that applying sends no new pattern,
  // only its end.
  EXPECT_EQ(wallCommands(), (std::vector<std::vector<uint8_t>>{{3}}));
  EXPECT_EQ(library.names().back(), "Mozrel_Destroy");
}

// Answering No leaves the tried order in the core, so Cancel has to send the opening order to take
// it back.
TEST_F(PortExchange, CancelAfterApplyAndNoPutsTheOpeningOrderBack) {
  PortExchangeDialog dialog(&window, &service);
  showActive(dialog);
  click(dialog, "pbReset");  // the dialog opened in manual mode: a new run of it
  // In manual mode the presses hand out the numbers in turn, and i / 2 and i % 2 give row and
  // column: the sixth press, i = 5, hits row 2, column 1.
  for (int i = 0; i < 8; ++i) pressCell(dialog, i / 2, i % 2);  // 1 .. 8 in row order
  EXPECT_EQ(cell(dialog, 3, 1), QStringLiteral("8"));
  messages.answers = {QelMessageBox::ResultNo};
  click(dialog, "pbEffect");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(library.windows.begin()->second.shown);  // shown again as it was
  EXPECT_EQ(coreOrder(8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  device.ClearLog();
  click(dialog, "pbCancel");
  // Compares all 128 entries, since a restore of only the visible 8 would leave the rest unproven.
  EXPECT_EQ(serviceOrder(128), std::vector<int>(opened.tbl_portNO, opened.tbl_portNO + 128));
  EXPECT_EQ(coreOrder(8), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7}));
  EXPECT_GT(orderFrames(), 0);
  EXPECT_EQ(wallCommands(), (std::vector<std::vector<uint8_t>>{{3}}));
}

TEST_F(PortExchange, TheTitleBarCloseAlwaysSendsTheSavedRecord) {
  PortExchangeDialog dialog(&window, &service);
  showActive(dialog);
  click(dialog, "titleBar_CloseButton");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
  // Unlike Cancel on an untouched dialog, the close button sends the order even though nothing was
  // applied.
  EXPECT_GT(orderFrames(), 0);
  EXPECT_EQ(coreOrder(2), (std::vector<int>{1, 0}));
  EXPECT_EQ(wallCommands(), (std::vector<std::vector<uint8_t>>{{3}}));
}

TEST_F(PortExchange, AnUnansweredJobShowsItsMessageAndTheDialogStays) {
  automatic();
  PortExchangeDialog dialog(&window, &service);
  showActive(dialog);
  click(dialog, "pbReset");  // a new run of the mode it opened in
  pressCell(dialog, 0, 0);
  device.InjectFault(emu::Fault::TransportError, 0, 100000, -1,
                     emu::EmulatedController::kNoAnswerCode);
  click(dialog, "pbSetAsNull");
  // Lifted before the checks, so that what the dialog sends when it closes gets an answer again.
  device.ClearFaults();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Error"));
  EXPECT_TRUE(messages.shown[0].text.startsWith(QLatin1String(kSendFailed)));
  EXPECT_GT(messages.shown[0].text.size(), int(strlen(kSendFailed)));
  EXPECT_EQ(messages.shown[0].icon, int(QelMessageBox::Error));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(cell(dialog, 0, 0), QStringLiteral("1"));
  // One click and one null port make two steps. A failed send does not take the step back, so the
  // user can still undo it.
  EXPECT_EQ(dialog.model().stepCount(), 2);
  EXPECT_EQ(dialog.model().nullCount(), 1);
  dialog.close();
}

TEST_F(PortExchange, ManualEntriesOutsideThePortsAreRefusedBeforeAnythingIsSent) {
  PortExchangeDialog dialog(&window, &service);
  showActive(dialog);
  click(dialog, "pbReset");  // the dialog opened in manual mode: a new run of it
  // Fills every cell with a valid number, so each refusal below is due to the one entry that is
  // overwritten.
  for (int i = 0; i < 8; ++i) pressCell(dialog, i / 2, i % 2);
  for (const char* bad : {"abc", "0", "9"}) {
    messages.shown.clear();
    device.ClearLog();
    // Setting the item's text goes past the cell editor and its validator, so this reaches the
    // check made when the order is applied.
    table(dialog)->item(1, 0)->setText(QLatin1String(bad));
    click(dialog, "pbEffect");
    ASSERT_EQ(messages.shown.size(), 1u) << bad;
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("Port numbers must be whole numbers from 1 to 8!"));
    EXPECT_TRUE(device.log().empty()) << bad;
    EXPECT_TRUE(dialog.isVisible());
  }
  // The cell editor takes nothing else in the first place.
  auto* delegate = table(dialog)->itemDelegate();
  QStyleOptionViewItem option;
  // The viewport is the editor's parent, but the unique_ptr deletes it first, and a deleted child
  // removes itself from its parent.
  std::unique_ptr<QWidget> editor(delegate->createEditor(table(dialog)->viewport(), option,
                                                         table(dialog)->model()->index(0, 0)));
  auto* line = qobject_cast<QLineEdit*>(editor.get());
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->validator(), nullptr);
  for (const auto& [text, state] :
       std::vector<std::pair<QString, QValidator::State>>{{"abc", QValidator::Invalid},
                                                          {"9", QValidator::Intermediate},
                                                          {"0", QValidator::Intermediate},
                                                          {"8", QValidator::Acceptable},
                                                          {"1", QValidator::Acceptable}}) {
    // validate takes both text and position by reference and may change them, so it needs a copy
    // that is not const.
    QString copy = text;
    int pos = 0;
    // Only acceptable or not is compared, so it does not matter whether the validator calls 9
    // intermediate or invalid.
    EXPECT_EQ(line->validator()->validate(copy, pos) == QValidator::Acceptable,
              state == QValidator::Acceptable)
        << text.toStdString();
  }
  // Empty and duplicate cells ask; No changes nothing.
  table(dialog)->item(1, 0)->setText(QString());
  messages.shown.clear();
  messages.answers = {QelMessageBox::ResultNo};
  device.ClearLog();
  click(dialog, "pbEffect");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Question"));
  EXPECT_EQ(messages.shown[0].parent, &dialog);
  // An empty cell is not refused like a bad number but put to the user as a question, and after No
  // neither an order nor a pattern has gone out.
  EXPECT_TRUE(device.log().empty());
  dialog.close();
}

TEST_F(PortExchange, WithoutAPatternWindowItWarnsOnceAndTheWallStillGetsThePattern) {
  // Has to be set before the dialog is built, because the window is created, and the warning
  // given, in the constructor.
  library.failCreate = true;
  automatic();
  PortExchangeDialog dialog(&window, &service);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("The test pattern window could not be created!"));
  EXPECT_EQ(messages.shown[0].icon, int(QelMessageBox::Warning));
  showActive(dialog);
  click(dialog, "pbReset");
  pressCell(dialog, 1, 1);
  // One pattern for the reset and one for the click: the wall is served although there is no
  // window.
  ASSERT_EQ(wallCommands().size(), 2u);
  EXPECT_EQ(wallCommands().back()[0], 4);
  click(dialog, "pbCancel");
  ASSERT_EQ(wallCommands().size(), 3u);
  EXPECT_EQ(wallCommands().back(), std::vector<uint8_t>{3});
  EXPECT_EQ(messages.shown.size(), 1u);
}

// The check is static and runs before a dialog exists, so its message belongs to the page's
// window.
TEST_F(PortExchange, CabinetsThatDoNotFitAreRefusedBeforeTheDialog) {
  EXPECT_TRUE(PortExchangeDialog::cabinetFits(&window, &service));
  EXPECT_TRUE(messages.shown.empty());
  const struct {
    // Lambdas without captures convert to this plain function pointer, so each case can carry its
    // own change.
    void (*change)(ReceiverConfigService&);
  } cases[] = {
      {[](ReceiverConfigService& s) { s.dispParam()->portBreakNum = 0; }},
      {[](ReceiverConfigService& s) { s.dispParam()->portBreakNum = 9; }},
      {[](ReceiverConfigService& s) { s.boardParam()->scanNum = 0; }},
      {[](ReceiverConfigService& s) { s.dispParam()->nCardHeight = 16 * 51; }},  // 102 cells
  };
  for (const auto& c : cases) {
    // A fresh service for each case keeps the changes from adding up. The last case gives 816 / 16
    // = 51 rows in 2 columns, 102 cells and thus one more than allowed.
    ReceiverConfigService other(api, coreRevCardOps());
    *other.boardParam() = *service.boardParam();
    *other.dispParam() = *service.dispParam();
    c.change(other);
    messages.shown.clear();
    EXPECT_FALSE(PortExchangeDialog::cabinetFits(&window, &other));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].parent, &window);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Tips"));
    EXPECT_EQ(messages.shown[0].text,
              QStringLiteral("The data groups of this cabinet cannot be exchanged: check the "
                             "cabinet size, split style and module size (at most 101 data "
                             "groups)."));
  }
  EXPECT_TRUE(device.log().empty());
}

}  // namespace
