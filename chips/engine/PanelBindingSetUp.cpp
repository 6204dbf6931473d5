// What each field holds once the form stands: a combo box's items, a spin
// box's range, a read-out label's first text and the enabled state, all
// from the description's fields; and the items that follow the language,
// set again on a language change.
#include "chips/engine/PanelBinding.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>
#include <algorithm>

#include "chips/engine/ChipKernels.h"
#include "chips/engine/PanelForm.h"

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

}  // namespace

void PanelBinding::setUp() {
  for (const Field& field : desc.fields) {
    QWidget* widget = form.widget(field.name);
    if (!widget) continue;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->addItems(itemTexts(field.items));
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
      spin->setRange(static_cast<int>(field.range.minimum), static_cast<int>(field.range.maximum));
    // Set once: a language change leaves what a fill showed.
    if (auto* label = qobject_cast<QLabel*>(widget); label && field.initialText)
      label->setText(QString::fromUtf8(field.initialText));
    if (field.disabled) widget->setEnabled(false);
  }
  setUpRatios();
  setUpCustomise();
}

void PanelBinding::retextItems() {
  for (const Field& field : desc.fields) {
    if (field.items.kind != ItemsKind::Texts || !field.items.retextOnLanguageChange) continue;
    QComboBox* combo = form.comboBox(field.name);
    if (!combo) continue;
    const int count = std::min<int>(combo->count(), field.items.texts.size());
    for (int i = 0; i < count; ++i)
      combo->setItemText(i, translated(field.items.context, field.items.texts[i]));
  }
}
