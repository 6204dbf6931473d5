/*
 * Shows one module record as eight name and value pairs above a table that maps its pixels. The
 * constructor copies the record, builds the widgets, has retranslate() write the texts and values,
 * and then paints the map once. Sizes and numbers come from boardMapSize() and numberBoardMap();
 * the code here only turns them into table cells and shading. The order matters: the texts need
 * both the record and the widgets in place.
 */
#include "tools/BoardInfosDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/corelink/ReceiverConfigService.h"
#include "app/settings/ChipNames.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/WindowHelpers.h"

namespace {

constexpr int kSectionPixels = 32;
constexpr int kGridEvery = 8;
// This chip code is shown as "Common Chip" and is not looked up in the chip names.
constexpr quint16 kGenericChip = 128;

}  // namespace

// Without a service the record keeps its zeros, so the map has no rows or columns and stays
// hidden. The map is filled here and not in retranslate(), since it holds numbers and no
// translated text.
BoardInfosDialog::BoardInfosDialog(QWidget* parent, ReceiverConfigService* service)
    : FramelessDialog(parent) {
  setObjectName(QStringLiteral("BoardInfosDialogClass"));
  if (service) board = *service->boardParam();
  buildForm();
  retranslate();
  setFixedSize(960, 600);
  initFrameless(QStringLiteral(":/style/dialog/boardInfos.qss"));
  mapDrawn = fillBoardMap(twBoardMap, board);
  twBoardMap->setVisible(mapDrawn);
  const BoardMapSize size = boardMapSize(board);
  // The table is also hidden for an empty record, so its state cannot decide this label. 0 x 0
  // cells hide both; 512 x 257 = 131584 cells exceed the cap of 131072 and show the label. The
  // product is taken as long long so that it cannot overflow int.
  labelTooLarge->setVisible(static_cast<long long>(size.rows) * size.columns > kBoardMapCellCap);
  // Hidden but still created, because retranslate() and the connection below use the button.
  pbConfirm->hide();
  connect(pbConfirm, &QPushButton::clicked, this, &BoardInfosDialog::onConfirmButtonClicked);
  connect(pbClose, &QPushButton::clicked, this, &BoardInfosDialog::onCloseButtonClicked);
}

// Creates every widget the other methods write to, without visible text; retranslate() supplies
// that, so it must run afterwards.
void BoardInfosDialog::buildForm() {
  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0});
  QWidget* winContent = contentLayout->parentWidget();

  auto* container0 = new QWidget(winContent);
  container0->setObjectName(QStringLiteral("container0"));
  container0->setFixedHeight(100);
  auto* grid = new QGridLayout(container0);
  grid->setContentsMargins(10, 10, 10, 10);
  // Four pairs to a row: item 5 lands in row 1, column 1. The index ties a pair to its name in
  // retranslate() and its value in showBoardInfo(), so the three must change together.
  for (int i = 0; i < 8; ++i) {
    auto* item = new QWidget(container0);
    item->setObjectName(QStringLiteral("wItem%1").arg(i));
    auto* itemLayout = new QHBoxLayout(item);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    labelItemName[i] = new QLabel(item);
    labelItemName[i]->setObjectName(QStringLiteral("labelItemName%1").arg(i));
    labelItemName[i]->setFixedWidth(120);
    labelItemName[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labelItemValue[i] = new QLabel(item);
    labelItemValue[i]->setObjectName(QStringLiteral("labelItemValue%1").arg(i));
    labelItemValue[i]->setMinimumWidth(80);
    itemLayout->addWidget(labelItemName[i]);
    itemLayout->addWidget(labelItemValue[i]);
    grid->addWidget(item, i / 4, i % 4);
  }
  contentLayout->addWidget(container0);

  auto* container1 = new QWidget(winContent);
  container1->setObjectName(QStringLiteral("container1"));
  auto* mapLayout = new QVBoxLayout(container1);
  mapLayout->setContentsMargins(10, 10, 10, 10);
  twBoardMap = new QTableWidget(container1);
  twBoardMap->setObjectName(QStringLiteral("twBoardMap"));
  // The arrow keys walk the cells; Tab goes on to the next widget.
  twBoardMap->setTabKeyNavigation(false);
  twBoardMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
  twBoardMap->setSelectionMode(QAbstractItemView::SingleSelection);
  mapLayout->addWidget(twBoardMap);
  labelTooLarge = new QLabel(container1);
  labelTooLarge->setObjectName(QStringLiteral("labelTooLarge"));
  labelTooLarge->setAlignment(Qt::AlignCenter);
  mapLayout->addWidget(labelTooLarge);
  // The stretch gives the map the height left over by the fixed 100-pixel top and 45-pixel bottom
  // rows.
  contentLayout->addWidget(container1, 1);

  QHBoxLayout* bottomLayout = namedRow(winContent, "contentBottom", {0, 0, 15, 0}, 10);
  QWidget* contentBottom = bottomLayout->parentWidget();
  contentBottom->setFixedHeight(45);
  bottomLayout->addStretch(1);
  pbConfirm = new QPushButton(contentBottom);
  pbConfirm->setObjectName(QStringLiteral("pbConfirm"));
  pbConfirm->setFixedSize(70, 26);
  markDefault(pbConfirm);
  pbClose = new QPushButton(contentBottom);
  pbClose->setObjectName(QStringLiteral("pbClose"));
  pbClose->setFixedSize(70, 26);
  bottomLayout->addWidget(pbConfirm);
  bottomLayout->addWidget(pbClose);
  contentLayout->addWidget(contentBottom);
}

void BoardInfosDialog::retranslate() {
  setWindowTitle(tr("BoardInfosDialog"));
  titleBar()->setTitle(tr("Module Informations"));
  const QString names[8] = {tr("Module Type ："),  tr("Module Size ："), tr("Driver Chip ："),
                            tr("Decoding ："),     tr("Scan Mode ："),   tr("Breaks ："),
                            tr("Double-Clock ："), tr("Exist Null ：")};
  for (int i = 0; i < 8; ++i) labelItemName[i]->setText(names[i]);
  labelTooLarge->setText(tr("The module is too large to draw its map."));
  pbConfirm->setText(tr("OK"));
  pbClose->setText(tr("Close"));
  // Values such as "Static" and "Yes" are translated too, so they are written again along with the
  // names.
  showBoardInfo();
}

void BoardInfosDialog::showBoardInfo() {
  // By uDataType; 2, 3 and codes above 9 have no text.
  const QString moduleTypes[10] = {tr("Parallel"),
                                   tr("Single bus"),
                                   QString(),
                                   QString(),
                                   tr("3 color 16 dot serial"),
                                   tr("3 color 12 dot serial"),
                                   tr("3 color 8 dot serial"),
                                   tr("3 color 4 dot serial"),
                                   tr("3 color 2 dot serial"),
                                   tr("3 color 1 dot serial")};
  // The range test comes before the index, so a code of 10 or more does not read past the array.
  labelItemValue[0]->setText(board.uDataType < 10 ? moduleTypes[board.uDataType] : QString());
  // The height is not stored but worked out: width 64 with 16 scan lines and 2 breaks reads "64 *
  // 32".
  labelItemValue[1]->setText(
      tr("%1 * %2").arg(board.width).arg(int(board.scanNum) * int(board.breakNum)));
  labelItemValue[2]->setText(board.icType == kGenericChip ? tr("Common Chip")
                                                          : CommonService::chipName(board.icType));
  labelItemValue[3]->setText(CommonService::decoderName(board.mosType));
  labelItemValue[4]->setText(board.scanNum == 1 ? tr("Static") : tr("%1 Scan").arg(board.scanNum));
  labelItemValue[5]->setText(QString::number(board.breakNum));
  labelItemValue[6]->setText(board.bDoubleClk ? tr("Yes") : tr("No"));
  labelItemValue[7]->setText(board.bJump ? tr("Yes") : tr("No"));
}

// Works on the table and record it is given and touches no dialog state, so it can serve a table
// outside this dialog. First every cell gets an item with the grid shading, then the numbered
// cells are painted over that.
bool BoardInfosDialog::fillBoardMap(QTableWidget* table, const StructBoardParam& board) {
  const BoardMapSize size = boardMapSize(board);
  // Cleared before the size is judged, so a record without a map does not leave the previous one
  // standing.
  table->clear();
  if (!size.drawn) {
    table->setRowCount(0);
    table->setColumnCount(0);
    return false;
  }
  const std::vector<NumberedCell> numbered = numberBoardMap(board);
  // Up to 131072 items follow; repainting is held back until they are in. The earlier setting is
  // remembered, so a caller that had already turned updates off finds them still off.
  const bool updates = table->updatesEnabled();
  table->setUpdatesEnabled(false);
  table->setRowCount(size.rows);
  table->setColumnCount(size.columns);
  table->verticalHeader()->setMinimumSectionSize(kSectionPixels);
  table->verticalHeader()->setDefaultSectionSize(kSectionPixels);
  table->horizontalHeader()->setMinimumSectionSize(kSectionPixels);
  table->horizontalHeader()->setDefaultSectionSize(kSectionPixels);

  const QBrush gridShade{QColor(QStringLiteral("#E0E0E0"))};
  const QBrush numberedShade{QColor(192, 192, 192)};
  QTableWidgetItem prototype;
  prototype.setTextAlignment(Qt::AlignCenter);
  for (int row = 0; row < size.rows; ++row) {
    // Counted from 1, so the shaded lines are the 8th, 16th and so on: row index 7 gives (7 + 1) %
    // 8 == 0.
    const bool shadedRow = (row + 1) % kGridEvery == 0;
    for (int column = 0; column < size.columns; ++column) {
      // The table takes ownership of each item it is given, so every cell needs its own copy of
      // the prototype.
      auto* item = prototype.clone();
      if (shadedRow || (column + 1) % kGridEvery == 0) item->setBackground(gridShade);
      table->setItem(row, column, item);
    }
  }
  for (const NumberedCell& cell : numbered) {
    // item() gives null outside the table, so such cells are passed over; inside it the loop above
    // has put an item everywhere.
    if (cell.row >= size.rows || cell.column >= size.columns) continue;
    QTableWidgetItem* item = table->item(cell.row, cell.column);
    item->setText(QString::number(cell.number));
    // Replaces the grid shade where a numbered cell lies on a shaded line.
    item->setBackground(numberedShade);
  }
  table->setUpdatesEnabled(updates);
  return true;
}

void BoardInfosDialog::onConfirmButtonClicked() { accept(); }

void BoardInfosDialog::onCloseButtonClicked() { close(); }
