/*
 * Asks for one receiving card by sending card, port and card number. The spin boxes hold the
 * choice while the dialog is open; OK copies it into the members that selection() reads, and
 * Cancel leaves those members alone. The numbers are counted from 1 until selection() hands them
 * out.
 */
#include "pages/shared/ReadCardDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"

namespace {

// The range starts at 1, so a value that is later reduced by one cannot become negative.
QSpinBox* rowBox(QWidget* parent, const char* name, int maximum, int value) {
  QSpinBox* box = form::spin(parent, name, 1, maximum, {150, 28});
  box->setValue(value);
  return box;
}

}  // namespace

ReadCardDialog::ReadCardDialog(QWidget* parent) : FramelessDialog(parent) {
  setObjectName(QStringLiteral("ReadCardDialogClass"));
  resize(464, 250);

  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0}, kStyleSpacing);
  QWidget* winContent = contentLayout->parentWidget();

  auto* rows = new QWidget(winContent);
  rows->setObjectName(QStringLiteral("contentTop"));
  QGridLayout* grid = form::grid(rows, {20, 15, 20, 10});
  grid->setVerticalSpacing(12);
  labelItemName0 = form::caption(rows, "labelItemName0");
  labelItemName1 = form::caption(rows, "labelItemName1");
  labelItemName2 = form::caption(rows, "labelItemName2");
  // The members' initial 1s are already in place here, since they are set before the constructor's
  // body runs.
  sbSenderID = rowBox(rows, "sbSenderID", 4, senderId);
  sbPortID = rowBox(rows, "sbPortID", 16, portId);
  sbCardID = rowBox(rows, "sbCardID", 256, cardId);
  form::gridRows(grid, {
                           {labelItemName0, sbSenderID},
                           {labelItemName1, sbPortID},
                           {labelItemName2, sbCardID},
                       });
  grid->setColumnStretch(2, 1);
  contentLayout->addWidget(rows, 1);

  const ConfirmCancelRow buttons = addConfirmCancelRow(contentLayout);
  pbConfirm = buttons.confirm;
  pbCancel = buttons.cancel;

  // Needs the captions and both buttons, so it follows the row that creates the buttons.
  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/readCard.qss"));

  connect(pbConfirm, &QPushButton::clicked, this, &ReadCardDialog::onConfirmButtonClicked);
  connect(pbCancel, &QPushButton::clicked, this, &ReadCardDialog::onCancleButtonClicked);
}

// Sending card 4, port 16, card 256 comes out as 3, 15, 255. The three pointers must not be null.
void ReadCardDialog::selection(int* senderIndex, int* portIndex, int* cardIndex) const {
  *senderIndex = senderId - 1;
  *portIndex = portId - 1;
  *cardIndex = cardId - 1;
}

// The members are set before accept() ends the dialog, so the caller finds the new choice
// afterwards.
void ReadCardDialog::onConfirmButtonClicked() {
  senderId = sbSenderID->value();
  portId = sbPortID->value();
  cardId = sbCardID->value();
  accept();
}

void ReadCardDialog::onCancleButtonClicked() { reject(); }

void ReadCardDialog::retranslate() {
  setWindowTitle(tr("ReadCardDialog"));
  titleBar()->setTitle(tr("Read From Receiving Card"));
  labelItemName0->setText(tr("Sending Card ："));
  labelItemName1->setText(tr("Sending Port ："));
  labelItemName2->setText(tr("Receiving Card ："));
  pbConfirm->setText(tr("OK"));
  pbCancel->setText(tr("Cancel"));
}
