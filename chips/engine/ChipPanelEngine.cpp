#include "chips/engine/ChipPanelEngine.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cstring>

#include "app/corelink/ReceiverConfigService.h"
#include "app/widgets/FormKit.h"
#include "chips/engine/ChipKernels.h"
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
  }
}

}  // namespace

ChipPanelEngine::ChipPanelEngine(const Description& description, QWidget* parent)
    : ChipPanel(parent), desc(description) {
  buildForm();
  retranslate();
  connectWatched();
}

void ChipPanelEngine::buildForm() {
  if (objectName().isEmpty()) setObjectName(QLatin1String(desc.formName));
  resize(800, 400);
  QHBoxLayout* top = form::hbox(this, desc.frame.margins, desc.frame.spacing);
  buildColumn(desc.frame.left, Column::Left, top);
  buildColumn(desc.frame.right, Column::Right, top);
}

void ChipPanelEngine::buildColumn(const ColumnShape& shape, Column column, QLayout* top) {
  QWidget* holder = form::make<QWidget>(this, shape.name);
  top->addWidget(holder);
  auto* endSpacer =
      new QSpacerItem(20, shape.endSpacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding);
  if (shape.gridName) {
    QGridLayout* grid = form::grid(holder);
    grid->setObjectName(QLatin1String(shape.gridName));
    if (shape.gridSpacing >= 0) grid->setSpacing(shape.gridSpacing);
    int line = 0;
    for (const Row& row : desc.rows)
      if (row.column == column) grid->addWidget(buildRow(holder, row), line++, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0, line,
                  1);
    grid->addItem(endSpacer, line, 1);
    return;
  }
  QVBoxLayout* box = form::vbox(holder, {}, 0);
  for (const Row& row : desc.rows)
    if (row.column == column) box->addWidget(buildRow(holder, row));
  box->addItem(endSpacer);
}

QWidget* ChipPanelEngine::buildRow(QWidget* column, const Row& row) {
  const ColumnShape& shape = row.column == Column::Left ? desc.frame.left : desc.frame.right;
  QWidget* rowWidget = form::make<QWidget>(column, row.rowName, {shape.rowWidth, shape.rowHeight});
  if (!row.labelName && !row.fieldName) return rowWidget;
  QHBoxLayout* line = form::hbox(rowWidget, {}, shape.rowSpacing);
  QLabel* label = nullptr;
  if (row.labelName) {
    label = form::caption(rowWidget, row.labelName, {shape.labelWidth, 0});
    labels.insert(QLatin1String(row.labelName), label);
  }
  QWidget* field = nullptr;
  QWidget* placed = nullptr;
  switch (row.kind) {
    case FieldKind::None:
      break;
    case FieldKind::Combo:
      field = form::combo(rowWidget, row.fieldName, itemTexts(row.items),
                          {desc.frame.comboWidth, desc.frame.comboHeight});
      placed = field;
      break;
    case FieldKind::Spin:
      if (row.holderName) {
        placed = form::make<QWidget>(rowWidget, row.holderName, {row.holderWidth, 0});
        field = form::spin(placed, row.fieldName, row.low, row.high,
                           {desc.frame.spinWidth, desc.frame.spinHeight});
        form::fill(form::hbox(placed, {}, 0), {field, form::Stretch{}});
      } else {
        field = form::spin(rowWidget, row.fieldName, row.low, row.high,
                           {desc.frame.spinWidth, desc.frame.spinHeight});
        placed = field;
      }
      break;
  }
  if (field) fields.insert(QLatin1String(row.fieldName), field);
  if (shape.spacerFirst)
    form::fill(line, {form::Stretch{}, label, placed});
  else
    form::fill(line, {label, placed, form::Stretch{}});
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
  watching.insert(field, connection);
}

void ChipPanelEngine::onWatchedSignal(const QString& group) {
  // Programmatic changes (loading, refilling lists, other slots) happen with
  // the focus away from the group; only a change in a focused field is the
  // user's.
  bool focused = false;
  for (const Row& row : desc.rows)
    if (row.slotGroup && group == QLatin1String(row.slotGroup))
      if (QWidget* field = fields.value(QLatin1String(row.fieldName)); field && field->hasFocus())
        focused = true;
  if (!focused) return;
  onUserChange(group);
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
    if (row.items.kind != ItemsKind::Texts || !row.items.retextOnLanguageChange) continue;
    auto* combo = qobject_cast<QComboBox*>(fields.value(QLatin1String(row.fieldName)));
    const int count = std::min<int>(combo->count(), static_cast<int>(row.items.texts.size()));
    for (int i = 0; i < count; ++i)
      combo->setItemText(i, translated(row.items.context, row.items.texts[i]));
  }
  retranslateItems();
}

const Row* ChipPanelEngine::rowOf(const char* fieldName) const {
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

void ChipPanelEngine::setService(ReceiverConfigService* service) {
  boundService = service;
  loadParam();
  if (desc.loadLog) qCDebug(lcChipPanels).noquote() << QString::fromUtf8(desc.loadLog);
}

void ChipPanelEngine::loadParam() {
  const StructDispParam& disp = *boundService->dispParam();
  for (const char* name : desc.loadOrder) {
    const Row* row = rowOf(name);
    beforeLoading(*row);
    loadRow(*row, disp);
  }
  if (desc.emitAfterLoad) emit paramChanged();
}

void ChipPanelEngine::loadRow(const Row& row, const StructDispParam& disp) {
  const int value = readScalar(disp, row.binding.scalar);
  QComboBox* combo = comboBox(row.fieldName);
  switch (row.binding.kind) {
    case BindKind::None:
      break;
    case BindKind::Index:
      combo->setCurrentIndex(value);
      break;
    case BindKind::IndexPlusOne:
      combo->setCurrentIndex(value - 1);
      break;
    case BindKind::DecimalText: {
      const int found =
          combo->findText(QString::number(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (found >= 0)
        combo->setCurrentIndex(found);
      else if (row.binding.miss == TextMiss::FirstItem)
        combo->setCurrentIndex(0);
      break;
    }
    case BindKind::Value:
      spinBox(row.fieldName)->setValue(value);
      break;
  }
}

void ChipPanelEngine::saveParam() {
  if (!boundService) return;
  StructDispParam& disp = *boundService->dispParam();
  for (const char* name : desc.saveOrder) saveRow(*rowOf(name), disp);
}

void ChipPanelEngine::saveRow(const Row& row, StructDispParam& disp) const {
  const QComboBox* combo = comboBox(row.fieldName);
  switch (row.binding.kind) {
    case BindKind::None:
      break;
    case BindKind::Index:
      writeScalar(disp, row.binding.scalar, combo->currentIndex());
      break;
    case BindKind::IndexPlusOne:
      writeScalar(disp, row.binding.scalar, combo->currentIndex() + 1);
      break;
    case BindKind::DecimalText:
      writeScalar(disp, row.binding.scalar, chip_kernels::textToInt(combo->currentText()));
      break;
    case BindKind::Value:
      writeScalar(disp, row.binding.scalar, spinBox(row.fieldName)->value());
      break;
  }
}
