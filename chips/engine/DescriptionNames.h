// Every widget name a panel or editor description refers to beyond the
// names its rows build (a panel's fields and the field widgets its rows
// build, each to be described once, the orders, the fields a binding, a
// re-selection or a read-out works on, the focus groups' fields, the holders of the group
// layout, the editors' behaviours, defaults, measures and hook button), each
// with what the built form must hold under it. A misspelt name would otherwise
// give the engine a null widget to work on: each engine checks the list
// against its form and refuses a name that does not resolve, with a line in
// the log and a debug assertion, and skips whatever needed it.
#pragma once

#include <QLoggingCategory>
#include <functional>
#include <vector>

class QWidget;

namespace chip_desc {
enum class Coding;
}  // namespace chip_desc
namespace panel_desc {
struct Description;
enum class Hook;
}  // namespace panel_desc
namespace editor_desc {
struct Editor;
enum class Hook;
}  // namespace editor_desc

Q_DECLARE_LOGGING_CATEGORY(lcChipDescriptions)

namespace description_names {

// What a name must stand for in the built form.
enum class Expect {
  // Any widget of that object name.
  Widget,
  // The field one of the description's rows builds under that name.
  Field,
  // Such a field that exactly one of the description's fields describes.
  Described,
  // Such a field of the class its use works on.
  Combo,
  Spin,
  DoubleSpin,
  Check,
  // A read-out's field, filled as a label's text or a one-item combo box.
  ComboOrLabel,
  // A section or group of the group layout, whose layout rows stand in.
  Holder,
  // A section of the group layout.
  Section,
};

struct NameUse {
  // What refers to the name, for the log line ("save order", ...).
  const char* role = nullptr;
  // nullptr where the description leaves out a name its use needs.
  const char* name = nullptr;
  Expect expect = Expect::Widget;
};

// The class of widget a coding reads and writes, where it reads one class
// only: Combo, Spin, DoubleSpin or Check; Widget where it reads a combo's
// index, a spin value and a check state alike, or nothing.
Expect codedAs(chip_desc::Coding coding);

// The names a panel description refers to, followed by the field widget of
// the first field carrying each of hooks (the hooks the panel class's own code
// works on), as a Field; a hook no row carries gives a use without a name.
std::vector<NameUse> panelNames(const panel_desc::Description& description,
                                const std::vector<panel_desc::Hook>& hooks = {});
// The names an editor description refers to, followed by the widgets the
// description gives each of hooks (the hooks the editor class's own code
// works on), of the class the hook's entry names; a hook the description
// gives no widgets gives a use without a name. A field's widgets are expected of the class its kind
// names, and its first widget also of the class its coding reads, where the coding reads one class
// only.
std::vector<NameUse> editorNames(const editor_desc::Editor& description,
                                 const std::vector<editor_desc::Hook>& hooks = {});

// Whether the name of use stands in form, built from description, for what
// the use expects.
bool resolves(const QWidget& form, const panel_desc::Description& description, const NameUse& use);
// An editor's: the name stands in form for a widget of the expected class.
bool resolves(const QWidget& form, const NameUse& use);
// The same, by what find gives for the name: an engine that keeps its
// widgets by name asks its own register instead of searching its whole form
// once for every name.
bool resolves(const std::function<QWidget*(const char* name)>& find, const NameUse& use);

// The line a refused name leaves in the log: the class, the use (a hook by
// its name) and the name, or that the description gives the use none.
QString refusalText(const char* className, const NameUse& use);
// Logs the refusal and, in a debug build, stops at an assertion.
void refuse(const char* className, const NameUse& use);

}  // namespace description_names
