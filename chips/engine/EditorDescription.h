// A register editor written down as data: its frame (sizes, margins, the
// register rows of the advanced page, the texts), the rows of its normal
// page widget by widget, the register field each widget edits (the shared
// vocabulary's Register, ChipDescription.h, as a panel's binding holds
// one), the gain, the defaults, the behaviours that tie widgets together and
// the one hook a chip may have. The engine (RegisterEditorEngine) builds and
// runs an editor from it and knows no chip; each chip family's folder holds
// one description per editor, laid out so that it reads like the chip's
// register map: one field a row, its register field beside its widgets.
//
// Everything here is a plain aggregate meant for static storage: lists are a
// pointer to a static array and its length (List and listOf, StaticList.h),
// never an std::initializer_list, which would dangle once a description is
// copied.
// Texts are string literals. A text the user sees is marked QT_TR_NOOP where
// the description is written, inside a namespace named after its context,
// which lupdate files it under: form texts in the form context
// ("WinRegister_<Chip>Class"), texts set in code (title, messages,
// translated items) in the class context ("WinRegister_<Chip>"). The
// skeleton's texts that editors share stand once in pieces of this folder,
// which an editor includes inside those namespaces: the form texts
// (EditorFormTexts.inc), the texts set in code (EditorCodeTexts.inc) and the
// register labels, one list in pieces that each reach a register count
// (RegisterLabelsTo01.inc and on).
//
// Every kind beyond the first editors' (a second set of defaults, a packed
// advanced page of one edit, editors without a gain group, an Apply that
// closes) is an optional member whose default keeps every description
// written before it as it is. Kinds to come (further hooks such as the PLL
// writes) follow the same rule.
#pragma once

#include "app/widgets/FormKit.h"
#include "chips/engine/ChipDescription.h"
#include "chips/engine/ChipKernels.h"
#include "chips/engine/PackedPage.h"
#include "chips/engine/RegisterCodecs.h"
#include "chips/engine/RegisterGains.h"
#include "chips/engine/RegisterPatterns.h"
#include "chips/engine/StaticList.h"

namespace editor_desc {

using chip_desc::CodeTable;
using chip_desc::Coding;
using chip_desc::Colours;
using chip_desc::Items;
using chip_desc::List;
using chip_desc::listOf;
using chip_desc::Margins;
using chip_desc::Range;
using chip_desc::Register;
using chip_desc::WidgetKind;

// ---------------------------------------------------------------- frame ---

// How the title bar's title is made.
enum class TitleKind {
  // The title text as it is, translated in the class context.
  Fixed,
  // Translation of the text, %1 filled with the name belonging to the
  // board's chip code; a code with no known name gives an empty name.
  ChipName,
};

// Everything of the window that is not a row: the skeleton's sizes and
// margins that differ between editors. What every editor shares (title bar
// 30, header rows 35, gain group 160, button bar 45, rows 40, page margins
// 12, 6, 12, 6 with spacing 12, register labels and edits) is the engine's.
struct Frame {
  // The form's name, its translation context and the object name the
  // dialog gets when it has none ("WinRegister_C8365Class").
  const char* formContext = nullptr;
  // The class name, the context of the texts set in code; the engine checks
  // it against the class's meta-object ("WinRegister_C8365").
  const char* classContext = nullptr;
  // N: the register words per colour the advanced page shows and parses.
  int registerCount = 0;
  // The labels of register rows 0 to N-1 ("Reg 1 ：" ...), form texts.
  List<const char*> registerLabels = {};
  TitleKind titleKind = TitleKind::Fixed;
  // "Register Config C8365" or "Register Config %1", class context.
  const char* title = nullptr;
  // The size the form gives the dialog, so the height after construction
  // is the form's (the page caps it).
  int width = 0;
  int height = 0;
  // The dialog's own window title, a form text ("" for none).
  const char* windowTitle = "";
  // The row labels labelCommon<n>: fixed width, and fixed height or, at 0,
  // a free height (the style sheet then holds them). The width is the
  // least: a text wider in the current language and font widens the
  // labels, the header blank over them and the dialog alike.
  int labelWidth = 0;
  int labelHeight = 30;
  // The blank at the left of each page's colour header, over the labels.
  int commonHeaderBlankWidth = 0;
  int registerHeaderBlankWidth = 80;
  // groupCommon's vertical layout.
  Margins commonMargins = {15, 0, 15, 0};
  int commonSpacing = 0;
  // The horizontal layout of every row commonItem_<n> (or its kin).
  Margins rowMargins = {};
  int rowSpacing = 0;
  // groupRegister's vertical layout.
  Margins registerMargins = {15, 0, 15, 0};
  int registerSpacing = 0;
  // False for an editor whose normal page is its gain group alone: no
  // groupCommon, no header, no rows.
  bool commonGroup = true;
};

// The skeleton's form texts, in the form context, set again on every
// language change.
struct FormTexts {
  const char* headerRed = nullptr;       // "R", both pages' colour headers
  const char* headerGreen = nullptr;     // "G"
  const char* headerBlue = nullptr;      // "B"
  const char* gainGroup = nullptr;       // "Current Gain"
  const char* synchronize = nullptr;     // "Synchronize"
  const char* gainRed = nullptr;         // "R ："
  const char* gainGreen = nullptr;       // "G ："
  const char* gainBlue = nullptr;        // "B ："
  const char* percent = nullptr;         // "%"
  const char* advancedMode = nullptr;    // "Advanced Mode", pbSwitchMode's form text
  const char* defaults = nullptr;        // "Default", or "Default 1" beside a second set
  const char* secondDefaults = nullptr;  // "Default 2" (DefaultButtons::Two only)
  const char* send = nullptr;            // "Send"
  const char* apply = nullptr;           // "Apply"
  const char* close = nullptr;           // "Close"
};

// The texts set in code, in the class context.
struct CodeTexts {
  const char* tips = nullptr;           // "Tips"
  const char* error = nullptr;          // "Error"
  const char* emptyRegister = nullptr;  // empty edit: "The value of register cannot be empty!"
  const char* sentOk = nullptr;         // "Parameters sent successfully!"
  const char* sendFailed = nullptr;     // "Parameters sending failed!\nError : "
  // Send's answer for a chip whose register block the core never sends.
  const char* nothingSent = nullptr;
  const char* defaultQuestion = nullptr;  // "Are you sure you want to restore ..."
  const char* normalMode = nullptr;       // "Normal Mode"
  const char* advancedMode = nullptr;     // "Advanced Mode"
};

// ----------------------------------------------------------------- rows ---

// What stands before a cell's widgets.
enum class LeadKind {
  // Nothing: the widgets start at the cell's left edge.
  None,
  // A spacer of `width` with policy Fixed.
  Fixed,
  // A spacer of `width` with policy Minimum.
  Minimum,
  // An expanding spacer: with the cell's closing one it centres the widgets.
  Expanding,
};

struct Lead {
  LeadKind kind = LeadKind::None;
  int width = 0;
};

// One widget of a cell, created in this order. A size of 0 leaves that side
// to the widget (a check box at its natural size).
struct Widget {
  WidgetKind kind = WidgetKind::Combo;
  const char* name = nullptr;
  int width = 0;
  int height = 0;
  // The widget's form text (check boxes, buttons); nullptr sets none, ""
  // sets an empty text on each retranslation.
  const char* text = nullptr;
};

// The most widgets a cell holds side by side.
constexpr int kMaxCellWidgets = 3;

// A colour cell: the widget of the given name with a horizontal layout of
// `spacing` and margins 0 holding the lead, the widgets and, always last, an
// expanding spacer. A cell without widgets holds that spacer only, so the
// colour columns stay aligned. The editor's measures may give a cell its
// own margins and spacers.
struct Cell {
  const char* name = nullptr;
  int spacing = 0;
  Lead lead = {};
  // Left to right; the first entry without a name ends the list.
  Widget widgets[kMaxCellWidgets] = {};
  // The cell's stretch factor in the layout that holds it.
  int stretch = 0;
};

// A row of the normal page, in page order: the row widget (height 40), its
// right-aligned label, and the red, green and blue cells, placed in the row
// itself or, when `wrapper` names one, in a wrapper widget of that name with
// a horizontal layout of spacing 0 and margins 0. Every name is written out
// as the form spells it, irregular ones included.
struct Row {
  const char* name = nullptr;
  const char* label = nullptr;
  // The label's form text, ending in a blank and U+FF1A.
  const char* labelText = nullptr;
  const char* wrapper = nullptr;
  Cell cells[3] = {};
  // Built but hidden.
  bool hidden = false;
  // One container for the whole row instead of three cells: cells[0] is the
  // container, its widgets stand side by side, each centred in an equal
  // share of it so they line up under the colour headers; cells[1] and
  // cells[2] are not built.
  bool oneContainer = false;
};

// --------------------------------------------------------------- fields ---

// Pattern tables and split values are the pure layer's (RegisterPatterns.h).
using register_patterns::PatternMiss;
using register_patterns::PatternRow;
using register_patterns::PatternTable;
using register_patterns::Split;
using register_patterns::WordBits;

// A field of the normal page: its widgets, the register field it edits (the
// vocabulary's Register, as a panel's binding holds) and how its value is
// coded. Fields load in list order and store in list order.
struct Field {
  WidgetKind kind = WidgetKind::Combo;
  // Red, green, blue; only widgets[0] for a Shared or RedOnly field.
  const char* widgets[3] = {};
  // The register field: word, bits and their write form, colours, the
  // offset a number is stored less, the codes of a CodeTable coding, a
  // further word. Its word is -1 where no word holds the field (Pattern,
  // Split, a field that is not bound).
  Register reg = {};
  Coding coding = Coding::Plain;
  // Combo items.
  Items items = {};
  // Spin range, double spin decimals and step; unset for other kinds.
  Range range = {};
  int decimals = 0;
  double step = 1;
  // Pattern only: the table; the register's word and bits are then unused,
  // its colours still say which tables the pattern is stored into.
  const PatternTable* pattern = nullptr;
  // With parts, the field's bits lie over several words (a value split by
  // the chip's layout) and the register's word and bits are unused; Plain
  // and InvertedNumber read it as one number of all parts' bits.
  Split split = {};
  // A combo loaded with an index past its items shows its last item (a
  // chip field wider than its list); the store writes that item's index.
  bool clampToLastItem = false;
  // SwitchList only: the list widget and the codec.
  const char* list = nullptr;
  register_codecs::SwitchListCodec switchList = {};
  bool offKeepsIndex = false;
  // Loaded and stored only while this check box is checked (a limit that
  // counts only while its mode is on); nullptr for always.
  const char* onlyWhileChecked = nullptr;
  // Set up disabled.
  bool disabled = false;
  // Set up hidden.
  bool hidden = false;
  // False for a widget with items or a range but no bits: a follower that
  // shows another field, or a box the chip never reads.
  bool bound = true;
};

// ----------------------------------------------------------------- gain ---

// The gain group: three sliders gainSlider_<C> over the codec's word, the
// value labels gainValue_<C> with its text.
struct Gain {
  // The chip's codec (register_gains::c8365 and its kin), a function so
  // that a description stays constant-initialised. nullptr: the editor has
  // no gain group at all (no groupGain, no sliders, no cbSynchronization),
  // and no word is loaded or stored as a gain.
  const register_gains::GainCodec& (*codec)() = nullptr;
  // What Default sets on the three sliders, last of all defaults.
  int defaultValue = 0;
  // What the second Default button sets on them (DefaultButtons::Two).
  int secondDefaultValue = 0;
  // The unit labels gainPercent_<C> beside the value labels ("%"). False
  // for a chip whose gain texts carry their own unit: the labels are not
  // built.
  bool unitLabels = true;
  // Default also writes each gain label from its slider, so a slider that
  // already stood at the default value shows the default's text as well.
  bool defaultWritesTexts = false;
  // A load writes each label from the gain the word holds rather than from
  // the slider that holds it to its range, so the label tells what the
  // register says even where the slider cannot show it.
  bool labelFromDecodedValue = false;
};

// ------------------------------------------------------------- defaults ---

// One row of the defaults table: what Default sets on each colour's widget
// (a combo index, a spin value, 0 or 1 for a check box), red, green, blue;
// a shared row has widgets[0] only. Rows are set in list order.
struct DefaultRow {
  const char* widgets[3] = {};
  double values[3] = {};
};

// Which Default buttons the button bar holds. Each asks the same question
// and, after Yes, sets its own set of defaults; all are hidden while the
// advanced page shows.
enum class DefaultButtons {
  // pbDefault, slot onResetButtonClicked, the set `defaults`.
  One,
  // The same single set on a button named pbDefault_1.
  OneNumbered,
  // pbDefault_1 (slot onReset_1_ButtonClicked, the set `defaults`) and
  // pbDefault_2 (slot onReset_2_ButtonClicked, the set `secondDefaults`).
  Two,
};

// ----------------------------------------------------------- behaviours ---

enum class BehaviourKind {
  // Each check box source[i] enables the widget target[i] exactly while it
  // is checked (up to three pairs, the colours' or any), from the first load
  // on; every load sets the enabled states again.
  CheckEnables,
  // Each colour's combo source[c] sets the disabled follower target[c] to
  // its index, from the first load on.
  ComboDrivesFollower,
  // Each toggle of the check box source[0] gives the list target[0] the
  // items of `checkedItems` or `uncheckedItems` (none given: the items
  // stay), selects item 0 and enables it exactly while checked. With
  // `runInLoad` the load runs it once more after loading the box. Translated
  // items take the language of the moment they are added, unless
  // `itemsTranslatedOnce` holds them to the language the editor was built in.
  CheckRebuildsList,
  // The widget target[0] is shown exactly while the combo source[0] holds
  // `index`, from the first load on.
  ShownWhileIndex,
  // Each combo of `source` (one, or the three colours') carries its current
  // text as tool tip, from the first load on. With `allOnAnyChange` a change
  // of any of them refreshes all.
  ToolTipFollowsText,
  // Each widget of `source` gets its own text (a check box's, a button's)
  // as tool tip once, when the editor is built; a later language change
  // leaves the tool tip in the language it was built in.
  ToolTipFromText,
};

// A behaviour ties widgets of the normal page together; the engine connects
// them in list order, before the gain and the buttons.
struct Behaviour {
  BehaviourKind kind = BehaviourKind::CheckEnables;
  const char* source[3] = {};
  const char* target[3] = {};
  int index = 0;
  Items checkedItems = {};
  Items uncheckedItems = {};
  bool runInLoad = false;
  bool allOnAnyChange = false;
  // ToolTipFollowsText: the set-up gives each combo its current text (the
  // first item) as tool tip, and from then on only a change of its index
  // renews it; a load that leaves the index where it was leaves the tool tip.
  bool onIndexChangeOnly = false;
  // CheckRebuildsList: the lists are translated once, when the editor is
  // built, and every rebuild shows them in that language.
  bool itemsTranslatedOnce = false;
  // ToolTipFollowsText: the set-up gives each combo its current text as
  // tool tip and nothing renews it afterwards.
  bool setUpOnly = false;
};

// ----------------------------------------------------------------- hook ---

// A button that commits the normal page and then pulses one bit in the
// display record of all three colours: set, write to the cards, wait,
// clear, write again; the working copy never holds the pulse. The box says
// success only when both writes succeeded, else the first failing code's
// text after failureText. Its parent is the editor's top-level window.
struct PulseHook {
  const char* button = nullptr;
  int word = 0;
  int bit = 0;
  int waitMs = 0;
  // Class context.
  const char* successText = nullptr;  // "Dead pixels removed successfully!"
  const char* failureText = nullptr;  // "Dead pixels removing failed!\nError : "
};

// The part a widget plays in its editor class's own code. The description
// names the widgets of each part, so the class finds them by the part it
// works on, never by names of its own.
enum class Hook {
  // The check box that switches the chip's current measurement on and off.
  CurrentVerify,
  // The spin boxes, red, green, blue, that show one of two values the class
  // keeps for each colour.
  ScanOffset,
  // The check boxes, red, green, blue, that switch their colour's spin box
  // between the two values.
  FineTuning,
};

// The widgets of one hook, of the class kind, red, green, blue (only
// widgets[0] for a hook of one widget).
struct HookWidgets {
  Hook hook = Hook::CurrentVerify;
  WidgetKind kind = WidgetKind::Check;
  const char* widgets[3] = {};
};

// ------------------------------------------------------------- measures ---

// The measures of a form that its rows do not carry, for the few editors
// whose form sets them one by one. The engine gives each to the cell or
// widget of its name as it builds it; a name the form lacks is refused by
// the description check and has no effect.

// A colour cell's layout margins, the spacer before its widgets (where the
// cell has a lead) and the one closing them.
struct CellMeasures {
  const char* cell = nullptr;
  Margins margins = {};
  form::Spacer lead = {};
  form::Spacer close = {};
};

// A widget held to a maximum width, and to its text's width at the least: a
// text wider than the form's width (another language or font) widens it.
struct MaxWidth {
  const char* widget = nullptr;
  int width = 0;
};

struct Measures {
  List<CellMeasures> cells = {};
  List<MaxWidth> maxWidths = {};
};

// --------------------------------------------------------------- editor ---

struct Editor {
  Frame frame = {};
  FormTexts formTexts = {};
  CodeTexts codeTexts = {};
  // The rows in page order.
  List<Row> rows = {};
  // The fields in load and store order; the gain is loaded and stored last.
  List<Field> fields = {};
  Gain gain = {};
  // The defaults in the order Default sets them, the gain sliders after.
  List<DefaultRow> defaults = {};
  // The Default buttons, and the second set where there are two.
  DefaultButtons defaultButtons = DefaultButtons::One;
  List<DefaultRow> secondDefaults = {};
  // Rows Default leaves alone (row names), for a reviewer and the tests.
  List<const char*> defaultsLeaveAlone = {};
  // The title of the Default question, class context ("Question").
  const char* defaultQuestionTitle = nullptr;
  List<Behaviour> behaviours = {};
  // nullptr when the chip has none.
  const PulseHook* pulse = nullptr;
  // The widgets the class's own hooks work on; none for most.
  List<HookWidgets> hooks = {};
  // paramChanged tells the page about a commit it has to show now. Apply
  // emits it once committed, right before accept(); Send emits it after a
  // commit that went through, when its result box has been dismissed, no
  // matter how the transfer ended. Refused commits, Default and switching
  // pages are silent.
  bool emitsParamChanged = false;
  // Apply ends with close() instead of accept(): the run ends Rejected
  // although the commit went through (the page ignores the result).
  bool applyCloses = false;
  // The advanced page as one edit txtRegister_0_Red holding the colours'
  // values packed into one word, instead of a row of edits per register
  // word; nullptr for the usual page. Such an editor has no fields: its
  // frame's registerCount is 1 and its normal page is the gain group.
  const packed_page::PackedWord* packed = nullptr;
  // The measures of a form that sets them cell by cell; none for most.
  Measures measures = {};
};

}  // namespace editor_desc
