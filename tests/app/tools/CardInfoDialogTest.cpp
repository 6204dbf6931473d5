// The card dialog over a real core display, with the port counts of
// emulated sending cards.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>

#include "app/corelink/DisplayRef.h"
#include "app/widgets/DialogTitleBar.h"
#include "tests/app/tools/ToolsTestSupport.h"
#include "tests/support/emulator/EmulatedSendingCard.h"
#include "tools/CardInfoDialog.h"

namespace {

// Drives CardInfoDialog against a core display and emulated sending cards and checks what its
// lists, spin boxes and ID label offer. A test prepares the hardware or the placed cards first,
// constructs the dialog and then calls setCardInfo, which fills in the lists and values; cardInfo
// reads the result back. The display counts sending card, port and ID from 0, while the dialog
// shows and returns them from 1, so expected numbers are shifted by one between the two.
QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// Both ends are included: numbers(1, 4) gives 1, 2, 3, 4. A start above the end gives an empty
// list.
QStringList numbers(int from, int to) {
  QStringList out;
  for (int n = from; n <= to; ++n) out << QString::number(n);
  return out;
}

class CardInfoDialogTest : public EmulatedWrapperTest {
 protected:
  QComboBox* combo(QWidget& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(QLatin1String(name));
  }
  QSpinBox* spin(QWidget& dialog, const char* name) {
    return dialog.findChild<QSpinBox*>(QLatin1String(name));
  }
  QString shownId(QWidget& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("labelCardID"))->text();
  }

  enum Place { Empty, Active, Virtual };
  struct PlacedCard {
    Place state;
    int sending, port, id;  // from 0, the display's own numbering
  };

  // A new free-position display without cards: a new display holds one
  // card, which the free list would otherwise take over.
  void startFreeList() {
    display.setHandle(api.createDisplay());
    // The new handle has to be set first, because the deletion acts on whatever displayHandle()
    // returns.
    api.run([&] { Vantor_DeleteAllRev(display.displayHandle()); });
    display.setDisplayType(2);
  }

  // A new free-position display holding cards in one row.
  void placeCards(const std::vector<PlacedCard>& cards) {
    // Starting from a new display keeps the cards of an earlier call out of the chains, so a test
    // can call this in a loop.
    startFreeList();
    for (const PlacedCard& card : cards) {
      // The returned column addresses the card in row 0 for the calls that follow.
      const int column = display.revCardAdd();
      // The place exists by now; an Empty card stays as it was added and its other fields are
      // ignored.
      if (card.state == Empty) continue;
      if (card.state == Active) display.revEnterActive(0, column);
      if (card.state == Virtual) display.revEnterVirtual(0, column);
      display.revSetTransID(0, column, card.sending);
      display.revSetNetport(0, column, card.port);
      display.revSetID(0, column, card.id);
    }
  }

  DisplayRef display;
};

TEST_F(CardInfoDialogTest, ListsFollowTheModeTheSenderCountAndThePortCount) {
  emu::AddEmulatedSendingCard(device, 0, 25);  // six net ports
  emu::AddEmulatedSendingCard(device, 1, 16);  // two
  emu::AddEmulatedSendingCard(device, 2, 2);   // four
  // The port counts expected below come from these cards, so the scan must have found them before
  // a dialog opens.
  ASSERT_EQ(api.scanLedSystem(), 3);
  // In create mode the sender list holds one to four entries: a count of 0 gives one, a count of 6
  // gives four. The ports follow the selected sending card, with two as the fallback when no count
  // is known. In edit mode a count of 0 still gives four senders and sixteen ports.
  const struct {
    bool edit;
    int senderCount;
    int sending;
    bool gateHeld;
    QStringList senders;
    QStringList ports;
    QString selectedSender;
  } cases[] = {
      {false, 0, 1, false, {"1"}, {"1", "2"}, "1"},
      {false, 6, 1, false, numbers(1, 4), numbers(1, 6), "1"},
      {false, 3, 3, false, {"1", "2", "3"}, numbers(1, 4), "3"},
      {false, 3, 2, false, {"1", "2", "3"}, {"1", "2"}, "2"},
      // Not listed: the first sending card, and no port count asked.
      {false, 2, 3, false, {"1", "2"}, {"1", "2"}, "1"},
      {true, 0, 1, false, numbers(1, 4), numbers(1, 16), "1"},
      // While a job holds the gate the count reads 0.
      {false, 6, 1, true, numbers(1, 4), {"1", "2"}, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edit << " " << c.senderCount << " " << c.sending);
    if (c.gateHeld) {
      ASSERT_TRUE(DeviceGate::instance().tryAcquire());
    }
    // Cleared for each case, so that the log check below sees just the frames of this dialog.
    device.ClearLog();
    CardInfoDialog dialog(nullptr, &display, c.edit, QStringLiteral("Create New Card"));
    CardInfo info;
    info.Sending = c.sending;
    dialog.setCardInfo(c.senderCount, info);
    if (c.gateHeld) {
      // The gate is one shared instance, held over both the constructor and setCardInfo. Left
      // held, it would also block the cases and tests that follow.
      DeviceGate::instance().release();
      EXPECT_TRUE(device.log().empty());
    }
    EXPECT_EQ(items(combo(dialog, "cbbSender")), c.senders);
    EXPECT_EQ(items(combo(dialog, "cbbPort")), c.ports);
    EXPECT_EQ(combo(dialog, "cbbSender")->currentText(), c.selectedSender);
  }
}

TEST_F(CardInfoDialogTest, ValuesAreHeldInTheirRangesAndReadBack) {
  CardInfoDialog dialog(nullptr, &display, true, QStringLiteral("Edit Card Infos"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("CardInfoDialog"));
  EXPECT_EQ(dialog.titleBar()->title(), QStringLiteral("Edit Card Infos"));
  CardInfo info;
  // ID, sending card and port are in range and come back unchanged. X is cut from 3000 to 2048, Y
  // raised from -5 to 0, the width raised from 8 to 16 and the height cut from 2000 to 1024.
  info.ID = 7;
  info.Sending = 3;
  info.Port = 12;
  info.X = 3000;
  info.Y = -5;
  info.Width = 8;
  info.Height = 2000;
  dialog.setCardInfo(4, info);
  EXPECT_EQ(spin(dialog, "sbSizeW")->value(), 16);
  const CardInfo back = dialog.cardInfo();
  EXPECT_EQ(back.ID, 7);
  EXPECT_EQ(back.Sending, 3);
  EXPECT_EQ(back.Port, 12);
  EXPECT_EQ(back.X, 2048);
  EXPECT_EQ(back.Y, 0);
  EXPECT_EQ(back.Width, 16);
  EXPECT_EQ(back.Height, 1024);
  // A port that is not listed selects the first.
  CardInfoDialog other(nullptr, &display, true, QString());
  // Edit mode lists ports 1 to 16, so 17 is the first value past the end.
  info.Port = 17;
  other.setCardInfo(4, info);
  EXPECT_EQ(other.cardInfo().Port, 1);
}

TEST_F(CardInfoDialogTest, TheNextIdIsOneAboveTheChainsHighestSkippingEmptyPlaces) {
  const std::vector<PlacedCard> threeCards{{Active, 0, 0, 0}, {Active, 0, 0, 1}, {Active, 0, 0, 2}};
  const std::vector<PlacedCard> withEmpty{{Active, 0, 1, 3}, {Empty, 0, 0, 0}};
  const std::vector<PlacedCard> gap{{Active, 0, 0, 0}, {Empty, 0, 0, 0}, {Active, 0, 0, 1}};
  const std::vector<PlacedCard> virtualCard{{Active, 1, 1, 2}, {Virtual, 1, 1, 6}};
  // The shown ID is the chain's highest stored ID plus 2: one for the next card and one for
  // counting from 1. Stored IDs 0, 1 and 2 give 4, and a stored 6 gives 8. A chain is a sending
  // card together with a port; one without cards gives 1. Virtual cards count like active ones.
  const struct {
    const std::vector<PlacedCard>& cards;
    int sending, port;  // as the lists show them, from 1
    const char* id;
  } cases[] = {
      {threeCards, 1, 1, "4"},
      {threeCards, 1, 2, "1"},
      {threeCards, 2, 1, "1"},
      // An empty place reads as sending card 0, port 0, ID 0 and is skipped.
      {withEmpty, 1, 1, "1"},
      {withEmpty, 1, 2, "5"},
      {gap, 1, 1, "3"},
      {virtualCard, 2, 2, "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cards.size() << " " << c.sending << " " << c.port);
    placeCards(c.cards);
    CardInfoDialog dialog(nullptr, &display, false, QString());
    CardInfo info;
    info.Sending = c.sending;
    info.Port = c.port;
    dialog.setCardInfo(4, info);
    EXPECT_EQ(shownId(dialog), QLatin1String(c.id));
    EXPECT_EQ(dialog.cardInfo().ID, QString(c.id).toInt());
  }
}

TEST_F(CardInfoDialogTest, AnEmptyOrMissingDisplayProposesOne) {
  startFreeList();
  ASSERT_EQ(display.getRevNumH(), 0);
  DisplayRef none;
  // The cast gives the list one element type; a bare nullptr beside the pointers would keep it
  // from being deduced. The cases are a display without cards, a reference without a display and
  // no reference.
  for (DisplayRef* ref : {&display, &none, static_cast<DisplayRef*>(nullptr)}) {
    CardInfoDialog dialog(nullptr, ref, false, QString());
    dialog.setCardInfo(1, CardInfo());
    EXPECT_EQ(shownId(dialog), QStringLiteral("1"));
  }
}

TEST_F(CardInfoDialogTest, EditModeKeepsTheGivenIdUntilTheChainChanges) {
  // Two chains: the first sending card's first port with stored IDs 0 and 1, and the second
  // sending card's first port with stored ID 5.
  placeCards({{Active, 0, 0, 0}, {Active, 0, 0, 1}, {Active, 1, 0, 5}});
  CardInfoDialog dialog(nullptr, &display, true, QString());
  CardInfo info;
  info.ID = 9;
  dialog.setCardInfo(0, info);
  EXPECT_EQ(shownId(dialog), QStringLiteral("9"));
  combo(dialog, "cbbPort")->setCurrentIndex(0);  // no change, no recompute
  EXPECT_EQ(shownId(dialog), QStringLiteral("9"));
  // The stored 5 proposes 7. Port 2 of the same sending card has no cards and gives 1. Back on the
  // first chain the highest stored ID is 1, which gives 3 and not the 9 passed in at the start.
  combo(dialog, "cbbSender")->setCurrentText(QStringLiteral("2"));
  EXPECT_EQ(shownId(dialog), QStringLiteral("7"));
  combo(dialog, "cbbPort")->setCurrentText(QStringLiteral("2"));
  EXPECT_EQ(shownId(dialog), QStringLiteral("1"));
  combo(dialog, "cbbSender")->setCurrentText(QStringLiteral("1"));
  combo(dialog, "cbbPort")->setCurrentText(QStringLiteral("1"));
  EXPECT_EQ(shownId(dialog), QStringLiteral("3"));
}

TEST_F(CardInfoDialogTest, ChangingTheSendingCardKeepsThePortList) {
  emu::AddEmulatedSendingCard(device, 0, 25);
  emu::AddEmulatedSendingCard(device, 1, 16);
  ASSERT_EQ(api.scanLedSystem(), 2);
  CardInfoDialog dialog(nullptr, &display, false, QString());
  dialog.setCardInfo(2, CardInfo());
  ASSERT_EQ(items(combo(dialog, "cbbPort")), numbers(1, 6));
  // The second card has two ports, yet the six of the first stay listed: setCardInfo builds the
  // list, and a change of sender does not refill it.
  combo(dialog, "cbbSender")->setCurrentText(QStringLiteral("2"));
  EXPECT_EQ(items(combo(dialog, "cbbPort")), numbers(1, 6));
}

TEST_F(CardInfoDialogTest, OnlyOkAccepts) {
  for (const char* button : {"pbConfirm", "pbCancel", "titleBar_CloseButton"}) {
    SCOPED_TRACE(button);
    CardInfoDialog dialog(nullptr, &display, false, QString());
    dialog.setCardInfo(1, CardInfo());
    // A dialog's result starts out as Rejected, so for the two rejecting buttons it is the
    // visibility check, made meaningful by show(), that proves the click closed it.
    dialog.show();
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QLatin1String(button) == QLatin1String("pbConfirm")
                                   ? QDialog::Accepted
                                   : QDialog::Rejected);
  }
}

}  // namespace
