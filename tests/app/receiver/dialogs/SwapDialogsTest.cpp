// The colour-output and module-signal swaps: what each writes into the board
// record, and for the colour order what reaches the emulated cards.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <array>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RevCardOps.h"
#include "app/widgets/DialogTitleBar.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "pages/receiver/dialogs/SignalExchangeDialog.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/receiver/dialogs/MessageRecorder.h"
#include "tests/support/WidgetTestHelpers.h"

namespace {

// Drives the two swap dialogs through their real widgets, found by object name, and compares the
// board record of a ReceiverConfigService before and after. Colour tests on the emulated fixture
// send through the core library and read each display back; the standalone ones pass a
// FakeRevCardOps and check that it recorded no calls. MessageRecorder keeps the message boxes so
// that their parent, text and icon can be checked. The order is fixed: preset the record, build
// the dialog, show it, then click. The colour dialog reads the record when built, the signal
// dialog only when shown.
template <typename W>
W* child(QWidget& parent, const QString& name) {
  return namedChild<W>(parent, name);
}

QComboBox* box(QWidget& dialog, const char* name) {
  return child<QComboBox>(dialog, QLatin1String(name));
}

void click(QWidget& dialog, const char* name) {
  QTest::mouseClick(child<QPushButton>(dialog, QLatin1String(name)), Qt::LeftButton);
}

// Lists the boxes in channel order so the result compares directly with the stored codes. A box
// with no matching item gives -1.
std::array<int, 3> channelIndexes(QWidget& dialog) {
  return {box(dialog, "cbbChannel_1")->currentIndex(), box(dialog, "cbbChannel_2")->currentIndex(),
          box(dialog, "cbbChannel_3")->currentIndex()};
}

// Converts the codes to int, so they compare with the indexes from the boxes and print as numbers
// when a check fails.
std::array<int, 3> channels(const StructBoardParam& board) {
  return {board.ch1SigNo, board.ch2SigNo, board.ch3SigNo};
}

// The page's window: a message box's parent is the dialog's top-level window.
struct PageWindow : QWidget {
  PageWindow() { setObjectName(QStringLiteral("MainWindowClass")); }
};

class RGBExchange : public EmulatedWrapperTest {
 protected:
  // The preset gives the order 0, 1, 2. Tests that change only some of the boxes rely on it for
  // the channels they leave alone.
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    ReceiverConfigService::presetBoard(*service.boardParam());
  }

  ReceiverConfigService service{api, coreRevCardOps()};
  // Parent of the dialogs, which are locals of the tests. They are destroyed first and leave the
  // parent's child list, so the window never deletes an object on the stack.
  PageWindow window;
  MessageRecorder messages;
};

TEST_F(RGBExchange, OpensWithTheRecordsChannelsAndKeepsCodesWithoutAnItem) {
  const struct {
    std::array<uint8_t, 3> stored;
    std::array<int, 3> shown;
  } cases[] = {
      {{0, 1, 2}, {0, 1, 2}},
      {{2, 2, 0}, {2, 2, 0}},
      {{1, 7, 255}, {1, -1, -1}},
  };
  // In the last case 7 and 255 have no item and show as -1. The 7 matters most: a plain cast of -1
  // to a byte gives 255, so the 255 alone could not show that a stored code had been lost.
  for (const auto& c : cases) {
    StructBoardParam* board = service.boardParam();
    board->ch1SigNo = c.stored[0], board->ch2SigNo = c.stored[1], board->ch3SigNo = c.stored[2];
    RGBExchangeDialog dialog(&window, &service);
    // Checked before show(), so the boxes must already be filled by the constructor.
    EXPECT_EQ(channelIndexes(dialog), c.shown);
    dialog.show();
    click(dialog, "pbSend");  // no display: the record is written, nothing sent
    EXPECT_EQ(channels(*board), (std::array<int, 3>{c.stored[0], c.stored[1], c.stored[2]}));
  }
  RGBExchangeDialog fresh(&window, &service);
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("RGBExchangeDialog"));
  EXPECT_EQ(fresh.titleBar()->title(), QStringLiteral("RGB Order Swap"));
  // Ties code 2 to its item: the position in the list is the value stored in the record.
  EXPECT_EQ(box(fresh, "cbbChannel_2")->itemText(2), QStringLiteral("Blue"));
}

TEST_F(RGBExchange, SendReachesEveryDisplayAndAcceptsDuplicateColours) {
  api.createDisplay();
  api.createDisplay();
  device.AddReceivingCard(0, 0, 0);
  RGBExchangeDialog dialog(&window, &service);
  dialog.show();
  // Channels 1 and 2 both get code 1, which is not a permutation of the three colours. The dialog
  // has to write and send it unchanged.
  box(dialog, "cbbChannel_1")->setCurrentIndex(1);
  box(dialog, "cbbChannel_2")->setCurrentIndex(1);
  box(dialog, "cbbChannel_3")->setCurrentIndex(0);
  click(dialog, "pbSend");
  EXPECT_EQ(channels(*service.boardParam()), (std::array<int, 3>{1, 1, 0}));
  for (int index : {0, 1}) {
    // Starts zeroed, so 1, 1, 0 can come only from the display and not from what the struct held
    // before.
    StructBoardParam held{};
    api.getBoardParam(index, &held);
    EXPECT_EQ(channels(held), (std::array<int, 3>{1, 1, 0})) << index;
  }
  // Two displays were served but one message is expected: the result is reported per send, not per
  // display.
  ASSERT_EQ(messages.shown.size(), 1u);
  // The dialog is a window of its own, so it is the parent of the message and not PageWindow.
  EXPECT_EQ(messages.shown[0].parent, &dialog);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(messages.shown[0].text, QStringLiteral("Parameters sent successfully!"));
  EXPECT_EQ(messages.shown[0].icon, int(QelMessageBox::Information));
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(RGBExchange, AFailingDisplayStopsTheWalkAndTheDialogStays) {
  for (int i = 0; i < 3; ++i) api.createDisplay();
  device.AddReceivingCard(0, 0, 0);
  // How many frames one display takes, so that the second one fails.
  ASSERT_EQ(api.setDisplayChannelColorAll(0, 1, 2), 0);
  // The trial send above went to three displays, so a third of the logged frames belongs to each.
  // With 12 frames, for example, the value would be 4. It also left all three displays at 0, 1, 2,
  // the baseline for the last check.
  const int perDisplay = int(device.log().size()) / 3;
  // With zero frames per display the fault would start at once and hit the first display instead
  // of the second.
  ASSERT_GT(perDisplay, 0);
  device.ClearLog();
  // Lets the first perDisplay frames through, so display 0 gets its whole set and the failure
  // begins with display 1.
  device.InjectFault(emu::Fault::TransportError, perDisplay, 1000, -1,
                     emu::EmulatedController::kNoAnswerCode);

  RGBExchangeDialog dialog(&window, &service);
  dialog.show();
  // Channel 2 is not touched and keeps the preset 1, which makes the expected order 2, 1, 0.
  box(dialog, "cbbChannel_1")->setCurrentIndex(2);
  box(dialog, "cbbChannel_3")->setCurrentIndex(0);
  click(dialog, "pbSend");
  // Lifted before the displays are read back, so the injected fault cannot affect those calls.
  device.ClearFaults();

  const QString failed = QStringLiteral("Parameters sending failed!\nError : ");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Error"));
  // The second part is built from the injected code, so the dialog must report the error that came
  // back from the transport and not a general one.
  EXPECT_EQ(messages.shown[0].text,
            failed + RyxCoreAPI::errorString(emu::EmulatedController::kNoAnswerCode));
  EXPECT_EQ(messages.shown[0].icon, int(QelMessageBox::Error));
  EXPECT_TRUE(dialog.isVisible());
  // The record takes the new order although the send failed: it is not rolled back.
  EXPECT_EQ(channels(*service.boardParam()), (std::array<int, 3>{2, 1, 0}));
  // The first display took the new order; the walk stopped before the third.
  StructBoardParam first{}, third{};
  api.getBoardParam(0, &first);
  api.getBoardParam(2, &third);
  EXPECT_EQ(channels(first), (std::array<int, 3>{2, 1, 0}));
  EXPECT_EQ(channels(third), (std::array<int, 3>{0, 1, 2}));
}

TEST(RGBExchangeAlone, WithoutADisplayTheRecordKeepsTheCodesAndNothingIsCalled) {
  // The library is one instance for the whole process, so displays of earlier tests may still
  // exist. The loop removes index 0 until none is left, because this test needs the branch without
  // a display.
  RyxCoreAPI& api = RyxCoreAPI::instance();
  while (DisplayObject* display = api.getDisplay(0)) api.destroyDisplay(display);
  FakeRevCardOps ops;
  ReceiverConfigService service(api, ops);
  ReceiverConfigService::presetBoard(*service.boardParam());
  MessageRecorder messages;
  PageWindow window;
  RGBExchangeDialog dialog(&window, &service);
  dialog.show();
  box(dialog, "cbbChannel_1")->setCurrentIndex(2);
  click(dialog, "pbSend");
  // Only channel 1 was changed, from 0 to 2; the other two keep the preset 1 and 2.
  EXPECT_EQ(channels(*service.boardParam()), (std::array<int, 3>{2, 1, 2}));
  EXPECT_TRUE(ops.takeCalls().empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Tips"));
  EXPECT_EQ(messages.shown[0].text,
            QStringLiteral("There is no screen to send the colour order to; it is kept and goes "
                           "out with the next Send."));
}

TEST(RGBExchangeAlone, CloseAndCancelWriteNothingAndLeaveNoConnection) {
  FakeRevCardOps ops;
  ReceiverConfigService service(RyxCoreAPI::instance(), ops);
  ReceiverConfigService::presetBoard(*service.boardParam());
  // Both ways out must behave alike, so each gets a new window and dialog over the same record. A
  // write by the first would also show up in the second round.
  for (const char* way : {"pbCancel", "titleBar_CloseButton"}) {
    PageWindow window;
    RGBExchangeDialog dialog(&window, &service);
    dialog.show();
    dialog.hide();
    dialog.show();  // a second show connects nothing twice
    // The dialog was shown twice by now. A show that connected again would hold more than three
    // and run its handlers twice per click.
    EXPECT_EQ(dialog.heldConnections(), 3);
    box(dialog, "cbbChannel_1")->setCurrentIndex(2);
    click(dialog, way);
    EXPECT_FALSE(dialog.isVisible()) << way;
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected)) << way;
    EXPECT_EQ(dialog.heldConnections(), 0) << way;
    // The 2 picked in the first box is dropped, and the preset order is still in the record.
    EXPECT_EQ(channels(*service.boardParam()), (std::array<int, 3>{0, 1, 2})) << way;
  }
  EXPECT_TRUE(ops.takeCalls().empty());
}

// ---- Signal swap ----

struct Group {
  const char* toggle;
  const char* source;
  const char* destination;
};
// The position here is the group number and also the index into both exchange tables. Group 1, for
// example, uses the second row of names and entry 1 of the left and right tables.
const Group kGroups[3] = {
    {"cb_firstGroup", "cbb_firstSourceSignal", "cbb_firstDestSignal"},
    {"cb_secondGroup", "cbb_secondSourceSignal", "cbb_secondDestSignal"},
    {"cb_thirdGroup", "cbb_thirdSourceSignal", "cbb_thirdDestSignal"},
};

QCheckBox* toggle(QWidget& dialog, int group) {
  return child<QCheckBox>(dialog, QLatin1String(kGroups[group].toggle));
}

// Needs no emulated device, since the checks stop at the record. The service gets the fake
// operations instead.
class SignalExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    ReceiverConfigService::presetBoard(*service.boardParam());
    StructBoardParam* board = service.boardParam();
    // Entries 3 to 5 are not the dialog's: any use leaves them as they are.
    for (int i = 3; i < 6; ++i) {
      // Each entry gets its own value on each side, such as 13 and 23 for entry 3, so a shifted,
      // swapped or cleared entry is noticed by expectUpperEntriesKept().
      board->tbl_sig_exchange_left[i] = uint8_t(10 + i);
      board->tbl_sig_exchange_right[i] = uint8_t(20 + i);
    }
  }
  // Left holds the source signal and right the destination, in the order of the two boxes of a
  // group.
  void store(int group, uint8_t left, uint8_t right) {
    service.boardParam()->tbl_sig_exchange_left[group] = left;
    service.boardParam()->tbl_sig_exchange_right[group] = right;
  }
  std::pair<int, int> stored(int group) {
    return {service.boardParam()->tbl_sig_exchange_left[group],
            service.boardParam()->tbl_sig_exchange_right[group]};
  }
  void expectUpperEntriesKept() {
    for (int i = 3; i < 6; ++i) {
      EXPECT_EQ(stored(i), std::make_pair(10 + i, 20 + i)) << i;
    }
  }

  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
  PageWindow window;
};

TEST_F(SignalExchange, LoadShowsSwapsAndTreatsAZeroPairAsNone) {
  store(0, 0, 0);  // "OE" -> "OE" is no swap
  store(1, 2, 6);  // "A" -> "E"
  store(2, 0, 1);  // "OE" -> "LE"
  SignalExchangeDialog dialog(&window, &service);
  // The record already holds two swaps, yet no box is checked: loading happens on show, not in the
  // constructor.
  for (int g = 0; g < 3; ++g) EXPECT_FALSE(toggle(dialog, g)->isChecked()) << g;
  dialog.show();
  // Only a pair with both sides 0 counts as no swap. Group 2 holds 0 and 1, so it is checked
  // although its source is 0.
  const struct {
    bool checked;
    int source, destination;
  } expected[3] = {{false, 0, 0}, {true, 2, 6}, {true, 0, 1}};
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(toggle(dialog, g)->isChecked(), expected[g].checked);
    EXPECT_EQ(box(dialog, kGroups[g].source)->isEnabled(), expected[g].checked);
    EXPECT_EQ(box(dialog, kGroups[g].destination)->isEnabled(), expected[g].checked);
    EXPECT_EQ(box(dialog, kGroups[g].source)->currentIndex(), expected[g].source);
    EXPECT_EQ(box(dialog, kGroups[g].destination)->currentIndex(), expected[g].destination);
  }
  EXPECT_EQ(box(dialog, kGroups[0].source)->itemText(6), QStringLiteral("E"));
  // A toggle turns its boxes on and off once the dialog is loaded.
  toggle(dialog, 0)->setChecked(true);
  EXPECT_TRUE(box(dialog, kGroups[0].destination)->isEnabled());
  toggle(dialog, 1)->setChecked(false);
  EXPECT_FALSE(box(dialog, kGroups[1].source)->isEnabled());
}

TEST_F(SignalExchange, OkWritesCheckedGroupsAndZeroesTheOthers) {
  store(0, 3, 4);
  store(1, 5, 2);
  store(2, 9, 1);  // an index without an item: kept while its group stays checked
  SignalExchangeDialog dialog(&window, &service);
  dialog.show();
  // Index 9 has no item, so the box shows nothing. The Ok below must still write 9 and not the -1
  // of the box.
  EXPECT_EQ(box(dialog, kGroups[2].source)->currentIndex(), -1);
  toggle(dialog, 0)->setChecked(false);  // unchecked: stored as 0, 0
  // Only the destination changes, from 2 to 6. The source stays 5, so the stored pair becomes 5,
  // 6.
  box(dialog, kGroups[1].destination)->setCurrentIndex(6);
  click(dialog, "pbConfirm");
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
  EXPECT_EQ(stored(0), std::make_pair(0, 0));
  EXPECT_EQ(stored(1), std::make_pair(5, 6));
  EXPECT_EQ(stored(2), std::make_pair(9, 1));
  expectUpperEntriesKept();
  EXPECT_EQ(dialog.heldConnections(), 0);
}

TEST_F(SignalExchange, CheckingAFreshGroupStoresWhatItsBoxesShow) {
  SignalExchangeDialog dialog(&window, &service);
  dialog.show();
  for (int g = 0; g < 3; ++g) EXPECT_FALSE(box(dialog, kGroups[g].source)->isEnabled()) << g;
  // Checked without choosing signals: both boxes show item 0, so 0, 0 is stored. By the rule for
  // loading, such a group opens unchecked next time.
  toggle(dialog, 1)->setChecked(true);
  toggle(dialog, 2)->setChecked(true);
  box(dialog, kGroups[2].source)->setCurrentIndex(1);
  click(dialog, "pbConfirm");
  EXPECT_EQ(stored(0), std::make_pair(0, 0));
  EXPECT_EQ(stored(1), std::make_pair(0, 0));
  EXPECT_EQ(stored(2), std::make_pair(1, 0));
  expectUpperEntriesKept();
}

TEST_F(SignalExchange, CancelAndCloseLeaveTheRecord) {
  store(1, 2, 3);
  for (const char* way : {"pbCancel", "titleBar_CloseButton"}) {
    SignalExchangeDialog dialog(&window, &service);
    dialog.show();
    // Two connections for each of the three groups would not prove more than the total, so only
    // the sum is checked; it must fall to zero on closing.
    EXPECT_EQ(dialog.heldConnections(), 6);
    // If these edits were written, group 1 would turn from 2, 3 into 0, 0, as Ok does with an
    // unchecked group.
    toggle(dialog, 0)->setChecked(true);
    toggle(dialog, 1)->setChecked(false);
    click(dialog, way);
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected)) << way;
    EXPECT_EQ(dialog.heldConnections(), 0) << way;
    EXPECT_EQ(stored(0), std::make_pair(0, 0)) << way;
    EXPECT_EQ(stored(1), std::make_pair(2, 3)) << way;
    expectUpperEntriesKept();
  }
}

}  // namespace
