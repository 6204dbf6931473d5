/*
 * Keeps a list of receiving cards in step in three places: the display behind displayRef, the
 * table's text and the grid's cells. Reading runs one way, from the display into the table and
 * from the table into the cells, so rebuildTable must run before rebuildCells. An accepted edit or
 * a deletion is written to the display first and both views are then rebuilt, while a drag starts
 * in the grid and is copied into the display and one table row. The grid names a card by its
 * sending, port and receiving numbers, which findRow turns into a row. Those numbers count from 1
 * in the table, the dialog and the grid and from 0 in the display.
 */
#include "pages/screen/IrregularScreen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <numeric>

#include "app/corelink/CardChain.h"
#include "app/corelink/DisplayRef.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "pages/screen/SelectRowDelegate.h"
#include "platform/FlexGridWidget.h"
#include "tools/CardInfoDialog.h"

namespace {

constexpr int kColumns = 7;
// These add up to 340, more than kRightMaxWidth, so in a panel of that width fitColumns has to
// narrow some of them.
constexpr int kColumnWidths[kColumns] = {40, 40, 40, 60, 60, 50, 50};
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kRightMinWidth = 240;
// Not a hard limit: fitColumns lets the panel grow past it when the texts need more room.
constexpr int kRightMaxWidth = 326;
// Room a cell's text leaves to its column's edges.
constexpr int kCellPadding = 12;
// The order is shared by kColumnWidths, the header labels, the Row array and the value lists
// passed to appendRow. Moving one entry means moving it in all of them.
enum Column { Sending, Port, Receiving, X, Y, Width, Height };

}  // namespace

// The order matters. The grid control is created inside hostContainer, which buildForm makes, and
// the signals are connected last, so setting start values on the widgets runs none of the
// handlers.
IrregularScreen::IrregularScreen(QWidget* parent) : ScreenEditor(parent) {
  buildForm();
  host.create(
      hostContainer, 0, 0, hostContainer->width(), hostContainer->height(),
      [this](int s, int p, int r) { onGridCellSelected(s, p, r); },
      [this](int s, int p, int r) { onGridCellMoved(s, p, r); }, [](int, int, int) {},
      [this](int value) { onGridScalingChanged(value); },
      [this](int, int, int) { onGridEditRequested(); });
  followGridArea(gridHost, host);
  initTable();
  connectSignals();
}

IrregularScreen::~IrregularScreen() = default;

// ---- The form ----

void IrregularScreen::buildForm() {
  using form::make;
  setObjectName(QStringLiteral("screen_Irregular"));
  resize(864, 500);
  QHBoxLayout* outer = form::hbox(this);

  auto* pageLeft = make<QWidget>(this, "pageLeft");
  auto* left = new QVBoxLayout(pageLeft);
  QHBoxLayout* operations = form::namedRow(pageLeft, "gridOperation");
  QWidget* gridOperation = operations->parentWidget();
  gridOperation->setMaximumHeight(40);
  radioStandard = make<QRadioButton>(gridOperation, "radioStandard");
  radioStandard->setMinimumWidth(100);
  radioComplex = make<QRadioButton>(gridOperation, "radioComplex");
  radioComplex->setMinimumWidth(100);
  groupItemName7 = form::caption(gridOperation, "groupItemName7");
  groupItemName7->setMinimumWidth(60);
  scaleSlider = new QSlider(Qt::Horizontal, gridOperation);
  scaleSlider->setObjectName(QStringLiteral("scaleSlider"));
  scaleSlider->setFixedWidth(200);
  // The range has to be set before the value: a new QSlider ends at 99 and would clamp the 100 set
  // below.
  scaleSlider->setRange(FlexGridWidget::kMinScaling, FlexGridWidget::kMaxScaling);
  scaleSlider->setSingleStep(1);
  scaleSlider->setValue(100);
  cbHideLine = make<QCheckBox>(gridOperation, "cbHideLine");
  cbHideLine->setChecked(false);
  form::fill(operations, {radioStandard, radioComplex, groupItemName7, scaleSlider, cbHideLine,
                          form::Stretch{}});
  left->addWidget(gridOperation);

  gridHost = make<QScrollArea>(pageLeft, "gridHost");
  // Only a frame round the grid control, which takes the keys itself: no
  // tab stop of its own.
  gridHost->setFocusPolicy(Qt::NoFocus);
  gridHost->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gridHost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The area resizes the container to its viewport, so the geometry set below is only a starting
  // size. With both scroll bars off, nothing is reached by scrolling this area.
  gridHost->setWidgetResizable(true);
  hostContainer = make<QWidget>(nullptr, "hostContainer");
  hostContainer->setGeometry(0, 0, 604, 452);
  // The container was made without a parent; setWidget makes the scroll area its owner.
  gridHost->setWidget(hostContainer);
  // The stretch of 1 here and for pageLeft below gives spare room to the grid; the right panel
  // stays within the limits fitColumns sets.
  left->addWidget(gridHost, 1);
  outer->addWidget(pageLeft, 1);

  auto* pageRight = make<QWidget>(this, "pageRight");
  pageRight->setMinimumWidth(kRightMinWidth);
  pageRight->setMaximumWidth(kRightMaxWidth);
  QVBoxLayout* right = form::vbox(pageRight, {0, 30, 9, 9});
  QHBoxLayout* border = form::namedRow(pageRight, "groupNameBorder1");
  QWidget* groupNameBorder1 = border->parentWidget();
  groupNameBorder1->setFixedHeight(40);
  groupName1 = make<QLabel>(groupNameBorder1, "groupName1", {0, 40});
  border->addWidget(groupName1);
  right->addWidget(groupNameBorder1);

  auto* tableOperations = make<QWidget>(pageRight, "tableOperations");
  tableOperations->setMinimumHeight(58);
  tableOperations->setMaximumHeight(68);
  QGridLayout* buttons = form::grid(tableOperations);
  const auto button = [tableOperations](const char* name) {
    auto* b = make<QPushButton>(tableOperations, name);
    b->setMinimumSize(40, 26);
    b->setMaximumSize(80, 26);
    return b;
  };
  pbClear = button("pbClear");
  pbEdit = button("pbEdit");
  pbDelete = button("pbDelete");
  pbAdd = button("pbAdd");
  form::gridRows(buttons, {{pbClear, pbEdit}, {pbDelete, pbAdd}});
  right->addWidget(tableOperations);
  receiverTable = make<QTableWidget>(pageRight, "receiverTable");
  right->addWidget(receiverTable, 1);
  outer->addWidget(pageRight);
  // Has to follow the creation of the widgets, since it sets a text on each of them without
  // checking the pointers. The table headers are not among them; initTable labels those.
  retranslate();
}

// Runs once from buildForm and again on a language change. These texts are looked up in the
// context IrregularScreenClass, while the headers and messages use tr() and so the class's own
// context; a translation has to cover both.
void IrregularScreen::retranslate() {
  setWindowTitle(QCoreApplication::translate("IrregularScreenClass", "IrregularScreen"));
  radioStandard->setText(QCoreApplication::translate("IrregularScreenClass", "Standard"));
  radioComplex->setText(QCoreApplication::translate("IrregularScreenClass", "Complex"));
  groupItemName7->setText(QCoreApplication::translate("IrregularScreenClass", "Scale ："));
  cbHideLine->setText(QCoreApplication::translate("IrregularScreenClass", "Hide Lines"));
  groupName1->setText(QCoreApplication::translate("IrregularScreenClass", "Receiving Card"));
  pbClear->setText(QCoreApplication::translate("IrregularScreenClass", "Clear"));
  pbEdit->setText(QCoreApplication::translate("IrregularScreenClass", "Edit"));
  pbDelete->setText(QCoreApplication::translate("IrregularScreenClass", "Delete"));
  pbAdd->setText(QCoreApplication::translate("IrregularScreenClass", "Add"));
}

void IrregularScreen::initTable() {
  receiverTable->setColumnCount(kColumns);
  receiverTable->verticalHeader()->setVisible(false);
  // No cell is edited in place, so the text that rowValues parses back is text this class wrote
  // itself.
  receiverTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  receiverTable->setSelectionMode(QAbstractItemView::SingleSelection);
  // One selected row stands for one card, which lets the handlers work from currentRow alone.
  receiverTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // This keeps clicks and the tab key from giving the table the focus; the explicit setFocus in
  // onGridCellSelected still works.
  receiverTable->setFocusPolicy(Qt::NoFocus);
  receiverTable->horizontalHeader()->setDefaultAlignment(kCellAlignment);
  for (int c = 0; c < kColumns; ++c) receiverTable->setColumnWidth(c, kColumnWidths[c]);
  receiverTable->setHorizontalHeaderLabels(
      {tr("Sending"), tr("Port"), tr("Receiving"), tr("X"), tr("Y"), tr("Width"), tr("Height")});
  receiverTable->setItemDelegate(new SelectRowDelegate(receiverTable, receiverTable));
}

// A column is as wide as its header and its widest number need, and at
// least as wide as its given width while the panel has the room: the panel
// beside the grid editor takes no more than it needs, so the columns whose
// given width is more than they show give way, the most generous first.
// No header is cut and no number scrolls out of sight.
void IrregularScreen::fitColumns() {
  // Polishing applies the style's font. Without it the widths below could be measured in a
  // different font from the one drawn.
  receiverTable->ensurePolished();
  QHeaderView* header = receiverTable->horizontalHeader();
  header->ensurePolished();
  const QFontMetrics cells = receiverTable->fontMetrics();
  std::array<int, kColumns> need{}, width{};
  for (int c = 0; c < kColumns; ++c) {
    need[size_t(c)] = header->sectionSizeHint(c);
    for (int r = 0; r < receiverTable->rowCount(); ++r)
      if (const QTableWidgetItem* item = receiverTable->item(r, c))
        need[size_t(c)] =
            std::max(need[size_t(c)], cells.horizontalAdvance(item->text()) + kCellPadding);
    width[size_t(c)] = std::max(kColumnWidths[c], need[size_t(c)]);
  }
  QWidget* pageRight = receiverTable->parentWidget();
  const QMargins margins = pageRight->layout()->contentsMargins();
  // What the panel needs besides the columns. The vertical scroll bar is counted even while
  // hidden, so a list that grows long enough to scroll still shows its last column in full.
  const int chrome = 2 * receiverTable->frameWidth() +
                     receiverTable->verticalScrollBar()->sizeHint().width() + margins.left() +
                     margins.right();
  const auto sum = [](const std::array<int, kColumns>& a) {
    return std::accumulate(a.begin(), a.end(), 0);
  };
  // The needs win over the cap: with needs adding up to 320 and a chrome of 30 the panel becomes
  // 350 wide, and each column then shrinks to exactly its need.
  const int panel = std::max(kRightMaxWidth, sum(need) + chrome);
  // Takes one pixel at a time from the column with the most slack, the leftmost on a tie. With a
  // need of 30 for each column and a chrome of 30, the excess is 340 + 30 - 326 = 44. X and Y give
  // 10 each until their slack equals that of Width and Height, then the four give 6 each. The
  // result is 40, 40, 40, 44, 44, 44, 44, which is 296, or 326 with the chrome.
  for (int excess = sum(width) + chrome - panel; excess > 0;) {
    size_t widest = 0;
    for (size_t c = 1; c < width.size(); ++c)
      if (width[c] - need[c] > width[widest] - need[widest]) widest = c;
    // If even the column with the most slack has none, no column can give way without cutting its
    // text.
    if (width[widest] == need[widest]) break;
    --width[widest];
    --excess;
  }
  for (int c = 0; c < kColumns; ++c) receiverTable->setColumnWidth(c, width[size_t(c)]);
  // The loop ends with the columns and the chrome filling the panel exactly, so minimum and
  // maximum come out equal and the panel keeps this width until the next fit.
  pageRight->setMinimumWidth(std::max(kRightMinWidth, sum(width) + chrome));
  pageRight->setMaximumWidth(panel);
}

void IrregularScreen::connectSignals() {
  connect(scaleSlider, &QSlider::valueChanged, this, &IrregularScreen::onScaleRatioChanged);
  connect(cbHideLine, &QCheckBox::toggled, this, &IrregularScreen::onHideLineToggled);
  connect(pbAdd, &QPushButton::clicked, this, &IrregularScreen::onAddRowClicked);
  connect(pbEdit, &QPushButton::clicked, this, &IrregularScreen::onEditRowClicked);
  connect(pbDelete, &QPushButton::clicked, this, &IrregularScreen::onDeleteRowClicked);
  connect(pbClear, &QPushButton::clicked, this, &IrregularScreen::onClearAllClicked);
  connect(receiverTable, &QTableWidget::itemSelectionChanged, this,
          &IrregularScreen::onTableItemSelected);
  connect(receiverTable, &QTableWidget::cellDoubleClicked, this,
          &IrregularScreen::onTableItemDoubleClicked);
  connect(radioStandard, &QRadioButton::clicked, this, &IrregularScreen::onRadioStandardClicked);
}

// ---- Activation and the two views of the cards ----

void IrregularScreen::activate() {
  radioStandard->setChecked(false);
  radioComplex->setChecked(true);
  if (deviceSource) devices = deviceSource();
  rebuildTable();
  rebuildCells();
  scaleSlider->setValue(host.scaling());
}

// Unlike activate, leaves the radio buttons, the device count and the scale as they are.
void IrregularScreen::refresh() {
  rebuildTable();
  rebuildCells();
}

void IrregularScreen::rebuildTable() {
  // Going from the last row down keeps the remaining indexes valid. Without a display the table
  // then simply stays empty.
  for (int r = receiverTable->rowCount() - 1; r >= 0; --r) receiverTable->removeRow(r);
  if (!displayRef) return;
  const int count = displayRef->getRevNumH();
  // Rows are appended in free-list order, which is what lets a row number be used as a card
  // position elsewhere. The three card numbers gain 1 on the way: stored 0, 1, 2 shows as 1, 2, 3.
  // Position and size are shown as stored.
  for (int i = 0; i < count; ++i)
    appendRow({displayRef->revGetTransID(0, i) + 1, displayRef->revGetNetport(0, i) + 1,
               displayRef->revGetID(0, i) + 1, displayRef->revGetLeft(0, i),
               displayRef->revGetTop(0, i), displayRef->revGetWidthUser(0, i),
               displayRef->revGetHeightUser(0, i)});
  fitColumns();
}

// Reads the table, not the display, so the table must be up to date first. The cells thereby carry
// the same numbers counted from 1 that findRow later compares.
void IrregularScreen::rebuildCells() {
  host.deleteAllCells();
  for (int r = 0; r < receiverTable->rowCount(); ++r) {
    const Row v = rowValues(r);
    host.addCell(v[Sending], v[Port], v[Receiving], v[X], v[Y], v[Width], v[Height]);
  }
}

void IrregularScreen::appendRow(const Row& values) {
  const int row = receiverTable->rowCount();
  receiverTable->insertRow(row);
  for (int c = 0; c < kColumns; ++c) {
    // The table takes ownership of the item in setItem below.
    auto* item = new QTableWidgetItem(QString::number(values[size_t(c)]));
    item->setTextAlignment(int(kCellAlignment));
    receiverTable->setItem(row, c, item);
  }
}

// The text is the only place a row keeps its values. A missing item or a text that is no number
// reads as 0.
IrregularScreen::Row IrregularScreen::rowValues(int row) const {
  Row values{};
  for (int c = 0; c < kColumns; ++c) {
    const QTableWidgetItem* item = receiverTable->item(row, c);
    values[size_t(c)] = item ? item->text().toInt() : 0;
  }
  return values;
}

// Compares all three numbers. If two rows carry the same ones, the upper row is returned.
int IrregularScreen::findRow(int sending, int port, int receiving) const {
  for (int r = 0; r < receiverTable->rowCount(); ++r) {
    const Row v = rowValues(r);
    if (v[Sending] == sending && v[Port] == port && v[Receiving] == receiving) return r;
  }
  return -1;
}

// The reverse of the conversion in rebuildTable: sending 1, port 2, receiving 3 is stored as 0, 1,
// 2. It neither checks displayRef nor the position, so callers must have done both, and it leaves
// the table and the cells alone.
void IrregularScreen::applyCardInfo(int position, const CardInfo& info) {
  displayRef->revSetTransID(0, position, info.Sending - 1);
  displayRef->revSetNetport(0, position, info.Port - 1);
  displayRef->revSetID(0, position, info.ID - 1);
  displayRef->revSetLeft(0, position, info.X);
  displayRef->revSetTop(0, position, info.Y);
  displayRef->revSetWidthUser(0, position, info.Width);
  displayRef->revSetHeightUser(0, position, info.Height);
}

// Takes the numbers the card had before it left, as the table shows them, and lowers each by 1 for
// the store. The display is dereferenced unchecked, so callers must hold one.
void IrregularScreen::closeUpChain(int sending, int port, int receiving) {
  DisplayCardStore store(*displayRef);
  cardchain::closeUp(store, sending - 1, port - 1, receiving - 1);
}

// ---- Messages ----

int IrregularScreen::ask(const QString& text) {
  return QelMessageBox::showMessage(findTopLevelWindow(this), tr("Question"), text,
                                    QelMessageBox::YesNo, QelMessageBox::Question);
}

void IrregularScreen::tell(const QString& text) {
  QelMessageBox::showMessage(findTopLevelWindow(this), tr("Tips"), text, QelMessageBox::Ok,
                             QelMessageBox::Information);
}

// ---- Table operations ----

void IrregularScreen::onAddRowClicked() {
  if (!displayRef) return;
  // A full list would have its last card overwritten: refuse before asking.
  if (displayRef->getRevNumH() >= kMaxCards) {
    tell(tr("The list is full (256 cards)."));
    return;
  }
  // From the source row: its chain, its number and its size, at 0, 0.
  CardInfo info;
  const int rows = receiverTable->rowCount();
  if (rows > 0) {
    // The selected row is the source, or the last row when none is selected. An empty table leaves
    // the dialog with a default CardInfo.
    const int source = receiverTable->currentRow() >= 0 ? receiverTable->currentRow() : rows - 1;
    info = cardOf(rowValues(source));
    info.X = 0;
    info.Y = 0;
  }
  const std::optional<CardInfo> card = askCard(false, tr("Create New Card"), info);
  // Cancelling ends here, before revCardAdd, so the display still has no new entry.
  if (!card) return;
  const int position = displayRef->revCardAdd();
  // The new card must be the last entry, because appendRow puts its row at the end. With 5 cards
  // before, the position has to be 5 and the count 6; otherwise row and entry would no longer name
  // the same card.
  if (position >= kMaxCards || position != displayRef->getRevNumH() - 1) {
    tell(tr("The list is full (256 cards)."));
    return;
  }
  applyCardInfo(position, *card);
  // Only active cards are written to devices and counted by the display.
  displayRef->revEnterActive(0, position);
  // The existing rows did not change, so one row and one cell are added instead of rebuilding both
  // views.
  appendRow({card->Sending, card->Port, card->ID, card->X, card->Y, card->Width, card->Height});
  host.addCell(card->Sending, card->Port, card->ID, card->X, card->Y, card->Width, card->Height);
}

CardInfo IrregularScreen::cardOf(const Row& v) {
  CardInfo info;
  info.ID = v[Receiving];
  info.Sending = v[Sending];
  info.Port = v[Port];
  info.X = v[X];
  info.Y = v[Y];
  info.Width = v[Width];
  info.Height = v[Height];
  return info;
}

// The dialog also gets the display and the latest device count. Any result but Accepted comes back
// as nullopt, which callers take as leaving everything unchanged.
std::optional<CardInfo> IrregularScreen::askCard(bool editMode, const QString& title,
                                                 const CardInfo& info) {
  CardInfoDialog dialog(findTopLevelWindow(this), displayRef, editMode, title);
  dialog.setCardInfo(devices, info);
  if (DialogSeam::exec(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.cardInfo();
}

void IrregularScreen::editRow(int row) {
  if (!displayRef) return;
  // Taken before the dialog opens, because the old numbers are still needed to close up the chain
  // after the display has been overwritten.
  const Row old = rowValues(row);
  const std::optional<CardInfo> card = askCard(true, tr("Edit Card Infos"), cardOf(old));
  if (!card) return;
  // Written before closing up, so the card is already out of its old chain by then. If card 2 of
  // sending 1, port 1 goes to port 2, the call below names 1, 1, 2 and the old card 3 of port 1
  // becomes 2. A changed receiving number alone renumbers nothing.
  applyCardInfo(row, *card);
  // The card left its chain: the ones behind it move up. The chain it
  // joins keeps its numbers.
  if (card->Sending != old[Sending] || card->Port != old[Port])
    closeUpChain(old[Sending], old[Port], old[Receiving]);
  // Closing up can change the numbers of other cards too, so both views are built again in full.
  rebuildTable();
  rebuildCells();
}

void IrregularScreen::onEditRowClicked() {
  // The empty list is checked first, so that the user is not asked to select a row where there is
  // none.
  if (receiverTable->rowCount() == 0) {
    tell(tr("There is no receiving card in the list, so it cannot be edited!"));
  } else if (receiverTable->currentRow() < 0) {
    tell(tr("Please select the receiving card that needs to be edited first!"));
  } else {
    editRow(receiverTable->currentRow());
  }
}

void IrregularScreen::onTableItemDoubleClicked(int row, int) { editRow(row); }

void IrregularScreen::onDeleteRowClicked() {
  const int row = receiverTable->currentRow();
  if (receiverTable->rowCount() == 0) {
    tell(tr("There is no receiving card in the list anymore!"));
    return;
  }
  if (row < 0) {
    tell(tr("Please select the receiving card that needs to be deleted first!"));
    return;
  }
  if (ask(tr("Are you sure you want to delete the current row in the list?")) !=
          QelMessageBox::ResultYes ||
      !displayRef)
    return;
  // The row doubles as the position in the free list. The table still shows the deleted card at
  // this point, so its numbers can be read below; that has to happen before rebuildTable.
  displayRef->revCardDelete(row);
  const Row gone = rowValues(row);
  closeUpChain(gone[Sending], gone[Port], gone[Receiving]);
  rebuildTable();
  rebuildCells();
}

void IrregularScreen::onClearAllClicked() {
  if (ask(tr("Are you sure you want to clear all data in the list?")) != QelMessageBox::ResultYes ||
      !displayRef)
    return;
  // Deletes from the end, so no remaining card changes position during the loop. No chain needs
  // closing up, since no card is left.
  for (int i = displayRef->getRevNumH() - 1; i >= 0; --i) displayRef->revCardDelete(i);
  rebuildTable();
  rebuildCells();
}

// ---- The grid ----

void IrregularScreen::onGridCellSelected(int sending, int port, int receiving) {
  const int row = findRow(sending, port, receiving);
  if (row < 0) return;
  // Changing the selection fires itemSelectionChanged, so onTableItemSelected in turn selects the
  // same card in the grid.
  receiverTable->setCurrentIndex(receiverTable->model()->index(row, 0));
  receiverTable->setFocus(Qt::OtherFocusReason);
  // Selecting a cell in the grid also makes the card active in the display; selecting a table row
  // directly does not do so here.
  if (displayRef) displayRef->revEnterActive(0, row);
}

// The grid already shows the new place, so only the display and two table texts follow, with no
// rebuild. A card the table does not know changes nothing.
void IrregularScreen::onGridCellMoved(int sending, int port, int receiving) {
  const int x = host.cellX(sending, port, receiving);
  const int y = host.cellY(sending, port, receiving);
  const int row = findRow(sending, port, receiving);
  if (row < 0) return;
  if (displayRef) {
    displayRef->revSetLeft(0, row, x);
    displayRef->revSetTop(0, row, y);
  }
  receiverTable->item(row, X)->setText(QString::number(x));
  receiverTable->item(row, Y)->setText(QString::number(y));
}

// The numbers the grid passes are dropped where the callback is set up; the table's current row
// decides which card is edited. Without one nothing happens, whereas the Edit button shows a
// message.
void IrregularScreen::onGridEditRequested() {
  if (receiverTable->rowCount() > 0 && receiverTable->currentRow() >= 0)
    editRow(receiverTable->currentRow());
}

// Slider and grid set each other's scale. This does not go round endlessly, because QSlider emits
// valueChanged only when the value differs.
void IrregularScreen::onGridScalingChanged(int value) { scaleSlider->setValue(value); }

void IrregularScreen::onTableItemSelected() {
  const int row = receiverTable->currentRow();
  // There may be no current row, for example once the table has been emptied.
  if (row < 0) return;
  const Row v = rowValues(row);
  host.selectCell(v[Sending], v[Port], v[Receiving]);
}

void IrregularScreen::onScaleRatioChanged(int value) { host.setScaling(value); }

void IrregularScreen::onHideLineToggled(bool hide) { host.hideConnectionLines(hide); }

// ---- Type, size and language ----

void IrregularScreen::onRadioStandardClicked(bool bChecked) {
  // This editor stays on the free list; the page switches editors.
  radioComplex->setChecked(true);
  // Has to come after checking radioComplex: Qt does not let the checked button of an exclusive
  // group be unchecked directly. Neither call emits clicked, so this slot does not run again.
  radioStandard->setChecked(false);
  if (bChecked) emit displayTypeChanged(1);
}

// Only remembered here; the next card dialog receives it through askCard.
void IrregularScreen::onConnectedDeviceChanged(int count) { devices = count; }

bool IrregularScreen::event(QEvent* event) {
  // Texts only: a hidden editor must not read a display that is not its own.
  if (event->type() == QEvent::LanguageChange) {
    retranslate();
    // Height, column 6, is the last one relabelled, so all the columns must exist. X and Y keep
    // their texts.
    if (receiverTable->columnCount() > 6) {
      const struct {
        int column;
        QString text;
      } headers[] = {{Sending, tr("Sending")},
                     {Port, tr("Port")},
                     {Receiving, tr("Receiving")},
                     {Width, tr("Width")},
                     {Height, tr("Height")}};
      for (const auto& h : headers)
        if (QTableWidgetItem* item = receiverTable->horizontalHeaderItem(h.column))
          item->setText(h.text);
      // Translated headers can be longer or shorter, which changes what the columns need.
      fitColumns();
    }
  }
  // The style sheet's font is known from the first showing on.
  if (event->type() == QEvent::Show) fitColumns();
  return QWidget::event(event);
}
