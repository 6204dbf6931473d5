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
namespace WinRegister_SM16380SH {

constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16380SH");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16380SH

// The SM16169SH's skeleton with rows and fields of its own, looked up in the
// form context.
namespace WinRegister_SM16380SHClass {

using namespace WinRegister_SM16380SH;

#include "chips/sm/SM16169SHForm.inc"

// clang-format off
constexpr Row kOwnRows[] = {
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
constinit const auto kRows = joined(kGhostRows, kOwnRows);
// clang-format on

// Cross Board Optimization: a ten-bit value, its low byte in word 10 bits
// 0-7 and its two high bits in word 9 bits 0-1.
constexpr Split kCrossBoard = {.parts = {{10, BitRange{7, 0}}, {9, BitRange{1, 0}}}, .count = 2};

// clang-format off
// Widgets | word, bits | codec, items or range, in load and store order
// between the shared ghost-elimination fields and the two chip-wide boxes;
// the gain of word 20 follows last. Word 9 holds three fields of a colour
// (cross-board bits 8-9, smoothing, energy saving). The two chip-wide boxes
// are read from red and written into all three colours; the widgets of the
// hidden rows are neither.
constexpr Field kOwnFields[] = {
    {.kind = kSpin, .widgets = {"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"},
     .reg = {.word = 24, .bits = BitRange{2, 0}}, .range = {0, 7}},
    {.kind = kCombo, .widgets = {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"},
     .reg = {.word = 9, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kFour)}},
    {.kind = kSpin, .widgets = {"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"},
     .reg = {.word = 18, .bits = BitRange{7, 4}}, .range = {0, 15}},
    {.kind = kSpin, .widgets = {"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"},
     .reg = {.word = 19, .bits = BitRange{6, 4}}, .range = {0, 7}},
    {.kind = kCombo, .widgets = {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"},
     .reg = {.word = 13, .bits = BitRange{7, 6}}, .items = {.texts = listOf(kFour)}},
    {.kind = kSpin, .widgets = {"sbCrossBoardOptimization_Red", "sbCrossBoardOptimization_Green", "sbCrossBoardOptimization_Blue"},
     .range = {0, 1023}, .split = kCrossBoard},
};
constinit const auto kFields = joined(kGhostFields, kOwnFields, kSwitchFields);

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

// clang-format off
// The closing spacer of each cell: the width the form gives it.
constinit const CellMeasures kCells[] = {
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

constinit const Editor kEditor =
    editor(formFrame("WinRegister_SM16380SHClass", "WinRegister_SM16380SH", 730, 0, kTitle,
                     QT_TR_NOOP("WinRegister_SM16380SH")),
           listOf(kRows), listOf(kFields), listOf(kDefaults1), listOf(kDefaults2),
           listOf(kLeftAlone), listOf(kCells));

}  // namespace WinRegister_SM16380SHClass

}  // namespace

const Editor& sm16380shEditorDescription() { return WinRegister_SM16380SHClass::kEditor; }
