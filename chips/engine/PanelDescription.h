// A driver-chip panel written down as data, its layout apart from its
// binding: the rows say which widgets stand where, the fields say what each
// named field widget holds, whether a change reaches the page and the
// record field it edits. The engine builds the form from the rows alone and
// loads, saves and refreshes from the fields alone. The engine (ChipPanelEngine) reads it; each
// chip family's folder under chips/ holds one description per panel of the family. Code tables and
// register fields are the shared vocabulary's (ChipDescription.h), as are a combo's items. Every
// description is a constexpr constant over constexpr arrays, so the compiler refuses one that would
// need start-up code (a codec is reached through a function for that), and a List over a static
// array, so a copy still points at its lists.
#pragma once

#include <QString>

#include "chips/engine/ChipDescription.h"
#include "chips/engine/ChipKernels.h"
#include "chips/engine/RatioCodec.h"

struct StructDispParam;

namespace panel_desc {

using chip_desc::CodeTable;
using chip_desc::Coding;
using chip_desc::Colours;
using chip_desc::Items;
using chip_desc::ItemsKind;
using chip_desc::joined;
using chip_desc::List;
using chip_desc::listOf;
using chip_desc::Margins;
using chip_desc::Range;
using chip_desc::Register;
using chip_desc::WidgetKind;

enum class Column { Left, Right };

// The display-record fields a panel edits.
enum class Scalar {
  None,
  uDclk,
  uPhaseDCLK,
  uGclk,
  nLineBlankLen,
  nCrTime,
  nLightEndTime,
  nGray,
  uMode,
  ufresh_num,
  uSubframe_num,
  uGrayOffset,
  dataRate_of_zeroChip,
  bDmx512ReverseEven,
  bDmx512ReverseOdd,
  logic_0_time_ns_h,
  logic_1_time_ns_h,
};

// What a decimal-text load does when no item shows the field's value.
enum class TextMiss { KeepSelection, FirstItem };

// When a ratio combo's list is built again for the DCLK band, and what it
// selects then.
enum class RatioOnLoad {
  // Selects the decoded item in the list it has.
  Select,
  // Builds the list of the band, then selects the decoded item.
  RebuildAndSelect,
};

enum class RatioOnDclkChange {
  // The list stays.
  Nothing,
  // Builds the list of the new band and selects what the red fields
  // decode to there, never the item shown before.
  RebuildFromRecord,
  // Builds the list of the new band and selects the text shown before, or
  // the first item where the new list lacks it.
  RebuildKeepingText,
};

enum class RatioOnRefresh {
  Nothing,
  // Selects the decoded item again without building the list.
  Reselect,
  // Unless the combo has the focus: sets the mode check box from the
  // record, builds the list of the band, selects the decoded item. While
  // the user works in the combo, list, selection and mode stay.
  RebuildUnlessFocused,
};

// A combo of GCLK multiples whose list, load and save go through a codec.
struct RatioBinding {
  // The chip's codec (a family's accessor), a function so that a
  // description stays constant-initialised.
  const chip_codecs::RatioCodec& (*codec)() = nullptr;
  // A check box whose state the codec takes as its mode.
  const char* modeField = nullptr;
  // The item a decode that no item shows selects (-1: none).
  int missIndex = -1;
  RatioOnLoad onLoad = RatioOnLoad::Select;
  // Runs on a change of cbbDCLKRate made with its focus, before the change
  // reaches the page.
  RatioOnDclkChange onDclkChange = RatioOnDclkChange::Nothing;
  // The combo's slot group is cut while its list is built.
  bool quietRebuild = false;
  RatioOnRefresh onRefresh = RatioOnRefresh::Nothing;
};

// What a field's widget loads from and saves into: a scalar of the display
// record, or a register field read from red and written as its colours say,
// and the coding between the two.
struct Binding {
  Coding coding = Coding::None;
  Scalar scalar = Scalar::None;
  TextMiss miss = TextMiss::KeepSelection;
  // An index-plus-one load selects within the list, so a record value past
  // either end still shows (and saves) a valid choice.
  bool clampToItems = false;
  Register reg = {};
  // With nothing selected the save skips this field instead of storing 0.
  bool saveOnlyWithItem = false;
  RatioBinding ratio = {};
};

// A read-only item: a disabled one-item combo box the engine fills.
enum class ReadOut {
  None,
  // The refresh rate in Hz the core computes from the records.
  RefreshRate,
  // The grayscale bit count the core computes from the records.
  BitCount,
  // The GCLK in MHz: DCLK frequency x the number in ratioField's text.
  GclkByRatio,
  // The GCLK in MHz: DCLK frequency x multipleField's text as a 32-bit
  // integer product, then divided by divisionField's text.
  GclkByProduct,
  // A text the field's panelText computes from the record.
  PanelText,
};

// How a refresh selects an editable widget again.
enum class Reselect {
  None,
  // From the records, as the load does.
  FromRecord,
  // The item showing the integer part of the core's GCLK division, else the
  // first item.
  FromDivisionText,
};

// The part a field plays in its panel class's own code. The field names it,
// so the class finds its fields and tells them apart by this, never by
// their names.
enum class Hook {
  None,
  // The refresh-times list, which the panel builds before the load sets it.
  RefreshTimes,
  // The refresh-rate list, multiples of the chosen refresh times, built
  // before the load sets it.
  RefreshRates,
  // The gray level and the priority mode the refresh-times list is chosen
  // by.
  GrayLevel,
  PriorityMode,
  // A check box switching the mode of the PLL lists.
  ModeSwitch,
  // A ratio list built again for the mode in force, keeping its text.
  ModeRatio,
  // A read-out filled again once the mode lists are rebuilt.
  ModeReadOut,
};

// One row of a form: where its widgets stand and what they are. A row
// without label and field is an empty row of its column's size. The field
// widget a row builds is described, under the same name, by one Field.
struct Row {
  Column column = Column::Left;
  const char* rowName = nullptr;
  // The label and field sit in an inner widget of this name and width
  // inside the row, after a leading spacer.
  const char* innerName = nullptr;
  int innerWidth = 0;
  // The inner widget opens the row and the spacer follows it, so its label
  // and field line up with the rows above that have no inner widget.
  bool innerFirst = false;
  const char* labelName = nullptr;
  const char* labelText = nullptr;
  // A label of its own width (0: the column's). Every width given to a
  // label, a check box or the widgets around them is the least: a text
  // wider in the current language and font widens it.
  int labelWidth = 0;
  // An empty widget of this name and width stands where a label would.
  const char* placeholderName = nullptr;
  int placeholderWidth = 0;
  const char* fieldName = nullptr;
  WidgetKind kind = WidgetKind::None;
  // The label a check box carries beside it; looked up with the form's texts.
  const char* checkText = nullptr;
  int fieldWidth = 0;
  // A field taller than the frame's size for its kind; 0 keeps the frame's.
  int fieldHeight = 0;
  // Optional named container (and its width) wrapping the field, followed
  // by a spacer.
  const char* holderName = nullptr;
  int holderWidth = 0;
  int holderSpacing = -1;
  // The field joins the holder of the row before instead of making a row.
  bool joinsPreviousHolder = false;

  // In the group layout: the group or section whose layout the row's item
  // stands in, and the item's left margin.
  const char* group = nullptr;
  int itemLeftMargin = 0;
  // The row's label, field and unit go on in the item of the row before;
  // with holderName set, inside a holder of that name (holderWidth wide at
  // least).
  bool joinsPreviousItem = false;
  // The label's width in a group item: labelMaxWidth 0 fixes it at
  // labelMinWidth.
  int labelMinWidth = 0;
  int labelMaxWidth = 0;
  // A label after the field, such as its unit, translated in the form's
  // context.
  const char* unitName = nullptr;
  const char* unitText = nullptr;
  int unitMinWidth = 0;
  int unitMaxWidth = 0;
};

// What the field widget of that name edits and how it behaves: what it
// holds once built, the record field it loads and saves, the read-out it
// shows or the refresh that selects it again, and the part it plays in the
// panel class's own code.
struct Field {
  const char* name = nullptr;
  Items items = {};
  // Spin-box range, in whole numbers.
  Range range = {};
  // Disabled from construction on (read-outs the panel disables once).
  bool disabled = false;
  // Watched fields reach a slot group; the group's slot emits paramChanged
  // only while one of its fields has the keyboard focus.
  const char* slotGroup = nullptr;
  Binding binding = {};
  ReadOut readOut = ReadOut::None;
  // A read-out disabled again each time it is filled.
  bool disableOnFill = false;
  // The fields whose texts a GCLK read-out is computed from.
  const char* ratioField = nullptr;
  const char* multipleField = nullptr;
  const char* divisionField = nullptr;
  Reselect reselect = Reselect::None;
  // A label read-out's text from construction until its first fill.
  const char* initialText = nullptr;
  // Chip codes for which a load greys the field out (any other code turns it
  // back on); an empty list keeps its state.
  List<int> disabledForChipCodes = {};
  // Chip codes whose core writes its own value over the field's bits: for
  // them a load shows the field cleared and greys it out, and a save leaves
  // the bits to the core (any other code loads, saves and enables it).
  List<int> leftToCoreForChipCodes = {};
  Hook hook = Hook::None;
  // A PanelText read-out's text, computed from the record.
  QString (*panelText)(const StructDispParam& disp) = nullptr;
};

// A load-order entry that runs the whole refresh at that point.
inline constexpr const char* kRefreshStep = "<refresh>";

// The shape of one column: its name, whether its rows stand in a grid
// beside an expanding spacer, and the sizes of its rows.
struct ColumnShape {
  const char* name = nullptr;
  // The column's vertical layout.
  const char* layoutName = nullptr;
  int spacing = 0;
  // The rows stand in a grid layout of this name beside a column of
  // expanding spacers (left of the rows, or right when rowsFirst).
  const char* gridName = nullptr;
  int gridSpacing = -1;
  bool gridRowsFirst = false;
  int rowWidth = 0;
  int rowHeight = 40;
  int rowSpacing = -1;
  int labelWidth = 130;
  // Labels of a fixed height (0: the row's layout decides).
  int labelHeight = 0;
  // The row's spacer stands before the label instead of after the field.
  bool spacerFirst = false;
  int endSpacerHeight = 20;
};

// The group layout, where a form stacks sections instead of standing two
// columns side by side: each section is a widget in the top vertical layout
// whose own layout holds groups side by side (horizontal) or group items
// (vertical).
enum class Layout { Columns, Groups };

struct Section {
  const char* name = nullptr;
  const char* layoutName = nullptr;
  bool horizontal = false;
  Margins margins = {};
};

// A widget in a section whose vertical layout holds group items.
struct Group {
  const char* name = nullptr;
  const char* layoutName = nullptr;
  const char* section = nullptr;
};

struct Frame {
  // The top layout.
  const char* layoutName = nullptr;
  Margins margins = {10, 0, 10, 0};
  int spacing = -1;
  ColumnShape left = {};
  ColumnShape right = {};
  int comboWidth = 170;
  int comboHeight = 30;
  int spinWidth = 100;
  int spinHeight = 28;

  Layout layout = Layout::Columns;
  // The group layout's sections, top to bottom, and their groups, left to
  // right.
  List<Section> sections = {};
  List<Group> groups = {};
  // A group item's least height.
  int itemHeight = 40;
};

// A register value set either from a list (through its code table) or,
// while a flag is checked, typed into a spin box; the flag is a field of its
// own. Whoever toggles the flag, the list is enabled only while it is
// unchecked and the spin box's row is shown only while it is checked; a
// load or save handles only the control in force, so the other keeps what
// it showed.
struct CustomisePair {
  // The check box; none means the panel has no such pair.
  const char* flagField = nullptr;
  const char* listField = nullptr;
  const char* valueField = nullptr;
  // The row widget holding the spin box.
  const char* valueRow = nullptr;
};

struct Description {
  // Doubles as the initial object name (the page renames the panel later)
  // and as the context under which the form's texts are translated.
  const char* formName = nullptr;
  const char* windowTitle = nullptr;
  Frame frame = {};
  // Where the widgets stand, in build order.
  List<Row> rows = {};
  // What each field widget edits, one entry per name a row builds.
  List<Field> fields = {};
  // Field object names, in the order a load sets them (a read-out fills
  // itself; kRefreshStep runs the whole refresh), a refresh fills or
  // re-selects them and a save writes them.
  List<const char*> loadOrder = {};
  List<const char*> refreshOrder = {};
  List<const char*> saveOrder = {};
  // The fixed debug line a load ends with, when the panel has one.
  const char* loadLog = nullptr;
  // The load ends by emitting paramChanged whatever has the focus.
  bool emitAfterLoad = false;
  CustomisePair customise = {};
  // Row widgets every load hides (before it sets any field), whatever
  // showed them.
  List<const char*> hiddenOnLoad = {};
};

}  // namespace panel_desc
