/*
 * Lets the user enter or change the sending card, port, position and size of one card, and shows
 * the ID that goes with them. The constructor builds the widgets with empty lists; setCardInfo()
 * then fills the lists, enters the values and connects the signals, and is meant to be called
 * once. In edit mode the card's own ID is shown at first, otherwise one worked out from the
 * display's chains. Each later change of sending card or port works the ID out anew. cardInfo()
 * reads the result back from the widgets, with numbers counted from 1.
 */
#include "tools/CardInfoDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/corelink/CardChain.h"
#include "app/corelink/DisplayRef.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "tools/GateTry.h"

namespace {

constexpr int kSenderChoices = 4;
// Edit mode offers this many ports without asking the device.
constexpr int kEditPortCount = 16;
// Lower bound for the port list, which also covers a count that could not be had.
constexpr int kMinimumPorts = 2;
constexpr int kLocationMax = 2048;
constexpr int kSizeMin = 16;
constexpr int kSizeMax = 1024;

QLabel* itemLabel(QWidget* parent, int index) {
  return form::caption(parent, QStringLiteral("labelItem%1").arg(index), {90, 0});
}

// Every field of the dialog has this size.
constexpr form::Fixed kField = {120, 26};

// The display's cards as chain members wherever a card has been placed,
// active or blank, on a grid as on a free list: empty places answer zeros
// for all three numbers and would otherwise count in chain 0 of port 0.
class PlacedCards : public CardStore {
 public:
  // Both members refer to the caller's display, which must outlive this object.
  explicit PlacedCards(DisplayRef& display) : display(display), cards(display) {}

  int rowCount() const override { return cards.rowCount(); }
  int columnCount() const override { return cards.columnCount(); }
  // The one answer that does not come from DisplayCardStore: a place belongs to a chain as soon as
  // it is no longer in its initial, empty state.
  bool inChain(int row, int column) const override { return !display.revIsInit(row, column); }
  int sending(int row, int column) const override { return cards.sending(row, column); }
  int port(int row, int column) const override { return cards.port(row, column); }
  int id(int row, int column) const override { return cards.id(row, column); }
  void setId(int row, int column, int value) override { cards.setId(row, column, value); }

 private:
  DisplayRef& display;
  DisplayCardStore cards;
};

// Selects the entry reading QString::number(value); falls back to entry 0.
void selectNumber(QComboBox* box, int value) {
  // findText answers -1 for a missing number, which as an index would clear the selection; max
  // turns it into 0. The exact match keeps 1 from finding "10".
  box->setCurrentIndex(std::max(0, box->findText(QString::number(value), Qt::MatchExactly)));
}

}  // namespace

// The display is not owned and may be null, in which case nextCardId() answers 0. The title is the
// caller's text and is shown as it stands.
CardInfoDialog::CardInfoDialog(QWidget* parent, DisplayRef* display, bool editMode,
                               const QString& title)
    : FramelessDialog(parent), display(display), editMode(editMode), title(title) {
  setObjectName(QStringLiteral("CardInfoDialogClass"));
  resize(450, 260);

  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0});
  QWidget* winContent = contentLayout->parentWidget();

  QHBoxLayout* topLayout = namedRow(winContent, "contentTop", {10, 10, 20, 10});
  QWidget* contentTop = topLayout->parentWidget();

  auto* topLeft = form::make<QWidget>(contentTop, "topLeft");
  QGridLayout* leftGrid = form::grid(topLeft);
  auto* topRight = form::make<QWidget>(contentTop, "topRight");
  QGridLayout* rightGrid = form::grid(topRight);
  // Labels 0 to 2 stand on the left and 3 to 6 on the right, in the order of the names in
  // retranslate().
  for (int i = 0; i < 3; ++i) labelItem[i] = itemLabel(topLeft, i);
  for (int i = 3; i < 7; ++i) labelItem[i] = itemLabel(topRight, i);

  labelCardID = form::make<QLabel>(topLeft, "labelCardID", kField);
  labelCardID->setAlignment(Qt::AlignCenter);
  labelCardID->setText(QStringLiteral("11"));
  cbbSender = form::make<QComboBox>(topLeft, "cbbSender", kField);
  cbbPort = form::make<QComboBox>(topLeft, "cbbPort", kField);
  form::gridRows(leftGrid, {
                               {labelItem[0], labelCardID},
                               {labelItem[1], cbbSender},
                               {labelItem[2], cbbPort},
                           });
  // The empty row below the fields takes the spare height, so the fields stay together at the top.
  leftGrid->setRowStretch(3, 1);

  sbLocationX = form::make<QSpinBox>(topRight, "sbLocationX", kField);
  sbLocationY = form::make<QSpinBox>(topRight, "sbLocationY", kField);
  sbSizeW = form::make<QSpinBox>(topRight, "sbSizeW", kField);
  sbSizeH = form::make<QSpinBox>(topRight, "sbSizeH", kField);
  form::gridRows(rightGrid, {
                                {labelItem[3], sbLocationX},
                                {labelItem[4], sbLocationY},
                                {labelItem[5], sbSizeW},
                                {labelItem[6], sbSizeH},
                            });
  rightGrid->setRowStretch(4, 1);
  form::fill(topLayout, {topLeft, topRight});
  contentLayout->addWidget(contentTop, 1);

  const ConfirmCancelRow buttons = addConfirmCancelRow(contentLayout);
  pbConfirm = buttons.confirm;
  pbCancel = buttons.cancel;

  // Writes to the labels and both buttons, so it can run only once they exist.
  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/cardInfo.qss"));
}

void CardInfoDialog::retranslate() {
  setWindowTitle(tr("CardInfoDialog"));
  titleBar()->setTitle(title);
  const QString names[7] = {tr("ID ："), tr("Sending ："), tr("Port ："),  tr("X ："),
                            tr("Y ："),  tr("Width ："),   tr("Height ：")};
  for (int i = 0; i < 7; ++i) labelItem[i]->setText(names[i]);
  pbConfirm->setText(tr("OK"));
  pbCancel->setText(tr("Cancel"));
}

// The order counts. Values can be selected only from filled lists, and the spin boxes need their
// ranges first. The signals come last, so that filling the lists does not set off an ID search for
// each change of selection.
void CardInfoDialog::setCardInfo(int senderCount, const CardInfo& info) {
  fillLists(senderCount, info.Sending);
  setValues(info);
  connectSignals();
}

void CardInfoDialog::fillLists(int senderCount, int sending) {
  for (int n = 1; n <= kSenderChoices; ++n) {
    // A new card gets as many entries as there are sending cards, but at least one and at most
    // four: 0 gives "1", 3 gives 1 to 3, 6 gives 1 to 4. Edit mode lists all four.
    if (editMode || n == 1 || n <= senderCount) cbbSender->addItem(QString::number(n));
  }
  int ports = kEditPortCount;
  if (!editMode) {
    ports = 0;
    // The user's number counts from 1 and the device's from 0, so with two sending cards only 1
    // and 2 are asked about, as index 0 and 1.
    if (senderCount > 0 && sending - 1 >= 0 && sending - 1 < senderCount) {
      // Asked only when the gate is free: while a job holds it the card
      // offers the two ports of a card that reports none.
      runIfDeviceFree("port count query", [&] {
        ports = RyxCoreAPI::instance().transGetPortCount(static_cast<uint8_t>(sending - 1));
      });
    }
  }
  // A count of 0 or 1 still gives two entries, and a count of 4 gives 1 to 4.
  const int entries = std::max(ports, kMinimumPorts);
  for (int n = 1; n <= entries; ++n) cbbPort->addItem(QString::number(n));
  // Must come before setValues(): a spin box starts with the range 0 to 99 and cuts values to its
  // range, so an X of 512 would turn into 99.
  sbLocationX->setRange(0, kLocationMax);
  sbLocationY->setRange(0, kLocationMax);
  sbSizeW->setRange(kSizeMin, kSizeMax);
  sbSizeH->setRange(kSizeMin, kSizeMax);
  for (QSpinBox* box : {sbLocationX, sbLocationY, sbSizeW, sbSizeH}) box->setSingleStep(1);
}

void CardInfoDialog::setValues(const CardInfo& info) {
  // Selected before the ID is shown, because showNextCardId() reads the chain from these two
  // boxes.
  selectNumber(cbbSender, info.Sending);
  selectNumber(cbbPort, info.Port);
  if (editMode) {
    labelCardID->setText(QString::number(info.ID));
  } else {
    // For a new card the ID passed in is ignored.
    showNextCardId();
  }
  sbLocationX->setValue(info.X);
  sbLocationY->setValue(info.Y);
  sbSizeW->setValue(info.Width);
  sbSizeH->setValue(info.Height);
}

// The OK and Cancel buttons are connected here as well, so they answer only after setCardInfo().
void CardInfoDialog::connectSignals() {
  // QOverload picks the int form, since Qt 5 also has this signal with a text argument.
  connect(cbbSender, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CardInfoDialog::onSenderIndexChanged);
  connect(cbbPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &CardInfoDialog::onPortIndexChanged);
  connect(pbConfirm, &QPushButton::clicked, this, &CardInfoDialog::onConfirmButtonClicked);
  connect(pbCancel, &QPushButton::clicked, this, &CardInfoDialog::onCancleButtonClicked);
}

// The label is the only place the ID is kept, so it is read back from its text. Sending and port
// stay counted from 1.
CardInfo CardInfoDialog::cardInfo() const {
  CardInfo info;
  info.ID = labelCardID->text().toInt();
  info.Sending = cbbSender->currentText().toInt();
  info.Port = cbbPort->currentText().toInt();
  info.X = sbLocationX->value();
  info.Y = sbLocationY->value();
  info.Width = sbSizeW->value();
  info.Height = sbSizeH->value();
  return info;
}

// Looks in the chain of the selected sending card and port, which the display counts from 0:
// sending 2 and port 1 are looked up as 1 and 0. The answer counts from 0 too.
int CardInfoDialog::nextCardId() const {
  if (!display) return 0;
  PlacedCards cards(*display);
  return cardchain::nextId(cards, cbbSender->currentText().toInt() - 1,
                           cbbPort->currentText().toInt() - 1);
}

// Adds 1 for the user's count, so an answer of 3 is shown as 4, and a missing display gives 1.
void CardInfoDialog::showNextCardId() { labelCardID->setText(QString::number(nextCardId() + 1)); }

// Runs in edit mode too, so picking another sending card replaces the card's own ID in the label.
void CardInfoDialog::onSenderIndexChanged(int) { showNextCardId(); }

void CardInfoDialog::onPortIndexChanged(int) { showNextCardId(); }

void CardInfoDialog::onConfirmButtonClicked() { accept(); }

void CardInfoDialog::onCancleButtonClicked() { reject(); }
