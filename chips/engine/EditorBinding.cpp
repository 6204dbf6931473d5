/*
 * Carries register values between the service's parameter record and an editor's widgets,
 * following an editor description. copyRecord takes working tables from the record, load shows
 * them in the widgets, store writes the widgets back into the tables, and commit copies the tables
 * into the record. The hex edits of the advanced page are a second view of the same tables, with
 * their own pair of methods to fill and parse them. setUp gives the widgets their items and ranges
 * and has to come before the first load; connect wires the behaviours that syncBehaviours
 * otherwise applies by hand.
 */
#include "chips/engine/EditorBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <cmath>

#include "app/corelink/ReceiverConfigService.h"
#include "chips/engine/EditorForm.h"
#include "chips/engine/FieldCoding.h"
#include "chips/engine/PackedPage.h"
#include "chips/engine/RegisterCodecs.h"
#include "chips/engine/RegisterEditorColours.h"
#include "chips/engine/RegisterGains.h"
#include "chips/engine/RegisterPatterns.h"

using namespace editor_desc;
using editor_colours::kColours;
using editor_colours::validWord;
using register_tables::Colour;

namespace {

// A shared field has one widget, at index 0, and that index also picks the table a load reads: if
// the three colours' tables differ, only the first colour's value is shown.
int colourCount(const Field& field) { return field.reg.colours == Colours::PerColour ? 3 : 1; }

bool isSplit(const Field& field) { return field.split.count > 0; }

// The bits of a field in one colour's table, joined into one number.
uint32_t fieldBits(const Field& field, const register_tables::Table& table) {
  if (isSplit(field)) return register_patterns::readSplit(table, field.split);
  return register_tables::readField(table, field.reg.word, field.reg.bits);
}

int fieldWidth(const Field& field) {
  return isSplit(field) ? register_patterns::width(field.split) : field.reg.bits.width();
}

// What the editor says beside a field's coding.
field_coding::Rules rulesOf(const Field& field) {
  return {.width = fieldWidth(field),
          .pastItems = field.clampToLastItem ? field_coding::PastItems::LastItem
                                             : field_coding::PastItems::NoItem};
}

using field_coding::isChecked;

}  // namespace

EditorBinding::EditorBinding(QObject& owner, EditorForm& form, const Editor& description,
                             ReceiverConfigService* service)
    : owner(owner), form(form), desc(description), service(service) {}

QString EditorBinding::codeText(const char* text) const {
  // The translation context is the class name the owner's meta-object gives, so the texts have to
  // be listed under the editor's class and not under this one.
  return QCoreApplication::translate(owner.metaObject()->className(), text);
}

QWidget* EditorBinding::widget(const char* name) const { return form.widget(name); }

// Read from the record only if some field is a clock coefficient. For other editors the result is
// 0, which nothing uses, because the load and store of fields look at it in that coding alone.
int EditorBinding::dclkMegahertz() const {
  for (const Field& field : desc.fields)
    if (field.coding == Coding::ClockCoefficient)
      return register_codecs::dclkWholeMegahertz(static_cast<int>(service->dispParam()->uDclk));
  return 0;
}

void EditorBinding::load() {
  // Keeps onGainValueChanged from carrying one slider's value to the others. With synchronization
  // checked, loading gains of 10, 20 and 30 would otherwise leave all three sliders at 30.
  loading = true;
  const int megahertz = dclkMegahertz();
  // The order of the fields matters: inForce reads the check box itself, so the field that loads a
  // switch has to stand before the fields that depend on it, or they are judged by its old state.
  for (const Field& field : desc.fields) loadField(field, megahertz);

  if (hasGain()) {
    const register_gains::GainCodec& gain = desc.gain.codec();
    for (int c = 0; c < 3; ++c) {
      const uint32_t word = validWord(gain.word) ? tables.of(kColours[c])[gain.word] : 0;
      // The text is written after the slider moves, so it replaces whatever the slider's change
      // signal put there. Reading the value back from the slider also gives the number it really
      // took, cut to its range.
      form.gain().sliders[c]->setValue(register_gains::shownValue(gain, word));
      form.gain().values[c]->setText(gain.text(
          desc.gain.labelFromDecodedValue ? gain.decode(word) : form.gain().sliders[c]->value()));
    }
  }
  loading = false;
  // Needed even with the signals connected: a widget that already held the loaded value emits
  // nothing, and its target would keep an outdated state.
  syncBehaviours();
}

// Load and store both ask this first, so a field whose switch is off is neither shown nor written,
// and its widget's value doesn't reach the tables.
bool EditorBinding::inForce(const Field& field) const {
  return field.bound && (!field.onlyWhileChecked || isChecked(widget(field.onlyWhileChecked)));
}

void EditorBinding::loadField(const Field& field, int megahertz) {
  if (!inForce(field)) return;
  const field_coding::Rules rules = rulesOf(field);
  for (int c = 0; c < colourCount(field); ++c) {
    QWidget* w = widget(field.widgets[c]);
    if (!w) continue;
    const register_tables::Table& table = tables.of(kColours[c]);
    const uint32_t bits = fieldBits(field, table);
    switch (field.coding) {
      case Coding::Pattern: {
        if (!field.pattern) break;
        const register_patterns::Loaded loaded =
            register_patterns::loadPattern(table, *field.pattern);
        // Leaves the switch, not the loop: this colour's widget keeps its value and the next
        // colour is still loaded.
        if (!loaded.changes) break;
        // Only a combo can show "no item"; other widgets keep their value.
        if (loaded.value >= 0 || qobject_cast<QComboBox*>(w))
          field_coding::showPlain(w, loaded.value, rules.pastItems);
        break;
      }
      case Coding::ClockCoefficient: {
        const uint32_t word = validWord(field.reg.word) ? table[field.reg.word] : 0;
        field_coding::showDecimal(w, register_codecs::loadClockCoefficient(word, megahertz));
        break;
      }
      case Coding::SwitchList: {
        // One code holds both the check state and the position in the list, so this single field
        // fills two widgets.
        const register_codecs::SwitchList state =
            register_codecs::switchListOf(field.switchList, bits);
        field_coding::showPlain(w, state.checked ? 1 : 0, field_coding::PastItems::NoItem);
        // The list is rebuilt directly, since toggled is silent when the check state doesn't
        // change. It has to happen before the index is chosen below, because rebuildList may
        // replace the items and goes back to the first one.
        for (const Behaviour& b : desc.behaviours)
          if (b.kind == BehaviourKind::CheckRebuildsList && b.runInLoad && b.source[0] &&
              qstrcmp(b.source[0], field.widgets[c]) == 0)
            rebuildList(b, state.checked);
        if (auto* list = qobject_cast<QComboBox*>(widget(field.list))) {
          list->setEnabled(state.checked);
          // An index the list doesn't have is shown as no selection: with 4 items, 3 selects the
          // last one and 4 gives -1.
          if (state.checked)
            list->setCurrentIndex(state.index >= 0 && state.index < list->count() ? state.index
                                                                                  : -1);
          else if (!field.offKeepsIndex)
            list->setCurrentIndex(0);
        }
        break;
      }
      default:
        field_coding::show(w, field.coding, field.reg, static_cast<int>(bits), rules);
        break;
    }
  }
}

// Changes the working tables only; the record stays as it is until commit. Fields are written in
// the description's order, so where two cover the same bits the later one decides.
void EditorBinding::store() {
  const int megahertz = dclkMegahertz();
  for (const Field& field : desc.fields) storeField(field, megahertz);

  if (hasGain()) {
    const register_gains::GainCodec& gain = desc.gain.codec();
    // A gain word outside the valid range leaves the tables alone; load shows such a gain as if
    // the word were 0.
    if (validWord(gain.word))
      for (int c = 0; c < 3; ++c) {
        uint32_t& word = tables.of(kColours[c])[gain.word];
        word = register_gains::storeGain(gain, word, form.gain().sliders[c]->value());
      }
  }
}

void EditorBinding::storeField(const Field& field, int megahertz) {
  if (!inForce(field)) return;
  const field_coding::Rules rules = rulesOf(field);
  for (int c = 0; c < colourCount(field); ++c) {
    QWidget* w = widget(field.widgets[c]);
    if (!w) continue;
    // The value to write, or -1 to leave the field as it is.
    int value = -1;
    switch (field.coding) {
      case Coding::Pattern: {
        const int shown = field_coding::plainValue(w);
        // A negative value writes nothing, so the tables keep the pattern they have.
        if (!field.pattern || shown < 0) continue;
        if (field.reg.colours == Colours::Shared) {
          for (const Colour colour : kColours)
            register_patterns::storePattern(tables.of(colour), *field.pattern, shown);
        } else {
          register_patterns::storePattern(tables.of(kColours[c]), *field.pattern, shown);
        }
        // Skips the common write at the end of the loop, because the pattern is already in the
        // tables. Only codings that come down to one number in value break out of the switch to
        // reach it.
        continue;
      }
      case Coding::ClockCoefficient:
        if (validWord(field.reg.word)) {
          uint32_t& word = tables.of(kColours[c])[field.reg.word];
          word = register_codecs::storeClockCoefficient(word, field_coding::decimalValue(w),
                                                        megahertz);
        }
        continue;
      case Coding::SwitchList: {
        auto* list = qobject_cast<QComboBox*>(widget(field.list));
        // A missing list is passed as -1, like a list without a selection. If no code results,
        // value stays -1 and the bits are left as they are.
        const std::optional<uint32_t> code = register_codecs::switchListCode(
            field.switchList, isChecked(w), list ? list->currentIndex() : -1);
        if (code) value = static_cast<int>(*code);
        break;
      }
      default:
        value = field_coding::stored(w, field.coding, field.reg, rules).value_or(-1);
        break;
    }
    if (value < 0) continue;
    // Has to choose between split and reg just as fieldBits does; writing to the other place would
    // leave the bits the next load reads unchanged.
    if (isSplit(field)) {
      if (field.reg.colours == Colours::Shared)
        for (const Colour colour : kColours)
          register_patterns::writeSplit(tables.of(colour), field.split, value);
      else
        register_patterns::writeSplit(tables.of(kColours[c]), field.split, value);
    } else if (field.reg.colours == Colours::Shared) {
      register_tables::writeShared(tables, field.reg, value);
    } else {
      register_tables::writeRegister(tables.of(kColours[c]), field.reg, value);
    }
  }
}

// Applies the present state of the sources to their targets without waiting for a signal. Load
// calls it last, when the fields have their final values.
void EditorBinding::syncBehaviours() {
  for (const Behaviour& b : desc.behaviours) {
    switch (b.kind) {
      case BehaviourKind::CheckEnables:
        for (int i = 0; i < 3; ++i)
          if (QWidget* target = widget(b.target[i]))
            if (QWidget* source = widget(b.source[i])) target->setEnabled(isChecked(source));
        break;
      case BehaviourKind::ComboDrivesFollower:
        for (int c = 0; c < 3; ++c) {
          auto* leader = qobject_cast<QComboBox*>(widget(b.source[c]));
          auto* follower = qobject_cast<QComboBox*>(widget(b.target[c]));
          if (leader && follower) follower->setCurrentIndex(leader->currentIndex());
        }
        break;
      case BehaviourKind::ShownWhileIndex: {
        auto* combo = qobject_cast<QComboBox*>(widget(b.source[0]));
        // Without a combo box as its source the target is hidden, not left as it was.
        if (QWidget* target = widget(b.target[0]))
          target->setVisible(combo && combo->currentIndex() == b.index);
        break;
      }
      case BehaviourKind::ToolTipFollowsText:
        // The two excluded sorts get their tool tips in setUp. After that, one that follows index
        // changes is refreshed by the signal alone, and one for set-up only not at all.
        if (!b.onIndexChangeOnly && !b.setUpOnly) refreshToolTips(b, nullptr);
        break;
      // Left out on purpose of order: rebuilding here would put the list back to its first item
      // and lose the selection just loaded. loadField does the rebuild at the right moment.
      case BehaviourKind::CheckRebuildsList:
      case BehaviourKind::ToolTipFromText:
        break;
    }
  }
}

void EditorBinding::rebuildList(const Behaviour& b, bool checked) {
  auto* list = qobject_cast<QComboBox*>(widget(b.target[0]));
  if (!list) return;
  const Items& items = checked ? b.checkedItems : b.uncheckedItems;
  // With no texts for either state the list keeps its items and is only reset and enabled or
  // disabled. With texts for one state only, the other state really empties it, and
  // setCurrentIndex(0) then leaves no selection.
  if (!b.checkedItems.texts.empty() || !b.uncheckedItems.texts.empty()) {
    list->clear();
    for (const char* text : items.texts) {
      // Texts translated once come from the store setUp filled, so they stay in the language of
      // that moment; the others are translated at each rebuild and follow the current one.
      const QString shown = !items.translated       ? QString::fromUtf8(text)
                            : b.itemsTranslatedOnce ? builtTexts.value(text)
                                                    : codeText(text);
      list->addItem(shown);
      if (items.itemToolTips) list->setItemData(list->count() - 1, shown, Qt::ToolTipRole);
    }
  }
  list->setCurrentIndex(0);
  list->setEnabled(checked);
}

// A null changed refreshes each source. Otherwise only the combo box that changed gets a new tool
// tip, unless the behaviour asks for all of them on any change.
void EditorBinding::refreshToolTips(const Behaviour& b, QComboBox* changed) {
  for (const char* name : b.source) {
    auto* combo = qobject_cast<QComboBox*>(widget(name));
    if (!combo) continue;
    if (changed && !b.allOnAnyChange && combo != changed) continue;
    combo->setToolTip(combo->currentText());
  }
}

// ------------------------------------------------------- advanced page ---

void EditorBinding::fillHexEdits() {
  // A packed description shows one word, put together from the tables, in the single edit at 0, 0
  // in place of a grid of registers by colours.
  if (desc.packed) {
    if (QLineEdit* edit = form.registerEdit(0, 0))
      edit->setText(register_tables::wordText(packed_page::pack(*desc.packed, tables)));
    return;
  }
  for (int i = 0; i < desc.frame.registerCount; ++i)
    for (int c = 0; c < 3; ++c)
      if (QLineEdit* edit = form.registerEdit(i, c))
        edit->setText(register_tables::wordText(tables.of(kColours[c])[i]));
}

// Each edit is taken by itself: a text that parses replaces its word, one that doesn't leaves the
// word alone. A page with one bad entry is therefore applied except for that entry.
void EditorBinding::parseHexEdits() {
  if (desc.packed) {
    if (QLineEdit* edit = form.registerEdit(0, 0))
      if (const std::optional<uint32_t> word = packed_page::parse(*desc.packed, edit->text()))
        packed_page::unpack(*desc.packed, tables, *word);
    return;
  }
  for (int i = 0; i < desc.frame.registerCount; ++i)
    for (int c = 0; c < 3; ++c)
      if (QLineEdit* edit = form.registerEdit(i, c))
        if (const std::optional<uint32_t> word = register_tables::parseWordText(edit->text()))
          tables.of(kColours[c])[i] = *word;
}

// Looks only for empty texts; a text that is there but doesn't parse still counts as complete.
// Positions without an edit are passed over.
bool EditorBinding::hexWordsComplete() const {
  for (int i = 0; i < desc.frame.registerCount; ++i)
    for (int c = 0; c < 3; ++c) {
      QLineEdit* edit = form.registerEdit(i, c);
      if (edit && edit->text().isEmpty()) return false;
    }
  return true;
}

// Takes the tables as they are, so store or parseHexEdits has to run first for what the widgets
// show to be included.
void EditorBinding::commit() { tables.copyInto(*service->dispParam()); }

// Sets widgets, not tables: the defaults reach the registers only through a later store. The rows
// come from the caller while second picks the gain value, so the two arguments have to belong
// together.
void EditorBinding::setDefaults(const List<DefaultRow>& defaults, bool second) {
  for (const DefaultRow& row : defaults)
    for (int c = 0; c < 3; ++c)
      if (row.widgets[c]) setDefaultValue(row.widgets[c], row.values[c]);
  if (hasGain()) {
    const int gain = second ? desc.gain.secondDefaultValue : desc.gain.defaultValue;
    for (QSlider* slider : form.gain().sliders) slider->setValue(gain);
    // A slider already at the default emits no change, and its label could go on showing the text
    // decoded from the loaded word; writing the texts here replaces it.
    if (desc.gain.defaultWritesTexts)
      for (int c = 0; c < 3; ++c)
        form.gain().values[c]->setText(desc.gain.codec().text(form.gain().sliders[c]->value()));
  }
}

void EditorBinding::setDefaultValue(const char* name, double value) {
  QWidget* w = widget(name);
  // Only a decimal spin box gets the fraction. For other widgets the default is cut towards zero,
  // so 2.9 becomes 2.
  if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w))
    dspin->setValue(value);
  else
    field_coding::showPlain(w, static_cast<int>(value), field_coding::PastItems::NoItem);
}

// ----------------------------------------------------------------- gain ---

void EditorBinding::onGainValueChanged(int colour, int value) {
  form.gain().values[colour]->setText(desc.gain.codec().text(value));
  // A load shows each colour's own gain; only a move or Default carries
  // one slider's value to the others.
  if (loading || !form.gain().synchronization->isChecked()) return;
  // If the other sliders' changes come back here, the exchange ends by itself: once the three hold
  // the same value, setValue emits nothing more.
  for (int other = 0; other < 3; ++other)
    if (other != colour) form.gain().sliders[other]->setValue(value);
}

void EditorBinding::showGainTexts() {
  const register_gains::GainCodec& gain = desc.gain.codec();
  const EditorForm::Gain& widgets = form.gain();
  for (int c = 0; c < 3; ++c) {
    const uint32_t word = validWord(gain.word) ? tables.of(kColours[c])[gain.word] : 0;
    // A slider still where the stored word puts it counts as unmoved, and its label shows the
    // value decoded from that word. Once moved, the word no longer matches it and the text comes
    // from the slider.
    const bool unmoved = desc.gain.labelFromDecodedValue &&
                         widgets.sliders[c]->value() == register_gains::shownValue(gain, word);
    widgets.values[c]->setText(
        gain.text(unmoved ? gain.decode(word) : widgets.sliders[c]->value()));
  }
}

// ------------------------------------------------ set-up and connections ---

void EditorBinding::setUp() {
  for (const Field& field : desc.fields) {
    QStandardItemModel* shared = nullptr;
    if (field.kind == WidgetKind::Combo && field.items.sharedModel) {
      // One model serves the combo boxes of all the field's colours. The owner is its parent and
      // deletes it, since a combo box doesn't take over a model set on it.
      shared = new QStandardItemModel(&owner);
      for (const char* text : field.items.texts) {
        const QString shown = field.items.translated ? codeText(text) : QString::fromUtf8(text);
        auto* item = new QStandardItem(shown);
        if (field.items.itemToolTips) item->setToolTip(shown);
        shared->appendRow(item);
      }
    }
    for (int c = 0; c < colourCount(field); ++c) {
      QWidget* w = widget(field.widgets[c]);
      if (!w) continue;
      if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (shared) {
          combo->setModel(shared);
        } else {
          for (const char* text : field.items.texts) {
            const QString shown = field.items.translated ? codeText(text) : QString::fromUtf8(text);
            combo->addItem(shown);
            if (field.items.itemToolTips)
              combo->setItemData(combo->count() - 1, shown, Qt::ToolTipRole);
          }
        }
      } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
        dspin->setDecimals(field.decimals);
        dspin->setRange(field.range.minimum, field.range.maximum);
        dspin->setSingleStep(field.step);
      } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setRange(static_cast<int>(field.range.minimum),
                       static_cast<int>(field.range.maximum));
      }
      if (field.disabled) w->setEnabled(false);
      if (field.hidden) w->hide();
    }
    // A switch's list gets its items the same way when the field names
    // them (the list of the first load).
    if (field.coding == Coding::SwitchList) {
      if (auto* list = qobject_cast<QComboBox*>(widget(field.list))) {
        for (const char* text : field.items.texts) {
          const QString shown = field.items.translated ? codeText(text) : QString::fromUtf8(text);
          list->addItem(shown);
          if (field.items.itemToolTips)
            list->setItemData(list->count() - 1, shown, Qt::ToolTipRole);
        }
      }
    }
  }
  // Comes after the fields because these tool tips copy the current text, which a combo box has
  // only once its items are in.
  for (const Behaviour& b : desc.behaviours) {
    if (b.kind == BehaviourKind::ToolTipFollowsText && (b.onIndexChangeOnly || b.setUpOnly))
      refreshToolTips(b, nullptr);
    if (b.kind == BehaviourKind::ToolTipFromText)
      for (const char* name : b.source)
        if (auto* button = qobject_cast<QAbstractButton*>(widget(name)))
          button->setToolTip(button->text());
    if (b.kind == BehaviourKind::CheckRebuildsList && b.itemsTranslatedOnce)
      for (const Items* items : {&b.checkedItems, &b.uncheckedItems})
        if (items->translated)
          for (const char* text : items->texts) builtTexts.insert(text, codeText(text));
  }

  if (hasGain()) {
    const register_gains::GainCodec& gain = desc.gain.codec();
    // Has to be set before a load: a slider cuts values to its range, and with Qt's default of 0
    // to 99 a gain of 120 would be shown, and later stored, as 99.
    for (QSlider* slider : form.gain().sliders) slider->setRange(gain.minimum, gain.maximum);
  }
}

// Signals report changes only, so the first state comes from syncBehaviours. A second call would
// connect the lambdas again. They hold this object and references into the description's
// behaviours, and those connected with the owner as context last as long as the owner, so both
// must still be there whenever a signal arrives.
void EditorBinding::connect() {
  for (const Behaviour& b : desc.behaviours) {
    switch (b.kind) {
      case BehaviourKind::CheckEnables:
        for (int i = 0; i < 3; ++i) {
          auto* check = qobject_cast<QAbstractButton*>(widget(b.source[i]));
          QWidget* target = widget(b.target[i]);
          if (check && target)
            QObject::connect(check, &QAbstractButton::toggled, target, &QWidget::setEnabled);
        }
        break;
      case BehaviourKind::ComboDrivesFollower:
        for (int c = 0; c < 3; ++c) {
          auto* leader = qobject_cast<QComboBox*>(widget(b.source[c]));
          auto* follower = qobject_cast<QComboBox*>(widget(b.target[c]));
          if (leader && follower)
            QObject::connect(leader, QOverload<int>::of(&QComboBox::currentIndexChanged), follower,
                             &QComboBox::setCurrentIndex);
        }
        break;
      case BehaviourKind::CheckRebuildsList:
        if (auto* check = qobject_cast<QAbstractButton*>(widget(b.source[0])))
          QObject::connect(check, &QAbstractButton::toggled, &owner,
                           [this, &b](bool checked) { rebuildList(b, checked); });
        break;
      case BehaviourKind::ShownWhileIndex: {
        auto* combo = qobject_cast<QComboBox*>(widget(b.source[0]));
        QWidget* target = widget(b.target[0]);
        if (combo && target)
          QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), target,
                           [target, &b](int index) { target->setVisible(index == b.index); });
        break;
      }
      case BehaviourKind::ToolTipFromText:
        break;
      case BehaviourKind::ToolTipFollowsText:
        if (b.setUpOnly) break;
        for (const char* name : b.source)
          if (auto* combo = qobject_cast<QComboBox*>(widget(name)))
            QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), &owner,
                             [this, &b, combo](int) { refreshToolTips(b, combo); });
        break;
    }
  }
}

// Replaces the working tables as a whole, dropping edits not yet committed. The widgets don't
// follow by themselves; load or fillHexEdits shows the new values.
void EditorBinding::copyRecord() {
  tables = register_tables::WorkingTables::copiedFrom(*service->dispParam());
}
