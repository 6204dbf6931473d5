/*
 * Builds the row-decoder dialog and moves values between its widgets and the display record's
 * uMosReg word. The board's decoder entry decides which page is shown and which widgets take part;
 * they are found by object name, so one set of loops serves all the decoders. Construction creates
 * the widgets, fills their items, loads the stored word and only then connects signals. Edits and
 * Default stay in the widgets until Apply composes a new word and writes it to the record; Close
 * drops them.
 */
#include "chips/decoders/DecoderChips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "app/corelink/ReceiverConfigService.h"
#include "app/settings/ChipNames.h"
#include "app/widgets/DialogTitleBar.h"
#include "app/widgets/FitColumn.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"

using namespace mos_chip;
using chip_desc::ItemsKind;

namespace {

// Form texts are translated in this context, while tr() uses the class's own context for items,
// titles and messages. The dialog also takes this string as its object name.
const char* const kFormContext = "WinRegister_mosChipClass";
const char* const kStyleSheet = ":/style/dialog/registerConfig.qss";

// The form texts, looked up in the form context.
namespace WinRegister_mosChipClass {

// QT_TR_NOOP only marks a text for extraction and leaves it untranslated here; formText looks it
// up when the text is set, so a later call can return another language.
const char* const kWindowTitle = QT_TR_NOOP("WinRegister_mosChip");
const char* const kVoltageLabel = QT_TR_NOOP("Ghost Elimination Voltage ：");
const char* const kTypeLabel = QT_TR_NOOP("Ghost Elimination Type ：");
const char* const kLevelLabel = QT_TR_NOOP("Ghost Elimination Level ：");
const char* const kEnhancement = QT_TR_NOOP("Ghost Elimination Enhancement");
const char* const kDefault = QT_TR_NOOP("Default");
const char* const kApply = QT_TR_NOOP("Apply");
const char* const kClose = QT_TR_NOOP("Close");

}  // namespace WinRegister_mosChipClass

constexpr int kRowHeight = 40;
constexpr int kLabelWidth = 180;
constexpr form::Fixed kComboSize = {180, 30};

QString formText(const char* text) { return QCoreApplication::translate(kFormContext, text); }

void addVerticalStretch(QBoxLayout* layout) {
  layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// A 40-pixel row under parent: its layout, of spacing 0 and the given margins.
QHBoxLayout* row(QWidget* parent, const char* name, const QMargins& margins = {}) {
  QHBoxLayout* layout = form::namedRow(parent, name, margins, 0);
  layout->parentWidget()->setFixedHeight(kRowHeight);
  return layout;
}

// A row of a caption 180 wide and a combo box, left-aligned.
QWidget* comboRow(QWidget* parent, const char* name, const char* labelName, const char* comboName,
                  QLabel*& label, QComboBox*& combo) {
  QHBoxLayout* layout = row(parent, name);
  QWidget* rowWidget = layout->parentWidget();
  // Assigning through the reference parameters sets the dialog's own members, which retranslate
  // and the caption fitting use later.
  label = form::caption(rowWidget, labelName, {kLabelWidth, 0});
  combo = form::make<QComboBox>(rowWidget, comboName, kComboSize);
  form::fill(layout, {label, combo, form::Stretch{1}});
  return rowWidget;
}

// A page of the stack holding one frame; returns the frame's layout.
QVBoxLayout* framedPage(QStackedWidget* stack, const char* pageName, const char* frameName,
                        QWidget*& page, QFrame*& frame) {
  // The page starts without a parent; adding it to the stack below gives it one, and with it an
  // owner.
  page = form::make<QWidget>(nullptr, pageName);
  QVBoxLayout* pageLayout = form::vbox(page, {12, 6, 12, 6}, 12);
  frame = form::make<QFrame>(page, frameName);
  pageLayout->addWidget(frame);
  stack->addWidget(page);
  return form::vbox(frame, {15, 10, 15, 10}, 0);
}

}  // namespace

WinRegister_mosChip::WinRegister_mosChip(QWidget* parent, ReceiverConfigService* service)
    : RegisterEditor(parent), service(service) {
  // This must run first: initWidgets finds the boxes by name and loadParam uses the page pointers,
  // and both exist only once the form is made.
  setupUi();
  initFrameless(QLatin1String(kStyleSheet));
  // The form is built for one decoder code and loaded before anything is
  // connected, so construction runs no slot.
  initWidgets();
  // The items must be in place by now, because setFieldValue selects nothing in an empty box.
  loadParam();
  connectSignals();
}

// ----------------------------------------------------------------- form ---

void WinRegister_mosChip::setupUi() {
  setObjectName(QLatin1String(kFormContext));
  resize(600, 269);
  outerLayout()->setSpacing(6);
  QVBoxLayout* body = addContentBody({0, 0, 0, 0}, 0);
  QWidget* content = body->parentWidget();

  contentTop = form::make<QStackedWidget>(content, "contentTop");
  body->addWidget(contentTop);
  QFrame* frame = nullptr;

  // Each page pointer goes into the slot of its Page value, which is how loadParam gets from a
  // decoder entry to the page it shows.
  QVBoxLayout* icn2018 = framedPage(contentTop, "registerPageICN2018", "groupICN2018",
                                    pages[int(Page::ICN2018)], frame);
  // The box names are lookup keys: the decoder table holds the same strings, and a box renamed in
  // one place only would no longer be found, loaded or stored.
  icn2018->addWidget(comboRow(frame, "GroupItem_2018_0", "label_vol_icn2018",
                              "cb_clearList_icn2018", label_vol_icn2018, cb_clearList_icn2018));
  // The check box stands under the combo box, past the labels' column.
  QHBoxLayout* enhancement = row(frame, "GroupItem_2018_1", {kLabelWidth, 0, 0, 0});
  cb_clear_en_icn2018 = form::make<QCheckBox>(enhancement->parentWidget(), "cb_clear_en_icn2018");
  form::fill(enhancement, {cb_clear_en_icn2018, form::Stretch{1}});
  icn2018->addWidget(enhancement->parentWidget());
  addVerticalStretch(icn2018);

  QVBoxLayout* sm5368 =
      framedPage(contentTop, "registerPageSM5368", "groupSM5368", pages[int(Page::SM5368)], frame);
  // The shared frame variable now points to this page's frame, since each framedPage call
  // overwrites it.
  frame->setFrameShape(QFrame::NoFrame);
  frame->setFrameShadow(QFrame::Plain);
  sm5368->addWidget(comboRow(frame, "GroupItem_5368_0", "label_vol_sm5368", "cb_clearList_sm5368",
                             label_vol_sm5368, cb_clearList_sm5368));
  addVerticalStretch(sm5368);

  QVBoxLayout* sm5366 =
      framedPage(contentTop, "registerPageSM5366", "groupSM5366", pages[int(Page::SM5366)], frame);
  auto* registersScroll = form::make<QScrollArea>(frame, "registersScroll");
  registersScroll->setWidgetResizable(true);
  auto* scrollContents = form::make<QWidget>(nullptr, "scrollContents");
  QVBoxLayout* scrollLayout = form::vbox(scrollContents, {}, 0);
  scrollLayout->addWidget(comboRow(scrollContents, "GroupItem_5366_0", "lable_clear_sm5366",
                                   "cb_clearType_sm5366", lable_clear_sm5366, cb_clearType_sm5366));
  scrollLayout->addWidget(comboRow(scrollContents, "GroupItem_5366_1", "label_vol_list_sm5366",
                                   "cb_clearList_sm5366", label_vol_list_sm5366,
                                   cb_clearList_sm5366));
  addVerticalStretch(scrollLayout);
  // The layout is already set on the contents, as Qt needs before setWidget for them to be
  // visible. The scroll area then owns the contents widget.
  registersScroll->setWidget(scrollContents);
  sm5366->addWidget(registersScroll);

  QHBoxLayout* bar = form::namedRow(content, "contentBottom", {15, 5, 15, 5}, 10);
  QWidget* contentBottom = bar->parentWidget();
  pbDefault = form::make<QPushButton>(contentBottom, "pbDefault", {70, 26});
  pbEffect = form::make<QPushButton>(contentBottom, "pbEffect", {70, 26});
  pbClose = form::make<QPushButton>(contentBottom, "pbClose", {70, 26});
  form::fill(bar, {pbDefault, form::Stretch{1}, pbEffect, pbClose});
  // Enter applies the fields as they stand; Default never takes it.
  markDefault(pbEffect);
  keepOffEnter({pbDefault});
  body->addWidget(contentBottom);

  // The texts must be set before the captions are fitted below, because the fit depends on them.
  // The button pointers are set by now, so the early return is not taken.
  retranslate();

  // The captions share a width fitted to their texts, the form's the least;
  // the check box past their column and the dialog move with them.
  auto* captions = new form::FitColumn(this, kLabelWidth);
  for (QLabel* label :
       {label_vol_icn2018, label_vol_sm5368, lable_clear_sm5366, label_vol_list_sm5366})
    captions->add(label);
  // The growth is a total over the least width, so the dialog widens only by what was not yet
  // added: totals of 30 and then 45 add 30 and then 15. Working from the current width keeps any
  // resizing done in between. The lambda is mutable because it stores the last total in its own
  // copy.
  captions->setOnGrowth([this, enhancement, widened = 0](int growth) mutable {
    enhancement->setContentsMargins(kLabelWidth + growth, 0, 0, 0);
    resize(width() + growth - widened, height());
    widened = growth;
  });
  // The callback is installed first so that growth found by this fit can move the check box and
  // the dialog too.
  captions->fit();
  form::keepContentWidth(registersScroll);
}

void WinRegister_mosChip::retranslate() {
  // A language change before the form exists has nothing to set.
  if (!pbClose) return;
  setWindowTitle(formText(WinRegister_mosChipClass::kWindowTitle));
  label_vol_icn2018->setText(formText(WinRegister_mosChipClass::kVoltageLabel));
  label_vol_sm5368->setText(formText(WinRegister_mosChipClass::kVoltageLabel));
  lable_clear_sm5366->setText(formText(WinRegister_mosChipClass::kTypeLabel));
  label_vol_list_sm5366->setText(formText(WinRegister_mosChipClass::kLevelLabel));
  cb_clear_en_icn2018->setText(formText(WinRegister_mosChipClass::kEnhancement));
  pbDefault->setText(formText(WinRegister_mosChipClass::kDefault));
  pbEffect->setText(formText(WinRegister_mosChipClass::kApply));
  pbClose->setText(formText(WinRegister_mosChipClass::kClose));
}

// Fills only the boxes the board's decoder names; the others stay empty, and so do all of them
// when the table has no entry. It is meant to run once, since addItems appends and a second call
// would double the items.
void WinRegister_mosChip::initWidgets() {
  const Decoder* decoder = boardDecoder();
  if (!decoder) return;
  for (const Field& field : decoder->usedFields()) {
    // A check box has no items and gives null here, so it is skipped.
    auto* combo = qobject_cast<QComboBox*>(fieldWidget(field));
    if (!combo) continue;
    QStringList texts;
    switch (field.items.kind) {
      case ItemsKind::Texts:
        // The table marks its translated texts inside a namespace named like this class, so tr()
        // finds them in the same context.
        for (const char* text : field.items.texts)
          texts << (field.items.translated ? tr(text) : QString::fromUtf8(text));
        break;
      case ItemsKind::IntRange:
        // Both ends are included, so 0 to 15 makes sixteen items. Because the range starts at 0,
        // an item's index equals the number it shows.
        for (int value = field.items.low; value <= field.items.high; ++value)
          texts << QString::number(value);
        break;
      // No decoder has a DCLK list or stepped numbers.
      case ItemsKind::None:
      case ItemsKind::DclkList:
      case ItemsKind::IntSteps:
        break;
    }
    if (!field.items.itemToolTips) {
      combo->addItems(texts);
      continue;
    }
    // The open list shows each item whole in its tool tip, and so does
    // the closed box, whose text may be cut.
    auto* model = new QStandardItemModel(combo);
    for (const QString& text : texts) {
      auto* item = new QStandardItem(text);
      item->setToolTip(text);
      model->appendRow(item);
    }
    combo->setModel(model);
    // No slot is connected yet to do this. loadParam sets the tip again once the stored item is
    // selected.
    combo->setToolTip(combo->currentText());
  }
}

void WinRegister_mosChip::connectSignals() {
  // From here on, a change of item by the user, by Default or by a later load refreshes the box's
  // tool tip.
  connect(cb_clearType_sm5366, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &WinRegister_mosChip::onClearTypeSelectChanged);
  connect(pbDefault, &QPushButton::clicked, this, &WinRegister_mosChip::onResetButtonClicked);
  connect(pbEffect, &QPushButton::clicked, this, &WinRegister_mosChip::onEffectButtonClicked);
  connect(pbClose, &QPushButton::clicked, this, &WinRegister_mosChip::onCloseButtonClicked);
}

// --------------------------------------------------------------- values ---

const Decoder* WinRegister_mosChip::boardDecoder() const {
  // The result is null when the table has no entry for the board's code, so callers test it before
  // touching any field.
  return decoder(service->boardParam()->mosType);
}

QWidget* WinRegister_mosChip::fieldWidget(const Field& field) const {
  // The search covers nested children, so it reaches boxes inside frames and the scroll area. It
  // gives null for an unknown name; fieldValue then returns -1 and setFieldValue does nothing.
  return findChild<QWidget*>(QLatin1String(field.widget));
}

int WinRegister_mosChip::fieldValue(const Field& field) const {
  QWidget* widget = fieldWidget(field);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentIndex();
  if (auto* check = qobject_cast<QCheckBox*>(widget)) return check->isChecked() ? 1 : 0;
  // A missing widget reads the same as a box without a selection, and applyWord then keeps the
  // stored bits.
  return -1;
}

// An index outside the box's items clears the selection instead of being clamped. fieldValue then
// reads -1, so Apply keeps those bits rather than storing a value nobody chose. A check box treats
// any nonzero value as checked.
void WinRegister_mosChip::setFieldValue(const Field& field, int value) {
  QWidget* widget = fieldWidget(field);
  if (auto* combo = qobject_cast<QComboBox*>(widget))
    combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
  else if (auto* check = qobject_cast<QCheckBox*>(widget))
    check->setChecked(value != 0);
}

void WinRegister_mosChip::loadParam() {
  const quint16 code = service->boardParam()->mosType;
  titleBar()->setTitle(tr("Register Config %1").arg(CommonService::decoderName(code)));
  // Hiding all the pages first means that a code without a table entry leaves the form area blank,
  // though the title has already been set for that code.
  for (QWidget* page : pages) page->hide();
  const Decoder* decoder = boardDecoder();
  if (!decoder) return;
  QWidget* page = pages[int(decoder->page)];
  // The stack shows its current page only; a page made current while it
  // was already current and hidden must be shown by hand.
  contentTop->setCurrentWidget(page);
  page->show();
  // For code 3, a word of 21 (binary 10101) gives 5 in bits 2-0, which selects 3.25V, and 1 in bit
  // 4, which checks the box.
  const int32_t word = service->dispParam()->uMosReg;
  for (const Field& field : decoder->usedFields()) setFieldValue(field, loadValue(field, word));
  // The tip is set directly because the change signal cannot be relied on here: it is not
  // connected during construction, and selecting the item that is already current emits nothing.
  if (decoder->page == Page::SM5366)
    cb_clearType_sm5366->setToolTip(cb_clearType_sm5366->currentText());
}

// ---------------------------------------------------------------- slots ---

void WinRegister_mosChip::onClearTypeSelectChanged(int) {
  cb_clearType_sm5366->setToolTip(cb_clearType_sm5366->currentText());
}

void WinRegister_mosChip::onResetButtonClicked() {
  // Any answer other than Yes, including closing the question if that returns another result,
  // leaves the fields as they are.
  const int answer = QelMessageBox::showMessage(
      this, tr("Question"), tr("Are you sure you want to restore to the default valuse?"),
      QelMessageBox::YesNo, QelMessageBox::Question);
  if (answer != QelMessageBox::ResultYes) return;
  // The widgets only: the record changes on Apply.
  if (const Decoder* decoder = boardDecoder())
    for (const Field& field : decoder->usedFields()) setFieldValue(field, field.defaultValue);
}

void WinRegister_mosChip::onEffectButtonClicked() {
  if (const Decoder* decoder = boardDecoder()) {
    // Starting from -1 means a slot that is never filled counts as no value. The size matches the
    // two fields a decoder entry can hold.
    std::array<int, 2> values = {-1, -1};
    const std::span<const Field> fields = decoder->usedFields();
    for (size_t i = 0; i < fields.size() && i < values.size(); ++i)
      values[i] = fieldValue(fields[i]);
    // The reference points into the display record, so the assignment below is the actual store.
    // applyWord receives the old word by value and takes from it only the bits of fields without a
    // value.
    int32_t& word = service->dispParam()->uMosReg;
    word = applyWord(*decoder, values, word);
  }
  // The dialog closes as accepted even when the board's code has no entry; the record is then left
  // unchanged.
  accept();
}

// Nothing has to be undone, because edits live only in the widgets until Apply.
void WinRegister_mosChip::onCloseButtonClicked() { reject(); }
