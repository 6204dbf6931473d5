#include "chips/engine/EditorForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "app/widgets/FitColumn.h"
#include "app/widgets/LazyListComboBox.h"
#include "app/widgets/SampleTexts.h"
#include "app/widgets/WindowHelpers.h"
#include "chips/engine/EditorColumns.h"
#include "chips/engine/RegisterEditorColours.h"
#include "chips/engine/RegisterGains.h"

using namespace editor_desc;
using editor_colours::kSuffix;
using editor_columns::AlignedCellLayout;
using editor_columns::ColumnCellsLayout;

namespace {

constexpr int kHeaderHeight = 35;
constexpr int kGainGroupHeight = 160;
constexpr int kButtonBarHeight = 45;
constexpr int kRowHeight = 40;
constexpr int kRegisterLabelWidth = 80;
constexpr Qt::Alignment kLabelAlignment = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kUnitGainGap = 8;
constexpr int kUnitGainValueWidth = 56;
constexpr Qt::Alignment kHeaderAlignment = Qt::AlignHCenter | Qt::AlignBottom;

QString suffixed(const char* stem, int colour) {
  return QLatin1String(stem) + QLatin1Char('_') + QLatin1String(kSuffix[colour]);
}

// The spacer a cell's lead stands for, as its form measures it.
form::Spacer leadSpacer(const Lead& lead) {
  switch (lead.kind) {
    case LeadKind::Fixed:
      return {lead.width, 20, QSizePolicy::Fixed};
    case LeadKind::Minimum:
      return {lead.width, 20, QSizePolicy::Minimum};
    case LeadKind::None:
    case LeadKind::Expanding:
      break;
  }
  return {};
}

// The entry of the given name in one of the editor's lists of measures.
template <typename T>
const T* measured(const List<T>& list, const char* T::*name, const char* wanted) {
  for (const T& entry : list)
    if (entry.*name && qstrcmp(entry.*name, wanted) == 0) return &entry;
  return nullptr;
}

bool holdsWidgets(const Cell& cell) { return cell.widgets[0].name != nullptr; }

// A widget that holds no value, standing where a box would.
bool holdsOnlyBlanks(const Cell& cell) {
  for (const Widget& w : cell.widgets)
    if (w.name && w.kind != WidgetKind::Blank) return false;
  return true;
}

// A combo box that widens past its form width for its items.
bool widensForItems(const Widget& w, const Measures& measures) {
  return w.name && w.kind == WidgetKind::Combo && w.width > 0 &&
         !measured(measures.maxWidths, &MaxWidth::widget, w.name);
}

bool holdsWideningBox(const Cell& cell, const Measures& measures) {
  return std::any_of(std::begin(cell.widgets), std::end(cell.widgets),
                     [&](const Widget& w) { return widensForItems(w, measures); });
}

bool holdsCheckBox(const Row& row) {
  for (const Cell& cell : row.cells)
    for (const Widget& w : cell.widgets)
      if (w.name && w.kind == WidgetKind::Check) return true;
  return false;
}

// A row with a check box whose cells stand in the plain rows' columns.
bool inColumns(const Row& row) { return !row.oneContainer && holdsCheckBox(row); }

// A plain row whose combo boxes keep their columns as they widen.
bool keepsBoxesInColumns(const Row& row, const Measures& measures) {
  return !row.oneContainer && !holdsCheckBox(row) &&
         std::any_of(std::begin(row.cells), std::end(row.cells),
                     [&](const Cell& cell) { return holdsWideningBox(cell, measures); });
}

// A box of its own kind on owner, with margins and spacing as form::hbox
// gives them.
template <typename Box, typename... Args>
Box* boxOn(QWidget* owner, const QMargins& margins, int spacing, Args... args) {
  auto* box = new Box(owner, args...);
  box->setContentsMargins(margins);
  if (spacing != form::kStyleSpacing) box->setSpacing(spacing);
  return box;
}

// The box on owner that holds a row's cells (the row's own or its
// wrapper's), as form::hbox makes it; for a row with a check box or a combo
// box that widens one that holds the cells to the columns. A cell of blanks
// lends its room to the cell before it.
QHBoxLayout* cellsBox(QWidget* owner, const Row& row, const Measures& measures,
                      const QMargins& margins, int spacing) {
  if (!inColumns(row) && !keepsBoxesInColumns(row, measures))
    return form::hbox(owner, margins, spacing);
  return boxOn<ColumnCellsLayout>(
      owner, margins, spacing,
      std::none_of(std::begin(row.cells), std::end(row.cells), holdsOnlyBlanks));
}

// Per colour, the cell of the first shown plain row that holds a widget of
// that colour: the check-box rows' widgets start where its widgets start.
std::array<const Cell*, 3> plainCells(const List<Row>& rows) {
  std::array<const Cell*, 3> plain = {};
  for (const Row& row : rows) {
    if (row.hidden || row.oneContainer || holdsCheckBox(row)) continue;
    for (int c = 0; c < 3; ++c)
      if (!plain[c] && row.cells[c].name && holdsWidgets(row.cells[c])) plain[c] = &row.cells[c];
  }
  return plain;
}

QWidget* makeWidget(QWidget* cell, const Widget& w) {
  const form::Fixed size = {w.width, w.height};
  switch (w.kind) {
    case WidgetKind::Combo:
      return form::make<form::LazyListComboBox>(cell, w.name, size);
    case WidgetKind::Spin:
      return form::make<QSpinBox>(cell, w.name, size);
    case WidgetKind::DoubleSpin:
      return form::make<QDoubleSpinBox>(cell, w.name, size);
    case WidgetKind::Check:
      return form::make<QCheckBox>(cell, w.name, size);
    case WidgetKind::Push: {
      // A form's button runs a command of its own (the dead-pixel pulse
      // writes to the cards): Enter in the form goes on to Apply.
      auto* button = form::make<QPushButton>(cell, w.name, size);
      keepOffEnter({button});
      return button;
    }
    case WidgetKind::None:
    case WidgetKind::Label:
    case WidgetKind::Blank:
      break;
  }
  return form::make<QWidget>(cell, w.name, size);
}

// Every text a codec's sliders can show. A codec's texts are the same at
// every opening, and measuring the widest of them in a font is a fifth of
// opening an editor with a wide range: each codec's are made and measured
// once for as long as the program runs.
std::shared_ptr<form::SampleTexts> gainTexts(const register_gains::GainCodec& gain) {
  static std::map<const register_gains::GainCodec*, std::shared_ptr<form::SampleTexts>> made;
  std::shared_ptr<form::SampleTexts>& texts = made[&gain];
  if (!texts) {
    QStringList list;
    for (int value = gain.minimum; value <= gain.maximum; ++value) list << gain.text(value);
    texts = std::make_shared<form::SampleTexts>(std::move(list));
  }
  return texts;
}

}  // namespace

EditorForm::EditorForm(QWidget& dialog, const Editor& description)
    : dialog(dialog), desc(description) {}

QString EditorForm::formText(const char* text) const {
  return QCoreApplication::translate(desc.frame.formContext, text);
}

QWidget* EditorForm::widget(const char* name) const {
  return name ? named.value(QLatin1String(name)) : nullptr;
}

QLineEdit* EditorForm::registerEdit(int row, int colour) const {
  if (!registerPage) return nullptr;
  const QString name = QStringLiteral("txtRegister_%1_%2").arg(row).arg(kSuffix[colour]);
  return registerPage->findChild<QLineEdit*>(name);
}

bool EditorForm::onNormalPage() const { return contentTop->currentIndex() == 0; }

void EditorForm::showAdvancedPage() {
  if (!registerPage) buildRegisterPage();
  contentTop->setCurrentIndex(1);
  bar.defaults->hide();
  if (bar.secondDefaults) bar.secondDefaults->hide();
}

void EditorForm::showNormalPage() {
  contentTop->setCurrentIndex(0);
  bar.defaults->show();
  if (bar.secondDefaults) bar.secondDefaults->show();
}

void EditorForm::nameOtherPage(const QString& text) {
  bar.switchMode->setText(text);
  switchModeWidth->fit();
}

void EditorForm::build(QVBoxLayout* body) {
  QWidget* content = remember(body->parentWidget());
  contentTop = remember(form::make<QStackedWidget>(content, "contentTop"));
  body->addWidget(contentTop);

  // The normal page: the field rows, then the gain group; an editor may
  // lack either. Built in its stack, where the dialog's sheet reaches it:
  // a page built apart and moved in would be resolved against the sheets
  // all over again.
  auto* configPage = remember(form::make<QWidget>(contentTop, "configPage"));
  QVBoxLayout* configLayout = form::vbox(configPage, {12, 6, 12, 6}, 12);
  if (desc.frame.commonGroup) configLayout->addWidget(buildCommonGroup(configPage));
  if (hasGain()) configLayout->addWidget(buildGainGroup(configPage));
  contentTop->addWidget(configPage);
  // The advanced page is built at the first switch to it: every editor
  // opens on the normal page, and the hex edits are filled at the switch.

  // The button bar under both pages.
  QHBoxLayout* barRow = form::namedRow(content, "contentBottom", {15, 0, 15, 0}, 10);
  QWidget* contentBottom = remember(barRow->parentWidget());
  form::applyFixed(contentBottom, {0, kButtonBarHeight});
  // Each button is at least its form width and widens for a longer text.
  const auto button = [&](const char* name, int width) {
    auto* made = remember(form::make<QPushButton>(contentBottom, name, {width, 26}));
    auto* fit = new form::FitColumn(&dialog, width);
    fit->add(made);
    return std::make_pair(made, fit);
  };
  std::tie(bar.switchMode, switchModeWidth) = button("pbSwitchMode", 120);
  bar.defaults =
      button(desc.defaultButtons == DefaultButtons::One ? "pbDefault" : "pbDefault_1", 70).first;
  if (desc.defaultButtons == DefaultButtons::Two)
    bar.secondDefaults = button("pbDefault_2", 70).first;
  bar.send = button("pbSend", 70).first;
  bar.apply = button("pbEffect", 70).first;
  bar.close = button("pbClose", 70).first;
  form::fill(barRow, {bar.switchMode, bar.defaults, bar.secondDefaults, form::Spacer{}, bar.send,
                      bar.apply, bar.close});
  // Enter applies: Apply commits into the record and closes, sending
  // nothing. The page switch, the defaults and Send never take it.
  markDefault(bar.apply);
  keepOffEnter({bar.switchMode, bar.defaults, bar.send});
  if (bar.secondDefaults) keepOffEnter({bar.secondDefaults});
  body->addWidget(contentBottom);

  retranslate();
}

QWidget* EditorForm::colourHeader(QWidget* group, const char* name, int blankWidth,
                                  form::FitColumn* captions) {
  QHBoxLayout* header = form::namedRow(group, name, {}, 0);
  QWidget* headerWidget = remember(header->parentWidget());
  form::applyFixed(headerWidget, {0, kHeaderHeight});
  const QString stem = QLatin1String(name);
  QWidget* blank =
      remember(form::make<QWidget>(headerWidget, stem + QLatin1String("Blank"), {blankWidth, 0}));
  // The blank over the row labels keeps the colour headers over their cells
  // however wide the labels grow.
  captions->follow(blank, blankWidth);
  QHBoxLayout* labels = form::namedRow(headerWidget, stem + QLatin1String("Content"), {}, 0);
  for (int c = 0; c < 3; ++c) {
    auto* label = remember(form::make<QLabel>(labels->parentWidget(), suffixed(name, c)));
    label->setAlignment(kHeaderAlignment);
    labels->addWidget(label);
  }
  form::fill(header, {blank, remember(labels->parentWidget())});
  return headerWidget;
}

QWidget* EditorForm::buildCommonGroup(QWidget* configPage) {
  auto* groupCommon = remember(form::make<QFrame>(configPage, "groupCommon"));
  QVBoxLayout* commonLayout = form::vbox(groupCommon, chip_desc::qMargins(desc.frame.commonMargins),
                                         desc.frame.commonSpacing);
  commonCaptions = fittedCaptions(desc.frame.labelWidth);
  QWidget* header =
      colourHeader(groupCommon, "commonHeader", desc.frame.commonHeaderBlankWidth, commonCaptions);
  // A scroll area polishes its bars as it is made. Made apart, it has its
  // name when the dialog's sheet reaches them, and the rules that name it
  // reach its bars.
  auto* commonScroll = remember(form::make<QScrollArea>(nullptr, "commonScroll"));
  commonScroll->setParent(groupCommon);
  commonScroll->setWidgetResizable(true);
  auto* commonItems = remember(form::make<QWidget>(commonScroll->viewport(), "commonItems"));
  buildRows(commonItems);
  commonScroll->setWidget(commonItems);
  form::keepContentWidth(commonScroll);
  form::fill(commonLayout, {header, commonScroll});
  return groupCommon;
}

QWidget* EditorForm::buildGainGroup(QWidget* configPage) {
  auto* groupGain = remember(form::make<QFrame>(configPage, "groupGain", {0, kGainGroupHeight}));
  QVBoxLayout* gainLayout = form::vbox(groupGain, {15, 0, 15, 0}, 0);
  QHBoxLayout* header = form::namedRow(groupGain, "gainHeader", {}, 0);
  QWidget* gainHeader = remember(header->parentWidget());
  form::applyFixed(gainHeader, {0, kHeaderHeight});
  QLabel* groupNameGain = remember(form::make<QLabel>(gainHeader, "groupNameGain"));
  gainWidgets.synchronization = remember(form::make<QCheckBox>(gainHeader, "cbSynchronization"));
  form::fill(header, {groupNameGain, form::Spacer{}, gainWidgets.synchronization});
  gainLayout->addWidget(gainHeader);
  // The value labels hold every gain their sliders can show.
  auto* gainColumn = new form::FitColumn(&dialog, 40);
  gainColumn->measureTexts(gainTexts(desc.gain.codec()));
  for (int c = 0; c < 3; ++c) {
    QHBoxLayout* line = form::namedRow(groupGain, suffixed("gainItem", c), {15, 0, 15, 0}, 0);
    QWidget* item = remember(line->parentWidget());
    QLabel* caption = remember(
        form::caption(item, QLatin1String("labelGain") + QLatin1String(kSuffix[c]), {30, 0}));
    gainWidgets.sliders[c] = remember(form::make<QSlider>(item, suffixed("gainSlider", c)));
    gainWidgets.sliders[c]->setOrientation(Qt::Horizontal);
    gainWidgets.values[c] = remember(form::caption(
        item, suffixed("gainValue", c), {desc.gain.unitLabels ? 40 : kUnitGainValueWidth, 0}));
    gainColumn->add(gainWidgets.values[c]);
    QLabel* percent = desc.gain.unitLabels
                          ? remember(form::make<QLabel>(item, suffixed("gainPercent", c)))
                          : nullptr;
    // A text that carries its unit ("6.5mA") needs more room than a bare
    // number, and a gap keeps the handle at the slider's end off its first
    // digit.
    form::fill(line, {caption, gainWidgets.sliders[c]});
    if (!desc.gain.unitLabels) line->addSpacing(kUnitGainGap);
    form::fill(line, {gainWidgets.values[c], percent});
    gainLayout->addWidget(item);
  }
  gainColumn->fit();
  return groupGain;
}

void EditorForm::buildRegisterPage() {
  registerCaptions = fittedCaptions(kRegisterLabelWidth);
  registerPage = remember(form::make<QWidget>(nullptr, "registerPage"));
  QVBoxLayout* registerLayout = form::vbox(registerPage, {12, 6, 12, 6}, 12);
  auto* groupRegister = remember(form::make<QFrame>(registerPage, "groupRegister"));
  QVBoxLayout* groupRegisterLayout = form::vbox(
      groupRegister, chip_desc::qMargins(desc.frame.registerMargins), desc.frame.registerSpacing);
  // A packed word belongs to no colour: its page has no colour headers.
  if (!desc.packed)
    groupRegisterLayout->addWidget(colourHeader(
        groupRegister, "registerHeader", desc.frame.registerHeaderBlankWidth, registerCaptions));
  auto* registersScroll = remember(form::make<QScrollArea>(groupRegister, "registersScroll"));
  registersScroll->setWidgetResizable(true);
  auto* scrollContents = remember(form::make<QWidget>(nullptr, "scrollContents"));
  if (desc.packed)
    buildPackedRow(scrollContents);
  else
    buildRegisterRows(scrollContents);
  registersScroll->setWidget(scrollContents);
  form::keepContentWidth(registersScroll);
  groupRegisterLayout->addWidget(registersScroll);
  registerLayout->addWidget(groupRegister);
  contentTop->addWidget(registerPage);

  retranslateRegisterPage();
  registerCaptions->fit();
  const QRegularExpression pattern(QStringLiteral("^0x[A-Fa-f0-9]{4}$"));
  for (int c = 0; c < 3; ++c) {
    auto* validator = new QRegularExpressionValidator(pattern, &dialog);
    for (int i = 0; i < desc.frame.registerCount; ++i)
      if (QLineEdit* edit = registerEdit(i, c)) edit->setValidator(validator);
  }
}

void EditorForm::buildRows(QWidget* items) {
  QVBoxLayout* itemsLayout = form::vbox(items, {}, 0);
  const Measures& measures = desc.measures;
  const std::array<const Cell*, 3> plain = plainCells(desc.rows);
  std::array<QBoxLayout*, 3> plainLayouts = {};
  std::vector<std::pair<AlignedCellLayout*, int>> aligned;
  for (const Row& row : desc.rows) {
    const QMargins rowMargins = chip_desc::qMargins(desc.frame.rowMargins);
    QWidget* rowWidget = remember(form::make<QWidget>(items, row.name));
    QHBoxLayout* rowLayout =
        row.wrapper ? form::hbox(rowWidget, rowMargins, desc.frame.rowSpacing)
                    : cellsBox(rowWidget, row, measures, rowMargins, desc.frame.rowSpacing);
    form::applyFixed(rowWidget, {0, kRowHeight});
    QLabel* label = remember(
        form::caption(rowWidget, row.label, {desc.frame.labelWidth, desc.frame.labelHeight}));
    commonCaptions->add(label);
    rowLayout->addWidget(label);

    QHBoxLayout* cellLayout =
        row.wrapper ? cellsBox(form::make<QWidget>(rowWidget, row.wrapper), row, measures, {}, 0)
                    : rowLayout;
    auto* columns = dynamic_cast<ColumnCellsLayout*>(cellLayout);
    QWidget* cellParent = remember(cellLayout->parentWidget());
    for (int c = 0; c < 3; ++c) {
      const Cell& cell = row.cells[c];
      if (row.oneContainer && c > 0) break;
      const CellMeasures* exact = measured(measures.cells, &CellMeasures::cell, cell.name);
      const QMargins cellMargins = exact ? chip_desc::qMargins(exact->margins) : QMargins();
      // In a check-box row the plain cell's layout places the widgets, over
      // the cell's own lead; in a plain row a combo box that widens stands
      // where it would at its form width.
      const bool followsPlain = inColumns(row) && plain[c] && holdsWidgets(cell);
      const bool followsItself = columns && !inColumns(row) && holdsWideningBox(cell, measures);
      AlignedCellLayout* follower =
          followsPlain || followsItself
              ? boxOn<AlignedCellLayout>(form::make<QWidget>(cellParent, cell.name), cellMargins,
                                         cell.spacing)
              : nullptr;
      if (followsItself) follower->followOwnItems();
      QHBoxLayout* layout =
          follower ? follower : form::namedRow(cellParent, cell.name, cellMargins, cell.spacing);
      QWidget* cellWidget = remember(layout->parentWidget());
      if (&cell == plain[c]) plainLayouts[c] = layout;
      if (followsPlain) aligned.emplace_back(follower, c);
      if (cell.lead.kind != LeadKind::None)
        form::fill(layout, {exact ? exact->lead : leadSpacer(cell.lead)});
      for (const Widget& w : cell.widgets) {
        if (!w.name) break;
        QWidget* made = remember(makeWidget(cellWidget, w));
        // A check box's or a button's form width held its text in the
        // form's font; it widens for a longer one once its text and font
        // are set.
        if ((w.kind == WidgetKind::Check || w.kind == WidgetKind::Push) && w.width > 0)
          (new form::FitColumn(made, w.width))->add(made);
        if (const MaxWidth* max = measured(measures.maxWidths, &MaxWidth::widget, w.name)) {
          made->setMaximumWidth(max->width);
          auto* fit = new form::FitColumn(made, 0, max->width);
          fit->add(made);
          boundedWidths << fit;
        } else if (w.kind == WidgetKind::Combo && w.width > 0) {
          // Its items come later; it widens for the widest once they are set.
          auto* fit = new form::FitColumn(made, w.width);
          fit->add(made);
          comboWidths << fit;
          if (followsItself) follower->keepFormWidth(made, w.width);
        }
        // In a row's one container each widget is centred in its share.
        if (row.oneContainer)
          form::fill(layout, {form::Spacer{}, made, form::Spacer{}});
        else
          layout->addWidget(made);
      }
      if (!row.oneContainer) form::fill(layout, {exact ? exact->close : form::Spacer{}});
      if (columns)
        columns->addCell(cellWidget, follower);
      else
        cellLayout->addWidget(cellWidget, cell.stretch);
    }
    if (row.wrapper) rowLayout->addWidget(cellParent);
    if (row.hidden) rowWidget->hide();
    itemsLayout->addWidget(rowWidget);
  }
  for (const auto& [follower, colour] : aligned) follower->follow(plainLayouts[colour]);
  form::fill(itemsLayout, {form::kColumnSpacer});
}

void EditorForm::buildRegisterRows(QWidget* items) {
  QVBoxLayout* itemsLayout = form::vbox(items, {}, 0);
  for (int i = 0; i < desc.frame.registerCount; ++i) {
    QHBoxLayout* rowLayout = form::namedRow(items, QStringLiteral("register_%1").arg(i), {}, 0);
    QWidget* rowWidget = remember(rowLayout->parentWidget());
    form::applyFixed(rowWidget, {0, kRowHeight});
    QLabel* label = remember(form::caption(rowWidget, QStringLiteral("registerLabel%1").arg(i),
                                           {kRegisterLabelWidth, 0}));
    registerCaptions->add(label);
    rowLayout->addWidget(label);
    for (int c = 0; c < 3; ++c) {
      QHBoxLayout* cellLayout = form::namedRow(
          rowWidget, QStringLiteral("register_%1_%2").arg(i).arg(QLatin1String(kSuffix[c])), {}, 0);
      QWidget* cell = remember(cellLayout->parentWidget());
      auto* edit = remember(form::make<QLineEdit>(
          cell, QStringLiteral("txtRegister_%1_%2").arg(i).arg(QLatin1String(kSuffix[c])),
          {100, 30}));
      form::fill(cellLayout, {form::Spacer{}, edit, form::Spacer{}});
      rowLayout->addWidget(cell);
    }
    itemsLayout->addWidget(rowWidget);
  }
  form::fill(itemsLayout, {form::kColumnSpacer});
}

void EditorForm::buildPackedRow(QWidget* items) {
  QVBoxLayout* itemsLayout = form::vbox(items, {}, 0);
  QHBoxLayout* rowLayout = form::namedRow(items, "register_0", {}, 0);
  QWidget* rowWidget = remember(rowLayout->parentWidget());
  form::applyFixed(rowWidget, {0, kRowHeight});
  QLabel* label = remember(form::caption(rowWidget, "registerLabel0", {kRegisterLabelWidth, 0}));
  registerCaptions->add(label);
  auto* edit = remember(form::make<QLineEdit>(rowWidget, "txtRegister_0_Red", {100, 30}));
  form::fill(rowLayout, {label, edit, form::Spacer{}});
  form::fill(itemsLayout, {rowWidget, form::kColumnSpacer});
}

void EditorForm::setFormText(const QString& name, const char* text) {
  QWidget* w = named.value(name);
  if (!w || !text) return;
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(formText(text));
  if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(formText(text));
}

void EditorForm::retranslate() {
  const FormTexts& t = desc.formTexts;
  dialog.setWindowTitle(formText(desc.frame.windowTitle));
  const char* headers[3] = {t.headerRed, t.headerGreen, t.headerBlue};
  const char* captions[3] = {t.gainRed, t.gainGreen, t.gainBlue};
  for (int c = 0; c < 3; ++c) setFormText(suffixed("commonHeader", c), headers[c]);
  for (const Row& row : desc.rows) {
    setFormText(QLatin1String(row.label), row.labelText);
    for (const Cell& cell : row.cells)
      for (const Widget& w : cell.widgets) {
        if (!w.name) break;
        setFormText(QLatin1String(w.name), w.text);
      }
  }
  setFormText(QStringLiteral("groupNameGain"), t.gainGroup);
  setFormText(QStringLiteral("cbSynchronization"), t.synchronize);
  for (int c = 0; c < 3; ++c) {
    setFormText(QLatin1String("labelGain") + QLatin1String(kSuffix[c]), captions[c]);
    if (gainWidgets.values[c]) gainWidgets.values[c]->clear();
    setFormText(suffixed("gainPercent", c), t.percent);
  }
  retranslateRegisterPage();
  setFormText(QStringLiteral("pbSwitchMode"), t.advancedMode);
  if (t.defaults) bar.defaults->setText(formText(t.defaults));
  if (bar.secondDefaults && t.secondDefaults)
    bar.secondDefaults->setText(formText(t.secondDefaults));
  setFormText(QStringLiteral("pbSend"), t.send);
  setFormText(QStringLiteral("pbEffect"), t.apply);
  setFormText(QStringLiteral("pbClose"), t.close);
  for (form::FitColumn* captions : {commonCaptions, registerCaptions, switchModeWidth})
    if (captions) captions->fit();
}

form::FitColumn* EditorForm::fittedCaptions(int formWidth) {
  auto* captions = new form::FitColumn(&dialog, formWidth);
  captions->setOnGrowth([this](int) { widenForCaptions(); });
  return captions;
}

void EditorForm::widenForCaptions() {
  // The dialog is as much wider than its form as the wider page's labels.
  int growth = registerCaptions ? registerCaptions->growth() : 0;
  if (commonCaptions) growth = std::max(growth, commonCaptions->growth());
  if (growth == widened) return;
  dialog.resize(dialog.width() + growth - widened, dialog.height());
  widened = growth;
}

void EditorForm::fitWidths() {
  for (form::FitColumn* fit : boundedWidths) fit->fit();
  for (form::FitColumn* fit : comboWidths) {
    fit->fit();
    fit->setOnGrowth([this](int) { widenForBoxes(); });
  }
  widenForBoxes();
}

void EditorForm::widenForBoxes() {
  if (std::none_of(comboWidths.cbegin(), comboWidths.cend(),
                   [](const form::FitColumn* fit) { return fit->growth() > 0; }))
    return;
  const auto least = [this] {
    // Before the first layout pass a layout keeps the measures it took of
    // the widgets it holds: every widget drops them, and the rows' scroll
    // area takes the rows' new least width.
    for (QWidget* each : dialog.findChildren<QWidget*>()) each->updateGeometry();
    form::fitContentWidth(dialog.findChild<QScrollArea*>(QStringLiteral("commonScroll")));
    return dialog.layout()->totalMinimumSize().width();
  };
  const int before = dialog.width();
  int needed = least();
  if (needed <= before) return;
  // The captions take the style sheet's font only once the events of the
  // first showing are through, and may then stand narrower; grown for them
  // as they stood before, the dialog would keep that excess. It grows for
  // the rows as they will stand, never below its width before: measured
  // again only where the captions' column changed.
  if (commonCaptions) {
    const int grown = commonCaptions->growth();
    commonCaptions->fit();
    if (commonCaptions->growth() != grown) needed = least();
  }
  dialog.resize(std::max(before, needed), dialog.height());
}

void EditorForm::retranslateRegisterPage() {
  if (!registerPage) return;
  const FormTexts& t = desc.formTexts;
  const char* headers[3] = {t.headerRed, t.headerGreen, t.headerBlue};
  for (int c = 0; c < 3; ++c) setFormText(suffixed("registerHeader", c), headers[c]);
  for (int i = 0; i < desc.frame.registerCount && i < desc.frame.registerLabels.count; ++i)
    setFormText(QStringLiteral("registerLabel%1").arg(i), desc.frame.registerLabels[i]);
}
