#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16169SHGain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;
using form::Spacer;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16169SH {

constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16169SH");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16169SH

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16169SHClass {

using namespace WinRegister_SM16169SH;

#include "chips/sm/SM16169SHForm.inc"

// clang-format off
constexpr Row kOwnRows[] = {
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Low Grayscale Smoothing ："), kCombo,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("Low Gray Compensation ："), kSpin,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"sbLowGaryCompensation_Red", "sbLowGaryCompensation_Green", "sbLowGaryCompensation_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("Low Gray Streak Improve ："), kCombo,
           {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
           {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}),
    boxRow(kLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("Cross Board Optimization ："), kCombo,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"cbbCrossBoardOptimization_Red", "cbbCrossBoardOptimization_Green", "cbbCrossBoardOptimization_Blue"}),
    // Rows 6 and 7 are built whole and hidden: the chip has no register
    // field behind them.
    {.name = "commonItem_6", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Current Detection Level ："),
     .cells = {cell(kLook, "commonItem_6_Red", box(kLook, kSpin, "sbCurrentDetectionLevel_Red")),
               emptyCell("commonItem_6_Green", 3, kLead), emptyCell("commonItem_6_Blue", 3, kLead)},
     .hidden = true},
    {.name = "commonItem_7", .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Brightness Adjustment ："),
     .cells = {cell(kLook, "commonItem_7_Red", box(kLook, kSpin, "sbBrightnessAdjustment_Red"),
                    {.kind = kCheck, .name = "cbBrightnessAdjustment", .text = ""}),
               emptyCell("commonItem_7_Green", 3, kLead), emptyCell("commonItem_7_Blue", 3, kLead)},
     .hidden = true},
    // One check box for the whole chip, in the red column; the label is
    // empty and the box carries the row's text.
    {.name = "commonItem_8", .label = "labelCommon8", .labelText = "",
     .cells = {cell(kLook, "commonItem_8_Red",
                    {.kind = kCheck, .name = "cbDynamicEnergySaving",
                     .text = QT_TR_NOOP("Dynamic Energy-Saving")}),
               emptyCell("commonItem_8_Green", 3, kLead), emptyCell("commonItem_8_Blue", 3, kLead)}},
    {.name = "commonItem_9", .label = "labelCommon9", .labelText = "",
     .cells = {cell(kLook, "commonItem_9_Red",
                    {.kind = kCheck, .name = "cbStandbyMode",
                     .text = QT_TR_NOOP("Standby Mode")}),
               emptyCell("commonItem_9_Green", 3, kLead), emptyCell("commonItem_9_Blue", 3, kLead)}},
};
constinit const auto kRows = joined(kGhostRows, kOwnRows);
// clang-format on

const char* const kTwo[] = {"0", "1"};

// clang-format off
// Widgets | word, bits | codec, items or range, in load and store order
// between the shared ghost-elimination fields and the two chip-wide boxes;
// the gain of word 20 follows last. The two chip-wide boxes are read from
// red and written into all three colours; the widgets of the hidden rows
// are neither.
constexpr Field kOwnFields[] = {
    {.kind = kCombo, .widgets = {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"},
     .reg = {.word = 9, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kFour)}},
    {.kind = kSpin, .widgets = {"sbLowGaryCompensation_Red", "sbLowGaryCompensation_Green", "sbLowGaryCompensation_Blue"},
     .reg = {.word = 18, .bits = BitRange{6, 4}}, .range = {0, 7}},
    {.kind = kCombo, .widgets = {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"},
     .reg = {.word = 13, .bits = BitRange{7, 7}}, .items = {.texts = listOf(kTwo)}},
    {.kind = kCombo, .widgets = {"cbbCrossBoardOptimization_Red", "cbbCrossBoardOptimization_Green", "cbbCrossBoardOptimization_Blue"},
     .reg = {.word = 10, .bits = BitRange{1, 0}}, .items = {.texts = listOf(kFour)}},
};
constinit const auto kFields = joined(kGhostFields, kOwnFields, kSwitchFields);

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
// The closing spacer of each cell: the width the form gives it.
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

constinit const Editor kEditor =
    editor(formFrame("WinRegister_SM16169SHClass", "WinRegister_SM16169SH", 640, 6, kTitle,
                     QT_TR_NOOP("WinRegister_SM16169SH")),
           listOf(kRows), listOf(kFields), listOf(kDefaults1), listOf(kDefaults2),
           listOf(kLeftAlone), listOf(kCells));

}  // namespace WinRegister_SM16169SHClass

}  // namespace

const Editor& sm16169shEditorDescription() { return WinRegister_SM16169SHClass::kEditor; }
