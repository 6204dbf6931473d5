// The page's device commands against the real core and the emulated
// controller: who is addressed, what stops a command, what each leaves in
// the records, "receive.disp" and the cards.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <cstring>

#include "app/corelink/RevCardOps.h"
#include "app/device/ConnectionRules.h"
#include "app/settings/Edition.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "tests/app/receiver/ReceiverPageFixture.h"

namespace {

// Each test builds a page, clicks one of its buttons and then compares what is left behind: the
// recorded messages, the device log, the card's memory, the page's records and the settings file.
// The work mode is set before makePage, or changed later where a test is about the change. Message
// boxes and dialogs are answered by the test, so nothing waits for a user.
class ReceiverCommands : public ReceiverPageTest {
 protected:
  // Widens the cabinet past the core's width limit (the spin box allows it).
  void exceedLimit() {
    int32_t maxWidth = 0, maxHeight = 0, minOE = 0;
    float ratio = 0;
    page->service().getDispLimits(&maxWidth, &maxHeight, &ratio, &minOE);
    // Guards the step below, where one more than the limit must still fit the spin box. A failed
    // ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_LT(maxWidth, 1024);
    spin("spbBoxWidth")->setValue(maxWidth + 1);
  }
  // Tells written from untouched memory by the first 19 bytes being other than all zero.
  bool ramWritten(const emu::ReceivingCard& c) const {
    return c.ram.Read(0, 19) != std::vector<uint8_t>(19, 0);
  }
  static constexpr const char* kLimitText =
      "Loading size exceeds the limit, please modify before proceeding!";
};

TEST_F(ReceiverCommands, SendInWorkModeOneAddressesAllCardsWithoutAsking) {
  emu::ReceivingCard& second = device.AddReceivingCard(0, 0, 1);
  setWorkMode(2);
  makePage();
  int asked = 0;
  // Stands in for the send options dialog and fills every field with a value other than the
  // default, so that a field left over after the change of mode would show.
  page->setSendTargetPrompt([&](QWidget*, bool) {
    ++asked;
    SendTarget t;
    t.sendType = 2;
    t.selector = 1;
    t.displayIndex = 1;
    t.resetCoordinates = 1;
    t.cards = {5};
    return std::optional<SendTarget>(t);
  });
  // A Group Swap in work mode 2 leaves a listed target behind.
  dialogs.onExec([&](QDialog&) { return int(QDialog::Rejected); });
  click("pbPortExchange");
  ASSERT_EQ(asked, 1);
  ASSERT_EQ(page->sendTarget().sendType, 2);
  // The page stays the same one, so its target from mode 2 is still stored when the next send
  // starts.
  setWorkMode(1);
  click("pbSendToRAM");
  // Still one: in mode 1 the send did not ask for a target but put the stored one back to all
  // cards, as the checks on its fields below confirm.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(messages.empty()) << messageTexts().front().toStdString();
  EXPECT_TRUE(ramWritten(*card));
  EXPECT_TRUE(ramWritten(second));
  const SendTarget& t = page->sendTarget();
  EXPECT_EQ(t.sendType, 0);
  EXPECT_EQ(t.selector, 0);
  EXPECT_EQ(t.displayIndex, 0);
  EXPECT_EQ(t.resetCoordinates, 0);
  EXPECT_TRUE(t.cards.empty());
  EXPECT_TRUE(QFile::exists(receiveDisp()));
}

// A Send or Save is announced only once it succeeded, with the records in
// "receive.disp" and after the save's message; a failed one is not.
TEST_F(ReceiverCommands, SuccessfulSendAndSaveAreAnnounced) {
  makePage();
  QStringList announced;
  // Runs at the moment of the signal and notes whether the file exists by then and which message
  // came last. A send shows no message, hence "1 " with nothing after it.
  QObject::connect(page.get(), &ReceiverConfigPage::paramsSentOrSaved, [&] {
    const QString last = messages.empty() ? QString() : messages.back().text;
    announced << QStringLiteral("%1 %2").arg(QFile::exists(receiveDisp())).arg(last);
  });
  click("pbSendToRAM");
  click("pbWriteIntoFlash");
  EXPECT_EQ(announced, (QStringList{"1 ", "1 Parameters saved successfully!"}));
  // Takes the transport away from the link, so both commands fail from here on and the count must
  // stay at two.
  link.setConfCallback(nullptr, nullptr, 0);
  click("pbSendToRAM");
  click("pbWriteIntoFlash");
  EXPECT_EQ(announced.size(), 2);
}

// Without a device the commands say so in the user's words and start
// nothing; the core's answer to a missing transport is never shown.
TEST_F(ReceiverCommands, WithoutADeviceSendSaveAndReadBackSaySoAndStartNothing) {
  makePage();
  link.setConfCallback(nullptr, nullptr, 0);
  // Built from the same rule that the page's text has to follow, so the expectation fits whichever
  // edition is compiled.
  const QString none = "No device is connected. " + connrules::whereToAddADevice(kBuildEditionCode);
  click("pbSendToRAM");
  click("pbWriteIntoFlash");
  click("pbReadFromCard");
  // The save still asks its question before it fails, while send and read back report at once.
  const std::vector<QString> expected{
      "Parameters sending failed!\nError: " + none,
      "Do you really want to save the configurations into flash?",
      "Parameters saving failed!\nError: " + none,
      "Reading failed, please check if the serial number input or device connection is "
      "normal!\nError : " +
          none,
  };
  EXPECT_EQ(messageTexts(), expected);
  EXPECT_TRUE(device.log().empty());
  EXPECT_FALSE(ramWritten(*card));
  EXPECT_FALSE(QFile::exists(receiveDisp()));
}

TEST_F(ReceiverCommands, CancelledTargetInWorkModesTwoAndThreeSendsNothing) {
  for (int mode : {2, 3}) {
    SCOPED_TRACE(mode);
    setWorkMode(mode);
    makePage();  // the production prompt: the send options dialog, turned down
    QStringList asked;
    dialogs.onExec([&](QDialog& dialog) {
      asked << QString::fromLatin1(dialog.metaObject()->className());
      return int(QDialog::Rejected);
    });
    // Only traffic caused by the two clicks may count, not anything from building the page.
    device.ClearLog();
    click("pbSendToRAM");
    click("pbPortExchange");
    // The same dialog twice: Group Swap asks for its target first, and turning that down ends it
    // before its own exchange dialog opens.
    EXPECT_EQ(asked, QStringList({"RevParamConfTypeDialog", "RevParamConfTypeDialog"}));
    EXPECT_TRUE(device.log().empty());
    EXPECT_TRUE(messages.empty());
    // The target stays the all-cards one the page started with.
    const SendTarget& t = page->sendTarget();
    EXPECT_EQ(t.sendType, 0);
    EXPECT_EQ(t.resetCoordinates, 0);
    EXPECT_TRUE(t.cards.empty());
    EXPECT_FALSE(QFile::exists(receiveDisp()));
  }
}

// A target from the prompt: only the listed card gets the parameters.
TEST_F(ReceiverCommands, ListedTargetReachesOnlyItsCard) {
  emu::ReceivingCard& second = device.AddReceivingCard(0, 0, 1);
  setWorkMode(2);
  makePage();
  bool offeredReset = false;
  page->setSendTargetPrompt([&](QWidget*, bool showReset) {
    offeredReset = showReset;
    SendTarget t;
    t.sendType = 2;
    // A card is addressed by four bytes packed into one number. Only the lowest is set, giving 1,
    // which is the card added above.
    t.cards = {(0 << 24) | (0 << 16) | (0 << 8) | 1};
    return std::optional<SendTarget>(t);
  });
  click("pbSendToRAM");
  // A send lets the user choose whether to reset the coordinates; Group Swap, tested further down,
  // does not offer it.
  EXPECT_TRUE(offeredReset);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(page->sendTarget().sendType, 2);
  ASSERT_EQ(page->sendTarget().cards.size(), 1u);
  EXPECT_TRUE(ramWritten(second));
}

TEST_F(ReceiverCommands, LimitMessageStopsSendSaveAndGroupSwap) {
  for (const char* button : {"pbSendToRAM", "pbWriteIntoFlash", "pbPortExchange"}) {
    SCOPED_TRACE(button);
    makePage();
    exceedLimit();
    // Cleared after the width was changed, so that the one message counted below can come only
    // from the click.
    messages.clear();
    device.ClearLog();
    click(button);
    // For the save, one message also means that the limit is checked before the question about the
    // flash is asked.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromLatin1(kLimitText));
    EXPECT_EQ(messages[0].title, QStringLiteral("Tips"));
    EXPECT_EQ(messages[0].icon, QelMessageBox::Information);
    EXPECT_EQ(messages[0].buttons, QelMessageBox::Ok);
    EXPECT_TRUE(device.log().empty());
    // Group Swap sets this to 1 when it goes ahead, so 0 shows that it stopped before touching the
    // target.
    EXPECT_EQ(page->sendTarget().resetCoordinates, 0);
    EXPECT_EQ(disp().nCardWidth, 128);  // nothing was collected
  }
}

TEST_F(ReceiverCommands, SaveAskedAndAnsweredNoSendsNothing) {
  makePage();
  // Answers the question with No in place of the user. The device log and the missing file then
  // show that neither sending nor storing came before the answer.
  answers = {QelMessageBox::ResultNo};
  device.ClearLog();
  click("pbWriteIntoFlash");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            QStringLiteral("Do you really want to save the configurations into flash?"));
  EXPECT_EQ(messages[0].title, QStringLiteral("Question"));
  EXPECT_EQ(messages[0].buttons, QelMessageBox::YesNo);
  EXPECT_EQ(messages[0].icon, QelMessageBox::Question);
  EXPECT_EQ(messages[0].parent, page.get());
  EXPECT_TRUE(device.log().empty());
  EXPECT_FALSE(QFile::exists(receiveDisp()));
}

TEST_F(ReceiverCommands, GroupSwapWritesTheCabinetAndAlwaysResets) {
  setWorkMode(2);
  makePage();
  // Starts as the opposite of what is expected, so the check fails if the prompt is never called.
  bool offeredReset = true;
  page->setSendTargetPrompt([&](QWidget*, bool showReset) {
    offeredReset = showReset;
    SendTarget t;
    t.sendType = 1;
    t.selector = 2;
    t.displayIndex = 0;
    t.resetCoordinates = 0;
    return std::optional<SendTarget>(t);
  });
  // The record is set to 0 and the combo box below to index 3. If the command collected the
  // cascade, the record would no longer be 0 at the end.
  board().connDir = 0;
  spin("spbBoxWidth")->setValue(192);
  widget<QComboBox>("cbbSplitModes")->setCurrentIndex(1);
  widget<QComboBox>("cbbConnectDirections")->setCurrentIndex(3);
  DialogAnswers dialogs;
  QString opened;
  dialogs.onExec([&](QDialog& dialog) {
    opened = QString::fromLatin1(dialog.metaObject()->className());
    return int(QDialog::Rejected);
  });
  click("pbPortExchange");
  EXPECT_EQ(opened, QStringLiteral("PortExchangeDialog"));  // the exchange itself comes last
  EXPECT_FALSE(offeredReset);
  EXPECT_EQ(disp().nCardWidth, 192);
  // Index 1 of the split modes stands for 2 in the record, so the page's value was converted and
  // not copied.
  EXPECT_EQ(disp().portBreakNum, 2);
  EXPECT_EQ(board().connDir, 0);  // the cascade is not collected here
  EXPECT_EQ(page->sendTarget().sendType, 1);
  EXPECT_EQ(page->sendTarget().selector, 2);
  // The prompt returned 0 here, and the command overrides it, while the type and the selector are
  // kept as chosen.
  EXPECT_EQ(page->sendTarget().resetCoordinates, 1);
  EXPECT_FALSE(page->sendTarget().plainWrite);
}

TEST_F(ReceiverCommands, ReadBackInWorkModeTwoReadsTheChosenCard) {
  makePage();
  // Parameters worth reading into the card's flash first.
  spin("spbBoxWidth")->setValue(192);
  board().scanNum = 16;
  // The send puts the parameters on the card and the save into its flash; the read back below has
  // to find 192 and 16 there.
  click("pbSendToRAM");
  click("pbWriteIntoFlash");
  ASSERT_EQ(messageTexts().back(), QStringLiteral("Parameters saved successfully!"));
  setWorkMode(2);
  // A card that answers, a card number with none behind it, and a dialog that is cancelled.
  const struct {
    int sender, port, card;
    bool confirm;
    bool read;
  } cases[] = {{1, 1, 1, true, true}, {1, 1, 2, true, false}, {1, 1, 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    makePage();
    // Values other than the saved ones, so that a read shows as 32 turning into 16 and 128 into
    // 192, and a failed or cancelled one as no change.
    board().scanNum = 32;
    disp().nCardWidth = 128;
    messages.clear();
    dialogs.onExec([&](QDialog& shown) {
      EXPECT_EQ(shown.windowTitle(), QStringLiteral("ReadCardDialog"));
      shown.findChild<QSpinBox*>(QStringLiteral("sbSenderID"))->setValue(c.sender);
      shown.findChild<QSpinBox*>(QStringLiteral("sbPortID"))->setValue(c.port);
      shown.findChild<QSpinBox*>(QStringLiteral("sbCardID"))->setValue(c.card);
      // The dialog's own button is clicked and its own result returned, so its handling of the
      // numbers is tested as well.
      shown
          .findChild<QPushButton*>(c.confirm ? QStringLiteral("pbConfirm")
                                             : QStringLiteral("pbCancel"))
          ->click();
      return shown.result();
    });
    click("pbReadFromCard");
    if (c.read) {
      ASSERT_EQ(
          messageTexts(),
          std::vector<QString>{QStringLiteral("Readed successfully, datas has been reloaded!")});
      EXPECT_EQ(board().scanNum, 16);
      EXPECT_EQ(disp().nCardWidth, 192);
      EXPECT_EQ(spin("spbBoxWidth")->value(), 192);
    } else if (c.confirm) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral(
          "Reading failed, please check if the serial number input or device connection is "
          "normal!\nError : ")));
      EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
      EXPECT_EQ(messages[0].icon, QelMessageBox::Error);
      // A failed read must leave both the records and the widgets as they were.
      EXPECT_EQ(board().scanNum, 32);
      EXPECT_EQ(spin("spbBoxWidth")->value(), 128);
    } else {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(board().scanNum, 32);
    }
  }
}

TEST_F(ReceiverCommands, SmartSettingsAcceptedTakesTheWizardsResult) {
  // A module of its own for the core's smart-setting result.
  StructBoardParam b = defaultBoard();
  StructDispParam d = defaultDisp();
  b.width = 80;
  b.scanNum = 20;
  d.nCardWidth = 160;
  d.nCardHeight = 80;
  const QString path = writeDispFile(QStringLiteral("smart.disp"), b, d);

  // Rejected is 0 in Qt, and 2 is neither of its two standard results. Accepted alone may change
  // anything.
  for (int answer : {int(QDialog::Rejected), 0, 2, int(QDialog::Accepted)}) {
    SCOPED_TRACE(answer);
    makePage();
    StructBoardParam scratchBoard = defaultBoard();
    StructDispParam scratchDisp = defaultDisp();
    // The scratch records are not used again. The load is made for its effect on the core, from
    // which smartSetResult then takes the module; the width of 80 checked below proves that it
    // arrived.
    ASSERT_EQ(api.loadDispParamSetting(path, &scratchBoard, &scratchDisp), 0);
    // Begins with the page's own records, so that fields the core leaves alone also match in the
    // byte comparison further down.
    StructBoardParam expectedBoard = board();
    StructDispParam expectedDisp = disp();
    coreRevCardOps().smartSetResult(&expectedBoard, &expectedDisp);
    ASSERT_EQ(expectedBoard.width, 80);
    const StructBoardParam beforeBoard = board();
    // A value no real call would pass and which is never dereferenced, so a null seen afterwards
    // proves that the opener ran.
    QWidget* parentSeen = reinterpret_cast<QWidget*>(1);
    page->setSmartSettingOpener([&](QWidget* parent) {
      parentSeen = parent;
      return answer;
    });
    click("pbSmartSetting");
    EXPECT_EQ(parentSeen, nullptr);  // the page has no window above it here
    if (answer != QDialog::Accepted) {
      // Compares the whole structure, so a change to any field is noticed without listing them.
      EXPECT_EQ(std::memcmp(&beforeBoard, &board(), sizeof beforeBoard), 0);
      EXPECT_FALSE(QFile::exists(receiveDisp()));
      continue;
    }
    EXPECT_EQ(std::memcmp(&expectedBoard, &board(), sizeof expectedBoard), 0);
    EXPECT_EQ(std::memcmp(&expectedDisp, &disp(), sizeof expectedDisp), 0);
    EXPECT_EQ(spin("spbBoxWidth")->value(), 160);
    EXPECT_EQ(text("txtBoardSize"), QStringLiteral("80 * 20"));
    StructBoardParam saved{};
    StructDispParam savedDisp{};
    // Reads the file back instead of only looking for it: the accepted result must have been
    // stored, not just shown.
    ASSERT_EQ(api.loadDispParamSetting(receiveDisp(), &saved, &savedDisp), 0);
    EXPECT_EQ(saved.width, 80);
    EXPECT_FALSE(page->paramsAreLoaded());
  }
}

TEST_F(ReceiverCommands, TheWizardAndTheSwapDialogsOpenThroughTheSeam) {
  makePage();
  DialogAnswers dialogs;
  std::vector<QString> opened;
  dialogs.onExec([&](QDialog& dialog) {
    opened.push_back(QString::fromLatin1(dialog.metaObject()->className()));
    // The access-code gate emits these while the more-settings dialog is open.
    if (auto* more = qobject_cast<MoreSettingsDialog*>(&dialog)) {
      emit more->sigQel7720AdvSetting();
      emit more->sigQel7720UpdateFlash();
    }
    return int(QDialog::Rejected);
  });
  const StructBoardParam before = board();
  click("pbSmartSetting");
  click("pbRGBExchange");
  // The actions are found by their visible text, which must match letter for letter; a renamed
  // action would simply not be triggered and its dialog would be absent from the list.
  for (const char* name : {"Signal Swap", "Additonal Fun"})
    for (QAction* action : page->findChildren<QAction*>())
      if (action->text() == QLatin1String(name)) action->trigger();
  widget<QRadioButton>("rb_IrregularBox")->setChecked(true);
  click("pbIrregularPortConfig");
  EXPECT_EQ(opened,
            (std::vector<QString>{
                QStringLiteral("SmartSettingDialog"), QStringLiteral("RGBExchangeDialog"),
                QStringLiteral("SignalExchangeDialog"), QStringLiteral("MoreSettingsDialog"),
                QStringLiteral("QEL7720_AdvancedSettings"), QStringLiteral("QEL7720_UpdateFlash"),
                QStringLiteral("IrregularBoxDialog")}));
  EXPECT_FALSE(page->paramsAreLoaded());
  // Each was turned down, so nothing of the records changed.
  EXPECT_EQ(std::memcmp(&before, &board(), sizeof before), 0);
  EXPECT_FALSE(QFile::exists(receiveDisp()));
}

TEST_F(ReceiverCommands, DetailsShowsTheCurrentModuleModallyOverTheWindow) {
  QMainWindow window;
  makePage();
  // Gives the page a window above it, because the dialog is expected to belong to that window and
  // not to the page.
  page->setParent(&window);
  // The fixture owns the page: it leaves the window before the window goes.
  const struct Release {
    QWidget* page;
    // Locals are destroyed in reverse order, so this runs before the window's destructor, which
    // would otherwise delete a page that the fixture still owns.
    ~Release() { page->setParent(nullptr); }
  } release{page.get()};
  board().width = 64;
  board().scanNum = 16;
  board().breakNum = 2;
  board().bDoubleClk = 1;
  const StructBoardParam before = board();

  // A QPointer becomes null when its object is deleted, which is how the test learns afterwards
  // that the dialog is gone.
  QPointer<QDialog> shown;
  QStringList values;
  QSize map;
  dialogs.onExec([&](QDialog& dialog) {
    shown = &dialog;
    EXPECT_STREQ(dialog.metaObject()->className(), "BoardInfosDialog");
    EXPECT_EQ(dialog.parentWidget(), &window);
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    for (int item : {1, 4, 5, 6})
      values << dialog.findChild<QLabel*>(QStringLiteral("labelItemValue%1").arg(item))->text();
    if (auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("twBoardMap")))
      map = QSize(table->columnCount(), table->rowCount());
    return int(QDialog::Accepted);
  });
  EXPECT_TRUE(widget("pbBoardInfos")->isEnabled());
  click("pbBoardInfos");
  // The height shown is not set as such: 32 agrees with 16 scan rows times a breakNum of 2, and
  // the map has one cell for each of the 64 by 32 positions.
  EXPECT_EQ(values, (QStringList{QStringLiteral("64 * 32"), QStringLiteral("16 Scan"),
                                 QStringLiteral("2"), QStringLiteral("Yes")}));
  EXPECT_EQ(map, QSize(64, 32));
  EXPECT_TRUE(shown.isNull());  // built for the one run and gone after it
  EXPECT_EQ(std::memcmp(&before, &board(), sizeof before), 0);
  EXPECT_FALSE(page->paramsAreLoaded());
}

TEST_F(ReceiverCommands, AnAcceptedCabinetBuildShowsItsGroupsAndHandsTheTablesToTheNextSend) {
  makePage();
  widget<QRadioButton>("rb_IrregularBox")->setChecked(true);
  DialogAnswers dialogs;
  dialogs.onExec([&](QDialog&) {
    disp().nPortCntOfIrregular = 6;  // what the builder's OK would have written
    return int(QDialog::Accepted);
  });
  click("pbIrregularPortConfig");
  // The label follows the record that the dialog changed, so the page must refresh itself after an
  // accepted build.
  EXPECT_EQ(text("txtPortNum"), QStringLiteral("6"));
  // Unlike the smart settings, which leave this false even when accepted, a cabinet build marks
  // the parameters as loaded.
  EXPECT_TRUE(page->paramsAreLoaded());
}

}  // namespace
