/*
 * Lets the user match ports to the data groups of one cabinet while working directly on the port
 * order in the service's display record. Input goes to the PortExchangeModel, which keeps the cell
 * texts and the step counters; the slots here then redraw the table, send the record's order and
 * redraw the pattern as needed. Starting a mode, declaring or undoing a null port and applying
 * send the order, while a cell press changes just the table and the pattern. The constructor
 * copies the record before anything touches it, and Cancel and the title bar's close button put
 * that copy back.
 */
#include "pages/receiver/dialogs/PortExchangeDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/SendableRing.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"

namespace {

const char* const kStyleSheet = ":/style/dialog/portExchange.qss";

// Manual cells take whole port numbers only, from 1 to the port count.
class PortNumberDelegate : public QStyledItemDelegate {
 public:
  // The port count is taken once, at construction; it stays right because the dialog's cabinet
  // does not change while it is open.
  PortNumberDelegate(int ports, QObject* parent) : QStyledItemDelegate(parent), ports(ports) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The validator is a child of the line edit, so it goes away with each editor. The upper bound
    // is held at 1 or more to keep the range from turning upside down when there are no ports.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setValidator(new QIntValidator(1, std::max(ports, 1), line));
    return editor;
  }

 private:
  int ports;
};

// Stands in when gridFor finds no usable grid, so that the constructor's members can still be
// initialised.
PortGrid emptyGrid() { return PortGrid{}; }

// Joins four bytes with the lowest first: 10 01 00 00 in hex gives 0x110, or 272. Each byte is
// widened to uint32_t before its shift, so a top byte of 0x80 or more never shifts into the sign
// bit of an int.
uint32_t readU32(const PortExchangeModel::CellRecord& record, int at) {
  return uint32_t(record[size_t(at)]) | uint32_t(record[size_t(at + 1)]) << 8 |
         uint32_t(record[size_t(at + 2)]) << 16 | uint32_t(record[size_t(at + 3)]) << 24;
}

// The window library takes its cells as records; they are read back from
// the little-endian bytes field by field, whatever the host's byte order.
GridCellParams cellParams(const PortExchangeModel::CellRecord& record) {
  // The offsets must match the ones PortExchangeModel::cellRecords writes: eight 32-bit fields in
  // bytes 0 to 31, then the text. A change to one side needs the same change on the other.
  GridCellParams cell;
  cell.left = int32_t(readU32(record, 0));
  cell.top = int32_t(readU32(record, 4));
  cell.right = int32_t(readU32(record, 8));
  cell.bottom = int32_t(readU32(record, 12));
  cell.firstColor = readU32(record, 16);
  cell.secondColor = readU32(record, 20);
  cell.thirdColor = readU32(record, 24);
  cell.flag = int32_t(readU32(record, 28));
  // Sixteen UTF-16 units, low byte first, from byte 32; unit 15 takes bytes 62 and 63. The model
  // fills at most 15 of them, so the text stays zero-terminated.
  for (int unit = 0; unit < 16; ++unit)
    cell.text[unit] = char16_t(record[size_t(32 + 2 * unit)] | record[size_t(33 + 2 * unit)] << 8);
  return cell;
}

}  // namespace

// Runs the same gridFor calculation as the constructor, so a true here means the dialog will get a
// real grid and not the empty one.
bool PortExchangeDialog::cabinetFits(QWidget* parent, ReceiverConfigService* service) {
  if (PortExchangeModel::gridFor(*service->boardParam(), *service->dispParam())) return true;
  QelMessageBox::showMessage(parent, tr("Tips"),
                             tr("The data groups of this cabinet cannot be exchanged: check the "
                                "cabinet size, split style and module size (at most 101 data "
                                "groups)."),
                             QelMessageBox::Ok, QelMessageBox::Warning);
  return false;
}

// The initialisers depend on the declaration order in the class: saved is copied before the record
// can change, and grid must exist before exchange is built from it. A nonzero uDataType opens the
// dialog in automatic mode.
PortExchangeDialog::PortExchangeDialog(QWidget* parent, ReceiverConfigService* service,
                                       const SendTarget& target)
    : FramelessDialog(parent),
      service(service),
      target(target),
      saved(*service->dispParam()),
      grid(PortExchangeModel::gridFor(*service->boardParam(), *service->dispParam())
               .value_or(emptyGrid())),
      exchange(grid, PortExchangeModel::portCount(*service->boardParam(), *service->dispParam()),
               service->boardParam()->uDataType != 0) {
  // The widgets have to exist before retranslate, which sets text on the labels, radios and
  // buttons that buildForm creates.
  buildForm();
  retranslate();
  initFrameless(QLatin1String(kStyleSheet));

  connect(titleBar(), &DialogTitleBar::closeDialog, this, &PortExchangeDialog::onCloseDialog);
  connect(rbAutoMode, &QRadioButton::toggled, this, &PortExchangeDialog::onAutoModeChecked);
  connect(rbManualMode, &QRadioButton::toggled, this, &PortExchangeDialog::onManualModeChecked);
  connect(twPortMap, &QTableWidget::cellPressed, this, &PortExchangeDialog::onCellLeftButtonPress);
  connect(twPortMap, &QTableWidget::itemChanged, this, &PortExchangeDialog::onItemChanged);
  connect(pbReset, &QPushButton::clicked, this, &PortExchangeDialog::onDefaultButtonClicked);
  connect(pbSetAsNull, &QPushButton::clicked, this, &PortExchangeDialog::onNullButtonClicked);
  connect(pbUndo, &QPushButton::clicked, this, &PortExchangeDialog::onUndoButtonClicked);
  connect(pbEffect, &QPushButton::clicked, this, &PortExchangeDialog::onEffectButtonClicked);
  connect(pbCancel, &QPushButton::clicked, this, &PortExchangeDialog::onCancelButtonClicked);

  // The window covers whole group rows only, from the screen's corner.
  const StructDispParam* disp = service->dispParam();
  if (!pattern.createOrUpdate(0, 0, 0, disp->nCardWidth, grid.rows * grid.groupHeight, this,
                              nullptr)) {
    QelMessageBox::showMessage(this, tr("Tips"),
                               tr("The test pattern window could not be created!"),
                               QelMessageBox::Ok, QelMessageBox::Warning);
  }
  pattern.setTopmost(true);
  pattern.enableMouseDrag(false);
  pattern.enableMouseSize(false);
  // The window is created hidden; showPattern brings it up once there are cells to draw.
  pattern.showWindow(false);

  // The order matters here: rebuildTable creates the items that refreshCells writes to, and
  // loadOrder has to fill the model before refreshCells reads it. The table therefore opens with
  // the record's current order, and a filled cell ignores presses until a mode is started.
  showModeDisplay();
  rebuildTable();
  exchange.loadOrder(disp->tbl_portNO);
  refreshCells();
}

// Covers exits that did not pass through a slot; after one that did, endPattern returns at once.
PortExchangeDialog::~PortExchangeDialog() { endPattern(); }

void PortExchangeDialog::buildForm() {
  setObjectName(QStringLiteral("PortExchangeDialogClass"));
  resize(779, 488);

  QVBoxLayout* contentLayout = addContentBody({15, 10, 15, 15}, kStyleSpacing);
  QWidget* winContent = contentLayout->parentWidget();

  twPortMap = new QTableWidget(winContent);
  twPortMap->setObjectName(QStringLiteral("twPortMap"));
  // The arrow keys walk the cells; Tab goes on to the next widget.
  twPortMap->setTabKeyNavigation(false);
  twPortMap->setSelectionMode(QAbstractItemView::SingleSelection);
  twPortMap->setSelectionBehavior(QAbstractItemView::SelectItems);
  twPortMap->horizontalHeader()->setDefaultSectionSize(50);
  twPortMap->horizontalHeader()->setMinimumSectionSize(50);
  twPortMap->verticalHeader()->setDefaultSectionSize(35);
  twPortMap->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  twPortMap->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  twPortMap->setItemDelegate(new PortNumberDelegate(exchange.ports(), twPortMap));
  contentLayout->addWidget(twPortMap, 1);

  QHBoxLayout* modeLayout = namedRow(winContent, "modeRow", {0, 0, 0, 0});
  QWidget* modeRow = modeLayout->parentWidget();
  modeMsgFlag = new QLabel(QStringLiteral("*"), modeRow);
  modeMsgFlag->setObjectName(QStringLiteral("modeMsgFlag"));
  modeMsgFlag->setAlignment(Qt::AlignTop);
  modeMessage = new QLabel(modeRow);
  modeMessage->setObjectName(QStringLiteral("modeMessage"));
  modeMessage->setWordWrap(true);
  modeLayout->addWidget(modeMsgFlag);
  modeLayout->addWidget(modeMessage, 1);
  contentLayout->addWidget(modeRow);

  nullPortRow = new QWidget(winContent);
  nullPortRow->setObjectName(QStringLiteral("nullPortRow"));
  auto* nullLayout = new QHBoxLayout(nullPortRow);
  nullLayout->setContentsMargins(0, 0, 0, 0);
  nullPortMsgFlag = new QLabel(QStringLiteral("*"), nullPortRow);
  nullPortMsgFlag->setObjectName(QStringLiteral("nullPortMsgFlag"));
  nullPortMessage = new QLabel(nullPortRow);
  nullPortMessage->setObjectName(QStringLiteral("nullPortMessage"));
  nullLayout->addWidget(nullPortMsgFlag);
  nullLayout->addWidget(nullPortMessage, 1);
  contentLayout->addWidget(nullPortRow);

  // Inside its frame the row keeps the buttons clear of the line.
  QHBoxLayout* bottomLayout = namedRow(winContent, "contentBottom", {10, 0, 10, 0}, 10);
  QWidget* contentBottom = bottomLayout->parentWidget();
  contentBottom->setFixedHeight(45);
  rbManualMode = new QRadioButton(contentBottom);
  rbManualMode->setObjectName(QStringLiteral("rbManualMode"));
  rbAutoMode = new QRadioButton(contentBottom);
  rbAutoMode->setObjectName(QStringLiteral("rbAutoMode"));
  bottomLayout->addWidget(rbManualMode);
  bottomLayout->addWidget(rbAutoMode);
  bottomLayout->addStretch(1);
  const auto button = [&](QPushButton*& into, const char* name) {
    into = form::make<QPushButton>(contentBottom, name, {70, 26});
    bottomLayout->addWidget(into);
  };
  button(pbReset, "pbReset");
  button(pbSetAsNull, "pbSetAsNull");
  button(pbUndo, "pbUndo");
  button(pbEffect, "pbEffect");
  button(pbCancel, "pbCancel");
  // Enter applies the entries; Reset would drop them and reset the cards.
  markDefault(pbEffect);
  keepOffEnter({pbReset, pbSetAsNull, pbUndo});
  contentLayout->addWidget(contentBottom);
}

void PortExchangeDialog::showModeMessage() {
  modeMessage->setText(
      exchange.automatic()
          ? tr("Please click on cell in the list above according to the position displayed in "
               "white on the screen.")
          : tr("Please fill in cell of the list above with number displayed on the screen."));
}

// Brings the form in line with the model's mode. The null row and the NULL and Undo buttons belong
// to the automatic search and are hidden in manual mode.
void PortExchangeDialog::showModeDisplay() {
  const bool automatic = exchange.automatic();
  showModeMessage();
  nullPortRow->setVisible(automatic);
  pbSetAsNull->setVisible(automatic);
  pbUndo->setVisible(automatic);
  if (automatic) {
    showNullCount();
    rbAutoMode->setChecked(true);
    // Enabled without looking at the cells; startMode calls updateNullButton afterwards to settle
    // the real state.
    pbSetAsNull->setEnabled(true);
  } else {
    rbManualMode->setChecked(true);
  }
}

void PortExchangeDialog::showNullCount() {
  nullPortMessage->setText(tr("Null Ports Count : %1").arg(exchange.nullCount()));
}

// Makes a fresh, blank table for the grid. clear() drops the headers along with the items, so both
// are made again. Cells can be typed into in manual mode only, by double-clicking; in automatic
// mode they just take presses.
void PortExchangeDialog::rebuildTable() {
  twPortMap->clear();
  twPortMap->setRowCount(grid.rows);
  twPortMap->setColumnCount(grid.columns);
  QStringList headers;
  for (int column = 0; column < grid.columns; ++column)
    headers << PortExchangeModel::columnHeader(column);
  twPortMap->setHorizontalHeaderLabels(headers);
  twPortMap->setEditTriggers(exchange.automatic() ? QAbstractItemView::NoEditTriggers
                                                  : QAbstractItemView::DoubleClicked);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      auto* item = new QTableWidgetItem();
      item->setTextAlignment(Qt::AlignCenter);
      twPortMap->setItem(row, column, item);
    }
  }
}

void PortExchangeDialog::refreshCells() {
  // Without the blocker each setText would emit itemChanged and send the model's own text back to
  // it through onItemChanged. The view still repaints, because the item model's signals are not
  // blocked.
  const QSignalBlocker quiet(twPortMap);
  // Cells are numbered row by row: with 4 columns, row 2 and column 1 is cell 2 * 4 + 1 = 9. The
  // other slots use the same index.
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column)
      twPortMap->item(row, column)->setText(exchange.cellText(row * grid.columns + column));
  }
}

// Keeps the typed text as it is, with no check and no change to the record; checkApply judges it
// when the user applies.
void PortExchangeDialog::onItemChanged(QTableWidgetItem* item) {
  exchange.setCellText(item->row() * grid.columns + item->column(), item->text());
}

// NULL is offered while at least one cell is still empty. In manual mode the button is hidden, so
// its state is left alone.
void PortExchangeDialog::updateNullButton() {
  if (exchange.automatic()) pbSetAsNull->setEnabled(exchange.nullAllowed());
}

// Restarts the search from the beginning: the model drops all entries and writes its starting
// order into the live record, then the form and table are rebuilt to match.
void PortExchangeDialog::startMode(bool automatic) {
  exchange.startMode(automatic, service->dispParam()->tbl_portNO);
  showModeDisplay();
  showNullCount();
  rebuildTable();
  refreshCells();
  updateNullButton();
  // The cards get the starting order before the pattern is drawn, since the pattern is read
  // against that order. A failure is reported last, so the message box does not hold up the
  // pattern.
  const int result = sendOrder();
  showPattern();
  reportSendFailure(result);
}

// Setting a radio from code starts nothing: only the user's own click on
// the focused radio does.
void PortExchangeDialog::onAutoModeChecked(bool checked) {
  if (checked && rbAutoMode->hasFocus()) startMode(true);
}

void PortExchangeDialog::onManualModeChecked(bool checked) {
  if (checked && rbManualMode->hasFocus()) startMode(false);
}

// Goes back to the starting order of the current mode, which need not be the order the dialog
// opened with.
void PortExchangeDialog::onDefaultButtonClicked() { startMode(exchange.automatic()); }

// The model refuses a press on a filled cell, or when no port number is left, and then nothing is
// redrawn. In manual mode an accepted press just fills in a number; in automatic mode it also
// moves the lit cell on by one.
void PortExchangeDialog::onCellLeftButtonPress(int row, int column) {
  if (!exchange.press(row * grid.columns + column)) return;
  refreshCells();
  if (!exchange.automatic()) return;
  updateNullButton();
  showPattern();
}

// Takes the current port out of the search by moving it to the end of the order, which the cards
// must then receive. The pattern needs no redraw: steps and nulls both grow by one, so the lit
// cell, steps minus nulls, stays put (5 - 1 and then 6 - 2 are both 4).
void PortExchangeDialog::onNullButtonClicked() {
  exchange.declareNull(service->dispParam()->tbl_portNO);
  showNullCount();
  reportSendFailure(sendOrder());
}

void PortExchangeDialog::onUndoButtonClicked() {
  const PortExchangeModel::Undone undone = exchange.undo(service->dispParam()->tbl_portNO);
  if (undone == PortExchangeModel::Undone::Nothing) return;
  refreshCells();
  // Taking back a press leaves the port order as it was, so a send is needed only when a null port
  // returns to its slot.
  if (undone == PortExchangeModel::Undone::NullPort) reportSendFailure(sendOrder());
  showPattern();
  showNullCount();
  updateNullButton();
}

// Checks the entries, writes them to the live record, sends them and asks the user to judge the
// picture. Bad entries stop it before the record is touched; duplicates and empty cells go through
// if the user agrees.
void PortExchangeDialog::onEffectButtonClicked() {
  switch (exchange.checkApply()) {
    case PortExchangeModel::ApplyCheck::BadEntry:
      QelMessageBox::showMessage(
          this, tr("Tips"),
          tr("Port numbers must be whole numbers from 1 to %1!").arg(exchange.ports()),
          QelMessageBox::Ok, QelMessageBox::Warning);
      return;
    case PortExchangeModel::ApplyCheck::Duplicates:
      if (QelMessageBox::showMessage(this, tr("Question"),
                                     tr("The port list is empty or there are duplicate IDs. Do "
                                        "you want to continue the operation?"),
                                     QelMessageBox::YesNo,
                                     QelMessageBox::Question) != QelMessageBox::ResultYes)
        return;
      break;
    case PortExchangeModel::ApplyCheck::Valid:
      break;
  }
  exchange.writeApplied(service->dispParam()->tbl_portNO);
  const int result = sendOrder();
  // On failure the dialog stays open with the new order still in the record, so the user can apply
  // again or cancel, which restores the old one.
  if (result != 0) {
    reportSendFailure(result);
    return;
  }
  // The pattern window is hidden so that it does not cover the picture the user is asked about.
  // After a No it comes back only if it was showing before.
  const bool wasShown = pattern.isShown();
  pattern.showWindow(false);
  if (QelMessageBox::showMessage(this, tr("Question"), tr("The display is correct?"),
                                 QelMessageBox::YesNo,
                                 QelMessageBox::Question) == QelMessageBox::ResultYes) {
    endPattern();
    accept();
    return;
  }
  pattern.showWindow(wasShown);
}

void PortExchangeDialog::onCancelButtonClicked() {
  StructDispParam* disp = service->dispParam();
  // If the port order equals the one from opening, nothing is restored or sent. Otherwise the
  // whole record is put back, not just the order, and then sent.
  if (std::memcmp(disp->tbl_portNO, saved.tbl_portNO, sizeof saved.tbl_portNO) != 0) {
    *disp = saved;
    sendOrder();
  }
  endPattern();
  reject();
}

// Unlike Cancel, this restores and sends without comparing first.
bool PortExchangeDialog::onCloseDialog() {
  *service->dispParam() = saved;
  sendOrder();
  endPattern();
  return true;
}

// Runs the send behind a progress ring and returns its code, 0 for success. When start returns
// false the result is already there and exec is skipped. The job holds references to the service
// and the target, both of which outlive the local ring.
int PortExchangeDialog::sendOrder() {
  SendableRing ring(findTopLevelWindow(this));
  ReceiverConfigService& s = *service;
  const SendTarget& to = target;
  if (!ring.start([&s, &to](const SendableRing::Progress&) { return s.sendPortOrder(to); }))
    return ring.result();
  ring.exec();
  return ring.result();
}

void PortExchangeDialog::reportSendFailure(int result) {
  if (result == 0) return;
  QelMessageBox::showMessage(this, tr("Error"),
                             QStringLiteral("%1%2").arg(tr("Parameters sending failed!\nError : "),
                                                        RyxCoreAPI::errorString(result)),
                             QelMessageBox::Ok, QelMessageBox::Error);
}

// Draws the same grid twice, in the pattern window and through the core's pattern command. Both
// take the lit cell from the model's counters, so call this after the counters change.
void PortExchangeDialog::showPattern() {
  std::vector<GridCellParams> cells;
  for (const PortExchangeModel::CellRecord& record : exchange.cellRecords())
    cells.push_back(cellParams(record));
  pattern.setGridCellEx(int(cells.size()), cells.data());
  pattern.showWindow(true);
  const StructDispParam* disp = service->dispParam();
  const std::vector<uint8_t> command = exchange.wallCommand(disp->nCardWidth, disp->nCardHeight);
  RyxCoreAPI::instance().patternCmdGenerate(command.data(), int(command.size()));
}

void PortExchangeDialog::endPattern() {
  // The flag makes a second call harmless: the slots call this before closing, and the destructor
  // calls it again.
  if (patternEnded) return;
  patternEnded = true;
  const std::vector<uint8_t> end = PortExchangeModel::endPatternCommand();
  RyxCoreAPI::instance().patternCmdGenerate(end.data(), int(end.size()));
  pattern.destroy();
}

void PortExchangeDialog::retranslate() {
  setWindowTitle(tr("PortExchangeDialog"));
  titleBar()->setTitle(tr("Data Group Exchange"));
  rbManualMode->setText(tr("Manual"));
  rbAutoMode->setText(tr("Auto"));
  pbReset->setText(tr("Reset"));
  pbSetAsNull->setText(tr("NULL"));
  pbUndo->setText(tr("Undo"));
  pbEffect->setText(tr("Apply"));
  pbCancel->setText(tr("Cancel"));
  // These two texts depend on the mode and the null count, so they are worked out again from the
  // model.
  showModeMessage();
  showNullCount();
}
