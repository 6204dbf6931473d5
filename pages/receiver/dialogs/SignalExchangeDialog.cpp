/*
 * Builds a dialog of three rows, each a check box with two signal lists, and copies them from and
 * to the board record that the ReceiverConfigService hands out. Showing the dialog emits loaded,
 * whose handler fills the rows from the record and then connects the controls; closing it emits
 * unloaded, which drops those connections. Until OK the edits live in the widgets alone. OK writes
 * the three slots into the shared record and accepts, while Cancel rejects without touching it.
 */
#include "pages/receiver/dialogs/SignalExchangeDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/ComboBinding.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/WindowHelpers.h"

namespace {

const char* const kStyleSheet = ":/style/dialog/signalExchange.qss";
// Row names of the three groups, as the form names its widgets.
const char* const kGroupNames[3] = {"first", "second", "third"};

// The position in this list is the number stored in the exchange tables: OE is 0, LE is 1, A is 2
// and E is 6. Reordering or inserting names would change the meaning of records already saved.
QComboBox* signalBox(QWidget* parent, const QString& name) {
  // The connector's signal names are the same in every language.
  return form::combo(
      parent, name,
      {QStringLiteral("OE"), QStringLiteral("LE"), QStringLiteral("A"), QStringLiteral("B"),
       QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")},
      {120, 30});
}

}  // namespace

// The service is borrowed, not owned, and has to outlive the dialog, since loading and OK both
// fetch the board record through it.
SignalExchangeDialog::SignalExchangeDialog(QWidget* parent, ReceiverConfigService* service)
    : LoadedDialog(parent), service(service) {
  setObjectName(QStringLiteral("SignalExchangeDialogClass"));
  resize(520, 250);

  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0}, kStyleSpacing);
  QWidget* winContent = contentLayout->parentWidget();

  auto* contentTop = new QWidget(winContent);
  contentTop->setObjectName(QStringLiteral("contentTop"));
  auto* rows = new QVBoxLayout(contentTop);
  rows->setContentsMargins(20, 10, 20, 10);
  // The index k ties together the name, the row of widgets and the table slot, so kGroupNames
  // needs as many entries as groups.
  for (size_t k = 0; k < groups.size(); ++k) {
    const QString name = QLatin1String(kGroupNames[k]);
    auto* row = new QWidget(contentTop);
    row->setObjectName(name + QStringLiteral("Group"));
    row->setFixedHeight(40);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new QWidget(row);
    toggle->setObjectName(name + QStringLiteral("GroupToggle"));
    toggle->setMinimumWidth(180);
    auto* toggleLayout = new QHBoxLayout(toggle);
    toggleLayout->setContentsMargins(0, 0, 0, 0);
    Group& group = groups[k];
    group.toggle = new QCheckBox(toggle);
    group.toggle->setObjectName(QStringLiteral("cb_%1Group").arg(name));
    group.toggle->setMinimumWidth(130);
    toggleLayout->addWidget(group.toggle);
    toggleLayout->addStretch(1);
    auto* signalsPart = new QWidget(row);
    signalsPart->setObjectName(name + QStringLiteral("GroupSignals"));
    auto* signalsLayout = new QHBoxLayout(signalsPart);
    signalsLayout->setContentsMargins(0, 0, 0, 0);
    group.source = signalBox(signalsPart, QStringLiteral("cbb_%1SourceSignal").arg(name));
    group.destination = signalBox(signalsPart, QStringLiteral("cbb_%1DestSignal").arg(name));
    signalsLayout->addWidget(group.source);
    signalsLayout->addWidget(group.destination);
    signalsLayout->addStretch(1);
    rowLayout->addWidget(toggle);
    rowLayout->addWidget(signalsPart, 1);
    rows->addWidget(row);
  }
  rows->addStretch(1);
  contentLayout->addWidget(contentTop, 1);

  const ConfirmCancelRow buttons = addConfirmCancelRow(contentLayout, 26);
  pbConfirm = buttons.confirm;
  pbCancel = buttons.cancel;

  // Has to follow the creation of the three toggles and both buttons, because it sets their texts
  // through the stored pointers.
  retranslate();
  initFrameless(QLatin1String(kStyleSheet));
  initWidgets();

  // These two are made once and not passed to hold, so onUnloaded leaves them in place and a
  // dialog shown again loads its rows again.
  connect(this, &SignalExchangeDialog::loaded, this, &SignalExchangeDialog::onLoaded);
  connect(this, &SignalExchangeDialog::unloaded, this, &SignalExchangeDialog::onUnloaded);
}

// Gives both lists a defined selection. loadGroups skips the lists of an unused slot, so on the
// first showing such a row stands at OE and OE.
void SignalExchangeDialog::initWidgets() {
  for (Group& group : groups) {
    group.source->setCurrentIndex(0);
    group.destination->setCurrentIndex(0);
    group.toggle->setChecked(false);
  }
}

void SignalExchangeDialog::showEvent(QShowEvent* event) {
  LoadedDialog::showEvent(event);
  emit loaded();
}

void SignalExchangeDialog::closeEvent(QCloseEvent* event) {
  emit unloaded();
  LoadedDialog::closeEvent(event);
}

// Rows are filled before the controls are connected, so on the first showing the toggled handlers
// do not run; loadGroups enables the lists itself for that reason.
void SignalExchangeDialog::onLoaded() {
  loadStyleSheet(this, QLatin1String(kStyleSheet));
  loadGroups();
  connectSignals();
}

void SignalExchangeDialog::loadGroups() {
  const StructBoardParam* board = service->boardParam();
  for (size_t k = 0; k < groups.size(); ++k) {
    const int left = board->tbl_sig_exchange_left[k];
    const int right = board->tbl_sig_exchange_right[k];
    // One non-zero index is enough. OE with LE is stored as 0 and 1 and still counts as a swap,
    // though its left index is 0.
    const bool swapped = left != 0 || right != 0;
    groups[k].toggle->setChecked(swapped);
    enableGroup(int(k), swapped);
    if (!swapped) continue;
    // An index without an item shows no selection and is kept by OK.
    showComboValue(groups[k].source, ComboEncoding::ItemIndex, left);
    showComboValue(groups[k].destination, ComboEncoding::ItemIndex, right);
  }
}

void SignalExchangeDialog::connectSignals() {
  // Dropping the held connections first keeps a second showing from connecting the same handlers
  // twice.
  releaseConnections();
  hold(connect(groups[0].toggle, &QCheckBox::toggled, this,
               &SignalExchangeDialog::onFirstGroupChecked));
  hold(connect(groups[1].toggle, &QCheckBox::toggled, this,
               &SignalExchangeDialog::onSecondGroupChecked));
  hold(connect(groups[2].toggle, &QCheckBox::toggled, this,
               &SignalExchangeDialog::onThirdGroupChecked));
  hold(connect(titleBar(), &DialogTitleBar::closeDialog, this,
               &SignalExchangeDialog::onTitleBarClose));
  hold(connect(pbConfirm, &QPushButton::clicked, this,
               &SignalExchangeDialog::onConfirmButtonClicked));
  hold(
      connect(pbCancel, &QPushButton::clicked, this, &SignalExchangeDialog::onCancelButtonClicked));
}

void SignalExchangeDialog::onUnloaded() { releaseConnections(); }

void SignalExchangeDialog::enableGroup(int index, bool on) {
  groups[size_t(index)].source->setEnabled(on);
  groups[size_t(index)].destination->setEnabled(on);
}

void SignalExchangeDialog::onFirstGroupChecked(bool checked) { enableGroup(0, checked); }
void SignalExchangeDialog::onSecondGroupChecked(bool checked) { enableGroup(1, checked); }
void SignalExchangeDialog::onThirdGroupChecked(bool checked) { enableGroup(2, checked); }

// Writes straight into the record through references. A row with A and B selected stores 2 and 3.
void SignalExchangeDialog::onConfirmButtonClicked() {
  StructBoardParam* board = service->boardParam();
  for (size_t k = 0; k < groups.size(); ++k) {
    uint8_t& left = board->tbl_sig_exchange_left[k];
    uint8_t& right = board->tbl_sig_exchange_right[k];
    if (!groups[k].toggle->isChecked()) {
      // Zero in both indexes is the mark for an unused slot, so unticking a row erases its former
      // pair whatever its lists still show.
      left = right = 0;
      continue;
    }
    // The stored index goes in as the fallback, so a list without a selection puts back the number
    // it could not show.
    left = uint8_t(comboValue(groups[k].source, ComboEncoding::ItemIndex, left));
    right = uint8_t(comboValue(groups[k].destination, ComboEncoding::ItemIndex, right));
  }
  // Comes after the writes, so a caller that sees the dialog accepted finds the new pairs in the
  // record.
  accept();
}

void SignalExchangeDialog::onCancelButtonClicked() { reject(); }

bool SignalExchangeDialog::onTitleBarClose() { return true; }

void SignalExchangeDialog::retranslate() {
  setWindowTitle(tr("SignalExchangeDialog"));
  titleBar()->setTitle(tr("Signal Swap"));
  groups[0].toggle->setText(tr("First Group"));
  groups[1].toggle->setText(tr("Second Group"));
  groups[2].toggle->setText(tr("Third Group"));
  pbConfirm->setText(tr("OK"));
  pbCancel->setText(tr("Cancel"));
}
