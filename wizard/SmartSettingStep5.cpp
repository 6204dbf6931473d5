/*
 * Lets the user click through the points of a table in the order they light up, while a timer
 * drives the blinking. The marks object holds the state; the table just displays it, and cells are
 * repainted from the indexes that mark and undo return. setupTable sizes both, beginFifthStep
 * connects the controls and starts the timer, and endFifthStep takes all of that down again.
 * Progress goes out as subStep(4, n): 0 and 1 at the start, 2 on each blink, 4 on completion, and
 * 1 again when undo or reset leaves the completed state.
 */
#include "wizard/SmartSettingStep5.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/widgets/FormKit.h"
#include "app/widgets/WindowHelpers.h"

namespace {

constexpr int kCellPixels = 32;
const QColor kBand(QStringLiteral("#E0E0E0"));
const QColor kMarked(Qt::lightGray);

// Shades each eighth row and column as a counting aid. Indexes start at 0, so rows 7 and 15 are
// shaded: cell (7, 0) is on a band, cell (6, 6) is not.
bool onBand(int row, int column) { return (row + 1) % 8 == 0 || (column + 1) % 8 == 0; }

constexpr form::Fixed kSmallButton = {85, 24};

}  // namespace

SmartSettingStep5::SmartSettingStep5(QWidget* parent) : QWidget(parent), blinkTimer(this) {
  setObjectName(QStringLiteral("SmartSettingStep5Class"));
  resize(630, 315);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(5);
  layout->setContentsMargins(5, 0, 5, 10);
  auto* wOperation = new QWidget(this);
  wOperation->setObjectName(QStringLiteral("wOperation"));
  wOperation->setFixedHeight(45);
  auto* operation = new QHBoxLayout(wOperation);
  operation->setContentsMargins(0, 0, 0, 0);
  operation->addStretch(1);
  auto* widget_2 = new QWidget(wOperation);
  widget_2->setObjectName(QStringLiteral("widget_2"));
  widget_2->setFixedWidth(230);
  auto* counts = new QHBoxLayout(widget_2);
  counts->setContentsMargins(0, 0, 0, 0);
  lNullNums = new QLabel(widget_2);
  lNullNums->setObjectName(QStringLiteral("lNullNums"));
  lNullNums->setFixedSize(155, 30);
  lNullNums->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtNullNums = new QLabel(widget_2);
  txtNullNums->setObjectName(QStringLiteral("txtNullNums"));
  txtNullNums->setMinimumWidth(50);
  txtNullNums->setMaximumWidth(80);
  txtNullNums->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  counts->addWidget(lNullNums);
  counts->addWidget(txtNullNums);
  operation->addWidget(widget_2);
  auto* widget = new QWidget(wOperation);
  widget->setObjectName(QStringLiteral("widget"));
  widget->setFixedWidth(285);
  auto* buttons = new QHBoxLayout(widget);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(6);
  pbAddNull = form::make<QPushButton>(widget, "pbAddNull", kSmallButton);
  pbRollback = form::make<QPushButton>(widget, "pbRollback", kSmallButton);
  pbReset = form::make<QPushButton>(widget, "pbReset", kSmallButton);
  keepOffEnter({pbAddNull, pbRollback, pbReset});
  buttons->addWidget(pbAddNull);
  buttons->addWidget(pbRollback);
  buttons->addWidget(pbReset);
  operation->addWidget(widget);
  layout->addWidget(wOperation);
  tableWidget = new QTableWidget(this);
  tableWidget->setObjectName(QStringLiteral("tableWidget"));
  layout->addWidget(tableWidget, 1);
  retranslateUi();
}

SmartSettingStep5::~SmartSettingStep5() = default;

void SmartSettingStep5::retranslateUi() {
  auto text = [](const char* source) {
    return QCoreApplication::translate("SmartSettingStep5Class", source);
  };
  setWindowTitle(text(QT_TRANSLATE_NOOP("SmartSettingStep5Class", "SmartSettingStep5")));
  lNullNums->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep5Class", "Number of null points： ")));
  // The count is no translated text, but setting it here gives the label its first value.
  txtNullNums->setText(QString::number(marks.nulls()));
  pbAddNull->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep5Class", "Null Point")));
  pbRollback->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep5Class", "Undo")));
  pbReset->setText(text(QT_TRANSLATE_NOOP("SmartSettingStep5Class", "Reset")));
}

bool SmartSettingStep5::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  return QWidget::event(event);
}

void SmartSettingStep5::beginFifthStep() {
  emit subStep(4, 0);
  emit subStep(4, 1);
  // The handles are kept so that endFifthStep can cut exactly these connections. Each start needs
  // its end: a second start would connect the slots twice and lose the first handles.
  stepConnections = {
      connect(pbAddNull, &QPushButton::clicked, this, &SmartSettingStep5::onNullPointButtonClicked),
      connect(pbRollback, &QPushButton::clicked, this, &SmartSettingStep5::onRollbackButtonClicked),
      connect(pbReset, &QPushButton::clicked, this, &SmartSettingStep5::onResetButtonClicked),
      connect(tableWidget, &QTableWidget::itemSelectionChanged, this,
              &SmartSettingStep5::onCellSelectionChanged),
      connect(&blinkTimer, &QTimer::timeout, this, &SmartSettingStep5::onTimerElapsed),
  };
  blinkTimer.start(kBlinkMs);
}

void SmartSettingStep5::endFifthStep() {
  for (const QMetaObject::Connection& connection : stepConnections) disconnect(connection);
  stepConnections.clear();
  blinkTimer.stop();
  // Emptying the table can change the selection, so its signals stay blocked until the method
  // returns.
  const QSignalBlocker quiet(tableWidget);
  // Going from the last row up means no remaining row has to move.
  for (int row = tableWidget->rowCount() - 1; row >= 0; --row) tableWidget->removeRow(row);
  tableWidget->setColumnCount(0);
  marks.clear();
}

void SmartSettingStep5::setupTable(int columnCount, int scanCount, int groupRows, uint8_t dataType,
                                   int pointTotal) {
  // The marks come first, because buildTable takes the number of rows and columns from them.
  marks.setup(columnCount, scanCount, groupRows, dataType, pointTotal);
  buildTable();
}

void SmartSettingStep5::buildTable() {
  // Up to 32,768 cells: built with updates and signals off.
  const QSignalBlocker quiet(tableWidget);
  tableWidget->setUpdatesEnabled(false);
  const int rows = marks.rows();
  const int columns = marks.columns();
  tableWidget->clear();
  tableWidget->setRowCount(rows);
  tableWidget->setColumnCount(columns);
  tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
  tableWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
  // The minimum first: a default below it would be raised to it.
  for (QHeaderView* header : {tableWidget->verticalHeader(), tableWidget->horizontalHeader()}) {
    header->setMinimumSectionSize(kCellPixels);
    header->setDefaultSectionSize(kCellPixels);
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem();
      item->setTextAlignment(Qt::AlignCenter);
      if (onBand(r, c)) item->setBackground(kBand);
      tableWidget->setItem(r, c, item);
    }
  }
  // Must be reached on each path through the method, or the table would stay frozen on screen.
  tableWidget->setUpdatesEnabled(true);
}

// The index counts along the rows: with 64 columns, index 130 is row 2, column 2. The marks must
// have at least one column, or the division fails.
void SmartSettingStep5::paintCell(int index) {
  const int columns = marks.columns();
  const int r = index / columns;
  const int c = index % columns;
  QTableWidgetItem* item = tableWidget->item(r, c);
  if (!item) return;
  const int16_t value = marks.cell(r, c);
  if (value == PointMarks::kEmpty) {
    item->setText(QString());
    // An undone cell regains the band colour or white, so the grid pattern survives.
    item->setBackground(onBand(r, c) ? kBand : QColor(Qt::white));
  } else {
    // Marks count from 0 but are shown from 1, so a value of 0 reads "1".
    item->setText(QString::number(value + 1));
    item->setBackground(kMarked);
  }
}

void SmartSettingStep5::onCellSelectionChanged() {
  // Once complete, further clicks change nothing until undo or reset.
  if (marks.complete()) return;
  // The selection signal names no cell, so the position is taken from the table's current cell.
  const int r = tableWidget->currentRow();
  const int c = tableWidget->currentColumn();
  for (int index : marks.mark(r, c)) paintCell(index);
  // Asked again after the mark, so completion is reported on the click that brings it about.
  if (marks.complete()) emit subStep(4, 4);
}

void SmartSettingStep5::onNullPointButtonClicked(bool) {
  // A null point can be the last one too, but a refused one reports nothing. The number on screen
  // follows at the next timer tick.
  if (marks.addNull() && marks.complete()) emit subStep(4, 4);
}

void SmartSettingStep5::onRollbackButtonClicked(bool) {
  {
    // A selection cleared here must not land as a mark.
    const QSignalBlocker quiet(tableWidget);
    // Clearing also lets the same cell be clicked again, since a click on a selected cell changes
    // no selection and would send no signal.
    tableWidget->clearSelection();
  }
  // Asked before undo, which may end the completed state; afterwards the question would come too
  // late.
  if (marks.complete()) emit subStep(4, 1);
  const QSignalBlocker quiet(tableWidget);
  for (int index : marks.undo()) paintCell(index);
}

void SmartSettingStep5::onResetButtonClicked(bool) {
  {
    const QSignalBlocker quiet(tableWidget);
    tableWidget->clearSelection();
  }
  // Must precede the reset for the same reason as in undo.
  if (marks.complete()) emit subStep(4, 1);
  marks.reset();
  // Each cell may have changed, so the whole table is built anew instead of repainting single
  // cells.
  buildTable();
}

void SmartSettingStep5::onTimerElapsed() {
  // Updated before the check for completion, so a null point that finishes the work is still
  // counted on screen.
  txtNullNums->setText(QString::number(marks.nulls()));
  if (marks.complete()) return;
  // Flipped before the signal, so a directly connected receiver that calls litRanges gets the new
  // phase.
  blinkOn = !blinkOn;
  emit subStep(4, 2);
}

// Either pointer may be null if the caller needs just one range. The result depends on blinkOn and
// so changes from tick to tick.
void SmartSettingStep5::litRanges(LitRange* first, LitRange* second) const {
  LitRange a, b;
  marks.litRanges(blinkOn, a, b);
  if (first) *first = a;
  if (second) *second = b;
}

// The caller supplies the three arrays, and their size is not checked here.
void SmartSettingStep5::fillBoardTables(uint8_t* scanOrder, uint16_t* lightOrder,
                                        uint8_t* jumpOrder) const {
  marks.fillBoardTables(scanOrder, lightOrder, jumpOrder);
}
