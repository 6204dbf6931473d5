#include "chips/engine/ChipPanelEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/FitColumn.h"
#include "app/widgets/FormKit.h"
#include "chips/engine/ChipKernels.h"
#include "chips/engine/DescriptionNames.h"
#include "chips/engine/PanelFigures.h"
#include "chips/engine/PanelLog.h"

using namespace panel_desc;

namespace {

QString translated(const char* context, const char* text) {
  return context ? QCoreApplication::translate(context, text) : QString::fromUtf8(text);
}

QStringList itemTexts(const Items& items) {
  QStringList texts;
  switch (items.kind) {
    case ItemsKind::None:
      break;
    case ItemsKind::Texts:
      for (const char* text : items.texts) texts << translated(items.context, text);
      break;
    case ItemsKind::DclkList:
      texts = chip_kernels::dclkTexts();
      break;
    case ItemsKind::IntRange:
      for (int value = items.low; value <= items.high; ++value) texts << QString::number(value);
      break;
    case ItemsKind::IntSteps:
      for (int value = items.low; items.step > 0 && value <= items.high; value += items.step)
        texts << QString::number(value);
      break;
  }
  return texts;
}

int readScalar(const StructDispParam& disp, Scalar scalar) {
  switch (scalar) {
    case Scalar::None:
      break;
    case Scalar::uDclk:
      return disp.uDclk;
    case Scalar::uPhaseDCLK:
      return disp.uPhaseDCLK;
    case Scalar::uGclk:
      return disp.uGclk;
    case Scalar::nLineBlankLen:
      return disp.nLineBlankLen;
    case Scalar::nCrTime:
      return disp.nCrTime;
    case Scalar::nLightEndTime:
      return disp.nLightEndTime;
    case Scalar::nGray:
      return disp.nGray;
    case Scalar::uMode:
      return disp.uMode;
    case Scalar::ufresh_num:
      return disp.ufresh_num;
    case Scalar::uSubframe_num:
      return disp.uSubframe_num;
    case Scalar::uGrayOffset:
      return disp.uGrayOffset;
    case Scalar::dataRate_of_zeroChip:
      return disp.dataRate_of_zeroChip;
    case Scalar::bDmx512ReverseEven:
      return disp.bDmx512ReverseEven;
    case Scalar::bDmx512ReverseOdd:
      return disp.bDmx512ReverseOdd;
    case Scalar::logic_0_time_ns_h:
      return disp.logic_0_time_ns_h;
    case Scalar::logic_1_time_ns_h:
      return disp.logic_1_time_ns_h;
  }
  return 0;
}

// Byte-wide fields keep the low 8 bits; -1 (nothing selected) thus lands as
// 255.
void writeScalar(StructDispParam& disp, Scalar scalar, int value) {
  const auto byte = static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
  switch (scalar) {
    case Scalar::None:
      break;
    case Scalar::uDclk:
      disp.uDclk = byte;
      break;
    case Scalar::uPhaseDCLK:
      disp.uPhaseDCLK = byte;
      break;
    case Scalar::uGclk:
      disp.uGclk = byte;
      break;
    case Scalar::nLineBlankLen:
      disp.nLineBlankLen = value;
      break;
    case Scalar::nCrTime:
      disp.nCrTime = value;
      break;
    case Scalar::nLightEndTime:
      disp.nLightEndTime = value;
      break;
    case Scalar::nGray:
      disp.nGray = value;
      break;
    case Scalar::uMode:
      disp.uMode = byte;
      break;
    case Scalar::ufresh_num:
      disp.ufresh_num = byte;
      break;
    case Scalar::uSubframe_num:
      disp.uSubframe_num = byte;
      break;
    case Scalar::uGrayOffset:
      disp.uGrayOffset = byte;
      break;
    // The 16-bit fields keep the low 16 bits, the flags the low 8.
    case Scalar::dataRate_of_zeroChip:
      disp.dataRate_of_zeroChip = static_cast<int16_t>(value);
      break;
    case Scalar::bDmx512ReverseEven:
      disp.bDmx512ReverseEven = byte;
      break;
    case Scalar::bDmx512ReverseOdd:
      disp.bDmx512ReverseOdd = byte;
      break;
    case Scalar::logic_0_time_ns_h:
      disp.logic_0_time_ns_h = static_cast<int16_t>(value);
      break;
    case Scalar::logic_1_time_ns_h:
      disp.logic_1_time_ns_h = static_cast<int16_t>(value);
      break;
  }
}

int32_t* table(StructDispParam& disp, int colour) {
  switch (colour) {
    case 0:
      return disp.tbl_DriverRegRed;
    case 1:
      return disp.tbl_DriverRegGreen;
    default:
      return disp.tbl_DriverRegBlue;
  }
}

bool hasWord(const Register& reg) { return reg.word >= 0 && reg.word < 64; }

// The field's value as the record holds it: a register field read from the
// red table, or a scalar.
int readBound(const StructDispParam& disp, const Binding& binding) {
  if (!hasWord(binding.reg)) return readScalar(disp, binding.scalar);
  return chip_kernels::readField(disp.tbl_DriverRegRed[binding.reg.word], binding.reg.bits);
}

// Stores value in the bound field. A register field left without a value
// (-1: no item, no code) keeps its bits.
void writeBound(StructDispParam& disp, const Binding& binding, int value) {
  const Register& reg = binding.reg;
  if (!hasWord(reg)) {
    writeScalar(disp, binding.scalar, value);
    return;
  }
  const int colours = reg.colours == Colours::Red ? 1 : 3;
  for (int colour = 0; colour < colours; ++colour)
    chip_kernels::writeFieldIfShown(table(disp, colour)[reg.word], reg.bits, value, reg.form);
  if (reg.alsoWord >= 0 && reg.alsoWord < 64)
    for (int colour = 0; colour < colours; ++colour)
      chip_kernels::writeFieldIfShown(table(disp, colour)[reg.alsoWord], reg.bits, value, reg.form);
}

// The item a register code selects, or the table's load fallback.
int itemOfCode(const CodeTable& codes, int code) {
  for (size_t i = 0; i < codes.codes.size(); ++i)
    if (codes.codes[i] == code) return static_cast<int>(i);
  return codes.loadMiss;
}

int codeOfItem(const CodeTable& codes, int index) {
  if (index < 0 || index >= static_cast<int>(codes.codes.size())) return codes.saveMiss;
  return codes.codes[static_cast<size_t>(index)];
}

// The core's GCLK division cut toward zero, as the text an item shows; no
// text for a figure no int can hold.
QString divisionText(float division) {
  if (!std::isfinite(division) || std::fabs(division) >= 2147483648.0f) return {};
  return QString::number(static_cast<int>(division));
}

}  // namespace

ChipPanelEngine::ChipPanelEngine(const Description& description, QWidget* parent)
    : ChipPanel(parent), desc(description) {
  buildForm();
  setUpRatios();
  setUpCustomise();
  retranslate();
  connectWatched();
}

void ChipPanelEngine::buildForm() {
  if (objectName().isEmpty()) setObjectName(QLatin1String(desc.formName));
  resize(800, 400);
  if (desc.frame.layout == Layout::Groups) {
    buildGroups();
    return;
  }
  QHBoxLayout* top = form::hbox(this, desc.frame.margins, desc.frame.spacing);
  if (desc.frame.layoutName) top->setObjectName(QLatin1String(desc.frame.layoutName));
  columnFits[0] = fitted(desc.frame.left.labelWidth);
  columnFits[1] = fitted(desc.frame.right.labelWidth);
  buildColumn(desc.frame.left, Column::Left, top);
  buildColumn(desc.frame.right, Column::Right, top);
  for (const Row& row : desc.rows)
    if (row.disabled)
      if (QWidget* field = fields.value(QLatin1String(row.fieldName))) field->setEnabled(false);
}

void ChipPanelEngine::buildColumn(const ColumnShape& shape, Column column, QLayout* top) {
  QWidget* holder = form::make<QWidget>(this, shape.name);
  top->addWidget(holder);
  auto* endSpacer =
      new QSpacerItem(20, shape.endSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding);
  if (shape.gridName && !shape.gridRowsFirst) {
    QGridLayout* grid = form::grid(holder);
    grid->setObjectName(QLatin1String(shape.gridName));
    if (shape.gridSpacing >= 0) grid->setSpacing(shape.gridSpacing);
    int line = 0;
    for (const Row& row : desc.rows)
      if (row.column == column)
        if (QWidget* built = buildRow(holder, row)) grid->addWidget(built, line++, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0, line,
                  1);
    grid->addItem(endSpacer, line, 1);
    return;
  }
  QVBoxLayout* box = form::vbox(holder, {}, shape.spacing);
  if (shape.layoutName) box->setObjectName(QLatin1String(shape.layoutName));
  if (shape.gridName) {
    // Rows in grid column 0, spacers beside them, the column's spacer below.
    auto* grid = new QGridLayout;
    grid->setObjectName(QLatin1String(shape.gridName));
    if (shape.gridSpacing >= 0) grid->setSpacing(shape.gridSpacing);
    box->addLayout(grid);
    int line = 0;
    for (const Row& row : desc.rows) {
      if (row.column != column) continue;
      QWidget* built = buildRow(holder, row);
      if (!built) continue;
      grid->addWidget(built, line, 0);
      grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), line, 1);
      ++line;
    }
  } else {
    for (const Row& row : desc.rows)
      if (row.column == column)
        if (QWidget* built = buildRow(holder, row)) box->addWidget(built);
  }
  box->addItem(endSpacer);
}

QWidget* ChipPanelEngine::buildField(QWidget* parent, const Row& row) {
  QWidget* field = nullptr;
  switch (row.kind) {
    case FieldKind::None:
      return nullptr;
    case FieldKind::Combo:
      field = form::combo(parent, row.fieldName, itemTexts(row.items),
                          {row.fieldWidth ? row.fieldWidth : desc.frame.comboWidth,
                           row.fieldHeight ? row.fieldHeight : desc.frame.comboHeight});
      break;
    case FieldKind::Spin:
      field = form::spin(parent, row.fieldName, row.low, row.high,
                         {row.fieldWidth ? row.fieldWidth : desc.frame.spinWidth,
                          row.fieldHeight ? row.fieldHeight : desc.frame.spinHeight});
      break;
    case FieldKind::Check:
      field = form::make<QCheckBox>(parent, row.fieldName, {row.fieldWidth, 0});
      // The form's width holds its text in the form's font; another may
      // need more.
      if (row.fieldWidth > 0) {
        form::FitColumn* fit = fitted(row.fieldWidth);
        fit->add(field);
        fieldFits.insert(field, fit);
      }
      break;
    case FieldKind::Label: {
      auto* label = form::make<QLabel>(parent, row.fieldName, {row.fieldWidth, 0});
      label->setAlignment(Qt::AlignCenter);
      // Set once: a language change leaves what a fill showed.
      if (row.initialText) label->setText(QString::fromUtf8(row.initialText));
      field = label;
      break;
    }
  }
  fields.insert(QLatin1String(row.fieldName), field);
  return field;
}

QWidget* ChipPanelEngine::buildRow(QWidget* column, const Row& row) {
  if (row.joinsPreviousHolder && lastHolder) {
    // Beside the previous row's field, before the holder's closing spacer.
    QWidget* field = buildField(lastHolder, row);
    followField(field, lastHolder, lastHolderWidth);
    lastHolderLine->insertWidget(lastHolderLine->count() - 1, field);
    return nullptr;
  }
  const ColumnShape& shape = row.column == Column::Left ? desc.frame.left : desc.frame.right;
  QWidget* rowWidget = form::make<QWidget>(column, row.rowName, {shape.rowWidth, shape.rowHeight});
  // A caption of its own width fits on its own; the others share the
  // column's width, and so does a placeholder standing where one would.
  form::FitColumn* captions = row.labelName && row.labelWidth
                                  ? fitted(row.labelWidth)
                                  : columnFits[row.column == Column::Left ? 0 : 1];
  if (shape.rowWidth > 0) captions->follow(rowWidget, shape.rowWidth);
  if (!row.labelName && !row.placeholderName && !row.fieldName) return rowWidget;
  QHBoxLayout* line = form::hbox(rowWidget, {}, shape.rowSpacing);
  QWidget* host = rowWidget;
  bool spacerFirst = shape.spacerFirst;
  if (row.innerName) {
    QWidget* inner = form::make<QWidget>(rowWidget, row.innerName);
    inner->setMinimumWidth(row.innerWidth);
    captions->follow(inner, row.innerWidth, form::FitColumn::Bound::Minimum);
    if (row.innerFirst)
      form::fill(line, {inner, form::Stretch{}});
    else
      form::fill(line, {form::Stretch{}, inner});
    line = form::hbox(inner, {}, shape.rowSpacing);
    host = inner;
    spacerFirst = false;
  }
  QWidget* caption = nullptr;
  if (row.labelName) {
    QLabel* label =
        form::caption(host, row.labelName,
                      {row.labelWidth ? row.labelWidth : shape.labelWidth, shape.labelHeight});
    labels.insert(QLatin1String(row.labelName), label);
    captions->add(label);
    caption = label;
  } else if (row.placeholderName) {
    caption = form::make<QWidget>(host, row.placeholderName, {row.placeholderWidth, 0});
    captions->follow(caption, row.placeholderWidth);
  }
  QWidget* placed = nullptr;
  if (row.holderName) {
    placed = form::make<QWidget>(host, row.holderName);
    placed->setMinimumWidth(row.holderWidth);
    QHBoxLayout* inside = form::hbox(placed, {}, row.holderSpacing);
    QWidget* field = buildField(placed, row);
    followField(field, placed, row.holderWidth);
    form::fill(inside, {field, form::Stretch{}});
    lastHolder = placed;
    lastHolderLine = inside;
    lastHolderWidth = row.holderWidth;
  } else {
    placed = buildField(host, row);
  }
  if (spacerFirst)
    form::fill(line, {form::Stretch{}, caption, placed});
  else
    form::fill(line, {caption, placed, form::Stretch{}});
  return rowWidget;
}

void ChipPanelEngine::connectWatched() {
  for (const Row& row : desc.rows) {
    if (!row.slotGroup) continue;
    QWidget* field = fields.value(QLatin1String(row.fieldName));
    if (field) setWatching(field, true);
  }
}

void ChipPanelEngine::setWatching(QWidget* field, bool on) {
  if (!on) {
    disconnect(watching.take(field));
    return;
  }
  if (watching.contains(field)) return;
  const Row* row = rowOf(field->objectName().toLatin1().constData());
  if (!row || !row->slotGroup) return;
  const QString group = QLatin1String(row->slotGroup);
  QMetaObject::Connection connection;
  if (auto* combo = qobject_cast<QComboBox*>(field))
    connection = connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                         [this, group](int) { onWatchedSignal(group); });
  else if (auto* spin = qobject_cast<QSpinBox*>(field))
    connection = connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                         [this, group](int) { onWatchedSignal(group); });
  else if (auto* check = qobject_cast<QCheckBox*>(field))
    connection =
        connect(check, &QCheckBox::toggled, this, [this, group](bool) { onWatchedSignal(group); });
  watching.insert(field, connection);
}

void ChipPanelEngine::onWatchedSignal(const QString& group) {
  // While the panel sets its own widgets nothing is the user's, even where a
  // widget kept the focus (a dialog closing hands it back before a reload).
  if (selfSetting > 0) return;
  // Otherwise only a change in a focused field of the group is the user's.
  bool focused = false;
  for (const Row& row : desc.rows)
    if (row.slotGroup && group == QLatin1String(row.slotGroup))
      if (QWidget* field = fields.value(QLatin1String(row.fieldName)); field && field->hasFocus())
        focused = true;
  if (!focused) return;
  {
    SelfSetting guard(*this);
    onUserChange(group);
  }
  emit paramChanged();
}

void ChipPanelEngine::beforeLoading(const Row&) {}

void ChipPanelEngine::onUserChange(const QString&) {}

bool ChipPanelEngine::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  return ChipPanel::event(event);
}

void ChipPanelEngine::retranslate() {
  if (desc.windowTitle) setWindowTitle(translated(desc.formName, desc.windowTitle));
  for (const Row& row : desc.rows) {
    if (row.labelName)
      labels.value(QLatin1String(row.labelName))->setText(translated(desc.formName, row.labelText));
    if (row.checkText)
      if (auto* box = qobject_cast<QCheckBox*>(fields.value(QLatin1String(row.fieldName))))
        box->setText(translated(desc.formName, row.checkText));
    if (row.unitName)
      labels.value(QLatin1String(row.unitName))->setText(translated(desc.formName, row.unitText));
    if (row.items.kind != ItemsKind::Texts || !row.items.retextOnLanguageChange) continue;
    auto* combo = qobject_cast<QComboBox*>(fields.value(QLatin1String(row.fieldName)));
    if (!combo) continue;
    const int count = std::min<int>(combo->count(), static_cast<int>(row.items.texts.size()));
    for (int i = 0; i < count; ++i)
      combo->setItemText(i, translated(row.items.context, row.items.texts[i]));
  }
  retranslateItems();
  for (form::FitColumn* fit : fits) fit->fit();
}

form::FitColumn* ChipPanelEngine::fitted(int minWidth, int maxWidth) {
  auto* fit = new form::FitColumn(this, minWidth, maxWidth);
  fits << fit;
  return fit;
}

void ChipPanelEngine::followField(QWidget* field, QWidget* holder, int holderWidth) {
  if (form::FitColumn* fit = fieldFits.value(field)) {
    fit->follow(holder, holderWidth, form::FitColumn::Bound::Minimum);
  }
}

const Row* ChipPanelEngine::rowOf(const char* fieldName) const {
  if (!fieldName) return nullptr;
  for (const Row& row : desc.rows)
    if (row.fieldName && std::strcmp(row.fieldName, fieldName) == 0) return &row;
  return nullptr;
}

QComboBox* ChipPanelEngine::comboBox(const char* name) const {
  return qobject_cast<QComboBox*>(fields.value(QLatin1String(name)));
}

QSpinBox* ChipPanelEngine::spinBox(const char* name) const {
  return qobject_cast<QSpinBox*>(fields.value(QLatin1String(name)));
}

QCheckBox* ChipPanelEngine::checkBox(const char* name) const {
  return qobject_cast<QCheckBox*>(fields.value(QLatin1String(name)));
}

QString ChipPanelEngine::currentText(const char* name) const {
  const QComboBox* box = comboBox(name);
  return box ? box->currentText() : QString();
}

bool ChipPanelEngine::bindable(const Row& row) const {
  switch (description_names::boundAs(row.binding.kind)) {
    case description_names::Expect::Spin:
      return spinBox(row.fieldName) != nullptr;
    case description_names::Expect::Check:
      return checkBox(row.fieldName) != nullptr;
    case description_names::Expect::Combo:
      return comboBox(row.fieldName) != nullptr;
    default:
      return true;
  }
}

void ChipPanelEngine::refuseUnknownNames() const {
  for (const description_names::NameUse& use : description_names::panelNames(desc, hookNames()))
    if (!description_names::resolves(*this, desc, use))
      description_names::refuse(metaObject()->className(), use);
}

void ChipPanelEngine::setService(ReceiverConfigService* service) {
  // Checked once the panel is whole, so the hooks' names count too.
  if (!namesChecked) refuseUnknownNames();
  namesChecked = true;
  boundService = service;
  loadParam();
  if (desc.loadLog) qCDebug(lcChipPanels).noquote() << QString::fromUtf8(desc.loadLog);
}

void ChipPanelEngine::loadParam() {
  {
    SelfSetting guard(*this);
    const StructDispParam& disp = *boundService->dispParam();
    for (const char* rowName : desc.hiddenOnLoad)
      if (QWidget* row = findChild<QWidget*>(QLatin1String(rowName))) row->hide();
    for (const char* name : desc.loadOrder) {
      if (std::strcmp(name, kRefreshStep) == 0) {
        refresh();
        continue;
      }
      const Row* row = rowOf(name);
      if (!row) continue;
      if (row->readOut != ReadOut::None) {
        fillReadOut(*row);
        continue;
      }
      beforeLoading(*row);
      loadRow(*row, disp);
      if (!row->disabledForChipCodes.empty()) enableForChipCode(*row);
    }
  }
  if (desc.emitAfterLoad) emit paramChanged();
}

void ChipPanelEngine::updateDerivedValues() {
  if (!boundService) return;
  SelfSetting guard(*this);
  refresh();
}

void ChipPanelEngine::refresh() {
  for (const char* name : desc.refreshOrder) {
    const Row* found = rowOf(name);
    if (!found) continue;
    const Row& row = *found;
    if (row.readOut != ReadOut::None)
      fillReadOut(row);
    else if (row.reselect == Reselect::FromRecord)
      loadRow(row, *boundService->dispParam());
    else if (row.reselect == Reselect::FromDivisionText)
      selectDivisionText(row);
    else if (row.binding.kind == BindKind::Ratio)
      refreshRatio(row);
  }
}

void ChipPanelEngine::fillReadOut(const Row& row) {
  PanelFigures& figures = PanelFigures::current();
  QString text;
  switch (row.readOut) {
    case ReadOut::None:
      return;
    case ReadOut::RefreshRate:
      text = QString::number(figures.refreshRate(*boundService));
      break;
    case ReadOut::BitCount:
      text = QString::number(figures.bitCount(*boundService));
      break;
    case ReadOut::GclkByRatio:
      text = chip_kernels::gclkText(dclkFrequency(),
                                    chip_kernels::textToFloat(currentText(row.ratioField)));
      break;
    case ReadOut::GclkByProduct:
      text = chip_kernels::gclkTextByProduct(
          dclkFrequency(), chip_kernels::textToInt(currentText(row.multipleField)),
          chip_kernels::textToInt(currentText(row.divisionField)));
      break;
    case ReadOut::PanelText:
      text = readOutText(row, *boundService->dispParam());
      break;
  }
  if (auto* label = qobject_cast<QLabel*>(fields.value(QLatin1String(row.fieldName)))) {
    label->setText(text);
    return;
  }
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  box->clear();
  box->addItem(text);
  box->setCurrentIndex(0);
  if (row.disableOnFill) box->setEnabled(false);
}

int ChipPanelEngine::dclkFrequency() const {
  const QComboBox* dclk = comboBox("cbbDCLKRate");
  return PanelFigures::current().clkFreq(dclk ? dclk->currentIndex() : -1);
}

void ChipPanelEngine::selectDivisionText(const Row& row) {
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  const QString text = divisionText(PanelFigures::current().gclkDivision(*boundService));
  const int found =
      text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : 0);
}

void ChipPanelEngine::loadRow(const Row& row, const StructDispParam& disp) {
  if (!inForce(row) || !bindable(row)) return;
  const Binding& binding = row.binding;
  const int value = readBound(disp, binding);
  QComboBox* combo = comboBox(row.fieldName);
  switch (binding.kind) {
    case BindKind::None:
      break;
    case BindKind::Index:
      // A code no item carries may leave the box as it was.
      if (binding.reg.codes && binding.reg.codes->keepOnLoadMiss &&
          std::find(binding.reg.codes->codes.begin(), binding.reg.codes->codes.end(), value) ==
              binding.reg.codes->codes.end())
        break;
      combo->setCurrentIndex(binding.reg.codes ? itemOfCode(*binding.reg.codes, value) : value);
      break;
    case BindKind::IndexPlusOne:
      combo->setCurrentIndex(
          binding.clampToItems ? std::max(0, std::min(value - 1, combo->count() - 1)) : value - 1);
      break;
    case BindKind::DecimalText: {
      const int found =
          combo->findText(QString::number(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (found >= 0)
        combo->setCurrentIndex(found);
      else if (binding.miss == TextMiss::FirstItem)
        combo->setCurrentIndex(0);
      break;
    }
    case BindKind::FirstItemText:
      combo->setCurrentIndex(0);
      break;
    case BindKind::Value:
      spinBox(row.fieldName)->setValue(value + binding.reg.offset);
      break;
    case BindKind::Checked:
      checkBox(row.fieldName)->setChecked(value != 0);
      break;
    case BindKind::Ratio:
      loadRatio(row, disp);
      break;
  }
}

void ChipPanelEngine::saveParam() {
  if (!boundService) return;
  StructDispParam& disp = *boundService->dispParam();
  for (const char* name : desc.saveOrder)
    if (const Row* row = rowOf(name)) saveRow(*row, disp);
}

void ChipPanelEngine::saveRow(const Row& row, StructDispParam& disp) const {
  if (!inForce(row) || !bindable(row)) return;
  const Binding& binding = row.binding;
  const QComboBox* combo = comboBox(row.fieldName);
  switch (binding.kind) {
    case BindKind::None:
      break;
    case BindKind::Index: {
      const int index = combo->currentIndex();
      writeBound(disp, binding, binding.reg.codes ? codeOfItem(*binding.reg.codes, index) : index);
      break;
    }
    case BindKind::IndexPlusOne:
      writeBound(disp, binding, combo->currentIndex() + 1);
      break;
    case BindKind::DecimalText:
    case BindKind::FirstItemText:
      if (binding.saveOnlyWithItem && combo->currentIndex() < 0) break;
      writeBound(disp, binding, chip_kernels::textToInt(combo->currentText()));
      break;
    case BindKind::Value:
      writeBound(disp, binding, spinBox(row.fieldName)->value() - binding.reg.offset);
      break;
    case BindKind::Checked:
      writeBound(disp, binding, checkBox(row.fieldName)->isChecked() ? 1 : 0);
      break;
    case BindKind::Ratio:
      saveRatio(row, disp);
      break;
  }
}

void ChipPanelEngine::setUpRatios() {
  bool followsDclk = false;
  for (const Row& row : desc.rows) {
    if (row.binding.kind != BindKind::Ratio) continue;
    if (QComboBox* box = comboBox(row.fieldName))
      box->addItems(row.binding.ratio.codec->initialItems());
    followsDclk |= row.binding.ratio.onDclkChange != RatioOnDclkChange::Nothing;
  }
  // Connected before the watched fields, so the list is rebuilt before the
  // change reaches the page and the page saves what the new list shows.
  if (QComboBox* dclk = comboBox("cbbDCLKRate"); dclk && followsDclk)
    connect(dclk, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { onRatioDclkChange(); });
}

chip_codecs::RatioContext ChipPanelEngine::ratioContext(const Row& row, const StructDispParam& disp,
                                                        int dclkHz) const {
  chip_codecs::RatioContext context;
  context.dclkHz = dclkHz;
  if (const char* mode = row.binding.ratio.modeField)
    if (QCheckBox* box = checkBox(mode)) context.checked = box->isChecked();
  context.red = disp.tbl_DriverRegRed;
  return context;
}

void ChipPanelEngine::rebuildRatioList(const Row& row, const chip_codecs::RatioContext& context) {
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  const bool quiet = row.binding.ratio.quietRebuild;
  if (quiet) setWatching(box, false);
  box->clear();
  box->addItems(row.binding.ratio.codec->items(context));
  if (quiet) setWatching(box, true);
}

void ChipPanelEngine::selectDecoded(const Row& row, const chip_codecs::RatioContext& context) {
  QComboBox* box = comboBox(row.fieldName);
  if (!box) return;
  const QString decoded = row.binding.ratio.codec->decode(context);
  onRatioReadBack(row, context);
  const int found = box->findText(decoded, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : row.binding.ratio.missIndex);
}

void ChipPanelEngine::loadRatio(const Row& row, const StructDispParam& disp) {
  const chip_codecs::RatioContext context = ratioContext(row, disp, dclkFrequency());
  if (row.binding.ratio.onLoad == RatioOnLoad::RebuildAndSelect) rebuildRatioList(row, context);
  selectDecoded(row, context);
}

void ChipPanelEngine::refreshRatio(const Row& row) {
  if (row.binding.ratio.onRefresh == RatioOnRefresh::Reselect)
    selectDecoded(row, ratioContext(row, *boundService->dispParam(), dclkFrequency()));
  if (row.binding.ratio.onRefresh == RatioOnRefresh::RebuildUnlessFocused)
    rebuildUnlessFocused(row);
}

void ChipPanelEngine::saveRatio(const Row& row, StructDispParam& disp) const {
  // The band of the DCLK as stored, which a save earlier in the order has
  // just written.
  const chip_codecs::RatioContext context =
      ratioContext(row, disp, PanelFigures::current().clkFreq(disp.uDclk));
  const std::vector<chip_codecs::FieldValue> values =
      row.binding.ratio.codec->encode(comboBox(row.fieldName)->currentText(), context);
  for (const chip_codecs::FieldValue& field : values) {
    if (field.word < 0 || field.word >= 64) continue;
    for (int colour = 0; colour < 3; ++colour)
      table(disp, colour)[field.word] =
          chip_kernels::writeField(table(disp, colour)[field.word], field.bits, field.value,
                                   chip_kernels::WriteForm::Masked16);
  }
}

void ChipPanelEngine::onRatioDclkChange() {
  // The user's change only, and only once a service holds the record.
  const QComboBox* dclk = comboBox("cbbDCLKRate");
  if (selfSetting > 0 || !boundService || !dclk || !dclk->hasFocus()) return;
  SelfSetting guard(*this);
  for (const Row& row : desc.rows) {
    if (row.binding.kind == BindKind::Ratio &&
        row.binding.ratio.onDclkChange == RatioOnDclkChange::RebuildKeepingText) {
      rebuildRatioKeepingText(row.fieldName);
      continue;
    }
    if (row.binding.kind != BindKind::Ratio ||
        row.binding.ratio.onDclkChange != RatioOnDclkChange::RebuildFromRecord)
      continue;
    const chip_codecs::RatioContext context =
        ratioContext(row, *boundService->dispParam(), dclkFrequency());
    rebuildRatioList(row, context);
    selectDecoded(row, context);
  }
}

QString ChipPanelEngine::readOutText(const Row&, const StructDispParam&) const { return {}; }

void ChipPanelEngine::enableForChipCode(const Row& row) {
  QWidget* field = fields.value(QLatin1String(row.fieldName));
  if (!field) return;
  const int code = boundService->boardParam()->icType;
  const auto& codes = row.disabledForChipCodes;
  field->setEnabled(std::find(codes.begin(), codes.end(), code) == codes.end());
}

// The group layout: sections stacked in the top layout, groups side by side
// in theirs, and each row an item of a group or section.
void ChipPanelEngine::buildGroups() {
  QVBoxLayout* top = form::vbox(this, desc.frame.margins, desc.frame.spacing);
  if (desc.frame.layoutName) top->setObjectName(QLatin1String(desc.frame.layoutName));
  QHash<QString, QBoxLayout*> holders;
  // What a name no section or group has falls back to: the top layout.
  holders.insert(QString(), top);
  for (const Section& section : desc.frame.sections) {
    QWidget* widget = form::make<QWidget>(this, section.name);
    QBoxLayout* layout = section.horizontal
                             ? static_cast<QBoxLayout*>(form::hbox(widget, section.margins))
                             : static_cast<QBoxLayout*>(form::vbox(widget, section.margins));
    layout->setObjectName(QLatin1String(section.layoutName));
    top->addWidget(widget);
    holders.insert(QLatin1String(section.name), layout);
  }
  for (const Group& group : desc.frame.groups) {
    QBoxLayout* section = holders.value(QLatin1String(group.section), top);
    QWidget* widget = form::make<QWidget>(section->parentWidget(), group.name);
    QVBoxLayout* layout = form::vbox(widget);
    layout->setObjectName(QLatin1String(group.layoutName));
    section->addWidget(widget);
    holders.insert(QLatin1String(group.name), layout);
  }
  for (const Row& row : desc.rows) buildGroupItem(row, holders);
  top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
  for (const Row& row : desc.rows)
    if (row.disabled)
      if (QWidget* field = fields.value(QLatin1String(row.fieldName))) field->setEnabled(false);
}

void ChipPanelEngine::buildGroupItem(const Row& row, const QHash<QString, QBoxLayout*>& holders) {
  QHBoxLayout* line = lastItemLine;
  QWidget* host = nullptr;
  if (!row.joinsPreviousItem || !line) {
    QBoxLayout* group = holders.value(QLatin1String(row.group), holders.value(QString()));
    QWidget* item = form::make<QWidget>(group->parentWidget(), row.rowName);
    item->setMinimumHeight(desc.frame.itemHeight);
    line = form::hbox(item, {row.itemLeftMargin, 0, 0, 0});
    line->addStretch();
    group->addWidget(item);
    lastItemLine = line;
    lastItemGroup = QLatin1String(row.group);
    itemCaptions = 0;
    host = item;
  } else {
    host = line->parentWidget();
  }
  // The captions at one place of their items line up down the group.
  const auto captionFit = [&](int minWidth, int maxWidth) -> form::FitColumn* {
    const QString column = QStringLiteral("%1/%2/%3/%4")
                               .arg(lastItemGroup)
                               .arg(itemCaptions++)
                               .arg(minWidth)
                               .arg(maxWidth);
    if (minWidth <= 0 && maxWidth <= 0) return nullptr;
    form::FitColumn*& fit = groupFits[column];
    if (!fit) fit = fitted(minWidth, maxWidth);
    return fit;
  };
  // The row's widgets go before the item's closing spacer, in a holder of
  // their own when the row names one.
  QHBoxLayout* inside = line;
  int at = line->count() - 1;
  QWidget* holder = nullptr;
  if (row.holderName) {
    holder = form::make<QWidget>(host, row.holderName);
    holder->setMinimumWidth(row.holderWidth);
    line->insertWidget(at, holder);
    inside = form::hbox(holder);
    inside->addStretch();
    host = holder;
    at = 0;
  }
  const auto place = [&](QWidget* widget) {
    if (widget) inside->insertWidget(at++, widget);
  };
  if (row.labelName) {
    QLabel* label = groupLabel(host, row.labelName, row.labelMinWidth, row.labelMaxWidth);
    labels.insert(QLatin1String(row.labelName), label);
    if (form::FitColumn* fit = captionFit(row.labelMinWidth, row.labelMaxWidth)) {
      fit->add(label);
      if (holder) fit->follow(holder, row.holderWidth, form::FitColumn::Bound::Minimum);
    }
    place(label);
  }
  place(buildField(host, row));
  if (row.unitName) {
    QLabel* unit = groupLabel(host, row.unitName, row.unitMinWidth, row.unitMaxWidth);
    labels.insert(QLatin1String(row.unitName), unit);
    if (form::FitColumn* fit = captionFit(row.unitMinWidth, row.unitMaxWidth)) fit->add(unit);
    place(unit);
  }
}

QLabel* ChipPanelEngine::groupLabel(QWidget* parent, const char* name, int minWidth, int maxWidth) {
  QLabel* label = form::caption(parent, name);
  if (maxWidth > 0) {
    label->setMinimumWidth(minWidth);
    label->setMaximumWidth(maxWidth);
  } else if (minWidth > 0) {
    label->setFixedWidth(minWidth);
  }
  return label;
}

void ChipPanelEngine::rebuildRatioKeepingText(const char* fieldName) {
  const Row* row = rowOf(fieldName);
  QComboBox* box = comboBox(fieldName);
  if (!row || !box || row->binding.kind != BindKind::Ratio || !boundService) return;
  const QString shown = box->currentText();
  rebuildRatioList(*row, ratioContext(*row, *boundService->dispParam(), dclkFrequency()));
  const int found = box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(found >= 0 ? found : 0);
}

void ChipPanelEngine::fillReadOutOf(const char* fieldName) {
  const Row* row = rowOf(fieldName);
  if (row && row->readOut != ReadOut::None && boundService) fillReadOut(*row);
}

void ChipPanelEngine::setUpCustomise() {
  const CustomisePair& pair = desc.customise;
  QCheckBox* flag = pair.flagField ? checkBox(pair.flagField) : nullptr;
  if (!flag) return;
  // Connected before the watched fields: the form follows the flag on every
  // toggle, a load's included, before a user's toggle reaches the page.
  connect(flag, &QCheckBox::toggled, this, [this](bool checked) { applyCustomise(checked); });
  applyCustomise(flag->isChecked());
}

void ChipPanelEngine::applyCustomise(bool checked) {
  const CustomisePair& pair = desc.customise;
  if (QComboBox* list = comboBox(pair.listField)) list->setEnabled(!checked);
  if (QWidget* row = findChild<QWidget*>(QLatin1String(pair.valueRow))) row->setVisible(checked);
}

bool ChipPanelEngine::inForce(const Row& row) const {
  const CustomisePair& pair = desc.customise;
  if (!pair.flagField || !row.fieldName) return true;
  const bool listRow = pair.listField && std::strcmp(row.fieldName, pair.listField) == 0;
  const bool valueRow = pair.valueField && std::strcmp(row.fieldName, pair.valueField) == 0;
  if (!listRow && !valueRow) return true;
  const QCheckBox* flag = checkBox(pair.flagField);
  if (!flag) return true;
  const bool checked = flag->isChecked();
  return listRow ? !checked : checked;
}

void ChipPanelEngine::onRatioReadBack(const Row&, const chip_codecs::RatioContext&) {}

void ChipPanelEngine::rebuildUnlessFocused(const Row& row) {
  const QComboBox* box = comboBox(row.fieldName);
  if (!box || box->hasFocus()) return;
  const StructDispParam& disp = *boundService->dispParam();
  if (const char* mode = row.binding.ratio.modeField)
    if (const Row* modeRow = rowOf(mode)) loadRow(*modeRow, disp);
  const chip_codecs::RatioContext context = ratioContext(row, disp, dclkFrequency());
  rebuildRatioList(row, context);
  selectDecoded(row, context);
}
