#include "chips/sm/SM16169SHEditorTable.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16169SHGain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;
using form::Spacer;

namespace {

constexpr WidgetKind kCombo = WidgetKind::Combo;
constexpr WidgetKind kSpin = WidgetKind::Spin;
constexpr WidgetKind kCheck = WidgetKind::Check;

// Every cell starts with a fixed 20-pixel spacer; its closing spacer's
// width comes with the cells' measures below.
constexpr Lead kLead = {LeadKind::Fixed, 20};
constexpr CellLook kLook{.spacing = 3, .lead = kLead, .boxWidth = 90};

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Ghost Elimination Level ："), kSpin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Text Ghosting Elimination ："), kCombo,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Low Grayscale Smoothing ："), kCombo,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Low Gray Compensation ："), kSpin,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"sbLowGaryCompensation_Red", "sbLowGaryCompensation_Green", "sbLowGaryCompensation_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Low Gray Streak Improve ："), kCombo,
           {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
           {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}),
    boxRow(kLook, "commonItem_5", "labelCommon5", QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Cross Board Optimization ："), kCombo,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"cbbCrossBoardOptimization_Red", "cbbCrossBoardOptimization_Green", "cbbCrossBoardOptimization_Blue"}),
    // Rows 6 and 7 are built whole and hidden: the chip has no register
    // field behind them.
    {.name = "commonItem_6", .label = "labelCommon6",
     .labelText = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Current Detection Level ："),
     .cells = {cell(kLook, "commonItem_6_Red", box(kLook, kSpin, "sbCurrentDetectionLevel_Red")),
               emptyCell("commonItem_6_Green", 3, kLead), emptyCell("commonItem_6_Blue", 3, kLead)},
     .hidden = true},
    {.name = "commonItem_7", .label = "labelCommon7",
     .labelText = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Brightness Adjustment ："),
     .cells = {cell(kLook, "commonItem_7_Red", box(kLook, kSpin, "sbBrightnessAdjustment_Red"),
                    {.kind = kCheck, .name = "cbBrightnessAdjustment", .text = ""}),
               emptyCell("commonItem_7_Green", 3, kLead), emptyCell("commonItem_7_Blue", 3, kLead)},
     .hidden = true},
    // One check box for the whole chip, in the red column; the label is
    // empty and the box carries the row's text.
    {.name = "commonItem_8", .label = "labelCommon8", .labelText = "",
     .cells = {cell(kLook, "commonItem_8_Red",
                    {.kind = kCheck, .name = "cbDynamicEnergySaving",
                     .text = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Dynamic Energy-Saving")}),
               emptyCell("commonItem_8_Green", 3, kLead), emptyCell("commonItem_8_Blue", 3, kLead)}},
    {.name = "commonItem_9", .label = "labelCommon9", .labelText = "",
     .cells = {cell(kLook, "commonItem_9_Red",
                    {.kind = kCheck, .name = "cbStandbyMode",
                     .text = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Standby Mode")}),
               emptyCell("commonItem_9_Green", 3, kLead), emptyCell("commonItem_9_Blue", 3, kLead)}},
};
// clang-format on

const char* const kRegisterLabels[] = {
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 1 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 2 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 3 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 4 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 5 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 6 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 7 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 8 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 9 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 10 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 11 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 12 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 13 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 14 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 15 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 16 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 17 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 18 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 19 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 20 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 21 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 22 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 23 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 24 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 25 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 26 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 27 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 28 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 29 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 30 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 31 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Reg 32 ："),
};

const char* const kFour[] = {"0", "1", "2", "3"};
const char* const kTwo[] = {"0", "1"};

// clang-format off
// Widgets | word, bits | codec, items or range, in load and store order;
// the gain of word 20 follows last. The two chip-wide boxes are read from
// red and written into all three colours; the widgets of the hidden rows
// are neither.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"},
     .word = 23, .bits = BitRange{2, 0}, .minimum = 0, .maximum = 7},
    {.kind = kCombo, .widgets = {"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"},
     .word = 22, .bits = BitRange{1, 0}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"},
     .word = 9, .bits = BitRange{3, 2}, .items = {.texts = listOf(kFour)}},
    {.kind = kSpin, .widgets = {"sbLowGaryCompensation_Red", "sbLowGaryCompensation_Green", "sbLowGaryCompensation_Blue"},
     .word = 18, .bits = BitRange{6, 4}, .minimum = 0, .maximum = 7},
    {.kind = kCombo, .widgets = {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"},
     .word = 13, .bits = BitRange{7, 7}, .items = {.texts = listOf(kTwo)}},
    {.kind = kCombo, .widgets = {"cbbCrossBoardOptimization_Red", "cbbCrossBoardOptimization_Green", "cbbCrossBoardOptimization_Blue"},
     .word = 10, .bits = BitRange{1, 0}, .items = {.texts = listOf(kFour)}},
    {.kind = kCheck, .widgets = {"cbDynamicEnergySaving"}, .scope = Scope::Shared,
     .word = 9, .bits = BitRange{5, 5}},
    // Checked while the bit is 0.
    {.kind = kCheck, .widgets = {"cbStandbyMode"}, .scope = Scope::Shared,
     .word = 8, .bits = BitRange{7, 7}, .codec = Codec::InvertedCheck},
};

// What "Default 1" and "Default 2" set, red, green, blue, in this order;
// both then put the gain sliders at 48 (100 %).
constinit const DefaultRow kDefaults1[] = {
    {{"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"}, {2, 2, 2}},
    {{"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"}, {1, 1, 1}},
    {{"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}, {3, 3, 3}},
    {{"sbLowGaryCompensation_Red", "sbLowGaryCompensation_Green", "sbLowGaryCompensation_Blue"}, {1, 2, 3}},
    {{"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}, {0, 0, 0}},
    {{"cbbCrossBoardOptimization_Red", "cbbCrossBoardOptimization_Green", "cbbCrossBoardOptimization_Blue"}, {0, 1, 3}},
    {{"cbDynamicEnergySaving"}, {1}},
    {{"cbStandbyMode"}, {1}},
};
constinit const DefaultRow kDefaults2[] = {
    {{"sbGostEliminationLevel_Red", "sbGostEliminationLevel_Green", "sbGostEliminationLevel_Blue"}, {2, 2, 2}},
    {{"cbbTextGhostingElimination_Red", "cbbTextGhostingElimination_Green", "cbbTextGhostingElimination_Blue"}, {2, 2, 2}},
    {{"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}, {3, 3, 3}},
    {{"sbLowGaryCompensation_Red", "sbLowGaryCompensation_Green", "sbLowGaryCompensation_Blue"}, {3, 1, 1}},
    {{"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}, {0, 0, 0}},
    {{"cbbCrossBoardOptimization_Red", "cbbCrossBoardOptimization_Green", "cbbCrossBoardOptimization_Blue"}, {3, 2, 0}},
    {{"cbDynamicEnergySaving"}, {1}},
    {{"cbStandbyMode"}, {1}},
};
// clang-format on

const char* const kLeftAlone[] = {"commonItem_6", "commonItem_7"};

// clang-format off
// The closing spacer of each cell: the width the form gives it; the empty
// cells of the red-column rows hold their lead alone.
constexpr Spacer kLeadSpacer = {20, 20, QSizePolicy::Fixed};
constexpr Spacer kNone = {0, 20, QSizePolicy::Minimum};
constinit const CellMeasures kCells[] = {
    {"commonItem_0_Red", {}, kLeadSpacer, {41}},  {"commonItem_0_Green", {}, kLeadSpacer, {41}},  {"commonItem_0_Blue", {}, kLeadSpacer, {41}},
    {"commonItem_1_Red", {}, kLeadSpacer, {57}},  {"commonItem_1_Green", {}, kLeadSpacer, {57}},  {"commonItem_1_Blue", {}, kLeadSpacer, {57}},
    {"commonItem_2_Red", {}, kLeadSpacer, {57}},  {"commonItem_2_Green", {}, kLeadSpacer, {57}},  {"commonItem_2_Blue", {}, kLeadSpacer, {57}},
    {"commonItem_3_Red", {}, kLeadSpacer, {15}},  {"commonItem_3_Green", {}, kLeadSpacer, {12}},  {"commonItem_3_Blue", {}, kLeadSpacer, {12}},
    {"commonItem_4_Red", {}, kLeadSpacer, {25}},  {"commonItem_4_Green", {}, kLeadSpacer, {25}},  {"commonItem_4_Blue", {}, kLeadSpacer, {25}},
    {"commonItem_5_Red", {}, kLeadSpacer, {57}},  {"commonItem_5_Green", {}, kLeadSpacer, {57}},  {"commonItem_5_Blue", {}, kLeadSpacer, {57}},
    {"commonItem_6_Red", {}, kLeadSpacer, {57}},  {"commonItem_6_Green", {}, kLeadSpacer, kNone}, {"commonItem_6_Blue", {}, kLeadSpacer, kNone},
    {"commonItem_7_Red", {}, kLeadSpacer, {280}}, {"commonItem_7_Green", {}, kLeadSpacer, kNone}, {"commonItem_7_Blue", {}, kLeadSpacer, kNone},
    {"commonItem_8_Red", {}, kLeadSpacer, {57}},  {"commonItem_8_Green", {}, kLeadSpacer, kNone}, {"commonItem_8_Blue", {}, kLeadSpacer, kNone},
    {"commonItem_9_Red", {}, kLeadSpacer, {57}},  {"commonItem_9_Green", {}, kLeadSpacer, kNone}, {"commonItem_9_Blue", {}, kLeadSpacer, kNone},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16169SHClass",
              .classContext = "WinRegister_SM16169SH",
              .registerCount = 32,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = QT_TRANSLATE_NOOP("WinRegister_SM16169SH", "Register Config SM16169SH"),
              .width = 680,
              .height = 640,
              .windowTitle =
                  QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "WinRegister_SM16169SH"),
              .labelWidth = 185,
              .labelHeight = 30,
              // As wide as the labels it stands over.
              .commonHeaderBlankWidth = 185,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 6,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = {.headerRed = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "R"),
                  .headerGreen = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "G"),
                  .headerBlue = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "B"),
                  .gainGroup = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "B ："),
                  .percent = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "%"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Default 1"),
                  .secondDefaults = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Default 2"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_SM16169SHClass", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_SM16169SH", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_SM16169SH", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_SM16169SH",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_SM16169SH", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_SM16169SH",
                                                  "Parameters sending failed!\nError : "),
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_SM16169SH",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_SM16169SH",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_SM16169SH", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16169SH", "Advanced Mode")},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16169sh, .defaultValue = 48, .secondDefaultValue = 48},
    .defaults = listOf(kDefaults1),
    .defaultButtons = DefaultButtons::Two,
    .secondDefaults = listOf(kDefaults2),
    .defaultsLeaveAlone = listOf(kLeftAlone),
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_SM16169SH", "Question"),
    .measures = {.cells = listOf(kCells)},
};

}  // namespace

const Editor& sm16169shEditorDescription() { return kEditor; }
