#include "pages/shared/ReadCardDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/DialogTitleBar.h"

namespace {

QLabel* rowLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QSpinBox* rowBox(QWidget* parent, const char* name, int maximum, int value) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setRange(1, maximum);
  box->setSingleStep(1);
  box->setValue(value);
  box->setFixedSize(150, 28);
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
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(20, 15, 20, 10);
  grid->setVerticalSpacing(12);
  labelItemName0 = rowLabel(rows, "labelItemName0");
  labelItemName1 = rowLabel(rows, "labelItemName1");
  labelItemName2 = rowLabel(rows, "labelItemName2");
  sbSenderID = rowBox(rows, "sbSenderID", 4, senderId);
  sbPortID = rowBox(rows, "sbPortID", 16, portId);
  sbCardID = rowBox(rows, "sbCardID", 256, cardId);
  grid->addWidget(labelItemName0, 0, 0);
  grid->addWidget(sbSenderID, 0, 1);
  grid->addWidget(labelItemName1, 1, 0);
  grid->addWidget(sbPortID, 1, 1);
  grid->addWidget(labelItemName2, 2, 0);
  grid->addWidget(sbCardID, 2, 1);
  grid->setColumnStretch(2, 1);
  contentLayout->addWidget(rows, 1);

  const ConfirmCancelRow buttons = addConfirmCancelRow(contentLayout);
  pbConfirm = buttons.confirm;
  pbCancel = buttons.cancel;

  retranslate();
  initFrameless(QStringLiteral(":/style/dialog/readCard.qss"));

  connect(pbConfirm, &QPushButton::clicked, this, &ReadCardDialog::onConfirmButtonClicked);
  connect(pbCancel, &QPushButton::clicked, this, &ReadCardDialog::onCancleButtonClicked);
}

void ReadCardDialog::selection(int* senderIndex, int* portIndex, int* cardIndex) const {
  *senderIndex = senderId - 1;
  *portIndex = portId - 1;
  *cardIndex = cardId - 1;
}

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
