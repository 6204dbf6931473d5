// The wizard dialog over the recording pattern backend and the real core
// with the emulated controller as its transport: construction, the page
// tables, the runs behind the ring, the close question, and a small module
// walked from step 1 to Finish.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <atomic>
#include <semaphore>
#include <thread>

#include "app/device/ConnectionRules.h"
#include "app/settings/CommonService.h"
#include "app/settings/Edition.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "screentest/PatternWindow.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/support/RecordingPatternLibrary.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "wizard/SmartSettingDialog.h"
#include "wizard/SmartSettingRowPages.h"
#include "wizard/SmartSettingStep1.h"
#include "wizard/SmartSettingStep2.h"
#include "wizard/SmartSettingStep5.h"

namespace {

using Names = std::vector<std::string>;

// Runs the whole wizard dialog against an emulated controller and checks what it shows, sends and
// saves. Message boxes are caught by a hook that records each as a Shown and returns the preset
// answer, so no test waits for a user. Frames pass through Wire into the emulated device, and
// calls on the pattern window land in a recording library. A test that needs given answers writes
// the state file before it builds the dialog, because the dialog reads that file on construction.
// It then moves through the pages and compares the page index, the messages, the frame log and the
// saved file.
struct Shown {
  QWidget* parent;
  QString title, text;
  int buttons, icon;
};

// The frames the transport saw, each marked with the thread it came from;
// a run can be held at its first frame until the test lets it go.
struct Wire {
  emu::EmulatedController* device = nullptr;
  // Taken while the fixture is built, which happens on the GUI thread; a frame from another thread
  // therefore belongs to a run's worker.
  std::thread::id gui = std::this_thread::get_id();
  // One entry per frame, in order of arrival. There is no lock, so this relies on the GUI thread
  // sending nothing while a run is under way.
  std::vector<bool> fromWorker;
  // Atomic because the test sets it on the GUI thread and the worker reads and clears it.
  std::atomic<bool> holdNextRun{false};
  // Starts at zero, so a held worker blocks until the test calls release().
  std::binary_semaphore released{0};

  // Static so that it fits the plain callback pointer; the Wire itself comes back through user,
  // and the emulator gets its own device in that place.
  static int Transfer(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                      int delayMs, void* user) {
    auto* wire = static_cast<Wire*>(user);
    const bool worker = std::this_thread::get_id() != wire->gui;
    // The exchange clears the flag as it reads it, so just the first worker frame waits and the
    // rest of the run flows on. The worker test comes first: a GUI frame must not block here,
    // since the GUI thread is the one that releases the hold.
    if (worker && wire->holdNextRun.exchange(false)) wire->released.acquire();
    wire->fromWorker.push_back(worker);
    return emu::EmulatedController::Transfer(tx, txLength, rx, rxLength, kind, delayMs,
                                             wire->device);
  }
  // How many separate stretches of worker frames (runs) there were.
  int runs() const {
    int count = 0;
    // A run starts at a worker frame that is first or follows a GUI frame: GUI, worker, worker,
    // GUI, worker gives 2. Two runs with no GUI frame between them would count as one.
    for (size_t i = 0; i < fromWorker.size(); ++i)
      if (fromWorker[i] && (i == 0 || !fromWorker[i - 1])) ++count;
    return count;
  }
};

// Gives each test a scanned sending card with one receiving card, an empty frame log and no state
// file on disk.
class SmartSettingDialogTest : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    QDir().mkpath(CommonService::appDataPath());
    // A file left by an earlier test would otherwise supply the answers the next dialog opens
    // with.
    QFile::remove(path);
    emu::AddEmulatedSendingCard(device, 0, 16);
    device.AddReceivingCard(0, 0, 0);
    ASSERT_EQ(api.scanLedSystem(), 1);
    wire.device = &device;
    // Installed after the scan, and the log is cleared next, so neither the wire's record nor the
    // device log holds scan frames.
    api.setConfCallback(&Wire::Transfer, &wire, 0);
    device.ClearLog();
    QelMessageBox::setAnswerHook(
        [this](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
          shown.push_back({parent, title, text, buttons, icon});
          return answer;
        });
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to go before the fixture does.
    QelMessageBox::setAnswerHook(nullptr);
    QFile::remove(path);
    EmulatedWrapperTest::TearDown();
  }

  // Looks a child up by object name, so the tests depend on the form's exact names, including the
  // spelling pbNextOrFininsh.
  template <typename W>
  static W* find(QWidget& dialog, const char* name) {
    return namedChild<W>(dialog, name);
  }
  // Counted from zero: step 1 is page 0 and step 5 is page 4.
  static int page(QWidget& dialog) {
    return find<QStackedWidget>(dialog, "stepContainer")->currentIndex();
  }
  // Calls the slot directly, so it works whether or not the button is enabled. Any run it starts
  // has ended when it returns, which is why the tests can check the page and the result on the
  // next line.
  static void next(SmartSettingDialog& d) { d.onNextOrFinishButtonClick(); }

  // The pattern commands the sending card got, as their data bytes.
  std::vector<std::vector<uint8_t>> patternCommands() const {
    std::vector<std::vector<uint8_t>> out;
    for (const emu::LoggedFrame* f : device.FramesWithCommand(0x70)) {
      if (f->frame.object == 8) out.push_back(f->frame.fields);
    }
    return out;
  }
  // The tests compare this count before and after a step, as frames from earlier steps stay in the
  // log.
  int receivingCardFrames() const {
    int count = 0;
    for (const emu::LoggedFrame& f : device.log()) count += f.frame.object == 3 ? 1 : 0;
    return count;
  }

  // Call this before building the dialog. A failed ASSERT leaves just this helper: the test is
  // marked as failed but carries on.
  void writeState(const SmartSettingState& s) { ASSERT_TRUE(smartstate::saveState(path, s)); }

  const QString path = CommonService::smartSettingFilePath();
  // A fixture member, so it is in place before a test builds a dialog and outlives the dialogs,
  // which are locals of the test body.
  RecordingPatternLibrary library;
  Wire wire;
  std::vector<Shown> shown;
  // Read at the moment a box is asked for, so a test can change it between two questions.
  int answer = QelMessageBox::ResultOk;
};

TEST_F(SmartSettingDialogTest, ConstructionBuildsTheFormAndAHiddenPatternWindow) {
  SmartSettingState saved;
  saved.first.width = 77;
  saved.lightedRowNum = 9;
  writeState(saved);
  SmartSettingDialog dialog(nullptr, 2);
  EXPECT_EQ(dialog.objectName(), "SmartSettingDialogClass");
  EXPECT_EQ(dialog.windowTitle(), "SmartSettingDialog");
  EXPECT_EQ(dialog.size(), QSize(650, 400));
  EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(find<DialogTitleBar>(dialog, "winTitle")->title(), "Smart Settings 1");
  auto* stack = find<QStackedWidget>(dialog, "stepContainer");
  ASSERT_EQ(stack->count(), 5);
  EXPECT_NE(qobject_cast<SmartSettingStep1*>(stack->widget(0)), nullptr);
  EXPECT_NE(qobject_cast<SmartSettingStep5*>(stack->widget(4)), nullptr);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(stack->widget(i)->objectName(), QStringLiteral("stepPage%1").arg(i + 1));
  EXPECT_FALSE(find<QPushButton>(dialog, "pbPrevious")->isEnabled());
  EXPECT_TRUE(find<QPushButton>(dialog, "pbNextOrFininsh")->isEnabled());
  EXPECT_EQ(find<QPushButton>(dialog, "pbNextOrFininsh")->text(), "Next");
  EXPECT_EQ(find<QSpinBox>(dialog, "sbBoardWidth")->value(), 77) << "the file's answers";
  EXPECT_EQ(dialog.currentState().lightedRowNum, 9);

  // The order matters: the window is created first, then set up, and the closing ShowWindow call
  // with 0 keeps it hidden.
  ASSERT_EQ(library.names(), (Names{"Mozrel_Create", "Mozrel_Topmost", "Mozrel_EnMouseDragWin",
                                    "Mozrel_EnMouseSizeWin", "Mozrel_ShowWindow"}));
  EXPECT_EQ(library.calls[0].args, (std::vector<int>{0, 0, 0, 64, 32}));
  EXPECT_EQ(library.calls[0].userData, &dialog);
  EXPECT_EQ(library.calls[0].callback, nullptr);
  EXPECT_EQ(library.calls[1].args, std::vector<int>{1});
  EXPECT_EQ(library.calls[2].args, std::vector<int>{0});
  EXPECT_EQ(library.calls[3].args, std::vector<int>{0});
  EXPECT_EQ(library.calls[4].args, std::vector<int>{0});
  // Building the dialog sends nothing to the controller; frames start with the first step forward.
  EXPECT_TRUE(device.log().empty());
  dialog.grab().save("/tmp/wizard27-dialog-step1.png");
}

// The large size needs a screen both wider than 1600 and higher than 900. 1601 x 900 and 1600 x
// 1200 each miss one limit and get 800 x 600, while 1601 x 901 passes both.
TEST_F(SmartSettingDialogTest, LargeSizeByThePrimaryScreen) {
  const struct {
    QSize screen, large;
  } cases[] = {{{1600, 900}, {800, 600}},
               {{1920, 1080}, {1366, 768}},
               {{1601, 900}, {800, 600}},
               {{1600, 1200}, {800, 600}},
               {{1601, 901}, {1366, 768}}};
  for (const auto& c : cases)
    EXPECT_EQ(SmartSettingDialog::largeSizeFor(c.screen), c.large) << c.screen.width();
}

TEST_F(SmartSettingDialogTest, StepOneRefusesWithoutChipsOrWithAPortPastTheDataSets) {
  SmartSettingState s;
  s.first.isNormalBoard = 0;
  // The chip count matters only for a board that is not normal: further down the normal board is
  // chosen, the count is still 0, and the port check is what refuses.
  s.first.chipCount = 0;
  writeState(s);
  QWidget parent;
  SmartSettingDialog dialog(&parent, 2);
  next(dialog);
  ASSERT_EQ(shown.size(), 1u);
  // Messages from step 1 belong to the dialog's parent, whereas the close question belongs to the
  // dialog itself.
  EXPECT_EQ(shown[0].parent, &parent);
  EXPECT_EQ(shown[0].title, "Tips");
  EXPECT_EQ(shown[0].text, "Please fill in the correct number of serial chips!");
  EXPECT_EQ(shown[0].buttons, 0);
  EXPECT_EQ(shown[0].icon, 3);
  EXPECT_EQ(page(dialog), 0);
  EXPECT_TRUE(device.log().empty());

  // The record's 32 ports are offered, the card's 16 data sets hold J1 to J16.
  find<QRadioButton>(dialog, "rbNormalBoard")->setChecked(true);
  // Index 19 is the twentieth port, past the sixteen data sets.
  find<QComboBox>(dialog, "cbbPort")->setCurrentIndex(19);
  next(dialog);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "Please select a signal port within the data sets!");
  EXPECT_EQ(shown[1].icon, 3);
  EXPECT_EQ(page(dialog), 0);
  EXPECT_TRUE(device.log().empty());
}

TEST_F(SmartSettingDialogTest, AFailedRunIsReportedAndStepTwoOpensAnyway) {
  QWidget parent;
  SmartSettingDialog dialog(&parent, 2);
  device.InjectFault(emu::Fault::TransportError, 0, 1 << 20, -1,
                     emu::EmulatedController::kNoAnswerCode);
  next(dialog);
  EXPECT_EQ(dialog.lastRunResult(), emu::EmulatedController::kNoAnswerCode);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].parent, &parent);
  EXPECT_EQ(shown[0].title, "Error");
  EXPECT_TRUE(shown[0].text.startsWith("Parameters sending failed!\nError : "))
      << shown[0].text.toStdString();
  EXPECT_TRUE(shown[0].text.endsWith("(1111).")) << shown[0].text.toStdString();
  EXPECT_EQ(shown[0].icon, 4);
  // A run that fails on the wire does not hold the user back. With no device connected at all, the
  // wizard stays on step 1 instead.
  EXPECT_EQ(page(dialog), 1);
  EXPECT_EQ(find<DialogTitleBar>(dialog, "winTitle")->title(), "Smart Settings 2");
  EXPECT_TRUE(find<QPushButton>(dialog, "pbPrevious")->isEnabled());
}

TEST_F(SmartSettingDialogTest, WithoutADeviceStepOneSaysSoAndStays) {
  // Removes the transport that SetUp installed, which leaves the core without a device.
  api.setConfCallback(nullptr, nullptr, 0);
  QWidget parent;
  SmartSettingDialog dialog(&parent, 2);
  next(dialog);
  EXPECT_EQ(dialog.lastRunResult(), RyxCoreAPI::kNoDeviceConnected);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Error");
  // The hint depends on the edition being built, so the expected text comes from the same helper
  // and not from a fixed string.
  EXPECT_EQ(shown[0].text, "Parameters sending failed!\nError : No device is connected. " +
                               connrules::whereToAddADevice(kBuildEditionCode));
  EXPECT_EQ(page(dialog), 0);
  EXPECT_TRUE(device.log().empty());
}

TEST_F(SmartSettingDialogTest, TheRingIgnoresEscapeAndCloseUntilTheResultArrives) {
  SmartSettingDialog dialog(nullptr, 2);
  SmartSettingRing& ring = dialog.progressRing();
  // Shows that the timer's checks really ran; without it the test could pass with none of them
  // made.
  bool checked = false;
  // Holds the worker at its first frame, so the run cannot end before the ring has been examined.
  wire.holdNextRun = true;
  // Queued before next() is called, it fires in the event loop that runs while the ring waits for
  // the result.
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(ring.isRunning());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&ring, &escape);
    ring.close();
    ring.reject();
    EXPECT_TRUE(ring.isRunning());
    EXPECT_TRUE(ring.isVisible());
    EXPECT_EQ(page(dialog), 0);
    checked = true;
    // This must be reached, or the worker stays blocked and next() does not return. The checks
    // above are EXPECTs for that reason: a failed ASSERT would leave the lambda early.
    wire.released.release();
  });
  next(dialog);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(ring.isRunning());
  EXPECT_EQ(page(dialog), 1);
  EXPECT_EQ(dialog.lastRunResult(), 0);
}

TEST_F(SmartSettingDialogTest, SingleBusSkipsStepFourAndResizes) {
  SmartSettingState s;
  s.first.dataType = 1;
  s.first.width = 8;
  s.lightedRowNum = 4;
  writeState(s);
  SmartSettingDialog dialog(nullptr, 2);
  next(dialog);
  next(dialog);
  ASSERT_EQ(page(dialog), 2);
  next(dialog);
  // Page 3, which is step 4, is passed over for data type 1; going back below skips it as well.
  EXPECT_EQ(page(dialog), 4);
  // Computed from the real screen, because the large size differs between machines.
  EXPECT_EQ(dialog.size(), SmartSettingDialog::largeSizeFor(QApplication::primaryScreen()->size()));
  EXPECT_EQ(find<QTableWidget>(dialog, "tableWidget")->rowCount(), 4);
  EXPECT_EQ(find<QPushButton>(dialog, "pbNextOrFininsh")->text(), "Finish");
  EXPECT_FALSE(find<QPushButton>(dialog, "pbNextOrFininsh")->isEnabled());
  dialog.grab().save("/tmp/wizard27-dialog-step5.png");
  dialog.onPreviousButtonClick();
  EXPECT_EQ(page(dialog), 2);
  EXPECT_EQ(dialog.size(), QSize(650, 400));
  // Each tick of this timer sends a pattern, so it has to stop once step 5 is left.
  EXPECT_FALSE(find<SmartSettingStep5>(dialog, "stepPage5")->timer().isActive());
  EXPECT_TRUE(shown.empty());
}

TEST_F(SmartSettingDialogTest, GeometryThatCannotMakeStepFiveIsRefusedBeforeAnythingIsSent) {
  SmartSettingDialog dialog(nullptr, 2);
  next(dialog);
  next(dialog);
  find<QSpinBox>(dialog, "spinBox")->setValue(2);
  next(dialog);
  ASSERT_EQ(page(dialog), 3);
  find<QComboBox>(dialog, "cbbLightedBreakNums")->setCurrentIndex(3);  // 4 per break of 2
  // Earlier steps have already sent frames, so the refusal is checked against this count and not
  // against an empty log.
  const size_t frames = device.log().size();
  shown.clear();
  next(dialog);
  EXPECT_EQ(page(dialog), 3);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Tips");
  EXPECT_EQ(shown[0].text, "The rows lit per break do not fit the rows lit and the module width!");
  EXPECT_EQ(shown[0].icon, 3);
  EXPECT_EQ(device.log().size(), frames);
  EXPECT_EQ(dialog.size(), QSize(650, 400));
  EXPECT_EQ(dialog.currentState().lightedBreakNum, 1) << "not taken";
}

TEST_F(SmartSettingDialogTest, TitleBarCloseAsksAndYesStopsThePatternOnce) {
  SmartSettingState s;
  s.first.width = 33;
  writeState(s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Kept to show at the end that leaving the wizard does not rewrite the saved answers.
  const QByteArray before = file.readAll();
  file.close();

  SmartSettingDialog dialog(nullptr, 2);
  dialog.show();
  auto* close = find<QPushButton>(dialog, "titleBar_CloseButton");
  answer = QelMessageBox::ResultNo;
  close->click();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].parent, &dialog);
  EXPECT_EQ(shown[0].title, "Question");
  EXPECT_EQ(shown[0].text,
            "The operation may not be completed yet. Are you sure you want to exit the smart "
            "settings?");
  EXPECT_EQ(shown[0].buttons, 2);
  EXPECT_EQ(shown[0].icon, 2);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(device.log().empty());

  answer = QelMessageBox::ResultYes;
  // Drops the calls made while the window was created, so that the one left to see is Destroy.
  library.clear();
  close->click();
  EXPECT_EQ(shown.size(), 2u) << "asked once";
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Exactly one stop command, even though the click passes through both closing and rejecting the
  // dialog.
  EXPECT_EQ(patternCommands(), (std::vector<std::vector<uint8_t>>{{3}}));
  EXPECT_EQ(library.names(), Names{"Mozrel_Destroy"});
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
}

TEST_F(SmartSettingDialogTest, EscapeTakesTheTitleBarsWay) {
  SmartSettingDialog dialog(nullptr, 2);
  dialog.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  answer = QelMessageBox::ResultNo;
  QApplication::sendEvent(&dialog, &escape);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Question");
  EXPECT_TRUE(dialog.isVisible());
  answer = QelMessageBox::ResultYes;
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(patternCommands().size(), 1u);
  // SetUp removed the file and no state was written here, so a file now would mean that leaving
  // had saved one.
  EXPECT_FALSE(QFile::exists(path));
}

// A parallel-drive module 16 wide with 2 rows lit, 1 per break, on an MBI5124
// chain: 16 outputs, the first driving no LED, the others lying on module row
// 1 from the right edge leftwards; row 0 is the second scan line.
TEST_F(SmartSettingDialogTest, ASmallModuleFromStepOneToFinish) {
  SmartSettingState s;
  s.first.driver = 513;
  s.first.width = 16;
  s.lightedRowNum = 2;
  // Two rows lit with one per break make two scan lines.
  s.lightedBreakNum = 1;
  writeState(s);
  QWidget parent;
  SmartSettingDialog dialog(&parent, 2);
  // Counts the runs the dialog asks for, to be compared at the end with the runs seen on the wire.
  QSignalSpy requests(&dialog, &SmartSettingDialog::start_smartSetting);
  const int cardFramesBefore = receivingCardFrames();
  next(dialog);  // the first run
  ASSERT_EQ(page(dialog), 1);
  EXPECT_GT(receivingCardFrames(), cardFramesBefore);
  EXPECT_EQ(wire.runs(), 1);

  find<QComboBox>(dialog, "cbbStatusColor1")->setCurrentIndex(1);  // state 1 showed green
  find<QComboBox>(dialog, "cbbStatusColor2")->setCurrentIndex(0);  // state 2 showed red
  find<QRadioButton>(dialog, "radioStatus2")->setChecked(true);
  next(dialog);
  ASSERT_EQ(page(dialog), 2);
  // Rows lit: the 64 x 32 window in white, kind 0.
  std::vector<uint8_t> white(32, 0);
  // Bytes 5 and 7 carry the window's width and height, and bytes 9 to 11 the three colours at
  // full.
  white[5] = 64, white[7] = 32, white[9] = white[10] = white[11] = 255;
  ASSERT_FALSE(patternCommands().empty());
  EXPECT_EQ(patternCommands().back(), white);
  next(dialog);
  ASSERT_EQ(page(dialog), 3);
  const int cardFramesBeforePlain = receivingCardFrames();
  next(dialog);  // the plain run
  ASSERT_EQ(page(dialog), 4);
  EXPECT_GT(receivingCardFrames(), cardFramesBeforePlain);
  EXPECT_EQ(wire.runs(), 2);
  auto* finish = find<QPushButton>(dialog, "pbNextOrFininsh");
  auto* table = find<QTableWidget>(dialog, "tableWidget");
  auto* step5 = find<SmartSettingStep5>(dialog, "stepPage5");
  ASSERT_EQ(table->rowCount(), 2);
  ASSERT_EQ(table->columnCount(), 16);

  const size_t patternsBefore = patternCommands().size();
  // The slot is called by hand, so the test need not wait for the timer.
  step5->onTimerElapsed();
  EXPECT_EQ(patternCommands().size(), patternsBefore + 1) << "a tick sends the point pattern";
  // The null point stands for the output without an LED and counts as the first of the 16, which
  // leaves 15 to place.
  find<QPushButton>(dialog, "pbAddNull")->click();
  for (int k = 1; k <= 15; ++k) {
    // Changing the current cell places the mark. k = 1 gives column 15 and k = 15 gives column 1,
    // so column 0 of row 1 stays empty.
    table->setCurrentCell(1, 16 - k);
    step5->onTimerElapsed();
    // Even after the fifteenth point, with all 16 outputs accounted for, the second scan line is
    // still unmarked.
    EXPECT_FALSE(finish->isEnabled());
  }
  const int cardFramesBeforeFinal = receivingCardFrames();
  // A scan-line mark fills the whole row, so the column is free; after Undo the same row is marked
  // through column 5. The last mark starts the run by itself, without Next.
  table->setCurrentCell(0, 3);  // the final run
  EXPECT_EQ(wire.runs(), 3);
  EXPECT_GT(receivingCardFrames(), cardFramesBeforeFinal);
  EXPECT_TRUE(finish->isEnabled());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().parent, &dialog);
  EXPECT_EQ(shown.back().text,
            "Setup has been completed, please check if the LED display is normal!");
  EXPECT_EQ(shown.back().icon, 1);
  EXPECT_EQ(patternCommands().back(), std::vector<uint8_t>{3}) << "the pattern stopped";
  EXPECT_FALSE(dialog.pattern()->isShown());
  dialog.grab().save("/tmp/wizard27-dialog-complete.png");

  // Undo leaves the finished state: Finish off, the plain board again.
  find<QPushButton>(dialog, "pbRollback")->click();
  EXPECT_FALSE(finish->isEnabled());
  EXPECT_EQ(wire.runs(), 4);
  step5->onTimerElapsed();
  // Undo took back just the scan-line mark, so one click completes the module again and starts the
  // fifth run.
  table->setCurrentCell(0, 5);
  EXPECT_EQ(wire.runs(), 5);
  EXPECT_TRUE(finish->isEnabled());
  finish->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Five runs asked for, and the worker's frames in five stretches: no
  // pattern frame of the GUI thread fell inside a run.
  EXPECT_EQ(requests.count(), 5);
  EXPECT_EQ(wire.runs(), 5);

  StructBoardParam result{};
  api.smartSetResult(&result, nullptr);
  EXPECT_EQ(result.width, 16);
  EXPECT_EQ(result.scanNum, 2);
  EXPECT_EQ(result.breakNum, 1);
  EXPECT_EQ(result.uDataType, 0);
  EXPECT_EQ(result.icType, 513);
  // Set because a null point was placed.
  EXPECT_EQ(result.bJump, 1);
  // State 1 was picked as green (1) and state 2 as red (0), which leaves 2 for the third.
  EXPECT_EQ(result.ch1SigNo, 1);
  EXPECT_EQ(result.ch2SigNo, 0);
  EXPECT_EQ(result.ch3SigNo, 2);
  // Output 1 lies on row 1: scan line 0 is module row 1, scan line 1 row 0.
  EXPECT_EQ(result.tbl_ScanOrder[0], 1);
  EXPECT_EQ(result.tbl_ScanOrder[1], 0);
  // Past the two scan lines, the entry holds its own index; the light order does the same from
  // entry 15 on.
  EXPECT_EQ(result.tbl_ScanOrder[2], 2);
  // Row 1 read from the left: (1, 0) is empty, then the points 14 down to 0.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(result.tbl_LightOrder[i], 14 - i) << i;
  EXPECT_EQ(result.tbl_LightOrder[15], 15);
  // The first output is the null point and reads 0; the entries after it read 1 up to the table's
  // end.
  EXPECT_EQ(result.tbl_JumpOrder[0], 0);
  EXPECT_EQ(result.tbl_JumpOrder[1], 1);
  EXPECT_EQ(result.tbl_JumpOrder[1023], 1);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(root.value("SecondStep").toObject().value("IsAuto"), QJsonValue(false));
  EXPECT_EQ(root.value("SecondStep").toObject().value("FirstState"), QJsonValue(1));
  EXPECT_EQ(root.value("FirstStep").toObject().value("Width"), QJsonValue(16));
  // Matches the 16 given to the emulated sending card in SetUp.
  EXPECT_EQ(root.value("FirstStep").toObject().value("MaxPortCount"), QJsonValue(16));
  EXPECT_EQ(root.value("ThirdStep").toObject().value("LightedRowNum"), QJsonValue(2));
  EXPECT_TRUE(root.value("FifthStep").toObject().isEmpty());
  // Needed beside the check above, because toObject() also gives an empty object when the key is
  // absent.
  EXPECT_TRUE(root.value("FifthStep").isObject());
}

// The receiving-card page's road: exec returns 1 only through Finish.
TEST_F(SmartSettingDialogTest, ExecEndsAcceptedOnlyThroughFinish) {
  SmartSettingState s;
  s.first.dataType = 1;
  // One column and one row on a single bus: a single mark completes the module, and since step 4
  // is skipped three steps forward reach step 5.
  s.first.width = 1;
  s.lightedRowNum = 1;
  writeState(s);
  SmartSettingDialog dialog(nullptr, 2);
  // exec() blocks, so the whole walk is queued first and runs inside its event loop.
  QTimer::singleShot(0, &dialog, [&] {
    next(dialog);
    next(dialog);
    next(dialog);
    find<QTableWidget>(dialog, "tableWidget")->setCurrentCell(0, 0);
    find<QPushButton>(dialog, "pbNextOrFininsh")->click();
  });
  EXPECT_EQ(dialog.exec(), 1);
  answer = QelMessageBox::ResultYes;
  SmartSettingDialog closed(nullptr, 2);
  QTimer::singleShot(0, &closed,
                     [&] { find<QPushButton>(closed, "titleBar_CloseButton")->click(); });
  // Closing through the title bar ends in Rejected, which is 0, so a caller can tell it from
  // Finish.
  EXPECT_EQ(closed.exec(), 0);
}

}  // namespace
