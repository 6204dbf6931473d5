#include "chips/engine/ChipPanelEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QSpinBox>
#include <cstring>

#include "chips/engine/DescriptionNames.h"

using namespace panel_desc;

ChipPanelEngine::ChipPanelEngine(const Description& description, QWidget* parent)
    : ChipPanel(parent), desc(description) {
  buildForm();
  setUpRatios();
  setUpCustomise();
  retranslate();
  connectWatched();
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
  QMetaObject::Connection connection;
  if (auto* combo = qobject_cast<QComboBox*>(field))
    connection = connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                         [this, row](int) { onWatchedSignal(*row); });
  else if (auto* spin = qobject_cast<QSpinBox*>(field))
    connection = connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                         [this, row](int) { onWatchedSignal(*row); });
  else if (auto* check = qobject_cast<QCheckBox*>(field))
    connection =
        connect(check, &QCheckBox::toggled, this, [this, row](bool) { onWatchedSignal(*row); });
  watching.insert(field, connection);
}

void ChipPanelEngine::onWatchedSignal(const Row& changed) {
  // While the panel sets its own widgets nothing is the user's, even where a
  // widget kept the focus (a dialog closing hands it back before a reload).
  if (selfSetting > 0) return;
  // Otherwise only a change in a focused field of the group is the user's.
  bool focused = false;
  for (const Row& row : desc.rows)
    if (row.slotGroup && std::strcmp(row.slotGroup, changed.slotGroup) == 0)
      if (QWidget* field = fields.value(QLatin1String(row.fieldName)); field && field->hasFocus())
        focused = true;
  if (!focused) return;
  {
    SelfSetting guard(*this);
    onUserChange(changed);
  }
  emit paramChanged();
}

void ChipPanelEngine::beforeLoading(const Row&) {}

void ChipPanelEngine::onUserChange(const Row&) {}

bool ChipPanelEngine::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  return ChipPanel::event(event);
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

QComboBox* ChipPanelEngine::comboBox(Hook hook) const {
  for (const Row& row : desc.rows)
    if (row.hook == hook) return comboBox(row.fieldName);
  return nullptr;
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
  for (const description_names::NameUse& use : description_names::panelNames(desc, hooks()))
    if (!description_names::resolves(*this, desc, use))
      description_names::refuse(metaObject()->className(), use);
}

void ChipPanelEngine::onRatioReadBack(const Row&, const chip_codecs::RatioContext&) {}
