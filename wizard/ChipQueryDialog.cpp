/*
 * Shows chip names in a table of columns, narrows them by a typed query and keeps the code of the
 * name last clicked. The constructor only builds the widgets; each show emits loadedSignal, and
 * onLoaded() then fills the table, widens the dialog and connects the handlers. Each change of the
 * query rebuilds the table through buildChipColumns(). The ways out through the buttons, a double
 * click or the title bar disconnect the handlers, which the next show connects again.
 */
#include "wizard/ChipQueryDialog.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/WindowHelpers.h"
#include "wizard/WizardLog.h"

// The result tells whether there was a list to filter, not whether anything matched: a list that
// the query empties still gives true, while a null or empty one gives false.
bool filterStringList(QStringList* list, const QString& text) {
  if (!list || list->isEmpty()) return false;
  if (text.isEmpty()) return true;
  // Runs backwards so that removing an entry does not shift those still to be checked.
  for (int i = list->size() - 1; i >= 0; --i) {
    if (!list->at(i).contains(text, Qt::CaseInsensitive)) list->removeAt(i);
  }
  return true;
}

std::vector<QStringList> buildChipColumns(const std::vector<ChipColumn>& columns,
                                          const QHash<quint16, QString>& names,
                                          const QString& genericName, const QString& query) {
  std::vector<QStringList> out;
  for (const ChipColumn& def : columns) {
    QStringList column;
    if (def.leadWithGeneric) column << genericName;
    const QString part = QString::fromLatin1(def.contains);
    // Every string contains the empty one, so without this check a column with no pattern would
    // take in all the names.
    if (!part.isEmpty()) {
      // A QHash has no defined order, so names gathered here stand in a dependable order only when
      // the column is sorted.
      for (const QString& name : names) {
        if (name.contains(part, Qt::CaseSensitive)) column << name;
      }
    }
    // Listed codes keep their order. A code without a name yields an empty string, which becomes a
    // blank cell only when keepEmptyNames is set.
    for (int code : def.codes) {
      const QString name = names.value(quint16(code));
      if (!name.isEmpty() || def.keepEmptyNames) column << name;
    }
    // QString's operator< compares UTF-16 code units: upper case first.
    if (def.sorted) std::sort(column.begin(), column.end());
    // Filtering last puts the generic name and the blanks under the query too; any non-empty query
    // removes the blanks.
    filterStringList(&column, query);
    // A column left empty is still added, because the table matches columns to their definitions
    // by index.
    out.push_back(column);
  }
  return out;
}

int chipPickerWidth(int formWidth, int columnsWidth, int screenWidth) {
  constexpr int kSmallestScreen = 1024;
  // The columns' need is capped by the screen, and the form's width is the lower limit. With a
  // form of 600 and a screen of 1920, columns needing 1500 give 1500 and columns needing 2500 give
  // 1920. A screen width of 0 counts as 1024.
  return std::max(formWidth, std::min(columnsWidth, std::max(screenWidth, kSmallestScreen)));
}

namespace {

// Returns the widget with its own type, so that creating and naming it fit in one expression.
// Style sheets and findChild() look widgets up by this name.
template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

ChipQueryDialog::ChipQueryDialog(QWidget* parent, const FormNames& names,
                                 std::vector<ChipColumn> columns, quint16 initialCode)
    : FramelessDialog(parent),
      form(names),
      columnDefs(std::move(columns)),
      currentCode(initialCode) {
  setObjectName(QLatin1String(form.dialog));
  resize(form.width, form.height);
  titleBar()->setObjectName(QStringLiteral("winTitle"));
  // The close button is answered by this picker's own slot, connected while shown.
  disconnect(titleBar(), &DialogTitleBar::closeDialog, this, nullptr);
  outerLayout()->setSpacing(0);

  QWidget* body = this;
  QVBoxLayout* bodyLayout = outerLayout();
  // Forms with a content widget put the rows inside it; the others put them directly into the
  // dialog. From here on body and bodyLayout hide the difference.
  if (form.contentWidget) {
    bodyLayout = addContentBody({0, 0, 0, 0});
    body = bodyLayout->parentWidget();
  }

  QHBoxLayout* topLayout = namedRow(body, "topWidget", {0, 0, 0, 0});
  QWidget* topWidget = topLayout->parentWidget();
  topWidget->setFixedHeight(40);
  QWidget* queryRow = topWidget;
  QHBoxLayout* queryLayout = topLayout;
  if (form.contentWidget) {
    queryRow = named(new QWidget(topWidget), "widget_2");
    queryLayout = new QHBoxLayout(queryRow);
    topLayout->addWidget(queryRow);
  }
  queryLayout->setSpacing(5);
  queryLayout->setContentsMargins(15, 0, 0, 0);
  queryLabel = named(new QLabel(queryRow), form.queryLabel);
  queryLabel->setFixedSize(75, 30);
  queryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  queryBox = named(new QLineEdit(queryRow), form.queryBox);
  queryBox->setFixedSize(220, 30);
  queryLayout->addWidget(queryLabel);
  queryLayout->addWidget(queryBox);
  queryLayout->addStretch(1);
  bodyLayout->addWidget(topWidget);

  chipTable = named(new QTableWidget(body), form.table);
  // The arrow keys walk the names; Tab goes on to the buttons, as in a list.
  chipTable->setTabKeyNavigation(false);
  // The only stretching row: the table gets the height left over by the fixed rows above and
  // below.
  bodyLayout->addWidget(chipTable, 1);

  QHBoxLayout* bottomLayout = namedRow(body, "bottomWidget", {20, 0, 0, 0}, 3);
  QWidget* bottomWidget = bottomLayout->parentWidget();
  bottomWidget->setFixedHeight(55);
  QHBoxLayout* messageLayout = namedRow(bottomWidget, "messageContainer", {0, 0, 0, 0});
  QWidget* messageContainer = messageLayout->parentWidget();
  lMsgFlag = named(new QLabel(messageContainer), "lMsgFlag");
  lMsgFlag->setFixedSize(10, 30);
  lMessage = named(new QLabel(messageContainer), "lMessage");
  lMessage->setFixedHeight(30);
  messageLayout->addWidget(lMsgFlag);
  messageLayout->addWidget(lMessage, 1);
  bottomLayout->addWidget(messageContainer, 1);
  auto* buttons = named(new QWidget(bottomWidget), form.buttonBox);
  buttons->setFixedWidth(180);
  auto* buttonLayout = new QHBoxLayout(buttons);
  buttonLayout->setSpacing(6);
  pbConform = named(new QPushButton(buttons), "pbConform");
  pbConform->setFixedSize(70, 26);
  markDefault(pbConform);
  pbCancel = named(new QPushButton(buttons), form.cancelButton);
  pbCancel->setFixedSize(70, 26);
  buttonLayout->addWidget(pbConform);
  buttonLayout->addWidget(pbCancel);
  bottomLayout->addWidget(buttons);
  bodyLayout->addWidget(bottomWidget);

  // Sets texts on the labels and buttons through their pointers, so it can only run once all of
  // them exist.
  retranslate();
  initFrameless(QLatin1String(form.styleSheet));
  titleBar()->setTitle(QCoreApplication::translate(form.context, form.title));
  // Kept out of loadConnections, so disconnectAll() leaves it in place and a later show loads the
  // dialog again.
  connect(this, &ChipQueryDialog::loadedSignal, this, &ChipQueryDialog::onLoaded);
}

void ChipQueryDialog::showEvent(QShowEvent* event) {
  FramelessDialog::showEvent(event);
  qCDebug(lcWizard) << "chip picker shown";
  // Sender and receiver are the same object on one thread, so onLoaded() has run before this
  // returns.
  emit loadedSignal();
}

void ChipQueryDialog::onLoaded() {
  // Comes first because any font or padding it sets goes into the size hints by which the columns
  // are fitted. Widening follows the table's filling, since it adds up the fitted widths.
  loadStyleSheet(this, QLatin1String(form.styleSheet));
  buildTable(QString());
  widenToColumns();
  // A second show must not double the handlers: the previous ones go first.
  disconnectAll();
  loadConnections = {
      connect(titleBar(), &DialogTitleBar::closeDialog, this, &ChipQueryDialog::onCloseDialog),
      connect(queryBox, &QLineEdit::textChanged, this, &ChipQueryDialog::onQueryTextChanged),
      connect(chipTable, &QTableWidget::itemClicked, this, &ChipQueryDialog::onTableItemClicked),
      connect(chipTable, &QTableWidget::itemDoubleClicked, this,
              &ChipQueryDialog::onTableItemDoubleClicked),
      connect(pbConform, &QPushButton::clicked, this, &ChipQueryDialog::onConformButtonClicked),
      connect(pbCancel, &QPushButton::clicked, this, &ChipQueryDialog::onCancleButtonClicked),
  };
}

void ChipQueryDialog::disconnectAll() {
  for (const QMetaObject::Connection& connection : loadConnections) disconnect(connection);
  // Emptied so that a second call finds nothing left to disconnect.
  loadConnections.clear();
}

bool ChipQueryDialog::onCloseDialog() {
  disconnectAll();
  return true;
}

void ChipQueryDialog::onQueryTextChanged(const QString& txt) { buildTable(txt); }

void ChipQueryDialog::onTableItemClicked(QTableWidgetItem* item) {
  if (!item) return;
  // The table items carry no code, so it is looked up again from the text shown.
  currentCode = codeForText(item->text());
  clicked(currentCode);
}

void ChipQueryDialog::onTableItemDoubleClicked(QTableWidgetItem* item) {
  // Without an item the code chosen so far stands, and the dialog is accepted all the same.
  if (item) currentCode = codeForText(item->text());
  disconnectAll();
  accept();
}

// Accepts currentCode as it is: the last one clicked, or the initial code when nothing was
// clicked.
void ChipQueryDialog::onConformButtonClicked() {
  disconnectAll();
  accept();
}

void ChipQueryDialog::onCancleButtonClicked() {
  disconnectAll();
  reject();
}

void ChipQueryDialog::buildTable(const QString& query) {
  const std::vector<QStringList> columns =
      buildChipColumns(columnDefs, names(), genericName(), query);
  // The longest column sets the row count. Shorter ones leave cells without an item: with 5 and 12
  // names, the first column has 7 of them.
  int rows = 0;
  for (const QStringList& column : columns) rows = std::max(rows, int(column.size()));
  // Deletes the items and the header texts, so pointers to old items end here and the labels have
  // to be set anew.
  chipTable->clear();
  chipTable->setColumnCount(int(columnDefs.size()));
  chipTable->setRowCount(rows);
  QStringList labels;
  for (const ChipColumn& def : columnDefs)
    labels << QCoreApplication::translate(form.context, def.title);
  chipTable->setHorizontalHeaderLabels(labels);
  chipTable->verticalHeader()->setVisible(false);
  QHeaderView* header = chipTable->horizontalHeader();
  // Stops the user from dragging the columns; setColumnWidth() still works.
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  chipTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  chipTable->setSelectionMode(QAbstractItemView::SingleSelection);
  chipTable->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Goes back to the form's widths on each rebuild. fitColumns() only widens, so a column
  // stretched by a long name would otherwise stay wide after a query has removed that name.
  for (int c = 0; c < int(columnDefs.size()); ++c)
    chipTable->setColumnWidth(c, columnDefs[size_t(c)].width);
  QTableWidgetItem* preselected = nullptr;
  for (int c = 0; c < int(columns.size()); ++c) {
    for (int r = 0; r < columns[size_t(c)].size(); ++r) {
      const QString& name = columns[size_t(c)][r];
      auto* item = new QTableWidgetItem(name);
      item->setToolTip(name);
      // The table takes ownership of the item.
      chipTable->setItem(r, c, item);
      // The first match wins, going down each column from left to right, so a name listed twice is
      // selected once.
      if (!preselected && !name.isEmpty() && isPreselected(name, c)) preselected = item;
    }
  }
  fitColumns();
  // Null when the query has filtered out the preselected name; the table then has no current cell.
  chipTable->setCurrentItem(preselected);
}

// A column is as wide as its form says, or as its longest name needs as the
// table draws it, so that no chip name is cut short.
void ChipQueryDialog::fitColumns() {
  // Filled from the table itself so that the delegate measures with the font and style it draws
  // with.
  QStyleOptionViewItem option;
  option.initFrom(chipTable);
  option.widget = chipTable;
  option.font = chipTable->font();
  QAbstractItemDelegate* delegate = chipTable->itemDelegate();
  // The grid line takes a pixel of the column.
  const int grid = chipTable->showGrid() ? 1 : 0;
  for (int c = 0; c < chipTable->columnCount(); ++c) {
    int needed = 0;
    for (int r = 0; r < chipTable->rowCount(); ++r)
      if (chipTable->item(r, c))
        needed = std::max(
            needed, delegate->sizeHint(option, chipTable->model()->index(r, c)).width() + grid);
    if (needed > chipTable->columnWidth(c)) chipTable->setColumnWidth(c, needed);
  }
}

// The columns fitted to their names may together pass the table: the
// dialog grows by what they lack, keeping its centre, so every column shows
// whole without a sideways scroll.
void ChipQueryDialog::widenToColumns() {
  // The frame is drawn on both sides, so it counts twice, in width as in height.
  const int frame = 2 * chipTable->frameWidth();
  // The rows scroll, and the scroll bar takes its width, when they pass the
  // table's height.
  const bool rowsScroll =
      chipTable->horizontalHeader()->height() + chipTable->verticalHeader()->length() + frame >
      chipTable->height();
  const int scrollBar = rowsScroll
                            ? chipTable->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                              chipTable->verticalScrollBar())
                            : 0;
  const int tableNeeds = chipTable->horizontalHeader()->length() + frame + scrollBar;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // What the dialog has beside the table stays as it is: a dialog of 600 with a table of 580 that
  // needs 760 asks for 20 + 760 = 780. Without a screen the width passed is 0.
  const int wanted = chipPickerWidth(form.width, width() - chipTable->width() + tableNeeds,
                                     screen ? screen->availableGeometry().width() : 0);
  // The dialog only ever grows here, so a width it already has is kept.
  if (wanted <= width()) return;
  const int grown = wanted - width();
  // Moving left by half the growth keeps the centre: from 600 to 780, x drops by 90.
  setGeometry(x() - grown / 2, y(), wanted, height());
}

// Leaves out the column titles, which buildTable() translates, so they follow a new language at
// the next rebuild. These texts are looked up under form.dialog, the column titles under
// form.context.
void ChipQueryDialog::retranslate() {
  setWindowTitle(QCoreApplication::translate(form.dialog, form.texts.windowTitle));
  queryLabel->setText(QCoreApplication::translate(form.dialog, form.texts.query));
  lMsgFlag->setText(QStringLiteral("*"));
  lMessage->setText(QCoreApplication::translate(form.dialog, form.texts.hint));
  pbConform->setText(QCoreApplication::translate(form.dialog, form.texts.ok));
  pbCancel->setText(QCoreApplication::translate(form.dialog, form.texts.cancel));
}
