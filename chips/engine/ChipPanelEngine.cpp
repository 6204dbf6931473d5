/*
 * Runs a driver-chip panel from its description, leaving widgets to the form and record access to
 * the binding. Construction builds and labels the form; setService then checks the names, binds
 * the service and loads the fields. A user's edit travels from a widget signal through
 * onWatchedSignal to the onUserChange hook and out as paramChanged. Changes the panel makes itself
 * run under a SelfSetting guard, which keeps them from being taken for edits.
 */
#include "chips/engine/ChipPanelEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QSpinBox>
#include <cstring>

#include "chips/engine/DescriptionNames.h"
#include "chips/engine/PanelLog.h"

using namespace panel_desc;

ChipPanelEngine::ChipPanelEngine(const Description& description, QWidget* parent)
    : ChipPanel(parent),
      desc(description),
      panelForm(*this, description),
      binding(bindingOwner, *this, description, panelForm) {
  // Watching starts last, so filling and labelling the widgets here cannot reach onWatchedSignal.
  // Virtual calls made during construction stop at this class, so a subclass's retranslateItems
  // does not run from here.
  binding.setUp();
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
    // take also removes the entry, so a later call with on set can connect again. For a field that
    // was not watched it returns an empty connection, and disconnecting that does nothing.
    disconnect(watching.take(field));
    return;
  }
  // A second connection would report one edit twice.
  if (watching.contains(field)) return;
  const Field* described = binding.fieldOf(field->objectName().toLatin1().constData());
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
  if (binding.settingItself()) return;
  // Otherwise only a change in a focused field of the group is the user's.
  bool focused = false;
  // The focused field may be another one of the same group, so a change that an edit in one field
  // causes in its neighbour still counts as the user's.
  for (const Field& field : desc.fields)
    if (field.slotGroup && std::strcmp(field.slotGroup, changed.slotGroup) == 0)
      if (QWidget* widget = panelForm.widget(field.name); widget && widget->hasFocus())
        focused = true;
  if (!focused) return;
  {
    // Widgets the hook sets would otherwise come back into onWatchedSignal as further edits. The
    // guard ends before paramChanged goes out, so listeners run with the panel no longer setting
    // itself.
    PanelBinding::SelfSetting guard(binding);
    onUserChange(changed);
  }
  emit paramChanged();
}

void ChipPanelEngine::beforeLoading(const Field&) {}

void ChipPanelEngine::onUserChange(const Field&) {}

void ChipPanelEngine::retranslate() {
  panelForm.retranslate();
  binding.retextItems();
  retranslateItems();
  // Fitting comes last, when labels and items have their new texts.
  panelForm.fit();
}

bool ChipPanelEngine::event(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  return ChipPanel::event(event);
}

QComboBox* ChipPanelEngine::comboBox(const char* name) const { return panelForm.comboBox(name); }

QSpinBox* ChipPanelEngine::spinBox(const char* name) const { return panelForm.spinBox(name); }

QCheckBox* ChipPanelEngine::checkBox(const char* name) const { return panelForm.checkBox(name); }

QComboBox* ChipPanelEngine::comboBox(Hook hook) const {
  for (const Field& field : desc.fields)
    if (field.hook == hook) return comboBox(field.name);
  return nullptr;
}

void ChipPanelEngine::refuseUnknownNames() const {
  for (const description_names::NameUse& use : description_names::panelNames(desc, hooks()))
    if (!description_names::resolves(*this, desc, use))
      description_names::refuse(metaObject()->className(), use);
}

void ChipPanelEngine::onRatioReadBack(const Field&, const chip_codecs::RatioContext&) {}

void ChipPanelEngine::setService(ReceiverConfigService* service) {
  // Checked once the panel is whole, so the hooks' names count too.
  if (!namesChecked) refuseUnknownNames();
  // Binding another service later does not repeat the check.
  namesChecked = true;
  binding.setService(service);
  loadParam();
  if (desc.loadLog) qCDebug(lcChipPanels).noquote() << QString::fromUtf8(desc.loadLog);
}

void ChipPanelEngine::loadParam() {
  {
    PanelBinding::SelfSetting guard(binding);
    binding.load();
  }
  // Signals of single widgets are held back during the load, so a description that asks for it
  // gets one paramChanged for the whole load.
  if (desc.emitAfterLoad) emit paramChanged();
}

void ChipPanelEngine::saveParam() { binding.save(); }

void ChipPanelEngine::updateDerivedValues() {
  if (!binding.service()) return;
  PanelBinding::SelfSetting guard(binding);
  binding.refresh();
}

void ChipPanelEngine::rebuildRatioKeepingText(const char* fieldName) {
  binding.rebuildRatioKeepingText(fieldName);
}

void ChipPanelEngine::fillReadOutOf(const char* fieldName) { binding.fillReadOutOf(fieldName); }
