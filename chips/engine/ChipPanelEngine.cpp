#include "chips/engine/ChipPanelEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QSpinBox>
#include <cstring>

#include "chips/engine/DescriptionNames.h"

using namespace panel_desc;

ChipPanelEngine::ChipPanelEngine(const Description& description, QWidget* parent)
    : ChipPanel(parent), desc(description), panelForm(*this, description) {
  setUpFields();
  setUpRatios();
  setUpCustomise();
  retranslate();
  connectWatched();
}

void ChipPanelEngine::connectWatched() {
  for (const Field& field : desc.fields) {
    if (!field.slotGroup) continue;
    if (QWidget* widget = panelForm.widget(field.name)) setWatching(widget, true);
  }
}

void ChipPanelEngine::setWatching(QWidget* field, bool on) {
  if (!on) {
    disconnect(watching.take(field));
    return;
  }
  if (watching.contains(field)) return;
  const Field* described = fieldOf(field->objectName().toLatin1().constData());
  if (!described || !described->slotGroup) return;
  QMetaObject::Connection connection;
  if (auto* combo = qobject_cast<QComboBox*>(field))
    connection = connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                         [this, described](int) { onWatchedSignal(*described); });
  else if (auto* spin = qobject_cast<QSpinBox*>(field))
    connection = connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                         [this, described](int) { onWatchedSignal(*described); });
  else if (auto* check = qobject_cast<QCheckBox*>(field))
    connection = connect(check, &QCheckBox::toggled, this,
                         [this, described](bool) { onWatchedSignal(*described); });
  watching.insert(field, connection);
}

void ChipPanelEngine::onWatchedSignal(const Field& changed) {
  // While the panel sets its own widgets nothing is the user's, even where a
  // widget kept the focus (a dialog closing hands it back before a reload).
  if (selfSetting > 0) return;
  // Otherwise only a change in a focused field of the group is the user's.
  bool focused = false;
  for (const Field& field : desc.fields)
    if (field.slotGroup && std::strcmp(field.slotGroup, changed.slotGroup) == 0)
      if (QWidget* widget = panelForm.widget(field.name); widget && widget->hasFocus())
        focused = true;
  if (!focused) return;
  {
    SelfSetting guard(*this);
    onUserChange(changed);
  }
  emit paramChanged();
}

void ChipPanelEngine::beforeLoading(const Field&) {}

void ChipPanelEngine::onUserChange(const Field&) {}

void ChipPanelEngine::retranslate() {
  panelForm.retranslate();
  retextItems();
  retranslateItems();
  panelForm.fit();
}

bool ChipPanelEngine::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  return ChipPanel::event(event);
}

const Field* ChipPanelEngine::fieldOf(const char* name) const {
  if (!name) return nullptr;
  for (const Field& field : desc.fields)
    if (field.name && std::strcmp(field.name, name) == 0) return &field;
  return nullptr;
}

QComboBox* ChipPanelEngine::comboBox(const char* name) const { return panelForm.comboBox(name); }

QSpinBox* ChipPanelEngine::spinBox(const char* name) const { return panelForm.spinBox(name); }

QCheckBox* ChipPanelEngine::checkBox(const char* name) const { return panelForm.checkBox(name); }

QComboBox* ChipPanelEngine::comboBox(Hook hook) const {
  for (const Field& field : desc.fields)
    if (field.hook == hook) return comboBox(field.name);
  return nullptr;
}

QString ChipPanelEngine::currentText(const char* name) const {
  const QComboBox* box = comboBox(name);
  return box ? box->currentText() : QString();
}

bool ChipPanelEngine::bindable(const Field& field) const {
  switch (description_names::codedAs(field.binding.coding)) {
    case description_names::Expect::Spin:
      return spinBox(field.name) != nullptr;
    case description_names::Expect::DoubleSpin:
      return qobject_cast<QDoubleSpinBox*>(panelForm.widget(field.name));
    case description_names::Expect::Check:
      return checkBox(field.name) != nullptr;
    case description_names::Expect::Combo:
      return comboBox(field.name) != nullptr;
    default:
      // A plain value is a combo's index, a spin value or a check state.
      return comboBox(field.name) || spinBox(field.name) || checkBox(field.name);
  }
}

void ChipPanelEngine::refuseUnknownNames() const {
  for (const description_names::NameUse& use : description_names::panelNames(desc, hooks()))
    if (!description_names::resolves(*this, desc, use))
      description_names::refuse(metaObject()->className(), use);
}

void ChipPanelEngine::onRatioReadBack(const Field&, const chip_codecs::RatioContext&) {}
