// The vocabulary both chip description formats are written in: the static
// lists, the widget kinds, a combo's items, a spin box's range, the value
// codings, layout margins, the code tables between the items and a register field, and the
// register field itself with the colours it stands in. The panel format
// (PanelDescription.h) and the editor format (EditorDescription.h) build
// their rows and fields from these: a panel's binding and an editor's field
// each hold one Register and one Coding, and both engines move their simple
// codings through the same code (FieldCoding.h).
#pragma once

#include <QMargins>
#include <optional>

#include "chips/engine/ChipKernels.h"
#include "chips/engine/StaticList.h"

namespace chip_desc {

// The widget classes a panel row's field or an editor cell's widget is
// built as. Each format builds the kinds it has: a panel row None (no
// field), Combo, Spin, Check or Label; an editor cell Combo, Spin,
// DoubleSpin, Check, Push or Blank.
enum class WidgetKind {
  // No widget: a panel row without a field.
  None,
  // QComboBox.
  Combo,
  // QSpinBox.
  Spin,
  // QDoubleSpinBox.
  DoubleSpin,
  // QCheckBox.
  Check,
  // QPushButton.
  Push,
  // An empty QWidget, as wide as the widgets of the other columns.
  Blank,
  // A read-out shown as a centred label's text.
  Label,
};

// What a combo box holds when it is built. An editor's combo always holds
// its texts.
enum class ItemsKind {
  None,
  // The fixed texts of `texts`, translated in `context` when it is set.
  Texts,
  // The 31 DCLK frequency texts.
  DclkList,
  // The decimal texts low .. high.
  IntRange,
  // The decimal texts low, low + step, .. up to high.
  IntSteps,
};

// A combo box's items. The kind, context, re-texting and ranges are read by
// the panels; the last three flags by the editors, which give the items to
// their boxes before the first load. The row decoders' setting reads the
// kind (its texts or a range), the range, the translated flag and the tool
// tips.
struct Items {
  ItemsKind kind = ItemsKind::None;
  List<const char*> texts = {};
  const char* context = nullptr;
  // A language change re-texts them in their context, keeping the index.
  bool retextOnLanguageChange = false;
  int low = 0;
  int high = 0;
  int step = 1;
  // Translated in the editor's class context when it is built (and keeping
  // that language); otherwise shown as written (numbers, voltages).
  bool translated = false;
  // The three boxes of the field share one item model the dialog owns and
  // that outlives them.
  bool sharedModel = false;
  // Tool tip of every item = that item's text.
  bool itemToolTips = false;
};

// A spin box's range, least and greatest value. A panel's spin boxes take
// whole numbers and an editor's decimal ones tenths; a double holds both
// exactly.
struct Range {
  double minimum = 0;
  double maximum = 0;
};

// How a widget's value becomes its field's value and back. A panel's
// binding and an editor's field each hold one. The simple codings move one
// number between one widget and the field (FieldCoding.h does that for both
// formats); Ratio, ClockCoefficient, SwitchList and Pattern also read other
// widgets or words, and their engine moves them itself.
enum class Coding {
  // Nothing moves: a panel field without a binding.
  None,
  // The widget's own value: a combo's index, a spin box's value (the field
  // holding it less the register's offset), 1 for a checked box.
  Plain,
  // A combo whose item i stands for codes[i] of the register's `codes`.
  CodeTable,
  // A combo whose field is its index + 1.
  IndexPlusOne,
  // A combo whose field is the number its current text shows.
  DecimalText,
  // A one-choice combo: a load always selects the first item, a save stores
  // the number its text shows.
  FirstItemText,
  // A check box checked while its bit is 0.
  InvertedCheck,
  // A number stored inverted: the field holds its all-ones value (31 for
  // five bits, 15 for four) minus the widget value, so a chip's "less is
  // more" levels show the way a technician counts them.
  InvertedNumber,
  // A gamma level 0-32 split over a byte (register_codecs::gammaCode); the
  // remainder nibble counts whatever its flag.
  GammaSplit,
  // The same byte, its remainder counted only while bit 7 is set.
  GammaSplitFlagged,
  // A one-decimal double spin box stored through the coefficient code table
  // (register_codecs::coefficientCode of the value in tenths).
  CoefficientTable,
  // A panel's combo of GCLK multiples kept as PLL dividers through its
  // binding's ratio codec.
  Ratio,
  // An editor's one-decimal double spin box stored as a count of data-clock
  // periods in bits 3-7 of the word, bits 0-2 the clock factor, the clock
  // that of the display record's uDclk (register_codecs::storeClockCoefficient).
  ClockCoefficient,
  // An editor's check box (widgets[0]) and list (`list`) in one field: 0
  // while the box is off, the list index plus switchList.offset while it is
  // on. The load checks the box, runs the CheckRebuildsList behaviours of
  // the box that run in the load, enables the list exactly while the box is
  // checked, then selects code - offset when checked and, when not, leaves
  // the index or selects item 0 as `offKeepsIndex` says.
  SwitchList,
  // An editor's widget value (combo index, check state or spin value)
  // standing for a row of `pattern`: bits over one or more words, with a
  // load rule for the patterns no row stands for.
  Pattern,
};

// Layout margins, left, top, right, bottom: a plain aggregate, so a
// description that holds them stays constant data.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The margins as a layout takes them.
inline QMargins qMargins(const Margins& m) { return {m.left, m.top, m.right, m.bottom}; }

// Which colour tables a field reads and writes.
enum class Colours {
  // Each colour's widget edits its own colour's word. A panel has one
  // widget per field, which edits all three alike under this and Shared.
  PerColour,
  // One widget for all colours: loaded from red, stored into red, green
  // and blue alike.
  Shared,
  // One widget over the red table alone: loaded from red, stored into red;
  // green and blue keep their words.
  RedOnly,
};

// A code table between a combo's items and a register field: codes[i] is
// the field value of item i. A load of a value no item carries selects
// loadMiss (-1: no item); a save from a box without an item, or from an
// item past the table, writes saveMiss (-1: the field keeps its bits).
struct CodeTable {
  List<int> codes = {};
  int loadMiss = -1;
  int saveMiss = -1;
  // A load of a value no item carries leaves the box as it was, loadMiss
  // unused.
  bool keepOnLoadMiss = false;
};

// Whether some item of table carries code.
constexpr bool carries(const CodeTable& table, int code) {
  for (int value : table.codes)
    if (value == code) return true;
  return false;
}

// The item a load of code selects.
constexpr int itemOfCode(const CodeTable& table, int code) {
  for (int i = 0; i < table.codes.count; ++i)
    if (table.codes[i] == code) return i;
  return table.loadMiss;
}

// The code a save from item index writes.
constexpr int codeOfItem(const CodeTable& table, int index) {
  if (index < 0 || index >= table.codes.count) return table.saveMiss;
  return table.codes[index];
}

// What a load of code does to a combo over table: the item it selects, or
// none where the box keeps what it shows (a code no item carries, under
// keepOnLoadMiss). Every CodeTable field loads through it.
constexpr std::optional<int> loadedItem(const CodeTable& table, int code) {
  if (table.keepOnLoadMiss && !carries(table, code)) return std::nullopt;
  return itemOfCode(table, code);
}

// A field of the driver-register tables: where its bits stand, the colours
// it stands in and how a widget's value is coded into it. A panel's binding
// and an editor's field hold one each, and both engines read it alike.
struct Register {
  // Entry of the tables; -1 when a panel's field is a record scalar
  // instead, or when an editor's field lies elsewhere (a pattern, a split).
  int word = -1;
  // One run, or up to three where the chip's layout splits the field.
  chip_kernels::BitRuns bits = {};
  Colours colours = Colours::PerColour;
  // How a save writes the bits; an editor's compound codecs (a pattern, a
  // split, the clock coefficient) write their own way.
  chip_kernels::WriteForm form = chip_kernels::WriteForm::Masked16;
  // A spin box's field holds its value minus this (a count stored less
  // one).
  int offset = 0;
  // A CodeTable field's codes.
  const CodeTable* codes = nullptr;
  // A further entry the save writes the same bits into, in the same
  // colours; loads never read it.
  int alsoWord = -1;
};

// Writes value into reg's bits of one colour's table of count words, in its
// form, into its word and, where it has one, its further word. A negative
// value (a box without an item) or a word outside the table writes nothing;
// says whether it wrote. Word is the record's signed word or an editor's
// unsigned copy of one.
template <typename Word>
bool writeRegister(Word* table, int count, const Register& reg, int value) {
  if (value < 0 || reg.word < 0 || reg.word >= count) return false;
  chip_kernels::writeFieldIfShown(table[reg.word], reg.bits, value, reg.form);
  if (reg.alsoWord >= 0 && reg.alsoWord < count)
    chip_kernels::writeFieldIfShown(table[reg.alsoWord], reg.bits, value, reg.form);
  return true;
}

}  // namespace chip_desc
