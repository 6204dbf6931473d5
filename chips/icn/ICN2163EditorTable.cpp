/*
 * Describes the ICN2163 register editor as constant tables that one Editor object gathers. Widget
 * names tie the tables together: the rows place the widgets, the fields bind them to register
 * bits, the defaults give their starting values and the behaviours link one to another. For
 * example, cbbScanOffset_Red is placed by the first row, bound to word 3 bits 5-4, given the
 * default 1 and enabled by cbRedScanOffset. A widget renamed in one table therefore has to be
 * renamed in the others. The gain stands apart from the fields, with the ICN2053 codec and its own
 * default.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/icn/ICN2053Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN2163 {

// QT_TR_NOOP only marks the literal for extraction and leaves it untranslated, so the lookup
// happens later under a context name. This text has to stay in the namespace that matches the
// frame's classContext; the frame's windowTitle is a separate text that belongs to the form
// context.
constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN2163");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_ICN2163

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN2163Class {

// Every widget of a cell stands at its left after a small fixed indent;
// boxes measure 75 x 30.
constexpr CellLook kLook{.spacing = 3, .lead = {LeadKind::Fixed, 10}, .boxWidth = 75};
// Caption shared by the three text ghosting boxes and the cross-board coupling box. It is declared
// in the form's namespace so that it is extracted under the form context, and a changed wording
// needs its translations changed too, because the source text is the lookup key.
constexpr const char* kOpen = QT_TR_NOOP("Open");

// Short names that keep the table rows below readable. The kind given in a row is stated again in
// the field that binds the same widget, so the two have to be changed together.
constexpr WidgetKind kCombo = WidgetKind::Combo;
// Used by the ghost elimination level alone, whose five bits hold 0 to 31; that is also the range
// its field sets, so every position of the box fits the register.
constexpr WidgetKind kSpin = WidgetKind::Spin;

// clang-format off
// "Gary" is how the form spells the compensation's widgets.
constinit const Row kRows[] = {
    {.name = "commonItem_ScanOffset", .label = "labelCommon0",
     .labelText = QT_TR_NOOP("First Scan Dark Offset ："),
     .cells = {boxAndCheckCell(kLook, "scanOffset_Red", kCombo, "cbbScanOffset_Red", "cbRedScanOffset"),
               boxAndCheckCell(kLook, "scanOffset_Green", kCombo, "cbbScanOffset_Green", "cbGreenScanOffset"),
               boxAndCheckCell(kLook, "scanOffset_Blue", kCombo, "cbbScanOffset_Blue", "cbBlueScanOffset")}},
    {.name = "commonItem_CleanLevel", .label = "labelCommon1",
     .labelText = QT_TR_NOOP("Ghost Elimination Level ："),
     .cells = {boxAndCheckCell(kLook, "cleanLevel_Red", kSpin, "sbCleanLevel_Red", "cbRedCleanLevel"),
               boxAndCheckCell(kLook, "cleanLevel_Green", kSpin, "sbCleanLevel_Green", "cbGreenCleanLevel"),
               boxAndCheckCell(kLook, "cleanLevel_Blue", kSpin, "sbCleanLevel_Blue", "cbBlueCleanLevel")}},
    {.name = "commonItem_TextClean", .label = "labelCommon2",
     .labelText = QT_TR_NOOP("Text Ghosting Elimination ："),
     .cells = {checkCell(kLook, "textClean_Red", "cbTextClean_Red", kOpen),
               checkCell(kLook, "textClean_Green", "cbTextClean_Green", kOpen),
               checkCell(kLook, "textClean_Blue", "cbTextClean_Blue", kOpen)}},
    {.name = "commonItem_GaryOffset", .label = "labelCommon3",
     .labelText = QT_TR_NOOP("Low Gray Compensation ："),
     .cells = {boxAndCheckCell(kLook, "garyOffset_Red", kCombo, "cbbGaryOffset_Red", "cbRedGaryOffset"),
               boxAndCheckCell(kLook, "garyOffset_Green", kCombo, "cbbGaryOffset_Green", "cbGreenGaryOffset"),
               boxAndCheckCell(kLook, "garyOffset_Blue", kCombo, "cbbGaryOffset_Blue", "cbBlueGaryOffset")}},
    {.name = "commonItem_GrayImprove", .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Low Grayscale Smoothing ："),
     .cells = {boxCell(kLook, "grayImprove_Red", WidgetKind::Combo, "cbbGrayImprove_Red"),
               emptyCell("grayImprove_Green"),
               emptyCell("grayImprove_Blue")}},
    {.name = "commonItem_Optimize", .label = "labelCommon5",
     .labelText = QT_TR_NOOP("Cross-Board Coupling ："),
     .cells = {checkCell(kLook, "optimize_Red", "cbRedOptimize", kOpen),
               emptyCell("optimize_Green"),
               emptyCell("optimize_Blue")}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The included file supplies the elements of this array. The frame passes them on beside a
// registerCount of 4, which covers words 0 to 3, the ones the fields below use; a field on a
// higher word would need the count and the labels extended as well.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo04.inc"
};

// Four texts for the four values that bits 5-4 of word 3 can hold, so a fifth would have no code
// of its own. The texts count from 1 while the bits count from 0.
const char* const kScanOffsets[] = {"1", "2", "3", "4"};
// Four texts for bits 7-6 of word 0. A single box offers them, since its field is shared by the
// colours instead of having one widget for each.
const char* const kSmoothing[] = {"0", "1", "2", "3"};
// Sixteen texts fill the four bits 7-4 of word 2. The inverted coding subtracts the position from
// 15, so "4", at position 3, is stored as 12. Both the order and the number of texts therefore
// matter: inserting or moving one changes the codes of those behind it.
const char* const kCompensation[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                     "9", "10", "11", "12", "13", "14", "15", "16"};

// clang-format off
// Widgets | word, bits | codec, items or range, in the order the editor
// loads them; the gain follows last. Compensation runs backwards ("1" ->
// 15, "16" -> 0). Every value is loaded and stored regardless of its enable
// box, which owns a separate bit. Smoothing and
// cross-board coupling are one widget for all colours, read from red.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Check, .widgets = {"cbRedScanOffset", "cbGreenScanOffset", "cbBlueScanOffset"},
     .reg = {.word = 3, .bits = BitRange{6, 6}}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"},
     .reg = {.word = 3, .bits = BitRange{5, 4}}, .items = {.texts = listOf(kScanOffsets)}},
    {.kind = WidgetKind::Check, .widgets = {"cbRedCleanLevel", "cbGreenCleanLevel", "cbBlueCleanLevel"},
     .reg = {.word = 2, .bits = BitRange{2, 2}}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"},
     .reg = {.word = 1, .bits = BitRange{14, 10}}, .range = {0, 31}},
    {.kind = WidgetKind::Check, .widgets = {"cbTextClean_Red", "cbTextClean_Green", "cbTextClean_Blue"},
     .reg = {.word = 1, .bits = BitRange{0, 0}}, .coding = Coding::InvertedCheck},
    {.kind = WidgetKind::Check, .widgets = {"cbRedGaryOffset", "cbGreenGaryOffset", "cbBlueGaryOffset"},
     .reg = {.word = 3, .bits = BitRange{14, 14}}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGaryOffset_Red", "cbbGaryOffset_Green", "cbbGaryOffset_Blue"},
     .reg = {.word = 2, .bits = BitRange{7, 4}}, .coding = Coding::InvertedNumber, .items = {.texts = listOf(kCompensation)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGrayImprove_Red"},
     .reg = {.word = 0, .bits = BitRange{7, 6}, .colours = Colours::Shared}, .items = {.texts = listOf(kSmoothing)}},
    {.kind = WidgetKind::Check, .widgets = {"cbRedOptimize"},
     .reg = {.word = 0, .bits = BitRange{3, 3}, .colours = Colours::Shared}},
};

// Set in this order, red, green, blue; the gain sliders follow at 161.5 %.
constinit const DefaultRow kDefaults[] = {
    {{"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"}, {1, 3, 3}},
    {{"cbRedScanOffset", "cbGreenScanOffset", "cbBlueScanOffset"}, {0, 0, 0}},
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {31, 28, 23}},
    {{"cbRedCleanLevel", "cbGreenCleanLevel", "cbBlueCleanLevel"}, {0, 0, 0}},
    {{"cbTextClean_Red", "cbTextClean_Green", "cbTextClean_Blue"}, {1, 1, 1}},
    {{"cbbGaryOffset_Red", "cbbGaryOffset_Green", "cbbGaryOffset_Blue"}, {15, 15, 15}},
    {{"cbRedGaryOffset", "cbGreenGaryOffset", "cbBlueGaryOffset"}, {0, 0, 0}},
    {{"cbbGrayImprove_Red"}, {0}},
    {{"cbRedOptimize"}, {1}},
};

// Each enable box lets the value beside it be edited while ticked, and
// every load sets that state from the box's bit.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::CheckEnables,
     .source = {"cbRedScanOffset", "cbGreenScanOffset", "cbBlueScanOffset"},
     .target = {"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"}},
    {.kind = BehaviourKind::CheckEnables,
     .source = {"cbRedCleanLevel", "cbGreenCleanLevel", "cbBlueCleanLevel"},
     .target = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}},
    {.kind = BehaviourKind::CheckEnables,
     .source = {"cbRedGaryOffset", "cbGreenGaryOffset", "cbBlueGaryOffset"},
     .target = {"cbbGaryOffset_Red", "cbbGaryOffset_Green", "cbbGaryOffset_Blue"}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN2163Class",
              .classContext = "WinRegister_ICN2163",
              .registerCount = 4,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_ICN2163::kTitle,
              .width = 650,
              .height = 560,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN2163"),
              .labelWidth = 180,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 180,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_ICN2163::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn2053, .defaultValue = 1615},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_ICN2163::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
};

}  // namespace WinRegister_ICN2163Class

}  // namespace

// Hands out the one constant object, so callers share it and do not own it. Being constinit, it is
// initialised before any dynamic initialisation runs, which lets static objects in other source
// files ask for it during their own start-up.
const Editor& icn2163EditorDescription() { return WinRegister_ICN2163Class::kEditor; }
