/*
 * Lets the user choose which receiving cards a send goes to, and hands the choice out through
 * sendTarget as a send type with the values that type needs. For hand-picked cards the table is
 * the state that counts: a selection in the screen view arrives in onRevCardItemSelected, which
 * adds or removes a row, and showDisplay marks the view again from the rows when another display
 * is shown. Rows name their screen by its text in the display list, so the two must be renamed
 * together. sendTarget reads the widgets directly, so it must be called while the dialog still
 * exists.
 */
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/corelink/RyxCoreAPI.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "pages/receiver/dialogs/CardListEntry.h"
#include "pages/shared/ScreenGraphicsView.h"

using form::make;
using form::Space;
using form::Stretch;

namespace {

const char* const kStyleSheet = ":/style/dialog/revParamConfType.qss";

// The large size is for the page with the screen view and the cards table; the other two pages
// share the small one.
constexpr int kSmallWidth = 680;
constexpr int kSmallHeight = 420;
constexpr int kLargeWidth = 1000;
constexpr int kLargeHeight = 680;

// The cards table's columns.
enum Column { kScreen, kSending, kPort, kReceiving, kX, kY, kWidth, kHeight, kColumns };

// Kept in the order of Column, because a head is looked up by its column index. QT_TRANSLATE_NOOP
// only marks a text for translation; the lookup happens in tr at each use, which lets retranslate
// fetch it again in another language.
const char* const kHeaders[kColumns] = {
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Screen"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Sending"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Port"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Receiving"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "X"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Y"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Width"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Height"),
};

// sendTarget hands out the chosen index itself as the selector, so the order carries meaning: Odd
// Column is 1 and Even Row is 4. Insert nothing in between without changing the reader of the
// selector too.
const char* const kRevTypes[] = {
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "All Cards In The Screen"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Odd Column"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Even Column"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Odd Row"),
    QT_TRANSLATE_NOOP("RevParamConfTypeDialog", "Even Row"),
};

constexpr form::Fixed kButton = {70, 26};

}  // namespace

// The order matters. setupForm creates the widgets that all later steps use, and initWidgets runs
// before connectSignals so that filling the boxes and checking the first radio button call no
// slots.
RevParamConfTypeDialog::RevParamConfTypeDialog(bool showReset, QWidget* parent)
    : FramelessDialog(parent), showReset(showReset) {
  setupForm();
  retranslate();
  initFrameless(QLatin1String(kStyleSheet));
  initWidgets();
  connectSignals();
}

// Builds and lays out the widgets only; their texts come from retranslate, the lists and the
// table's columns from initWidgets.
void RevParamConfTypeDialog::setupForm() {
  setObjectName(QStringLiteral("RevParamConfTypeDialogClass"));
  resize(kSmallWidth, kSmallHeight);

  QVBoxLayout* contentLayout = addContentBody({0, 0, 0, 0});
  QWidget* winContent = contentLayout->parentWidget();

  QHBoxLayout* topLayout = namedRow(winContent, "contentTop", {0, 0, 0, 0}, 0);
  QWidget* contentTop = topLayout->parentWidget();

  topLeft = make<QWidget>(contentTop, "topLeft", {150, 0});
  QVBoxLayout* radios = form::vbox(topLeft, {10, 15, 4, 15}, 12);
  rbAllRev = make<QRadioButton>(topLeft, "rbAllRev");
  rbOneDisplay = make<QRadioButton>(topLeft, "rbOneDisplay");
  rbRevList = make<QRadioButton>(topLeft, "rbRevList");
  form::fill(radios, {rbAllRev, rbOneDisplay, rbRevList, Stretch{1}});
  topLayout->addWidget(topLeft);

  confTypeStackedWidget = make<QStackedWidget>(contentTop, "confTypeStackedWidget");

  pageAllCards = make<QWidget>(confTypeStackedWidget, "pageAllCards");
  QVBoxLayout* allLayout = form::vbox(pageAllCards, {15, 15, 15, 15});
  cbResetCoor = make<QCheckBox>(pageAllCards, "cbResetCoor");
  form::fill(allLayout, {cbResetCoor, Stretch{1}});
  // The first page added to a stacked widget becomes the current one, so the dialog opens here, in
  // step with rbAllRev being checked in initWidgets.
  confTypeStackedWidget->addWidget(pageAllCards);

  pageCardsByDisplay = make<QWidget>(confTypeStackedWidget, "pageCardsByDisplay");
  QVBoxLayout* byDisplayLayout = form::vbox(pageCardsByDisplay, {15, 15, 15, 15}, 12);
  cbDisplayIndex = make<QComboBox>(pageCardsByDisplay, "cbDisplayIndex");
  cbRevType = make<QComboBox>(pageCardsByDisplay, "cbRevType");
  form::fill(byDisplayLayout, {cbDisplayIndex, cbRevType, Stretch{1}});
  confTypeStackedWidget->addWidget(pageCardsByDisplay);

  pageCardsInDisplays = make<QWidget>(confTypeStackedWidget, "pageCardsInDisplays");
  QVBoxLayout* listLayout = form::vbox(pageCardsInDisplays, {10, 8, 10, 8}, 6);

  QHBoxLayout* pageTopLayout = namedRow(pageCardsInDisplays, "pageTop", {0, 0, 0, 0});
  QWidget* pageTop = pageTopLayout->parentWidget();
  labDisplay = make<QLabel>(pageTop, "labDisplay");
  cbbDisplayList = make<QComboBox>(pageTop, "cbbDisplayList", {100, 0});
  labType = make<QLabel>(pageTop, "labType");
  txtType = make<QLabel>(pageTop, "txtType");
  dispMessage = make<QLabel>(pageTop, "dispMessage");
  dispMessage->setTextFormat(Qt::AutoText);
  dispMessage->setWordWrap(true);
  form::fill(
      pageTopLayout,
      {labDisplay, cbbDisplayList, Space{10}, labType, txtType, Space{10}, {dispMessage, 1}});
  listLayout->addWidget(pageTop);

  screenGraphicsView = make<ScreenGraphicsView>(pageCardsInDisplays, "screenGraphicsView");
  // The stretch of 1 gives spare height to the view rather than to the table below it.
  listLayout->addWidget(screenGraphicsView, 1);

  QHBoxLayout* bottomLeftLayout = namedRow(pageCardsInDisplays, "pageBottomLeft", {0, 0, 0, 0});
  QWidget* pageBottomLeft = bottomLeftLayout->parentWidget();
  pbCardDelete = make<QPushButton>(pageBottomLeft, "pbCardDelete", kButton);
  pbCardClear = make<QPushButton>(pageBottomLeft, "pbCardClear", kButton);
  keepOffEnter({pbCardDelete, pbCardClear});
  cardsMessage = make<QLabel>(pageBottomLeft, "cardsMessage");
  cardsMessage->setWordWrap(true);
  form::fill(bottomLeftLayout, {pbCardDelete, pbCardClear, Space{10}, {cardsMessage, 1}});
  listLayout->addWidget(pageBottomLeft);

  cardsTable = make<QTableWidget>(pageCardsInDisplays, "cardsTable", {0, 150});
  listLayout->addWidget(cardsTable);
  confTypeStackedWidget->addWidget(pageCardsInDisplays);

  topLayout->addWidget(confTypeStackedWidget, 1);
  contentLayout->addWidget(contentTop, 1);

  const ConfirmCancelRow buttons = addConfirmCancelRow(contentLayout, 26);
  pbConfirm = buttons.confirm;
  pbCancel = buttons.cancel;
}

void RevParamConfTypeDialog::initWidgets() {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  // The count export never answers 0: without a display it still says 1,
  // and no screen may be offered then.
  const int count = api.getDisplay(0) ? api.getDisplayCount() : 0;
  // Item index and display index are the same number, with Screen 1 at index 0. showDisplay and
  // the card entries rely on this and use the box's index unchanged.
  for (int i = 1; i <= count; ++i) {
    cbDisplayIndex->addItem(tr("Screen %1").arg(i));
    cbbDisplayList->addItem(tr("Screen %1").arg(i));
  }
  for (const char* text : kRevTypes) cbRevType->addItem(tr(text));
  cbbDisplayList->setCurrentIndex(0);
  initCardsTable();
  // Called by hand, as the box's signal is not connected yet. When no screen was offered the box
  // is empty and the index passed is -1.
  showDisplay(cbbDisplayList->currentIndex());
  updateRowButtons();
  rbOneDisplay->setVisible(false);
  pbCardDelete->setVisible(false);
  // While hidden the box stays unchecked, so sendTarget then reports no coordinate reset.
  cbResetCoor->setVisible(showReset);
  rbAllRev->setChecked(true);
}

void RevParamConfTypeDialog::initCardsTable() {
  cardsTable->setColumnCount(kColumns);
  cardsTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The cells are read back as data by rowIsCard, rowNumber and sendTarget, so the user must not
  // be able to edit them.
  cardsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cardsTable->setSelectionMode(QAbstractItemView::SingleSelection);
  cardsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int column = 0; column < kColumns; ++column) {
    cardsTable->setHorizontalHeaderItem(column, new QTableWidgetItem(tr(kHeaders[column])));
  }
  // Has to follow the loop, because the fitting reads the head item of each column and a column
  // without one would give a null pointer.
  fitCardsTableColumns();
}

void RevParamConfTypeDialog::fitCardsTableColumns() {
  // A column is 80 wide unless its head needs more in the language shown.
  QHeaderView* header = cardsTable->horizontalHeader();
  // Polishing applies the style first, so the text is measured in the font the header is really
  // drawn with.
  header->ensurePolished();
  const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int column = 0; column < cardsTable->columnCount(); ++column) {
    const QString head = cardsTable->horizontalHeaderItem(column)->text();
    // For example, a head 70 pixels wide with a margin of 4 on each side needs 70 + 8 + 4 = 82,
    // and the column becomes 82 wide; a head of 40 needs 52 and gets the minimum of 80.
    const int needed = header->fontMetrics().horizontalAdvance(head) + margins + 4;
    cardsTable->setColumnWidth(column, std::max(80, needed));
  }
}

void RevParamConfTypeDialog::connectSignals() {
  for (QRadioButton* radio : {rbRevList, rbOneDisplay, rbAllRev})
    connect(radio, &QRadioButton::toggled, this, &RevParamConfTypeDialog::onRadioBoxToggled);
  connect(cbbDisplayList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &RevParamConfTypeDialog::onDisplaySelectChanged);
  connect(screenGraphicsView, &ScreenGraphicsView::cardSelected, this,
          &RevParamConfTypeDialog::onRevCardItemSelected);
  connect(pbCardClear, &QPushButton::clicked, this,
          &RevParamConfTypeDialog::onCardsClearButtonClicked);
  connect(pbConfirm, &QPushButton::clicked, this, &RevParamConfTypeDialog::onConfirmButtonClicked);
  connect(pbCancel, &QPushButton::clicked, this, &RevParamConfTypeDialog::onCancelButtonClicked);
}

// Switching the choice toggles two buttons, the one going off and the one coming on, so this can
// run twice. It therefore ignores the argument and asks the buttons; the second pass finds page
// and size already set and moves nothing.
void RevParamConfTypeDialog::onRadioBoxToggled(bool) {
  if (rbOneDisplay->isChecked()) {
    applyPageSize(1);
    confTypeStackedWidget->setCurrentWidget(pageCardsByDisplay);
  } else if (rbRevList->isChecked()) {
    applyPageSize(2);
    confTypeStackedWidget->setCurrentWidget(pageCardsInDisplays);
    showDisplay(cbbDisplayList->currentIndex());
  } else {
    applyPageSize(0);
    confTypeStackedWidget->setCurrentWidget(pageAllCards);
  }
}

// Resizes the dialog about its centre; mode uses the same numbers as the send type in sendTarget.
// Going from 680 x 420 to 1000 x 680 moves it by (680 - 1000) / 2 = -160 across and (420 - 680) /
// 2 = -130 down.
void RevParamConfTypeDialog::applyPageSize(int mode) {
  // The old geometry must be read before setFixedSize; read afterwards, the differences would be 0
  // and the dialog would grow only to the right and downwards.
  const int left = x();
  const int top = y();
  const int oldWidth = width();
  const int oldHeight = height();
  const bool large = mode == 2;
  const int newWidth = large ? kLargeWidth : kSmallWidth;
  const int newHeight = large ? kLargeHeight : kSmallHeight;
  dispMessage->setWordWrap(!large);
  cardsMessage->setWordWrap(!large);
  setFixedSize(newWidth, newHeight);
  // Integer division truncates toward zero, so an odd difference moves
  // the dialog by the smaller half either way.
  move(left + (oldWidth - newWidth) / 2, top + (oldHeight - newHeight) / 2);
}

void RevParamConfTypeDialog::onDisplaySelectChanged(int index) { showDisplay(index); }

// Points the one display member at the chosen display, hands it to the view, then marks the cards
// that already have rows. The marks come last because the view must hold the new display before
// its cards can be marked.
void RevParamConfTypeDialog::showDisplay(int index) {
  display.setHandle(RyxCoreAPI::instance().getDisplay(index));
  showDisplayType();
  // The view gets the address of the member, not a copy made here, so display must live as long as
  // the view uses it. Without a handle the view is given null.
  screenGraphicsView->setDisplay(display.displayHandle() ? &display : nullptr);
  const QString shown = cbbDisplayList->currentText();
  for (int row = 0; row < cardsTable->rowCount(); ++row) {
    if (cardsTable->item(row, kScreen)->text() != shown) continue;
    screenGraphicsView->setCardSelected(rowNumber(row, kSending), rowNumber(row, kPort),
                                        rowNumber(row, kReceiving), true);
  }
}

// Type 1 reads as Standard and every other value as Complex. retranslate calls this too, since the
// text depends on both the display and the language.
void RevParamConfTypeDialog::showDisplayType() {
  txtType->setText(display.getDisplayType() == 1 ? tr("Standard") : tr("Complex"));
}

// Keeps the table in step with the view: a card unmarked there loses its row, a marked one gains a
// row. The card numbers arrive counted from 1 while an entry counts from 0, so sending 1, port 2,
// receiving 5 on Screen 1 is checked as {0, 1, 0, 4}.
void RevParamConfTypeDialog::onRevCardItemSelected(int sid, int pid, int rid, int x, int y,
                                                   int width, int height, bool selected) {
  const QString screen = cbbDisplayList->currentText();
  if (!selected) {
    removeCardRow(screen, sid, pid, rid);
    return;
  }
  // A card no entry can address is never listed, so Send cannot reach
  // another card of its chain in its place.
  if (!encodeCardListEntry({sid - 1, pid - 1, cbbDisplayList->currentIndex(), rid - 1})) {
    // The view already shows the card as selected, so the mark is taken back before the message;
    // otherwise a marked card would have no row.
    screenGraphicsView->setCardSelected(sid, pid, rid, false);
    QelMessageBox::showMessage(this, tr("Tips"), cardListRefusalText(), QelMessageBox::Ok,
                               QelMessageBox::Information);
    return;
  }
  addCardRow(screen, sid, pid, rid, x, y, width, height);
}

// Screen, sending, port and receiving number together identify a card; position and size are only
// shown and take no part in the match.
bool RevParamConfTypeDialog::rowIsCard(int row, const QString& screen, int sid, int pid,
                                       int rid) const {
  return cardsTable->item(row, kScreen)->text() == screen && rowNumber(row, kSending) == sid &&
         rowNumber(row, kPort) == pid && rowNumber(row, kReceiving) == rid;
}

// Works because addCardRow writes plain digits with QString::number, which toInt reads back. Each
// cell needs an item, as a missing one is a null pointer here.
int RevParamConfTypeDialog::rowNumber(int row, int column) const {
  return cardsTable->item(row, column)->text().toInt();
}

// Keeps one row per card: a card already listed is left alone, so showing it again cannot make
// sendTarget list it twice.
void RevParamConfTypeDialog::addCardRow(const QString& screen, int sid, int pid, int rid, int x,
                                        int y, int width, int height) {
  for (int row = 0; row < cardsTable->rowCount(); ++row)
    if (rowIsCard(row, screen, sid, pid, rid)) return;
  const int row = cardsTable->rowCount();
  cardsTable->insertRow(row);
  cardsTable->setItem(row, kScreen, new QTableWidgetItem(screen));
  // In the order of Column from kSending on, since the screen cell is set apart. The index is
  // shifted by kSending, so kX, which is 4, takes numbers[4 - 1], the x value.
  const int numbers[] = {sid, pid, rid, x, y, width, height};
  for (int column = kSending; column < kColumns; ++column)
    cardsTable->setItem(row, column,
                        new QTableWidgetItem(QString::number(numbers[column - kSending])));
  updateRowButtons();
}

void RevParamConfTypeDialog::removeCardRow(const QString& screen, int sid, int pid, int rid) {
  for (int row = 0; row < cardsTable->rowCount(); ++row) {
    if (!rowIsCard(row, screen, sid, pid, rid)) continue;
    // One removal is enough because addCardRow admits no duplicates, and leaving at once avoids
    // going on with row numbers that have just shifted.
    cardsTable->removeRow(row);
    return;
  }
}

void RevParamConfTypeDialog::updateRowButtons() {
  const bool any = cardsTable->rowCount() > 0;
  pbCardDelete->setEnabled(any);
  pbCardClear->setEnabled(any);
}

void RevParamConfTypeDialog::onCardsClearButtonClicked() {
  const QString shown = cbbDisplayList->currentText();
  // Runs from the last row upwards, because removing a row shifts those below it; this way the
  // rows still to be visited keep their numbers. A row's mark is cleared before the row goes, as
  // its cells say which card to unmark.
  for (int row = cardsTable->rowCount() - 1; row >= 0; --row) {
    // Only the shown display's marks are on screen; the others are rebuilt
    // unmarked when their display is shown, since their rows are gone.
    if (cardsTable->item(row, kScreen)->text() == shown)
      screenGraphicsView->setCardSelected(rowNumber(row, kSending), rowNumber(row, kPort),
                                          rowNumber(row, kReceiving), false);
    cardsTable->removeRow(row);
  }
  updateRowButtons();
}

// Only the card list can be empty, so only that choice is checked; the dialog then stays open for
// another pick.
void RevParamConfTypeDialog::onConfirmButtonClicked() {
  if (rbRevList->isChecked() && cardsTable->rowCount() == 0) {
    QelMessageBox::showMessage(this, tr("Tips"),
                               tr("There is no specified receiving card to send. Please select at "
                                  "least one card and try again!"),
                               QelMessageBox::Ok, QelMessageBox::Information);
    return;
  }
  accept();
}

void RevParamConfTypeDialog::onCancelButtonClicked() { reject(); }

// Writes only the outputs that belong to the choice: type 0 the coordinate reset, type 1 the
// selector and display index, type 2 the cards. The others keep the caller's values, so the caller
// must set them beforehand. Entries are appended to cards without clearing it.
void RevParamConfTypeDialog::sendTarget(int* sendType, int* selector, int* displayIndex,
                                        bool* resetCoordinates, QList<int>* cards) const {
  if (rbAllRev->isChecked()) {
    *sendType = 0;
    *resetCoordinates = cbResetCoor->isChecked();
    return;
  }
  if (rbOneDisplay->isChecked()) {
    *sendType = 1;
    *selector = cbRevType->currentIndex();
    *displayIndex = cbDisplayIndex->currentIndex();
    return;
  }
  *sendType = 2;
  for (int row = 0; row < cardsTable->rowCount(); ++row) {
    // Turns the screen's text back into its index, so a row reading Screen 2 gives 1. With sending
    // 1, port 2 and receiving 5 the entry is made from {0, 1, 1, 4}.
    const int screen = cbbDisplayList->findText(cardsTable->item(row, kScreen)->text(),
                                                Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (screen < 0) continue;
    const std::optional<int32_t> entry =
        encodeCardListEntry({rowNumber(row, kSending) - 1, rowNumber(row, kPort) - 1, screen,
                             rowNumber(row, kReceiving) - 1});
    // A row whose screen is not found or whose card has no entry is left out without a message, so
    // the list can be shorter than the table.
    if (entry) cards->append(*entry);
  }
}

// First runs from the constructor, when the boxes and the table are still empty and the loops
// below have nothing to do; later runs rename what is there.
void RevParamConfTypeDialog::retranslate() {
  setWindowTitle(tr("RevParamConfTypeDialog"));
  titleBar()->setTitle(tr("Send Options"));
  rbAllRev->setText(tr("All Cards"));
  rbOneDisplay->setText(tr("Specify Screen"));
  rbRevList->setText(tr("Specify Cards"));
  cbResetCoor->setText(tr("Reset the starting coordinate of cards as (0,0)"));
  labDisplay->setText(tr("Screen："));
  labType->setText(tr("Type："));
  dispMessage->setText(tr("* Click on cell in the list below to select the receiving card!"));
  pbCardDelete->setText(tr("Delete"));
  pbCardClear->setText(tr("Clear"));
  cardsMessage->setText(
      tr("* Please check if receiving card infos in the list below meets your expectations!"));
  pbConfirm->setText(tr("OK"));
  pbCancel->setText(tr("Cancel"));

  // The rows name their screen as the display list does; they follow the
  // list's new texts so that they still match it.
  for (int row = 0; row < cardsTable->rowCount(); ++row) {
    QTableWidgetItem* item = cardsTable->item(row, kScreen);
    // This search needs the list's old texts, so the loop must come before the one that renames
    // the list. A row found at index 1 gets the new text for screen 2.
    const int screen =
        cbbDisplayList->findText(item->text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (screen >= 0) item->setText(tr("Screen %1").arg(screen + 1));
  }
  // One count serves both boxes because initWidgets fills them with the same screens. Renaming
  // items in place keeps the selected index, so the shown display does not change.
  for (int i = 0; i < cbbDisplayList->count(); ++i) {
    cbDisplayIndex->setItemText(i, tr("Screen %1").arg(i + 1));
    cbbDisplayList->setItemText(i, tr("Screen %1").arg(i + 1));
  }
  for (int i = 0; i < cbRevType->count(); ++i) cbRevType->setItemText(i, tr(kRevTypes[i]));
  for (int column = 0; column < cardsTable->columnCount(); ++column)
    cardsTable->horizontalHeaderItem(column)->setText(tr(kHeaders[column]));
  // The new heads may be longer or shorter, so the widths are measured again once all of them are
  // set.
  fitCardsTableColumns();
  showDisplayType();
}
