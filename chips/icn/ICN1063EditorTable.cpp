#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/icn/ICN1063Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN1063 {

constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN1063");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_ICN1063

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN1063Class {

// Layout: a fixed spacer puts each control 25 pixels into its cell, with 5
// pixels of spacing; boxes measure 80 x 30, check boxes being left at their
// size hint.
constexpr CellLook kLook{.spacing = 5, .lead = {LeadKind::Fixed, 25}, .boxWidth = 80};

constexpr WidgetKind Combo = WidgetKind::Combo;
constexpr WidgetKind Spin = WidgetKind::Spin;
constexpr WidgetKind Check = WidgetKind::Check;

constexpr const char* kOpen = QT_TR_NOOP("Open");

// clang-format off
// Rows 0 to 2 hold their cells in a wrapper widget, rows 3 to 7 directly.
constinit const Row kRows[] = {
    boxRow(kLook, "commonRow0", "labelCommon0", QT_TR_NOOP("Ghost Elimination Level ："), Spin,
           {"row_0_Red", "row_0_Green", "row_0_Blue"},
           {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, "row0Content"),
    boxRow(kLook, "commonRow1", "labelCommon1", QT_TR_NOOP("First Row Dark Offset ："), Spin,
           {"row_1_Red", "row_1_Green", "row_1_Blue"},
           {"sbRowOffset_Red", "sbRowOffset_Green", "sbRowOffset_Blue"}, "row1Content"),
    boxRow(kLook, "commonRow2", "labelCommon2", QT_TR_NOOP("Low Gray Compensation ："), Combo,
           {"row_2_Red", "row_2_Green", "row_2_Blue"},
           {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, "row2Content"),
    boxRow(kLook, "commonRow3", "labelCommon3", QT_TR_NOOP("Coupling Optimization 1 ："), Combo,
           {"row_3_Red", "row_3_Green", "row_3_Blue"},
           {"cbbCouplingOptimize_1_Red", "cbbCouplingOptimize_1_Green", "cbbCouplingOptimize_1_Blue"}),
    {.name = "commonRow4",
     .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {cell(kLook, "row_4_Red", box(kLook, Spin, "sbCouplingOptimize_2_Red"), check("cbCouplingOptimize_2_Red", "")),
               cell(kLook, "row_4_Green", box(kLook, Spin, "sbCouplingOptimize_2_Green"), check("cbCouplingOptimize_2_Green", "")),
               cell(kLook, "row_4_Blue", box(kLook, Spin, "sbCouplingOptimize_2_Blue"), check("cbCouplingOptimize_2_Blue", ""))}},
    boxRow(kLook, "commonRow5", "labelCommon5", QT_TR_NOOP("Voltage Inflection ："), Combo,
           {"row_5_Red", "row_5_Green", "row_5_Blue"},
           {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}),
    {.name = "commonRow6",
     .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Slow Opening ："),
     .cells = {cell(kLook, "row_6_Red", check("cbSlowOpen_Red", kOpen)),
               cell(kLook, "row_6_Green", check("cbSlowOpen_Green", kOpen)),
               cell(kLook, "row_6_Blue", check("cbSlowOpen_Blue", kOpen))}},
    // One box for all three colours, in the red cell; the other two cells
    // hold only their closing spacer.
    {.name = "commonRow7",
     .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Low Grayscale Smoothing ："),
     .cells = {cell(kLook, "row_7_Red", check("cb_LowAsh_Smooth", kOpen)),
               {.name = "row_7_Green", .spacing = 5},
               {.name = "row_7_Blue", .spacing = 5}}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo16.inc"
};

const char* const kEight[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
const char* const kNine[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kFour[] = {"0", "1", "2", "3"};

// clang-format off
// In load order, the rows' order: widgets | word, bits | codec, items or
// range. Every field is per colour but the smoothing, which red holds for
// all three.
constinit const Field kFields[] = {
    // Stored inverted: the field holds 31 minus the level.
    {.kind = Spin, .widgets = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"},
     .reg = {.word = 6, .bits = BitRange{11, 7}}, .coding = Coding::InvertedNumber, .range = {0, 31}},
    {.kind = Spin, .widgets = {"sbRowOffset_Red", "sbRowOffset_Green", "sbRowOffset_Blue"},
     .reg = {.word = 6, .bits = BitRange{6, 2}}, .range = {0, 31}},
    {.kind = Combo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .reg = {.word = 4, .bits = BitRange{2, 0}}, .items = {.texts = listOf(kEight)}},
    // Four bits but nine items: 9 to 15 show the last.
    {.kind = Combo, .widgets = {"cbbCouplingOptimize_1_Red", "cbbCouplingOptimize_1_Green", "cbbCouplingOptimize_1_Blue"},
     .reg = {.word = 11, .bits = BitRange{3, 0}}, .items = {.texts = listOf(kNine)}, .clampToLastItem = true},
    {.kind = Spin, .widgets = {"sbCouplingOptimize_2_Red", "sbCouplingOptimize_2_Green", "sbCouplingOptimize_2_Blue"},
     .reg = {.word = 7, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = Check, .widgets = {"cbCouplingOptimize_2_Red", "cbCouplingOptimize_2_Green", "cbCouplingOptimize_2_Blue"},
     .reg = {.word = 8, .bits = BitRange{8, 8}}},
    {.kind = Combo, .widgets = {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"},
     .reg = {.word = 9, .bits = BitRange{9, 8}}, .items = {.texts = listOf(kFour)}},
    {.kind = Check, .widgets = {"cbSlowOpen_Red", "cbSlowOpen_Green", "cbSlowOpen_Blue"},
     .reg = {.word = 8, .bits = BitRange{7, 7}}},
    {.kind = Check, .widgets = {"cb_LowAsh_Smooth"},
     .reg = {.word = 3, .bits = BitRange{0, 0}, .colours = Colours::Shared}},
};

// Set in this order, red, green, blue; the gain sliders follow.
constinit const DefaultRow kDefaults[] = {
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {31, 25, 23}},
    {{"sbRowOffset_Red", "sbRowOffset_Green", "sbRowOffset_Blue"}, {7, 8, 9}},
    {{"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, {0, 0, 0}},
    {{"cbbCouplingOptimize_1_Red", "cbbCouplingOptimize_1_Green", "cbbCouplingOptimize_1_Blue"}, {2, 3, 3}},
    {{"sbCouplingOptimize_2_Red", "sbCouplingOptimize_2_Green", "sbCouplingOptimize_2_Blue"}, {7, 12, 12}},
    {{"cbCouplingOptimize_2_Red", "cbCouplingOptimize_2_Green", "cbCouplingOptimize_2_Blue"}, {0, 1, 1}},
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {0, 0, 0}},
    {{"cbSlowOpen_Red", "cbSlowOpen_Green", "cbSlowOpen_Blue"}, {0, 0, 0}},
    {{"cb_LowAsh_Smooth"}, {0}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN1063Class",
              .classContext = "WinRegister_ICN1063",
              .registerCount = 16,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_ICN1063::kTitle,
              .width = 680,
              .height = 640,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN1063"),
              .labelWidth = 180,
              .labelHeight = 0,
              .commonHeaderBlankWidth = 180,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_ICN1063::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn1063, .defaultValue = 64, .defaultWritesTexts = true},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_ICN1063::kQuestionTitle,
};

}  // namespace WinRegister_ICN1063Class

}  // namespace

const Editor& icn1063EditorDescription() { return WinRegister_ICN1063Class::kEditor; }
