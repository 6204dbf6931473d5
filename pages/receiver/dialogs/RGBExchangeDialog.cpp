/*
 * Shows one box for each output channel, stores the picked colour codes in the receiver board
 * record and asks the service to send them. The constructor ties each row to its record field by
 * pointer, so filling the boxes and storing the picks loop over the same array. The button and
 * close connections are made in onLoaded, which runs on each show, and are released when the
 * dialog is cancelled or closed. Picks reach the record only through Send; closing without it
 * leaves the record as it was.
 */
#include "pages/receiver/dialogs/RGBExchangeDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/widgets/ComboBinding.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"

namespace {
const char* const kStyleSheet = ":/style/dialog/rgbExchange.qss";
}

RGBExchangeDialog::RGBExchangeDialog(QWidget* parent, ReceiverConfigService* service)
    : LoadedDialog(parent), service(service) {
  setObjectName(QStringLiteral("RGBExchangeDialogClass"));
  resize(460, 250);

  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0}, kStyleSpacing);
  QWidget* winContent = contentLayout->parentWidget();

  auto* contentTop = new QWidget(winContent);
  contentTop->setObjectName(QStringLiteral("contentTop"));
  auto* grid = new QGridLayout(contentTop);
  grid->setContentsMargins(20, 15, 20, 10);
  grid->setVerticalSpacing(12);
  // The field addresses taken here are kept for the dialog's whole life, so the service must not
  // be null and its board record must stay at the same address while the dialog exists.
  StructBoardParam* board = service->boardParam();
  uint8_t* fields[3] = {&board->ch1SigNo, &board->ch2SigNo, &board->ch3SigNo};
  for (int row = 0; row < 3; ++row) {
    Channel& channel = channels[size_t(row)];
    channel.field = fields[row];
    channel.label = new QLabel(contentTop);
    channel.label->setObjectName(QStringLiteral("lChannel_%1").arg(row + 1));
    channel.label->setMinimumWidth(100);
    channel.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    channel.box = new QComboBox(contentTop);
    channel.box->setObjectName(QStringLiteral("cbbChannel_%1").arg(row + 1));
    channel.box->setMinimumSize(200, 30);
    channel.box->setMaximumSize(260, 30);
    grid->addWidget(channel.label, row, 0);
    grid->addWidget(channel.box, row, 1);
  }
  // The expanding spacer in the third column takes the spare width, so labels and boxes stay
  // together at the left.
  grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
  contentLayout->addWidget(contentTop, 1);

  QHBoxLayout* bottomLayout = namedRow(winContent, "contentButtom", {0, 0, 15, 0}, 10);
  QWidget* contentButtom = bottomLayout->parentWidget();
  contentButtom->setFixedHeight(45);
  bottomLayout->addStretch(1);
  pbSend = new QPushButton(contentButtom);
  pbSend->setObjectName(QStringLiteral("pbSend"));
  pbSend->setFixedSize(70, 26);
  markDefault(pbSend);
  pbCancel = new QPushButton(contentButtom);
  pbCancel->setObjectName(QStringLiteral("pbCancel"));
  pbCancel->setFixedSize(70, 26);
  bottomLayout->addWidget(pbSend);
  bottomLayout->addWidget(pbCancel);
  contentLayout->addWidget(contentButtom);

  // The colour names are filled by retranslate, so a language change keeps
  // each box's selection.
  for (Channel& channel : channels) channel.box->addItems({QString(), QString(), QString()});
  // Needs the three blank items above, because setItemText does nothing for an index without an
  // item.
  retranslate();
  initFrameless(QLatin1String(kStyleSheet));
  for (Channel& channel : channels)
    showComboValue(channel.box, ComboEncoding::ItemIndex, *channel.field);

  // Not passed to hold, unlike the connections in onLoaded, so that every later show can run
  // onLoaded again.
  connect(this, &RGBExchangeDialog::loadedSignal, this, &RGBExchangeDialog::onLoaded);
}

void RGBExchangeDialog::showEvent(QShowEvent* event) {
  LoadedDialog::showEvent(event);
  emit loadedSignal();
}

// Releases the earlier connections before making new ones: a button connected twice to the same
// slot would run it twice for one click.
void RGBExchangeDialog::onLoaded() {
  loadStyleSheet(this, QLatin1String(kStyleSheet));
  releaseConnections();
  hold(connect(titleBar(), &DialogTitleBar::closeDialog, this, &RGBExchangeDialog::onCloseDialog));
  hold(connect(pbSend, &QPushButton::clicked, this, &RGBExchangeDialog::onSendButtonClicked));
  hold(connect(pbCancel, &QPushButton::clicked, this, &RGBExchangeDialog::onCancleButtonClicked));
}

// Stores first and sends second, so a missing display or a failed send still leaves the new codes
// in the record. The dialog stays open whatever the outcome.
void RGBExchangeDialog::onSendButtonClicked() {
  for (Channel& channel : channels)
    *channel.field = uint8_t(comboValue(channel.box, ComboEncoding::ItemIndex, *channel.field));
  // The codes to send are read back from the record just written, so what goes out is what is
  // kept.
  const StructBoardParam* board = service->boardParam();
  // The boxes belong to this dialog, which has the keyboard back after them.
  QWidget* window = this;
  // Without a display the core would answer success for a send that never
  // happened; the record keeps the codes for the next Send instead.
  if (!RyxCoreAPI::instance().getDisplay(0)) {
    QelMessageBox::showMessage(window, tr("Tips"),
                               tr("There is no screen to send the colour order to; it is kept and "
                                  "goes out with the next Send."),
                               QelMessageBox::Ok, QelMessageBox::Information);
    return;
  }
  const int result = service->setChannelColor(board->ch1SigNo, board->ch2SigNo, board->ch3SigNo);
  // Any result other than 0 is an error code, shown as text; the record is not rolled back.
  if (result != 0) {
    QelMessageBox::showMessage(
        window, tr("Error"),
        QStringLiteral("%1%2").arg(tr("Parameters sending failed!\nError : "),
                                   RyxCoreAPI::errorString(result)),
        QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  QelMessageBox::showMessage(window, tr("Tips"), tr("Parameters sent successfully!"),
                             QelMessageBox::Ok, QelMessageBox::Information);
}

void RGBExchangeDialog::disconnectSignals() { releaseConnections(); }

// Does not restore the record: codes stored by an earlier Send stay in it.
void RGBExchangeDialog::onCancleButtonClicked() {
  disconnectSignals();
  reject();
}

bool RGBExchangeDialog::onCloseDialog() {
  disconnectSignals();
  return true;
}

void RGBExchangeDialog::retranslate() {
  setWindowTitle(tr("RGBExchangeDialog"));
  titleBar()->setTitle(tr("RGB Order Swap"));
  const QString labels[3] = {tr("Channel 1 ："), tr("Channel 2 ："), tr("Channel 3 ：")};
  // The boxes are filled and read by item index, so this order (red 0, green 1, blue 2) gives the
  // stored codes their meaning. Reordering the names would change what an existing record shows.
  const QString colours[3] = {tr("Red"), tr("Green"), tr("Blue")};
  for (size_t i = 0; i < channels.size(); ++i) {
    channels[i].label->setText(labels[i]);
    for (int item = 0; item < 3; ++item) channels[i].box->setItemText(item, colours[item]);
  }
  pbSend->setText(tr("Send"));
  pbCancel->setText(tr("Close"));
}
