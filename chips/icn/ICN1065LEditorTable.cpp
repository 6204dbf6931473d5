#include "chips/icn/ICN1065LEditorTable.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/icn/ICN1065LGain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// Layout: each control sits behind a 20-pixel fixed spacer with 3 pixels
// of spacing; boxes measure 90 x 30, check boxes being left at their size
// hint.
constexpr CellLook kLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 90};
// The enhancement switch stands further in than the boxes above it.
constexpr CellLook kEnhancementLook{.spacing = 3, .lead = {LeadKind::Fixed, 35}};

constexpr WidgetKind Combo = WidgetKind::Combo;
constexpr WidgetKind Spin = WidgetKind::Spin;
constexpr WidgetKind Check = WidgetKind::Check;

constexpr const char* kOpen = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Open");

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Ghost Elimination Level ："), Spin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbGhostEliminationLevel_Red", "sbGhostEliminationLevel_Green", "sbGhostEliminationLevel_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Ghost Elimination Time ："), Spin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "First Row Dim Compensation ："), Spin,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"sbFirstRowDimCompensation_Red", "sbFirstRowDimCompensation_Green", "sbFirstRowDimCompensation_Blue"}),
    checkRow(kLook, "commonItem_3", "labelCommon3", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Coarse-tuning Of 1st Row Compensation ："), kOpen,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"cbCoarseTuningOfFirstRowDimCompensation_Red", "cbCoarseTuningOfFirstRowDimCompensation_Green", "cbCoarseTuningOfFirstRowDimCompensation_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Time Of 1st Row Dim Compensation ："), Spin,
           {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
           {"sbTimeOfFirstRowDimCompensation_Red", "sbTimeOfFirstRowDimCompensation_Green", "sbTimeOfFirstRowDimCompensation_Blue"}),
    checkRow(kLook, "commonItem_5", "labelCommon5", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Low Grayscale Smoothing ："), kOpen,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"cbLowGrayscaleSmoothing_Red", "cbLowGrayscaleSmoothing_Green", "cbLowGrayscaleSmoothing_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Low Gray Color Cast Compensation ："), Spin,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"}),
    boxRow(kLook, "commonItem_7", "labelCommon7", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Coupling Optimization 1 ："), Spin,
           {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
           {"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"}),
    {.name = "commonItem_8",
     .label = "labelCommon8",
     .labelText = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Coupling Optimization 2 ："),
     .cells = {cell(kLook, "commonItem_8_Red", box(kLook, Spin, "sbCouplingoptimization_2_Red"), check("cbCouplingoptimization_2_Enable_Red", "")),
               cell(kLook, "commonItem_8_Green", box(kLook, Spin, "sbCouplingoptimization_2_Green"), check("cbCouplingoptimization_2_Enable_Green", "")),
               cell(kLook, "commonItem_8_Blue", box(kLook, Spin, "sbCouplingoptimization_2_Blue"), check("cbCouplingoptimization_2_Enable_Blue", ""))}},
    boxRow(kLook, "commonItem_9", "labelCommon9", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Coupling Optimization Mode ："), Combo,
           {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
           {"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"}),
    // One box for all three colours in the red cell; every cell of this row
    // stands 35 pixels in, the green and blue ones holding only spacers.
    {.name = "commonItem_10",
     .label = "labelCommon10",
     .labelText = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Coupling Enhancement ："),
     .cells = {cell(kEnhancementLook, "commonItem_10_Red", check("cbCouplingOptimizationEnhancement", kOpen)),
               {.name = "commonItem_10_Green", .spacing = 3, .lead = {LeadKind::Fixed, 35}},
               {.name = "commonItem_10_Blue", .spacing = 3, .lead = {LeadKind::Fixed, 35}}}},
    boxRow(kLook, "commonItem_11", "labelCommon11", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Slow Opening ："), Combo,
           {"commonItem_11_Red", "commonItem_11_Green", "commonItem_11_Blue"},
           {"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"}),
    boxRow(kLook, "commonItem_12", "labelCommon12", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Voltage Inflection ："), Combo,
           {"commonItem_12_Red", "commonItem_12_Green", "commonItem_12_Blue"},
           {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}),
    boxRow(kLook, "commonItem_13", "labelCommon13", QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Energy-Saving Mode ："), Combo,
           {"commonItem_13_Red", "commonItem_13_Green", "commonItem_13_Blue"},
           {"cbbEnergySavingMode_Red", "cbbEnergySavingMode_Green", "cbbEnergySavingMode_Blue"}),
};
// clang-format on

const char* const kRegisterLabels[] = {
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 1 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 2 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 3 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 4 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 5 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 6 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 7 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 8 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 9 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 10 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 11 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 12 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 13 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 14 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 15 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 16 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 17 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 18 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 19 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 20 ："),
    QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Reg 21 ："),
};

const char* const kModes[] = {QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Mode 1"),
                              QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Mode 2"),
                              QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Mode 3")};
const char* const kFour[] = {"1", "2", "3", "4"};
const char* const kEnergyModes[] = {QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Effect First"),
                                    QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Performance First"),
                                    QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Low Power First")};

// Coupling optimization mode over w19.7 and w13.5; "Mode 1" is w13.5 on
// its own.
constinit const PatternRow kModeCodes[] = {{0, {0, 0}}, {1, {1, 0}}, {2, {1, 1}}};
constinit const PatternTable kCouplingMode = {.parts = {{19, BitRange{7, 7}}, {13, BitRange{5, 5}}},
                                              .partCount = 2,
                                              .rows = listOf(kModeCodes),
                                              .miss = PatternMiss::Value,
                                              .missValue = 0};

// Energy saving over bits 2, 4 and 5 of word 18, bit 2 the lowest: unless
// bits 4 and 5 are both set the chip runs "Effect First".
constinit const PatternRow kEnergyCodes[] = {{0, {0b000}}, {1, {0b110}}, {2, {0b111}}};
constinit const PatternTable kEnergySaving = {
    .parts = {{18, chip_kernels::BitRuns{BitRange{2, 2}, BitRange{5, 4}}}},
    .partCount = 1,
    .rows = listOf(kEnergyCodes),
    .miss = PatternMiss::Value,
    .missValue = 0};

// clang-format off
constinit const Field kFields[] = {
    // Stored inverted: the field holds 15 minus the level.
    {.kind = Spin, .widgets = {"sbGhostEliminationLevel_Red", "sbGhostEliminationLevel_Green", "sbGhostEliminationLevel_Blue"},
     .word = 16, .bits = BitRange{3, 0}, .codec = Codec::InvertedNumber, .minimum = 0, .maximum = 15},
    {.kind = Spin, .widgets = {"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"},
     .word = 7, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    {.kind = Spin, .widgets = {"sbFirstRowDimCompensation_Red", "sbFirstRowDimCompensation_Green", "sbFirstRowDimCompensation_Blue"},
     .word = 13, .bits = BitRange{3, 0}, .minimum = 0, .maximum = 15},
    {.kind = Check, .widgets = {"cbCoarseTuningOfFirstRowDimCompensation_Red", "cbCoarseTuningOfFirstRowDimCompensation_Green", "cbCoarseTuningOfFirstRowDimCompensation_Blue"},
     .word = 13, .bits = BitRange{4, 4}},
    {.kind = Spin, .widgets = {"sbTimeOfFirstRowDimCompensation_Red", "sbTimeOfFirstRowDimCompensation_Green", "sbTimeOfFirstRowDimCompensation_Blue"},
     .word = 8, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    {.kind = Check, .widgets = {"cbLowGrayscaleSmoothing_Red", "cbLowGrayscaleSmoothing_Green", "cbLowGrayscaleSmoothing_Blue"},
     .word = 0, .bits = BitRange{6, 6}},
    // Value bits 0-2 in word 19, bit 3 in word 9.
    {.kind = Spin, .widgets = {"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"},
     .minimum = 0, .maximum = 15,
     .split = {.parts = {{19, BitRange{2, 0}}, {9, BitRange{4, 4}}}, .count = 2}},
    {.kind = Spin, .widgets = {"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"},
     .word = 6, .bits = BitRange{7, 0}, .minimum = 0, .maximum = 255},
    {.kind = Spin, .widgets = {"sbCouplingoptimization_2_Red", "sbCouplingoptimization_2_Green", "sbCouplingoptimization_2_Blue"},
     .word = 16, .bits = BitRange{7, 4}, .minimum = 0, .maximum = 15},
    {.kind = Check, .widgets = {"cbCouplingoptimization_2_Enable_Red", "cbCouplingoptimization_2_Enable_Green", "cbCouplingoptimization_2_Enable_Blue"},
     .word = 17, .bits = BitRange{5, 5}},
    {.kind = Combo, .widgets = {"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"},
     .codec = Codec::Pattern, .items = {.texts = listOf(kModes), .translated = true}, .pattern = &kCouplingMode},
    {.kind = Check, .widgets = {"cbCouplingOptimizationEnhancement"}, .scope = Scope::Shared,
     .word = 17, .bits = BitRange{6, 6}},
    {.kind = Combo, .widgets = {"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"},
     .word = 15, .bits = BitRange{7, 6}, .items = {.texts = listOf(kFour)}},
    {.kind = Combo, .widgets = {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"},
     .word = 15, .bits = BitRange{3, 2}, .items = {.texts = listOf(kFour)}},
    {.kind = Combo, .widgets = {"cbbEnergySavingMode_Red", "cbbEnergySavingMode_Green", "cbbEnergySavingMode_Blue"},
     .codec = Codec::Pattern,
     .items = {.texts = listOf(kEnergyModes), .translated = true, .sharedModel = true, .itemToolTips = true},
     .pattern = &kEnergySaving},
};

// Set in this order, red, green, blue; the gain sliders follow.
constinit const DefaultRow kDefaults[] = {
    {{"sbGhostEliminationLevel_Red", "sbGhostEliminationLevel_Green", "sbGhostEliminationLevel_Blue"}, {14, 10, 10}},
    {{"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"}, {1, 1, 1}},
    {{"sbFirstRowDimCompensation_Red", "sbFirstRowDimCompensation_Green", "sbFirstRowDimCompensation_Blue"}, {6, 8, 10}},
    {{"cbCoarseTuningOfFirstRowDimCompensation_Red", "cbCoarseTuningOfFirstRowDimCompensation_Green", "cbCoarseTuningOfFirstRowDimCompensation_Blue"}, {0, 0, 0}},
    {{"sbTimeOfFirstRowDimCompensation_Red", "sbTimeOfFirstRowDimCompensation_Green", "sbTimeOfFirstRowDimCompensation_Blue"}, {8, 8, 8}},
    {{"cbLowGrayscaleSmoothing_Red", "cbLowGrayscaleSmoothing_Green", "cbLowGrayscaleSmoothing_Blue"}, {0, 0, 0}},
    {{"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"}, {0, 0, 0}},
    {{"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"}, {24, 30, 30}},
    {{"sbCouplingoptimization_2_Red", "sbCouplingoptimization_2_Green", "sbCouplingoptimization_2_Blue"}, {7, 11, 11}},
    {{"cbCouplingoptimization_2_Enable_Red", "cbCouplingoptimization_2_Enable_Green", "cbCouplingoptimization_2_Enable_Blue"}, {0, 1, 1}},
    {{"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"}, {0, 0, 0}},
    {{"cbCouplingOptimizationEnhancement"}, {1}},
    {{"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"}, {3, 3, 3}},
    {{"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}, {3, 3, 3}},
    {{"cbbEnergySavingMode_Red", "cbbEnergySavingMode_Green", "cbbEnergySavingMode_Blue"}, {0, 0, 0}},
};
// clang-format on

// Any change of one energy-saving box renews the tool tips of all three,
// and every load sets them again.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ToolTipFollowsText,
     .source = {"cbbEnergySavingMode_Red", "cbbEnergySavingMode_Green", "cbbEnergySavingMode_Blue"},
     .allOnAnyChange = true},
};

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN1065LClass",
              .classContext = "WinRegister_ICN1065L",
              .registerCount = 21,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Register Config ICN1065L"),
              .width = 750,
              .height = 892,
              .windowTitle = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "WinRegister_ICN1065L"),
              .labelWidth = 260,
              .labelHeight = 30,
              // Narrower than the labels, as the form has always had it.
              .commonHeaderBlankWidth = 240,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = {.headerRed = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "R"),
                  .headerGreen = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "G"),
                  .headerBlue = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "B"),
                  .gainGroup = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "B ："),
                  .percent = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "%"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Default"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_ICN1065LClass", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_ICN1065L",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_ICN1065L",
                                                  "Parameters sending failed!\nError : "),
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_ICN1065L",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_ICN1065L",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Advanced Mode")},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn1065l, .defaultValue = 32},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_ICN1065L", "Question"),
    .behaviours = listOf(kBehaviours),
    .emitsParamChanged = true,
};

}  // namespace

const Editor& icn1065lEditorDescription() { return kEditor; }
