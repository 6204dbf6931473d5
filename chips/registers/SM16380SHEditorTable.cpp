/*
 * Describes the SM16380SH register editor as constant data, in two parts: the editor itself and
 * the spacer widths of its cells. Widget names join kRows, kFields and the two default lists,
 * while cell names join kRows to kCells, so a rename has to be carried through each table that
 * uses the name. Three rows are built but hidden, and their widgets have neither a field nor a
 * default. kEditor refers to the rows, fields and defaults; the spacers travel separately in
 * kDetails, and each of the two has its own function at the end.
 */
#include "chips/registers/SM16380SHEditorTable.h"

#include <QtGlobal>

#include "chips/engine/SM16169SHGain.h"
#include "chips/registers/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;
using form_details::CellDetail;
using form_details::Spacer;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16380SH {

// Stands in the class context, whereas the windowTitle in kEditor is a different text in the form
// context. Each needs its own translation entry.
constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16380SH");
// The wording matches that of the ICN2153S editor, but Qt looks a text up by context and literal
// together, so these are entries of their own under WinRegister_SM16380SH. Sharing one set between
// the two editors would make one of them search the wrong context. A changed character in a
// literal also breaks the link to its translation.
constexpr CodeTexts kCodeTexts = {
    .tips = QT_TR_NOOP("Tips"),
    .error = QT_TR_NOOP("Error"),
    .emptyRegister = QT_TR_NOOP("The value of register cannot be empty!"),
    .sentOk = QT_TR_NOOP("Parameters sent successfully!"),
    .sendFailed = QT_TR_NOOP("Parameters sending failed!\nError : "),
    .nothingSent = QT_TR_NOOP("Nothing was sent: this driver chip has no register data to send."),
    .defaultQuestion = QT_TR_NOOP("Are you sure you want to restore to the default valuse?"),
    .normalMode = QT_TR_NOOP("Normal Mode"),
    .advancedMode = QT_TR_NOOP("Advanced Mode")};
// The editor has two default lists but is given only one question and one title, so neither text
// tells the user which of the two sets is about to be applied.
constexpr const char* kQuestionTitle = QT_TR_NOOP("Question");

}  // namespace WinRegister_SM16380SH

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16380SHClass {

// Combo boxes appear in four rows, but only rows 1, 3 and 6 have a field with items. Row 7 uses
// the kind for boxes that stay empty in a hidden row.
constexpr WidgetKind kCombo = WidgetKind::Combo;
// Each spin field states a maximum that its bits can just hold: 7 for three bits, 15 for the four
// bits 7 to 4 of word 18, and 1023 for the ten bits of the cross-board split. Raising a maximum
// without widening the bits would let the user enter a value the register has no room for.
constexpr WidgetKind kSpin = WidgetKind::Spin;
// Used for three check boxes, of which cbDynamicEnergySaving and cbStandbyMode have a field. The
// third, cbBrightnessAdjustment, sits in the hidden row 10 and has none.
constexpr WidgetKind kCheck = WidgetKind::Check;

// Every cell starts with a fixed 20-pixel spacer; its closing spacer's
// width comes with the form details.
constexpr Lead kLead = {LeadKind::Fixed, 20};
// Shared by the cells that hold a widget, apart from the red cell of row 10, which spells out its
// own look with a lead of 17. The lead is stated a second time in kCells, as kLeadSpacer with 20
// and as 17 for that one cell, so the two tables have to be changed together.
constexpr CellLook kLook{.spacing = 3, .lead = kLead, .boxWidth = 90};

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Ghost Elimination Level ："), kSpin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Text Ghosting Elimination ："), kCombo,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("First Scan Dark Offset ："), kSpin,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("Low Grayscale Smoothing ："), kCombo,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("Low Gray Compensation 1 ："), kSpin,
           {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
           {"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"}),
    boxRow(kLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("Low Gray Compensation 2 ："), kSpin,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("Low Gray Streak Improve ："), kCombo,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}),
    // Rows 7, 9 and 10 are built whole and hidden: the chip has no register
    // field behind them, and row 7's boxes never get items.
    {.name = "commonItem_7", .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Coupling Optimization ："),
     .cells = {cell(kLook, "commonItem_7_Red", box(kLook, kCombo, "cbbCouplingOptimization_Red")),
               cell(kLook, "commonItem_7_Green", box(kLook, kCombo, "cbbCouplingOptimization_Green")),
               cell(kLook, "commonItem_7_Blue", box(kLook, kCombo, "cbbCouplingOptimization_Blue"))},
     .hidden = true},
    // The red cell's name is the form's own.
    boxRow(kLook, "commonItem_8", "labelCommon8", QT_TR_NOOP("Cross Board Optimization ："), kSpin,
           {"commonItem_8_Red_2", "commonItem_8_Green", "commonItem_8_Blue"},
           {"sbCrossBoardOptimization_Red", "sbCrossBoardOptimization_Green", "sbCrossBoardOptimization_Blue"}),
    {.name = "commonItem_9", .label = "labelCommon9",
     .labelText = QT_TR_NOOP("Current Detection Level ："),
     .cells = {cell(kLook, "commonItem_9_Red", box(kLook, kSpin, "sbCurrentDetectionLevel_Red")),
               emptyCell("commonItem_9_Green", 3, kLead), emptyCell("commonItem_9_Blue", 3, kLead)},
     .hidden = true},
    {.name = "commonItem_10", .label = "labelCommon10",
     .labelText = QT_TR_NOOP("Brightness Adjustment ："),
     .cells = {{.name = "commonItem_10_Red", .spacing = 3, .lead = {LeadKind::Fixed, 17},
                .widgets = {box(kLook, kSpin, "sbBrightnessAdjustment_Red"),
                            {.kind = kCheck, .name = "cbBrightnessAdjustment", .text = ""}}},
               emptyCell("commonItem_10_Green", 3, kLead), emptyCell("commonItem_10_Blue", 3, kLead)},
     .hidden = true},
    // One check box for the whole chip, in the red column; the label is
    // empty and the box carries the row's text.
    {.name = "commonItem_11", .label = "labelCommon11", .labelText = "",
     .cells = {cell(kLook, "commonItem_11_Red",
                    {.kind = kCheck, .name = "cbDynamicEnergySaving",
                     .text = QT_TR_NOOP("Dynamic Energy-Saving")}),
               emptyCell("commonItem_11_Green", 3, kLead), emptyCell("commonItem_11_Blue", 3, kLead)}},
    {.name = "commonItem_12", .label = "labelCommon12", .labelText = "",
     .cells = {cell(kLook, "commonItem_12_Red",
                    {.kind = kCheck, .name = "cbStandbyMode",
                     .text = QT_TR_NOOP("Standby Mode")}),
               emptyCell("commonItem_12_Green", 3, kLead), emptyCell("commonItem_12_Blue", 3, kLead)}},
};
// clang-format on

const char* const kRegisterLabels[] = {
    QT_TR_NOOP("Reg 1 ："),  QT_TR_NOOP("Reg 2 ："),  QT_TR_NOOP("Reg 3 ："),
    QT_TR_NOOP("Reg 4 ："),  QT_TR_NOOP("Reg 5 ："),  QT_TR_NOOP("Reg 6 ："),
    QT_TR_NOOP("Reg 7 ："),  QT_TR_NOOP("Reg 8 ："),  QT_TR_NOOP("Reg 9 ："),
    QT_TR_NOOP("Reg 10 ："), QT_TR_NOOP("Reg 11 ："), QT_TR_NOOP("Reg 12 ："),
    QT_TR_NOOP("Reg 13 ："), QT_TR_NOOP("Reg 14 ："), QT_TR_NOOP("Reg 15 ："),
    QT_TR_NOOP("Reg 16 ："), QT_TR_NOOP("Reg 17 ："), QT_TR_NOOP("Reg 18 ："),
    QT_TR_NOOP("Reg 19 ："), QT_TR_NOOP("Reg 20 ："), QT_TR_NOOP("Reg 21 ："),
    QT_TR_NOOP("Reg 22 ："), QT_TR_NOOP("Reg 23 ："), QT_TR_NOOP("Reg 24 ："),
    QT_TR_NOOP("Reg 25 ："), QT_TR_NOOP("Reg 26 ："), QT_TR_NOOP("Reg 27 ："),
    QT_TR_NOOP("Reg 28 ："), QT_TR_NOOP("Reg 29 ："), QT_TR_NOOP("Reg 30 ："),
    QT_TR_NOOP("Reg 31 ："), QT_TR_NOOP("Reg 32 ："),
};

// Shared by the text-ghosting, smoothing and streak boxes, so an edit here changes all three. Each
// of these fields is two bits wide and names no codec, so index, text and stored value are the
// same: "2" is 0b10, which sets bit 1 of word 22, bit 3 of word 9 or bit 7 of word 13. A fifth
// text would be index 4, which two bits cannot hold.
const char* const kFour[] = {"0", "1", "2", "3"};

// Cross Board Optimization: a ten-bit value, its low byte in word 10 bits
// 0-7 and its two high bits in word 9 bits 0-1.
constexpr Split kCrossBoard = {.parts = {{10, BitRange{7, 0}}, {9, BitRange{1, 0}}}, .count = 2};

// clang-format off
// Widgets | word, bits | codec, items or range, in load and store order;
// the gain of word 20 follows last. Word 9 holds three fields of a colour
// (cross-board bits 8-9, smoothing, energy saving). The two chip-wide boxes
// are read from red and written into all three colours; the widgets of the
// hidden rows are neither.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"},
     .word = 23, .bits = BitRange{2, 0}, .minimum = 0, .maximum = 7},
    {.kind = kCombo, .widgets = {"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"},
     .word = 22, .bits = BitRange{1, 0}, .items = {.texts = listOf(kFour)}},
    {.kind = kSpin, .widgets = {"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"},
     .word = 24, .bits = BitRange{2, 0}, .minimum = 0, .maximum = 7},
    {.kind = kCombo, .widgets = {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"},
     .word = 9, .bits = BitRange{3, 2}, .items = {.texts = listOf(kFour)}},
    {.kind = kSpin, .widgets = {"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"},
     .word = 18, .bits = BitRange{7, 4}, .minimum = 0, .maximum = 15},
    {.kind = kSpin, .widgets = {"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"},
     .word = 19, .bits = BitRange{6, 4}, .minimum = 0, .maximum = 7},
    {.kind = kCombo, .widgets = {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"},
     .word = 13, .bits = BitRange{7, 6}, .items = {.texts = listOf(kFour)}},
    {.kind = kSpin, .widgets = {"sbCrossBoardOptimization_Red", "sbCrossBoardOptimization_Green", "sbCrossBoardOptimization_Blue"},
     .minimum = 0, .maximum = 1023, .split = kCrossBoard},
    {.kind = kCheck, .widgets = {"cbDynamicEnergySaving"}, .scope = Scope::Shared,
     .word = 9, .bits = BitRange{5, 5}},
    // Checked while the bit is 0.
    {.kind = kCheck, .widgets = {"cbStandbyMode"}, .scope = Scope::Shared,
     .word = 8, .bits = BitRange{7, 7}, .codec = Codec::InvertedCheck},
};

// What "Default 1" and "Default 2" set, red, green, blue, in this order;
// both then put the gain sliders at 48 (100 %). Every cross-board default
// is below 256: word 9's high part becomes 0.
constinit const DefaultRow kDefaults1[] = {
    {{"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"}, {4, 3, 3}},
    {{"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"}, {1, 1, 1}},
    {{"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"}, {3, 1, 1}},
    {{"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}, {3, 3, 3}},
    {{"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"}, {1, 2, 3}},
    {{"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"}, {0, 0, 0}},
    {{"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}, {0, 0, 0}},
    {{"sbCrossBoardOptimization_Red", "sbCrossBoardOptimization_Green", "sbCrossBoardOptimization_Blue"}, {8, 24, 48}},
    {{"cbDynamicEnergySaving"}, {0}},
    {{"cbStandbyMode"}, {1}},
};
// Names the same ten groups of widgets as kDefaults1, so choosing one set after the other leaves
// nothing behind from the first. The sets differ in four rows: text ghosting, both low-gray
// compensations and cross-board optimization. A widget added to one list belongs in the other as
// well. The cross-board values 128, 32 and 8 fit in word 10 as 0x80, 0x20 and 0x08. By contrast,
// an entry of 600 (0x258) would put 0x58 in word 10 and 0b10 in the low bits of word 9. The 1 for
// cbStandbyMode checks the box, which stands for a clear bit 7 in word 8.
constinit const DefaultRow kDefaults2[] = {
    {{"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"}, {4, 3, 3}},
    {{"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"}, {2, 2, 2}},
    {{"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"}, {3, 1, 1}},
    {{"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}, {3, 3, 3}},
    {{"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"}, {3, 1, 1}},
    {{"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"}, {2, 2, 2}},
    {{"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}, {0, 0, 0}},
    {{"sbCrossBoardOptimization_Red", "sbCrossBoardOptimization_Green", "sbCrossBoardOptimization_Blue"}, {128, 32, 8}},
    {{"cbDynamicEnergySaving"}, {0}},
    {{"cbStandbyMode"}, {1}},
};
// clang-format on

const char* const kLeftAlone[] = {"commonItem_7", "commonItem_9", "commonItem_10"};

// Two buttons need four things to agree: DefaultButtons::Two, the secondDefaults list, the
// secondDefaults button text and the gain's secondDefaultValue. Both gain values are 48, so the
// two sets do not differ in gain. kLeftAlone lists exactly the rows marked hidden in kRows; a row
// that is shown one day and gets a field should leave that list and enter both default lists.
// registerCount must stay equal to the 32 entries of kRegisterLabels. The cell spacers are not
// referenced from here, so whoever builds the form has to fetch them through sm16380shFormDetails.
constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16380SHClass",
              .classContext = "WinRegister_SM16380SH",
              .registerCount = 32,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_SM16380SH::kTitle,
              .width = 680,
              .height = 730,
              .windowTitle = QT_TR_NOOP("WinRegister_SM16380SH"),
              .labelWidth = 185,
              .labelHeight = 30,
              // As wide as the labels it stands over.
              .commonHeaderBlankWidth = 185,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = {.headerRed = QT_TR_NOOP("R"),
                  .headerGreen = QT_TR_NOOP("G"),
                  .headerBlue = QT_TR_NOOP("B"),
                  .gainGroup = QT_TR_NOOP("Current Gain"),
                  .synchronize = QT_TR_NOOP("Synchronize"),
                  .gainRed = QT_TR_NOOP("R ："),
                  .gainGreen = QT_TR_NOOP("G ："),
                  .gainBlue = QT_TR_NOOP("B ："),
                  .percent = QT_TR_NOOP("%"),
                  .advancedMode = QT_TR_NOOP("Advanced Mode"),
                  .defaults = QT_TR_NOOP("Default 1"),
                  .secondDefaults = QT_TR_NOOP("Default 2"),
                  .send = QT_TR_NOOP("Send"),
                  .apply = QT_TR_NOOP("Apply"),
                  .close = QT_TR_NOOP("Close")},
    .codeTexts = WinRegister_SM16380SH::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16169sh, .defaultValue = 48, .secondDefaultValue = 48},
    .defaults = listOf(kDefaults1),
    .defaultButtons = DefaultButtons::Two,
    .secondDefaults = listOf(kDefaults2),
    .defaultsLeaveAlone = listOf(kLeftAlone),
    .defaultQuestionTitle = WinRegister_SM16380SH::kQuestionTitle,
};

// clang-format off
// The closing spacer of each cell: the width the form gives it; the empty
// cells of the red-column rows hold their lead alone.
constexpr Spacer kLeadSpacer = {20, 20, QSizePolicy::Fixed};
// Closes the green and blue cells of rows 9 to 12, which hold no widget. With a width of 0 it asks
// for no room of its own, but the Minimum policy, unlike Fixed, still lets the layout stretch it
// when there is space to fill.
constexpr Spacer kNone = {0, 20, QSizePolicy::Minimum};
// Holds one entry for each of the 39 cells, 13 rows by three colours, and finds its cell by name.
// The name must therefore match kRows exactly, including the odd commonItem_8_Red_2. The third
// column is the opening spacer and the last one the closing spacer, where {41} sets only the width
// and leaves the other members at their defaults. The red cell of row 10 opens with 17 in place of
// 20, the same lead that its cell in kRows states. Hidden rows are listed as well, because their
// cells are still built.
constinit const CellDetail kCells[] = {
    {"commonItem_0_Red", {}, kLeadSpacer, {41}},    {"commonItem_0_Green", {}, kLeadSpacer, {41}},   {"commonItem_0_Blue", {}, kLeadSpacer, {41}},
    {"commonItem_1_Red", {}, kLeadSpacer, {57}},    {"commonItem_1_Green", {}, kLeadSpacer, {57}},   {"commonItem_1_Blue", {}, kLeadSpacer, {57}},
    {"commonItem_2_Red", {}, kLeadSpacer, {41}},    {"commonItem_2_Green", {}, kLeadSpacer, {41}},   {"commonItem_2_Blue", {}, kLeadSpacer, {41}},
    {"commonItem_3_Red", {}, kLeadSpacer, {57}},    {"commonItem_3_Green", {}, kLeadSpacer, {57}},   {"commonItem_3_Blue", {}, kLeadSpacer, {57}},
    {"commonItem_4_Red", {}, kLeadSpacer, {15}},    {"commonItem_4_Green", {}, kLeadSpacer, {12}},   {"commonItem_4_Blue", {}, kLeadSpacer, {12}},
    {"commonItem_5_Red", {}, kLeadSpacer, {15}},    {"commonItem_5_Green", {}, kLeadSpacer, {12}},   {"commonItem_5_Blue", {}, kLeadSpacer, {12}},
    {"commonItem_6_Red", {}, kLeadSpacer, {25}},    {"commonItem_6_Green", {}, kLeadSpacer, {25}},   {"commonItem_6_Blue", {}, kLeadSpacer, {25}},
    {"commonItem_7_Red", {}, kLeadSpacer, {57}},    {"commonItem_7_Green", {}, kLeadSpacer, {57}},   {"commonItem_7_Blue", {}, kLeadSpacer, {57}},
    {"commonItem_8_Red_2", {}, kLeadSpacer, {57}},  {"commonItem_8_Green", {}, kLeadSpacer, {57}},   {"commonItem_8_Blue", {}, kLeadSpacer, {57}},
    {"commonItem_9_Red", {}, kLeadSpacer, {57}},    {"commonItem_9_Green", {}, kLeadSpacer, kNone},  {"commonItem_9_Blue", {}, kLeadSpacer, kNone},
    {"commonItem_10_Red", {}, {17, 20, QSizePolicy::Fixed}, {280}},
    {"commonItem_10_Green", {}, kLeadSpacer, kNone}, {"commonItem_10_Blue", {}, kLeadSpacer, kNone},
    {"commonItem_11_Red", {}, kLeadSpacer, {57}},   {"commonItem_11_Green", {}, kLeadSpacer, kNone}, {"commonItem_11_Blue", {}, kLeadSpacer, kNone},
    {"commonItem_12_Red", {}, kLeadSpacer, {57}},   {"commonItem_12_Green", {}, kLeadSpacer, kNone}, {"commonItem_12_Blue", {}, kLeadSpacer, kNone},
};
// clang-format on

constinit const form_details::Details kDetails = {.cells = listOf(kCells)};

}  // namespace WinRegister_SM16380SHClass

}  // namespace

// Returns the same constant object on each call. It has static storage, so the reference stays
// valid for the whole run of the program and no caller owns it.
const Editor& sm16380shEditorDescription() { return WinRegister_SM16380SHClass::kEditor; }

// Companion to the function above: the cell names in these details refer to the rows of that
// editor description, so the pair belongs to one form and must not be mixed with the description
// of another chip. Only the cells member is set here; anything else in Details keeps its default.
// The lifetime is the same as for the editor.
const form_details::Details& sm16380shFormDetails() { return WinRegister_SM16380SHClass::kDetails; }
