/*
 * Lets the user lay out a cabinet as a grid of data groups, with the text of the table's cells as
 * the working copy. Showing the dialog emits loaded(), which fills the grid from the service's
 * record and then connects the controls; closing it emits unloaded(), which drops those
 * connections. The five fields mirror the current cell: selecting a cell fills them, and changing
 * a field rewrites the cell's text. After a width or height is edited, relayoutCells() derives the
 * places again from the neighbouring cells. The record is written in onConfirmButton() alone, once
 * its checks have passed.
 */
#include "pages/shared/IrregularBoxDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"

namespace {

constexpr int kRowHeight = 70;
constexpr int kColumnWidth = 90;
// The record's coordinates are signed 16-bit values: the read-outs of X and
// Y cover all of them, so showing a cell never clamps its place.
constexpr int kMaxCoordinate = 32767;

}  // namespace

IrregularBoxDialog::IrregularBoxDialog(QWidget* parent, ReceiverConfigService* service)
    : FramelessDialog(parent), service(service) {
  buildForm();
  initFrameless(QStringLiteral(":/style/dialog/irregularBox.qss"));
  // These two connections last as long as the dialog, since they start and end each showing. The
  // controls' own connections are made in connectSignals() and dropped in onUnloaded().
  connect(this, &IrregularBoxDialog::loaded, this, &IrregularBoxDialog::onLoaded);
  connect(this, &IrregularBoxDialog::unloaded, this, &IrregularBoxDialog::onUnloaded);
}

// Creates the widgets without connecting them, so setting ranges and first values here runs no
// slot. The widget pointers have no initial value, so nothing may use them before they are
// assigned here.
void IrregularBoxDialog::buildForm() {
  setObjectName(QStringLiteral("IrregularBoxDialogClass"));
  resize(830, 536);
  titleBar()->setFixedHeight(30);
  // The table and the fields keep clear of the frame and of each other.
  auto* body = new QHBoxLayout;
  body->setSpacing(12);
  addContentBody({12, 10, 12, 12})->addLayout(body, 1);

  tbPortInfos = new QTableWidget(this);
  tbPortInfos->setObjectName(QStringLiteral("tbPortInfos"));
  tbPortInfos->setSelectionMode(QAbstractItemView::SingleSelection);
  tbPortInfos->setSelectionBehavior(QAbstractItemView::SelectItems);
  // The cells' text is the data itself and is parsed back later, so it may change through the
  // fields and buttons but not by typing into a cell.
  tbPortInfos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tbPortInfos->verticalHeader()->setFixedWidth(40);
  tbPortInfos->horizontalHeader()->setFixedHeight(30);
  tbPortInfos->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tbPortInfos->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  body->addWidget(tbPortInfos, 1);

  auto* right = new QGridLayout;
  body->addLayout(right);
  using form::make;
  const auto spin = [this](const char* name, int low, int high) {
    return form::spin(this, name, low, high);
  };
  tableInfoLabel = make<QLabel>(this, "tableInfoLabel");
  tableInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int i = 0; i < 7; ++i)
    itemLabels[i] = form::caption(this, QStringLiteral("groupItemLabel_%1").arg(i));
  // Rows and columns each have the group limit as their own maximum, so their product can still
  // pass it, as 16 by 16 = 256 does. onConfirmButton() checks the product.
  sbGridRows = spin("sbGridRows", 1, cabinet::kMaxGroups);
  sbGridColumns = spin("sbGridColumns", 1, cabinet::kMaxGroups);
  pbAutoID_A = make<QPushButton>(this, "pbAutoID_A");
  pbAutoID_B = make<QPushButton>(this, "pbAutoID_B");
  itemInfoLabel = make<QLabel>(this, "itemInfoLabel");
  itemInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  sbPort_ID = spin("sbPort_ID", 0, cabinet::kMaxGroups - 1);
  sbPort_X = spin("sbPort_X", 0, kMaxCoordinate);
  sbPort_Y = spin("sbPort_Y", 0, kMaxCoordinate);
  // A place follows from the sizes of the cells to the left and above, so it is shown here but not
  // typed in.
  sbPort_X->setEnabled(false);
  sbPort_Y->setEnabled(false);
  // The lower bounds, 8 and 2, are also the size autoNumber() gives a cell whose text does not
  // read.
  sbPort_Width = spin("sbPort_Width", 8, 1024);
  sbPort_Height = spin("sbPort_Height", 2, 256);
  pb_SetByColumn_W = make<QPushButton>(this, "pb_SetByColumn_W");
  pb_SetByRow_H = make<QPushButton>(this, "pb_SetByRow_H");
  pbConfirm = make<QPushButton>(this, "pbConfirm");
  markDefault(pbConfirm);
  // The helpers renumber or resize the groups already entered.
  keepOffEnter({pbAutoID_A, pbAutoID_B, pb_SetByColumn_W, pb_SetByRow_H});
  pbCancel = make<QPushButton>(this, "pbCancel");

  form::gridRows(right, {
                            {{tableInfoLabel, 3}},
                            {itemLabels[0], sbGridRows},
                            {itemLabels[1], sbGridColumns},
                            {pbAutoID_A, pbAutoID_B},
                            {{itemInfoLabel, 3}},
                            {itemLabels[2], sbPort_ID},
                            {itemLabels[3], sbPort_X},
                            {itemLabels[4], sbPort_Y},
                            {itemLabels[5], sbPort_Width, pb_SetByColumn_W},
                            {itemLabels[6], sbPort_Height, pb_SetByRow_H},
                        });
  // Below the rows, a stretch and then the buttons.
  int row = right->rowCount();
  right->setRowStretch(row++, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(pbConfirm);
  buttons->addWidget(pbCancel);
  right->addLayout(buttons, row, 0, 1, 3);
  // Comes last because it sets the text of labels and buttons that must exist by then.
  retranslate();
}

void IrregularBoxDialog::retranslate() {
  setWindowTitle(QCoreApplication::translate("IrregularBoxDialogClass", "IrregularBoxDialog"));
  titleBar()->setTitle(QCoreApplication::translate("IrregularBoxDialogClass", "Construct Cabinet"));
  tableInfoLabel->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Data Group Num"));
  itemLabels[0]->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Rows ："));
  itemLabels[1]->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Columns ："));
  pbAutoID_A->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Auto ID A"));
  pbAutoID_B->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Auto ID B"));
  itemInfoLabel->setText(
      QCoreApplication::translate("IrregularBoxDialogClass", "Data Group Infos"));
  itemLabels[2]->setText(QCoreApplication::translate("IrregularBoxDialogClass", "ID ："));
  itemLabels[3]->setText(QCoreApplication::translate("IrregularBoxDialogClass", "X ："));
  itemLabels[4]->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Y ："));
  itemLabels[5]->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Width ："));
  itemLabels[6]->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Height ："));
  pb_SetByColumn_W->setText(QCoreApplication::translate("IrregularBoxDialogClass", "As Column"));
  pb_SetByRow_H->setText(QCoreApplication::translate("IrregularBoxDialogClass", "As Row"));
  pbConfirm->setText(QCoreApplication::translate("IrregularBoxDialogClass", "OK"));
  pbCancel->setText(QCoreApplication::translate("IrregularBoxDialogClass", "Cancel"));
}

// The signal runs onLoaded() before this returns, so a dialog that is shown again starts over from
// the record rather than from edits left in the table.
void IrregularBoxDialog::showEvent(QShowEvent* event) {
  FramelessDialog::showEvent(event);
  emit loaded();
}

void IrregularBoxDialog::closeEvent(QCloseEvent* event) {
  emit unloaded();
  FramelessDialog::closeEvent(event);
}

// QDialog's accept() and reject() both arrive here. If closeEvent() has already emitted
// unloaded(), the second signal finds an empty list and changes nothing.
void IrregularBoxDialog::done(int result) {
  emit unloaded();
  FramelessDialog::done(result);
}

// Drops earlier connections first, so a second loaded() without an unloaded() between them cannot
// leave a button connected twice and run its slot twice per click.
void IrregularBoxDialog::connectSignals() {
  onUnloaded();
  // Names the int overload, because some Qt releases also have a valueChanged that carries a
  // QString.
  const auto valueChanged = qOverload<int>(&QSpinBox::valueChanged);
  connections = {
      connect(sbGridRows, valueChanged, this, &IrregularBoxDialog::onGridSizeChanged),
      connect(sbGridColumns, valueChanged, this, &IrregularBoxDialog::onGridSizeChanged),
      connect(tbPortInfos, &QTableWidget::itemSelectionChanged, this,
              &IrregularBoxDialog::onPortCellSelected),
      connect(pbAutoID_A, &QPushButton::clicked, this, &IrregularBoxDialog::onAutoID_A_Button),
      connect(pbAutoID_B, &QPushButton::clicked, this, &IrregularBoxDialog::onAutoID_B_Button),
      connect(pb_SetByColumn_W, &QPushButton::clicked, this,
              &IrregularBoxDialog::onSetAsColumn_W_Button),
      connect(pb_SetByRow_H, &QPushButton::clicked, this, &IrregularBoxDialog::onSetAsRow_H_Button),
      connect(pbConfirm, &QPushButton::clicked, this, &IrregularBoxDialog::onConfirmButton),
      connect(pbCancel, &QPushButton::clicked, this, &IrregularBoxDialog::onCancelButton),
  };
  // One slot serves the five fields, since it reads them all whichever one changed.
  for (QSpinBox* box : {sbPort_ID, sbPort_X, sbPort_Y, sbPort_Width, sbPort_Height})
    connections.push_back(
        connect(box, valueChanged, this, &IrregularBoxDialog::onPortItemParamsChanged));
}

void IrregularBoxDialog::onUnloaded() {
  for (const QMetaObject::Connection& c : connections) disconnect(c);
  connections.clear();
}

// ---- Cells ----

QString IrregularBoxDialog::text(int row, int column) const {
  // A position without an item gives a null string, so callers can pass the result to the parser
  // without checking first.
  const QTableWidgetItem* item = tbPortInfos->item(row, column);
  return item ? item->text() : QString();
}

void IrregularBoxDialog::setText(int row, int column, const QString& value) {
  if (QTableWidgetItem* item = tbPortInfos->item(row, column)) item->setText(value);
}

// Sizes the table from the two spin boxes, so onLoaded() must set those before it calls this. With
// fromRecord the cells take the stored groups; otherwise, or without a service, they start empty.
void IrregularBoxDialog::rebuildGrid(bool fromRecord) {
  if (!fromRecord) {
    // Going through zero deletes the old items, so no current cell from the former grid survives a
    // change of size.
    tbPortInfos->setRowCount(0);
    tbPortInfos->setColumnCount(0);
  }
  const int rows = sbGridRows->value();
  const int columns = sbGridColumns->value();
  tbPortInfos->setRowCount(rows);
  tbPortInfos->setColumnCount(columns);
  QStringList labels;
  for (int j = 0; j < columns; ++j) labels << cabinet::columnLabel(j);
  tbPortInfos->setHorizontalHeaderLabels(labels);
  for (int i = 0; i < rows; ++i) tbPortInfos->setRowHeight(i, kRowHeight);
  for (int j = 0; j < columns; ++j) tbPortInfos->setColumnWidth(j, kColumnWidth);
  const StructDispParam* record = service ? service->dispParam() : nullptr;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      // Groups are stored row by row, four coordinates to a group. With 4 columns, row 2 column 1
      // is k = 9 and its coordinates are entries 36 to 39. onConfirmButton() uses the same index,
      // so the two must change together.
      const int k = i * columns + j;
      QString value = cabinet::emptyCellText();
      // The record holds 128 groups; a cell past them starts empty.
      if (fromRecord && record && k < cabinet::kMaxGroups)
        value = cabinet::cellText(record->tbl_portNO[k], record->tblPortsCoor[4 * k],
                                  record->tblPortsCoor[4 * k + 1], record->tblPortsCoor[4 * k + 2],
                                  record->tblPortsCoor[4 * k + 3]);
      // The table owns the item from setItem() on and deletes the one it replaces.
      auto* item = new QTableWidgetItem(value);
      item->setTextAlignment(Qt::AlignCenter);
      tbPortInfos->setItem(i, j, item);
    }
  }
}

// Recomputes places from sizes, leaving IDs, widths and heights alone. Going row by row from the
// top left matters: the cells to the left and above already have their new places when a cell
// reads them. Widths 64, 128 and 64 in the first row, starting at 0, give x = 0, 64 and 192.
void IrregularBoxDialog::relayoutCells() {
  const int rows = tbPortInfos->rowCount();
  const int columns = tbPortInfos->columnCount();
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      // The first cell has no neighbour to follow; it keeps its own place and anchors the rest.
      if (i == 0 && j == 0) continue;
      const DataGroupCell own = cabinet::cellRecordFromText(text(i, j));
      // The first column stays at x = 0 and the first row at y = 0.
      int x = 0, y = 0;
      if (j > 0) {
        const DataGroupCell left = cabinet::cellRecordFromText(text(i, j - 1));
        x = left.x + left.width;
      }
      if (i > 0) {
        const DataGroupCell up = cabinet::cellRecordFromText(text(i - 1, j));
        y = up.y + up.height;
      }
      setText(i, j, cabinet::cellText(own.id, x, y, own.width, own.height));
    }
  }
}

void IrregularBoxDialog::showCellInFields(int row, int column) {
  DataGroupCell cell;
  cell.id = 0;
  // The whole cell is read before any field is set. Once the signals are connected, each
  // setValue() that changes a field runs onPortItemParamsChanged(), which overwrites the current
  // cell with a mix of new and old values until the last field is in.
  cabinet::parseCellText(text(row, column), &cell);
  sbPort_ID->setValue(cell.id);
  sbPort_X->setValue(cell.x);
  sbPort_Y->setValue(cell.y);
  sbPort_Width->setValue(cell.width);
  sbPort_Height->setValue(cell.height);
  // The fields hold the values to their ranges. Where that changed one (a
  // fresh record's zero size, a text that does not read), the cell takes the
  // fields' values, so that it never says other than the fields beside it.
  const DataGroupCell shown = cabinet::cellRecordFromText(text(row, column));
  // Compares against the text as it is now, after any rewriting by the setValue() calls above.
  const DataGroupCell v = spinValues();
  if (shown.id != v.id || shown.x != v.x || shown.y != v.y || shown.width != v.width ||
      shown.height != v.height)
    setText(row, column, cabinet::cellText(v.id, v.x, v.y, v.width, v.height));
}

DataGroupCell IrregularBoxDialog::spinValues() const {
  DataGroupCell cell;
  cell.id = sbPort_ID->value();
  cell.x = sbPort_X->value();
  cell.y = sbPort_Y->value();
  cell.width = sbPort_Width->value();
  cell.height = sbPort_Height->value();
  return cell;
}

// ---- Loading and the grid ----

void IrregularBoxDialog::onLoaded() {
  if (service) {
    const StructDispParam* record = service->dispParam();
    const int columns = record->nPortNumH_Irregular;
    // Zero columns means there is no layout to restore, and skipping it also avoids dividing by
    // zero; the spin boxes keep their values.
    if (columns != 0) {
      sbGridColumns->setValue(columns);
      // The record stores the total and the columns, not the rows: 12 groups in 4 columns give 3
      // rows. A total smaller than one row gives 0, and the row box is then left alone.
      const int rows = record->nPortCntOfIrregular / columns;
      if (rows > 0) sbGridRows->setValue(rows);
    }
  }
  // The grid and the fields are filled before the signals are connected. Otherwise setting the
  // grid size would run onGridSizeChanged(), which rebuilds the grid with empty cells.
  rebuildGrid(true);
  showCellInFields(0, 0);
  connectSignals();
  if (tbPortInfos->rowCount() * tbPortInfos->columnCount() > cabinet::kMaxGroups)
    tips(
        tr("The stored layout has more data groups than a cabinet holds (128); only the first "
           "128 are shown."));
}

// A new size starts the grid over: the IDs and sizes entered so far are discarded, and the empty
// cells are then given their places.
void IrregularBoxDialog::onGridSizeChanged(int) {
  tbPortInfos->clearSelection();
  tbPortInfos->setFocus();
  rebuildGrid(false);
  relayoutCells();
}

void IrregularBoxDialog::onPortCellSelected() {
  const QTableWidgetItem* item = tbPortInfos->currentItem();
  // There is no current item after the table has been emptied, and the fields then keep what they
  // show.
  if (!item) return;
  showCellInFields(item->row(), item->column());
}

// Writes all five fields into the current cell; without a current cell the change stays in the
// fields.
void IrregularBoxDialog::onPortItemParamsChanged() {
  QTableWidgetItem* item = tbPortInfos->currentItem();
  if (!item) return;
  const DataGroupCell v = spinValues();
  item->setText(cabinet::cellText(v.id, v.x, v.y, v.width, v.height));
  // Focus tells the user's own edit of a size from a setValue() made while a cell is being shown.
  // Only the edit moves the other cells.
  if (sbPort_Width->hasFocus() || sbPort_Height->hasFocus()) relayoutCells();
}

// ---- Numbering and sizes ----

void IrregularBoxDialog::autoNumber(bool byRows) {
  const int rows = tbPortInfos->rowCount();
  const int columns = tbPortInfos->columnCount();
  if (rows == 0 || columns == 0) {
    tips(tr("Please create a list of data groups and try again!"));
    return;
  }
  int n = 0;
  const auto number = [&](int i, int j) {
    DataGroupCell cell;
    if (cabinet::parseCellText(text(i, j), &cell)) {
      // Only the ID is replaced; place and size are written back as they were read.
      setText(i, j, cabinet::cellText(n, cell.x, cell.y, cell.width, cell.height));
    } else {
      setText(i, j, cabinet::cellText(n, 0, 0, 8, 2));
    }
    ++n;
  };
  if (byRows) {
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < columns; ++j) number(i, j);
  } else {
    for (int j = 0; j < columns; ++j)
      for (int i = 0; i < rows; ++i) number(i, j);
  }
}

void IrregularBoxDialog::onAutoID_A_Button() { autoNumber(true); }
void IrregularBoxDialog::onAutoID_B_Button() { autoNumber(false); }

// Gives the width in the field to each cell of the current column, while cells that read keep
// their own ID and height.
void IrregularBoxDialog::onSetAsColumn_W_Button() {
  const int column = tbPortInfos->currentColumn();
  // Qt reports -1 when the table has no current cell.
  if (column < 0) {
    tips(tr("Please select a cell first and try again!"));
    return;
  }
  const DataGroupCell v = spinValues();
  for (int i = 0; i < tbPortInfos->rowCount(); ++i) {
    DataGroupCell cell;
    if (cabinet::parseCellText(text(i, column), &cell)) {
      setText(i, column, cabinet::cellText(cell.id, cell.x, cell.y, v.width, cell.height));
    } else {
      // A cell that does not read has nothing to keep, so it takes all five field values, the ID
      // included. onConfirmButton() refuses an ID that is repeated this way.
      setText(i, column, cabinet::cellText(v.id, v.x, v.y, v.width, v.height));
    }
  }
  // A wider column pushes the ones to its right: if column 0 goes from 64 to 128, column 1 moves
  // from x = 64 to 128.
  relayoutCells();
}

// The counterpart of onSetAsColumn_W_Button() for heights: the current row takes the height in the
// field, and the rows below move by the difference.
void IrregularBoxDialog::onSetAsRow_H_Button() {
  const int row = tbPortInfos->currentRow();
  if (row < 0) {
    tips(tr("Please select a cell first and try again!"));
    return;
  }
  const DataGroupCell v = spinValues();
  for (int j = 0; j < tbPortInfos->columnCount(); ++j) {
    DataGroupCell cell;
    if (cabinet::parseCellText(text(row, j), &cell)) {
      setText(row, j, cabinet::cellText(cell.id, cell.x, cell.y, cell.width, v.height));
    } else {
      setText(row, j, cabinet::cellText(v.id, v.x, v.y, v.width, v.height));
    }
  }
  relayoutCells();
}

// ---- Save ----

void IrregularBoxDialog::onConfirmButton() {
  const int rows = tbPortInfos->rowCount();
  const int columns = tbPortInfos->columnCount();
  // Tested first, because more than 128 cells can never have distinct IDs from 0 to 127, and the
  // message about the size is the more useful one.
  if (rows * columns > cabinet::kMaxGroups) {
    tips(tr("A cabinet holds at most 128 data groups; reduce the rows or columns and try again!"));
    return;
  }
  // Keyed by ID to find duplicates. The order of the map does not matter for saving, as each cell
  // carries its own index in the grid.
  QMap<int, DataGroupCell> byId;
  bool uneven = false;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      DataGroupCell cell = cabinet::cellRecordFromText(text(i, j));
      cell.index = i * columns + j;
      if (cell.id < 0 || cell.id >= cabinet::kMaxGroups) {
        tips(tr("Every data group needs an ID from 0 to 127. Please correct it and try again!"));
        return;
      }
      // The record keeps a place in 16 signed bits: a group laid out further
      // out would be stored at a negative place.
      if (cell.x > kMaxCoordinate || cell.y > kMaxCoordinate) {
        tips(
            tr("A data group can start at most 32767 pixels from the cabinet's corner. Please "
               "reduce the widths or heights and try again!"));
        return;
      }
      if (byId.contains(cell.id)) {
        tips(tr("The group ID cannot be duplicated. Please correct it and try again!"));
        return;
      }
      if (j > 0) {
        const DataGroupCell left = cabinet::cellRecordFromText(text(i, j - 1));
        // With the left cell at x = 64 and 64 wide, this one should start at 128; 120 would be an
        // overlap and 136 a gap. Either one leads to a question, not a refusal.
        if (cell.x != left.x + left.width) uneven = true;
      }
      if (i > 0) {
        const DataGroupCell up = cabinet::cellRecordFromText(text(i - 1, j));
        if (cell.y != up.y + up.height) uneven = true;
      }
      byId.insert(cell.id, cell);
    }
  }
  // Any answer but Yes returns to the dialog.
  if (uneven &&
      QelMessageBox::showMessage(this, tr("Question"),
                                 tr("There are gaps or overlaps between the ports, are you sure "
                                    "you want to save this configuration?"),
                                 2, 2) != QelMessageBox::ResultYes)
    return;
  if (service) {
    StructDispParam* record = service->dispParam();
    // Both numbers fit in 8 bits, since the grid has at most 128 cells by now.
    record->nPortNumH_Irregular = uint8_t(columns);
    record->nPortCntOfIrregular = uint8_t(rows * columns);
    for (const DataGroupCell& cell : byId) {
      // Written by grid position, with the ID stored as a value. Entries past the last cell are
      // not cleared; the stored total says how many count.
      const int k = cell.index;
      record->tbl_portNO[k] = uint8_t(cell.id);
      record->tblPortsCoor[4 * k] = int16_t(cell.x);
      record->tblPortsCoor[4 * k + 1] = int16_t(cell.y);
      record->tblPortsCoor[4 * k + 2] = int16_t(cell.width);
      record->tblPortsCoor[4 * k + 3] = int16_t(cell.height);
    }
  }
  accept();
}

// Nothing has to be undone, because the edits live in the table's cells and not in the record.
void IrregularBoxDialog::onCancelButton() { reject(); }

void IrregularBoxDialog::tips(const QString& message) {
  QelMessageBox::showMessage(this, tr("Tips"), message, 0, 1);
}
