/*
 * Gathers the widget names a panel or editor description refers to, each with its role and the
 * kind of widget expected, and tests them against the built form. panelNames and editorNames walk
 * a description and return the uses, the resolves overloads judge one use at a time, and refuse
 * reports one that failed in the words of refusalText. A name that is required but left out stays
 * in the list as a use with a null name, which resolves turns down. The uses point at the
 * description's own strings, so the description has to outlive them.
 */
#include "chips/engine/DescriptionNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// Warnings are on unless the logging rules turn them off.
Q_LOGGING_CATEGORY(lcChipDescriptions, "pivora.chips.descriptions", QtWarningMsg)

namespace description_names {

namespace {

using chip_desc::Coding;
using panel_desc::Description;
using panel_desc::ReadOut;
using panel_desc::Reselect;

// Null matches nothing, not even another null, so a row or field without a name is not taken for
// the one looked for.
bool same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

bool isFieldOf(const Description& description, const char* name) {
  for (const panel_desc::Row& row : description.rows)
    if (same(row.fieldName, name)) return true;
  return false;
}

// Counts instead of stopping at the first match, because Expect::Described accepts exactly one: a
// row's field that no entry describes (0) fails, and so does one described twice (2).
int descriptionsOf(const Description& description, const char* name) {
  return static_cast<int>(
      std::count_if(description.fields.begin(), description.fields.end(),
                    [name](const panel_desc::Field& field) { return same(field.name, name); }));
}

bool isSection(const Description& description, const char* name) {
  for (const panel_desc::Section& section : description.frame.sections)
    if (same(section.name, name)) return true;
  return false;
}

bool isGroup(const Description& description, const char* name) {
  for (const panel_desc::Group& group : description.frame.groups)
    if (same(group.name, name)) return true;
  return false;
}

const char* expectText(Expect expect) {
  switch (expect) {
    case Expect::Widget:
      return "widget";
    case Expect::Field:
      return "field";
    case Expect::Described:
      return "field described once";
    case Expect::Combo:
      return "combo box field";
    case Expect::Spin:
      return "spin box field";
    case Expect::DoubleSpin:
      return "decimal spin box field";
    case Expect::Check:
      return "check box field";
    case Expect::ComboOrLabel:
      return "read-out field";
    case Expect::Holder:
      return "section or group";
    case Expect::Section:
      return "section";
  }
  return "widget";
}

}  // namespace

// Widget as a result means that the coding demands no particular class, and the callers treat it
// so: panelNames falls back to Field, editorNames adds no further use. A new coding that works on
// one class only belongs in one of the groups that return it, otherwise a wrong widget passes
// unnoticed.
Expect codedAs(chip_desc::Coding coding) {
  using chip_desc::Coding;
  switch (coding) {
    case Coding::CodeTable:
    case Coding::IndexPlusOne:
    case Coding::DecimalText:
    case Coding::FirstItemText:
    case Coding::Ratio:
      return Expect::Combo;
    case Coding::InvertedCheck:
    case Coding::SwitchList:
      return Expect::Check;
    case Coding::GammaSplit:
    case Coding::GammaSplitFlagged:
      return Expect::Spin;
    case Coding::CoefficientTable:
    case Coding::ClockCoefficient:
      return Expect::DoubleSpin;
    case Coding::None:
    case Coding::Plain:
    case Coding::InvertedNumber:
    case Coding::Pattern:
      break;
  }
  return Expect::Widget;
}

namespace {

// A push button, a label, a blank or no kind at all asks only that some widget stand under the
// name.
Expect editorKind(editor_desc::WidgetKind kind) {
  switch (kind) {
    case editor_desc::WidgetKind::Combo:
      return Expect::Combo;
    case editor_desc::WidgetKind::Spin:
      return Expect::Spin;
    case editor_desc::WidgetKind::DoubleSpin:
      return Expect::DoubleSpin;
    case editor_desc::WidgetKind::Check:
      return Expect::Check;
    case editor_desc::WidgetKind::None:
    case editor_desc::WidgetKind::Push:
    case editor_desc::WidgetKind::Blank:
    case editor_desc::WidgetKind::Label:
      break;
  }
  return Expect::Widget;
}

// What a hook's use is called in the log: the hook by its name, so a line
// tells which of a class's hooks the description left out.
const char* hookRole(panel_desc::Hook hook) {
  switch (hook) {
    case panel_desc::Hook::None:
      break;
    case panel_desc::Hook::RefreshTimes:
      return "panel hook RefreshTimes";
    case panel_desc::Hook::RefreshRates:
      return "panel hook RefreshRates";
    case panel_desc::Hook::GrayLevel:
      return "panel hook GrayLevel";
    case panel_desc::Hook::PriorityMode:
      return "panel hook PriorityMode";
    case panel_desc::Hook::ModeSwitch:
      return "panel hook ModeSwitch";
    case panel_desc::Hook::ModeRatio:
      return "panel hook ModeRatio";
    case panel_desc::Hook::ModeReadOut:
      return "panel hook ModeReadOut";
  }
  return "panel hook";
}

const char* hookRole(editor_desc::Hook hook) {
  switch (hook) {
    case editor_desc::Hook::CurrentVerify:
      return "editor hook CurrentVerify";
    case editor_desc::Hook::ScanOffset:
      return "editor hook ScanOffset";
    case editor_desc::Hook::FineTuning:
      return "editor hook FineTuning";
  }
  return "editor hook";
}

}  // namespace

std::vector<NameUse> panelNames(const Description& description,
                                const std::vector<panel_desc::Hook>& hooks) {
  std::vector<NameUse> uses;
  // Null names are kept here, unlike in editorNames: a name that a use needs and the description
  // lacks becomes a use that resolves refuses. Names that may be absent are therefore tested
  // before add is called.
  const auto add = [&uses](const char* role, const char* name, Expect expect) {
    uses.push_back({role, name, expect});
  };
  // The refresh step is an entry of the load order that stands for no field, so looking it up in
  // the form would refuse a correct description.
  for (const char* name : description.loadOrder)
    if (!same(name, panel_desc::kRefreshStep)) add("load order", name, Expect::Field);
  for (const char* name : description.refreshOrder) add("refresh order", name, Expect::Field);
  for (const char* name : description.saveOrder) add("save order", name, Expect::Field);
  for (const char* name : description.hiddenOnLoad) add("row hidden on load", name, Expect::Widget);
  const panel_desc::CustomisePair& pair = description.customise;
  // The flag decides whether the pair is in use. Without it the other three names are not looked
  // at; with it, a null among them is refused.
  if (pair.flagField) {
    add("customise flag", pair.flagField, Expect::Check);
    add("customise list", pair.listField, Expect::Combo);
    add("customise value", pair.valueField, Expect::Field);
    add("customise value row", pair.valueRow, Expect::Widget);
  }
  const bool groups = description.frame.layout == panel_desc::Layout::Groups;
  for (const panel_desc::Group& group : description.frame.groups)
    add("group's section", group.section, Expect::Section);
  for (const panel_desc::Row& row : description.rows) {
    // In the group layout a row that doesn't join the previous item must name its holder; a null
    // group is added as it is and refused.
    if (groups && !row.joinsPreviousItem) add("row's group", row.group, Expect::Holder);
    // The widget a row builds does nothing until a field says what it holds
    // and edits.
    if (row.fieldName) add("row's field", row.fieldName, Expect::Described);
    // Not tied to the field name above: a check box text on a row without a field name gives a
    // nameless use, which is refused.
    if (row.checkText) add("check box text", row.fieldName, Expect::Check);
  }
  // The DCLK frequency every GCLK figure starts from is read off this box.
  bool readsDclk = false;
  for (const panel_desc::Field& field : description.fields) {
    // A field edits the widget a row builds under its name; what its kind
    // is must fit what the field does with it.
    add("field", field.name, Expect::Field);
    // A binding of a coding that reads any class reads the row's field.
    if (field.binding.coding != Coding::None && field.readOut == ReadOut::None) {
      const Expect coded = codedAs(field.binding.coding);
      // A Ratio binding, for instance, expects a combo box, while a Plain one, for which codedAs
      // gives Widget, expects Field, so the name still has to be one that a row builds.
      add("binding", field.name, coded == Expect::Widget ? Expect::Field : coded);
    }
    if (field.readOut != ReadOut::None) add("read-out", field.name, Expect::ComboOrLabel);
    if (field.reselect == Reselect::FromDivisionText)
      add("re-selection", field.name, Expect::Combo);
    if (field.items.retextOnLanguageChange) add("item texts", field.name, Expect::Combo);
    if (field.binding.coding == Coding::Ratio && field.binding.ratio.modeField)
      add("ratio mode", field.binding.ratio.modeField, Expect::Check);
    // The ratio field is added even when null, since this read-out can't do without it; the ratio
    // mode above is optional and added only when named.
    if (field.readOut == ReadOut::GclkByRatio)
      add("read-out ratio", field.ratioField, Expect::Combo);
    if (field.readOut == ReadOut::GclkByProduct) {
      add("read-out multiple", field.multipleField, Expect::Combo);
      add("read-out division", field.divisionField, Expect::Combo);
    }
    readsDclk |= field.binding.coding == Coding::Ratio || field.readOut == ReadOut::GclkByRatio ||
                 field.readOut == ReadOut::GclkByProduct;
  }
  // Asked for once, however many fields start from it, and not at all when none does, so a panel
  // without such fields needs no box of this name.
  if (readsDclk) add("DCLK frequency", "cbbDCLKRate", Expect::Combo);
  for (const panel_desc::Hook hook : hooks) {
    const auto carrier =
        std::find_if(description.fields.begin(), description.fields.end(),
                     [hook](const panel_desc::Field& field) { return field.hook == hook; });
    add(hookRole(hook), carrier != description.fields.end() ? carrier->name : nullptr,
        Expect::Field);
  }
  return uses;
}

std::vector<NameUse> editorNames(const editor_desc::Editor& description,
                                 const std::vector<editor_desc::Hook>& hooks) {
  std::vector<NameUse> uses;
  // A colour the description leaves without a name has no widget to find.
  const auto add = [&uses](const char* role, const char* name, Expect expect = Expect::Widget) {
    // Null names are dropped here, so a use that can't do without its name pushes the nameless
    // entry itself, as the switch list, the pulse button and the hooks do below.
    if (name) uses.push_back({role, name, expect});
  };
  for (const editor_desc::Field& field : description.fields) {
    const int colours = field.reg.colours == editor_desc::Colours::PerColour ? 3 : 1;
    // A shared field is checked by its first widget name only; names in its other two slots are
    // not looked at.
    for (int c = 0; c < colours; ++c) add("field", field.widgets[c], editorKind(field.kind));
    const Expect coded = codedAs(field.coding);
    // The same widget can thus get two uses. A field of kind Combo with coding GammaSplit expects
    // both a combo box and a spin box; no widget is both, so the contradiction between kind and
    // coding is refused.
    if (coded != Expect::Widget) add("field's coding", field.widgets[0], coded);
    if (field.coding == Coding::SwitchList) {
      // Pushed directly because add would drop it. The add that follows then does nothing, so a
      // missing list is reported once.
      if (!field.list) uses.push_back({"switch list", nullptr, Expect::Widget});
      add("switch list", field.list, Expect::Combo);
    }
    // Optional: a field without a switch gives no use here and is in force whenever it is bound.
    add("field's switch", field.onlyWhileChecked, Expect::Check);
  }
  for (const editor_desc::DefaultRow& row : description.defaults)
    for (const char* name : row.widgets) add("defaults", name);
  for (const editor_desc::DefaultRow& row : description.secondDefaults)
    for (const char* name : row.widgets) add("second defaults", name);
  for (const char* name : description.defaultsLeaveAlone) add("row defaults leave alone", name);
  // Sources and targets only have to exist. Which class they need depends on the behaviour's kind,
  // and that is not checked here.
  for (const editor_desc::Behaviour& behaviour : description.behaviours) {
    for (const char* name : behaviour.source) add("behaviour source", name);
    for (const char* name : behaviour.target) add("behaviour target", name);
  }
  for (const editor_desc::CellMeasures& cell : description.measures.cells)
    add("cell measures", cell.cell);
  for (const editor_desc::MaxWidth& max : description.measures.maxWidths)
    add("maximum width", max.widget);
  if (description.pulse) {
    if (!description.pulse->button) uses.push_back({"pulse hook", nullptr, Expect::Widget});
    add("pulse hook", description.pulse->button);
  }
  for (const editor_desc::Hook hook : hooks) {
    const auto entry = std::find_if(
        description.hooks.begin(), description.hooks.end(),
        [hook](const editor_desc::HookWidgets& widgets) { return widgets.hook == hook; });
    // Only a hook without an entry is refused. Null slots inside an entry are dropped by add, so a
    // hook may use fewer widgets than the entry has room for.
    if (entry == description.hooks.end()) {
      uses.push_back({hookRole(hook), nullptr, Expect::Widget});
      continue;
    }
    for (const char* name : entry->widgets) add(hookRole(hook), name, editorKind(entry->kind));
  }
  return uses;
}

// The widget has to exist before its kind is judged, so Holder and Section need both a built
// widget of that name and an entry in the description's frame. The class checks also require that
// a row builds the name: a combo box that is in the form but in no row is refused. qobject_cast
// accepts derived classes too.
bool resolves(const QWidget& form, const Description& description, const NameUse& use) {
  if (!use.name) return false;
  QWidget* widget = form.findChild<QWidget*>(QLatin1String(use.name));
  if (!widget) return false;
  switch (use.expect) {
    case Expect::Widget:
      return true;
    case Expect::Field:
      return isFieldOf(description, use.name);
    case Expect::Described:
      return isFieldOf(description, use.name) && descriptionsOf(description, use.name) == 1;
    case Expect::Combo:
      return isFieldOf(description, use.name) && qobject_cast<QComboBox*>(widget);
    case Expect::Spin:
      return isFieldOf(description, use.name) && qobject_cast<QSpinBox*>(widget);
    case Expect::DoubleSpin:
      return isFieldOf(description, use.name) && qobject_cast<QDoubleSpinBox*>(widget);
    case Expect::Check:
      return isFieldOf(description, use.name) && qobject_cast<QCheckBox*>(widget);
    case Expect::ComboOrLabel:
      return isFieldOf(description, use.name) &&
             (qobject_cast<QComboBox*>(widget) || qobject_cast<QLabel*>(widget));
    case Expect::Holder:
      return isSection(description, use.name) || isGroup(description, use.name);
    case Expect::Section:
      return isSection(description, use.name);
  }
  return false;
}

bool resolves(const QWidget& form, const NameUse& use) {
  return resolves(
      [&form](const char* name) { return form.findChild<QWidget*>(QLatin1String(name)); }, use);
}

// There are no rows to compare with here, so Field, Described, ComboOrLabel, Holder and Section
// fall to the default and accept any widget found. A name that find doesn't know needs no test of
// its own, because qobject_cast of a null pointer gives null and so false.
bool resolves(const std::function<QWidget*(const char* name)>& find, const NameUse& use) {
  if (!use.name) return false;
  QWidget* widget = find(use.name);
  switch (use.expect) {
    case Expect::Combo:
      return qobject_cast<QComboBox*>(widget);
    case Expect::Spin:
      return qobject_cast<QSpinBox*>(widget);
    case Expect::DoubleSpin:
      return qobject_cast<QDoubleSpinBox*>(widget);
    case Expect::Check:
      return qobject_cast<QCheckBox*>(widget);
    default:
      return widget;
  }
}

// For class "A", role "save order", name "b" and Expect::Field the line reads: A: the save order
// names "b", which is no field of its form. The arguments are put in by a single call, so a
// percent sign in a name is not taken for a place marker.
QString refusalText(const char* className, const NameUse& use) {
  if (!use.name)
    return QStringLiteral("%1: the %2 names no %3: its description leaves it out")
        .arg(QLatin1String(className), QLatin1String(use.role),
             QLatin1String(expectText(use.expect)));
  return QStringLiteral("%1: the %2 names \"%3\", which is no %4 of its form")
      .arg(QLatin1String(className), QLatin1String(use.role), QLatin1String(use.name),
           QLatin1String(expectText(use.expect)));
}

// The line is logged before the assertion, so that it is still seen when a debug build stops
// there. Where assertions are compiled out the call returns, and the caller has to skip whatever
// needed the widget. noquote keeps the stream from wrapping the text in quotes and escaping those
// it contains.
void refuse(const char* className, const NameUse& use) {
  qCWarning(lcChipDescriptions).noquote() << refusalText(className, use);
  Q_ASSERT_X(false, className, "a description names a widget its form does not build");
}

}  // namespace description_names
