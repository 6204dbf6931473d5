/*
 * Describes a register editor as constant data: rows place the widgets in colour cells, fields map
 * them to register bits, and default and behaviour tables refer to the same widgets by name. A
 * field's value goes into its bits directly, inverted, split over two words, or through a pattern
 * table that pairs item indices with codes. Three widget names in a field stand for red, green and
 * blue; the enhancement switch has one and is shared by the colours. kEditor gathers the tables
 * and the accessor returns it. Names have to agree across the tables.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/icn/ICN1065LGain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN1065L {

// The index selects the row of kModeCodes, so the order here decides which bits are written: "Mode
// 2" is index 1 and sets bit 7 of word 19 alone, "Mode 3" sets bit 5 of word 13 as well.
const char* const kModes[] = {QT_TR_NOOP("Mode 1"), QT_TR_NOOP("Mode 2"), QT_TR_NOOP("Mode 3")};
// Index and kEnergyCodes belong together: moving a text without its row would store another mode
// under it. The texts also serve as the tool tips of the items and of the boxes, and they are
// looked up under the class context, which is why they stand in this namespace.
const char* const kEnergyModes[] = {QT_TR_NOOP("Effect First"), QT_TR_NOOP("Performance First"),
                                    QT_TR_NOOP("Low Power First")};
// The complete title with the chip's name written in. It goes with TitleKind::Fixed in kEditor and
// has no place for a name to be filled in.
constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN1065L");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_ICN1065L

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN1065LClass {

// Layout: each control sits behind a 20-pixel fixed spacer with 3 pixels
// of spacing; boxes measure 90 x 30, check boxes being left at their size
// hint.
constexpr CellLook kLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 90};
// The enhancement switch stands further in than the boxes above it.
constexpr CellLook kEnhancementLook{.spacing = 3, .lead = {LeadKind::Fixed, 35}};

// Short names for the tables below. They differ by case alone from the helper check(), which
// describes a check box inside a cell.
constexpr WidgetKind Combo = WidgetKind::Combo;
constexpr WidgetKind Spin = WidgetKind::Spin;
constexpr WidgetKind Check = WidgetKind::Check;

// Marked once and used by the two check rows and the enhancement switch. It has to stay inside
// this namespace, because row texts are looked up under the form context. The enable boxes of
// Coupling Optimization 2 have an empty text instead, as they stand beside a spin box in the same
// cell.
constexpr const char* kOpen = QT_TR_NOOP("Open");

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Ghost Elimination Level ："), Spin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbGhostEliminationLevel_Red", "sbGhostEliminationLevel_Green", "sbGhostEliminationLevel_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Ghost Elimination Time ："), Spin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("First Row Dim Compensation ："), Spin,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"sbFirstRowDimCompensation_Red", "sbFirstRowDimCompensation_Green", "sbFirstRowDimCompensation_Blue"}),
    checkRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("Coarse-tuning Of 1st Row Compensation ："), kOpen,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"cbCoarseTuningOfFirstRowDimCompensation_Red", "cbCoarseTuningOfFirstRowDimCompensation_Green", "cbCoarseTuningOfFirstRowDimCompensation_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("Time Of 1st Row Dim Compensation ："), Spin,
           {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
           {"sbTimeOfFirstRowDimCompensation_Red", "sbTimeOfFirstRowDimCompensation_Green", "sbTimeOfFirstRowDimCompensation_Blue"}),
    checkRow(kLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("Low Grayscale Smoothing ："), kOpen,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"cbLowGrayscaleSmoothing_Red", "cbLowGrayscaleSmoothing_Green", "cbLowGrayscaleSmoothing_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("Low Gray Color Cast Compensation ："), Spin,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"}),
    boxRow(kLook, "commonItem_7", "labelCommon7", QT_TR_NOOP("Coupling Optimization 1 ："), Spin,
           {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
           {"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"}),
    {.name = "commonItem_8",
     .label = "labelCommon8",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {cell(kLook, "commonItem_8_Red", box(kLook, Spin, "sbCouplingoptimization_2_Red"), check("cbCouplingoptimization_2_Enable_Red", "")),
               cell(kLook, "commonItem_8_Green", box(kLook, Spin, "sbCouplingoptimization_2_Green"), check("cbCouplingoptimization_2_Enable_Green", "")),
               cell(kLook, "commonItem_8_Blue", box(kLook, Spin, "sbCouplingoptimization_2_Blue"), check("cbCouplingoptimization_2_Enable_Blue", ""))}},
    boxRow(kLook, "commonItem_9", "labelCommon9", QT_TR_NOOP("Coupling Optimization Mode ："), Combo,
           {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
           {"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"}),
    // One box for all three colours in the red cell; every cell of this row
    // stands 35 pixels in, the green and blue ones holding only spacers.
    {.name = "commonItem_10",
     .label = "labelCommon10",
     .labelText = QT_TR_NOOP("Coupling Enhancement ："),
     .cells = {cell(kEnhancementLook, "commonItem_10_Red", check("cbCouplingOptimizationEnhancement", kOpen)),
               {.name = "commonItem_10_Green", .spacing = 3, .lead = {LeadKind::Fixed, 35}},
               {.name = "commonItem_10_Blue", .spacing = 3, .lead = {LeadKind::Fixed, 35}}}},
    boxRow(kLook, "commonItem_11", "labelCommon11", QT_TR_NOOP("Slow Opening ："), Combo,
           {"commonItem_11_Red", "commonItem_11_Green", "commonItem_11_Blue"},
           {"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"}),
    boxRow(kLook, "commonItem_12", "labelCommon12", QT_TR_NOOP("Voltage Inflection ："), Combo,
           {"commonItem_12_Red", "commonItem_12_Green", "commonItem_12_Blue"},
           {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}),
    boxRow(kLook, "commonItem_13", "labelCommon13", QT_TR_NOOP("Energy Saving Mode ："), Combo,
           {"commonItem_13_Red", "commonItem_13_Green", "commonItem_13_Blue"},
           {"cbbEnergySavingMode_Red", "cbbEnergySavingMode_Green", "cbbEnergySavingMode_Blue"}),
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The include pastes bare initialisers between the braces. Their number has to agree with
// registerCount in kEditor, 21. Words are counted from 0 in the fields: the smoothing switches use
// word 0, and the highest word a field of this editor addresses is 19.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo21.inc"
};
// Shared by the slow-opening and the voltage-inflection boxes, which use different bits of word
// 15, 7 to 6 and 3 to 2. Captions run from 1, indices from 0, so the default index 3 shows "4".
// With both boxes at it, their bits together make 0xCC. Four captions cover the four codes of two
// bits, and no unknown code can be loaded.
const char* const kFour[] = {"1", "2", "3", "4"};

// Coupling optimization mode over w19.7 and w13.5; "Mode 1" is w13.5 on
// its own.
constinit const PatternRow kModeCodes[] = {{0, {0, 0}}, {1, {1, 0}}, {2, {1, 1}}};
// The first code of a row is bit 7 of word 19, the second bit 5 of word 13. Of the four
// combinations three have a row. The fourth, 0 and 1, is the one the miss value serves: it loads
// as index 0, "Mode 1", whatever the box showed before. Saving "Mode 1" uses its row, 0 and 0, so
// that the stray bit 5 is not part of what the item stands for. Word 13 also carries the first-row
// compensation in bits 3 to 0 and its coarse switch in bit 4, next to this bit.
constinit const PatternTable kCouplingMode = {.parts = {{19, BitRange{7, 7}}, {13, BitRange{5, 5}}},
                                              .partCount = 2,
                                              .rows = listOf(kModeCodes),
                                              .miss = PatternMiss::Value,
                                              .missValue = 0};

// Energy saving over bits 2, 4 and 5 of word 18, bit 2 the lowest: unless
// bits 4 and 5 are both set the chip runs "Effect First".
constinit const PatternRow kEnergyCodes[] = {{0, {0b000}}, {1, {0b110}}, {2, {0b111}}};
// The two runs are joined into one three-bit code, the first run lowest: bit 2 of word 18 becomes
// code bit 0, bits 4 and 5 become code bits 1 and 2. Code 110 is thus 0x30 in the word,
// "Performance First", and 111 is 0x34, "Low Power First". A word with 0x14 gives 011, which has
// no row, so the miss value selects index 0. Bit 3 lies between the runs and is not part of the
// code; a single range from 5 to 2 would draw it in.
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
     .reg = {.word = 16, .bits = BitRange{3, 0}}, .coding = Coding::InvertedNumber, .range = {0, 15}},
    {.kind = Spin, .widgets = {"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"},
     .reg = {.word = 7, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = Spin, .widgets = {"sbFirstRowDimCompensation_Red", "sbFirstRowDimCompensation_Green", "sbFirstRowDimCompensation_Blue"},
     .reg = {.word = 13, .bits = BitRange{3, 0}}, .range = {0, 15}},
    {.kind = Check, .widgets = {"cbCoarseTuningOfFirstRowDimCompensation_Red", "cbCoarseTuningOfFirstRowDimCompensation_Green", "cbCoarseTuningOfFirstRowDimCompensation_Blue"},
     .reg = {.word = 13, .bits = BitRange{4, 4}}},
    {.kind = Spin, .widgets = {"sbTimeOfFirstRowDimCompensation_Red", "sbTimeOfFirstRowDimCompensation_Green", "sbTimeOfFirstRowDimCompensation_Blue"},
     .reg = {.word = 8, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = Check, .widgets = {"cbLowGrayscaleSmoothing_Red", "cbLowGrayscaleSmoothing_Green", "cbLowGrayscaleSmoothing_Blue"},
     .reg = {.word = 0, .bits = BitRange{6, 6}}},
    // Value bits 0-2 in word 19, bit 3 in word 9.
    {.kind = Spin, .widgets = {"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"},
     .range = {0, 15},
     .split = {.parts = {{19, BitRange{2, 0}}, {9, BitRange{4, 4}}}, .count = 2}},
    {.kind = Spin, .widgets = {"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"},
     .reg = {.word = 6, .bits = BitRange{7, 0}}, .range = {0, 255}},
    {.kind = Spin, .widgets = {"sbCouplingoptimization_2_Red", "sbCouplingoptimization_2_Green", "sbCouplingoptimization_2_Blue"},
     .reg = {.word = 16, .bits = BitRange{7, 4}}, .range = {0, 15}},
    {.kind = Check, .widgets = {"cbCouplingoptimization_2_Enable_Red", "cbCouplingoptimization_2_Enable_Green", "cbCouplingoptimization_2_Enable_Blue"},
     .reg = {.word = 17, .bits = BitRange{5, 5}}},
    {.kind = Combo, .widgets = {"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"},
     .coding = Coding::Pattern, .items = {.texts = listOf(WinRegister_ICN1065L::kModes), .translated = true}, .pattern = &kCouplingMode},
    {.kind = Check, .widgets = {"cbCouplingOptimizationEnhancement"},
     .reg = {.word = 17, .bits = BitRange{6, 6}, .colours = Colours::Shared}},
    {.kind = Combo, .widgets = {"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"},
     .reg = {.word = 15, .bits = BitRange{7, 6}}, .items = {.texts = listOf(kFour)}},
    {.kind = Combo, .widgets = {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"},
     .reg = {.word = 15, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kFour)}},
    {.kind = Combo, .widgets = {"cbbEnergySavingMode_Red", "cbbEnergySavingMode_Green", "cbbEnergySavingMode_Blue"},
     .coding = Coding::Pattern,
     .items = {.texts = listOf(WinRegister_ICN1065L::kEnergyModes), .translated = true, .sharedModel = true, .itemToolTips = true},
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

// Every widget named in kFields has a default, so there is no list of rows to leave alone, and no
// hooks are needed. Two fields share word 16: the red defaults put 15 - 14 = 1 in the low four
// bits and 7 in the next four, 0x71, and green gives 0xB5 from level 10 and value 11. The
// colour-cast value is split, so 11, binary 1011, puts 3 in bits 2 to 0 of word 19 and 1 in bit 4
// of word 9. The gain default is a position on this codec's own scale.
constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN1065LClass",
              .classContext = "WinRegister_ICN1065L",
              .registerCount = 21,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_ICN1065L::kTitle,
              .width = 750,
              .height = 892,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN1065L"),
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
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_ICN1065L::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn1065l, .defaultValue = 32},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_ICN1065L::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
    .emitsParamChanged = true,
};

}  // namespace WinRegister_ICN1065LClass

}  // namespace

// The tables are constinit and so complete before any code runs; a call from another file's static
// initialiser is fine. The caller gets a reference that lasts for the whole run and owns nothing.
const Editor& icn1065lEditorDescription() { return WinRegister_ICN1065LClass::kEditor; }
