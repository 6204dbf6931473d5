/*
 * Describes a register editor as constant data: rows lay out the form in red, green and blue
 * cells, fields tie the widgets to register bits, and further tables give defaults, tool tips and
 * hooks. One Editor structure gathers them and the accessor returns it. Widget names are the
 * joint, so a name in a field, default, behaviour or hook has to match one in kRows. The
 * verification switch has a row and a hook but no field. The energy-saving boxes have a field that
 * is not bound, and their row is exempted from the defaults.
 */
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/icn/ICN1063Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN1065 {

// The index carries no register meaning here, because the field that uses these texts is unbound.
// They sit in this namespace, not in the form's, since they are looked up under the class context;
// moved into the other namespace they would no longer match their translations.
const char* const kEnergyModes[] = {QT_TR_NOOP("Effect First"), QT_TR_NOOP("Low Power First")};
// A translation has to keep the %1, which the ChipName title kind needs as the place for the
// chip's name. The file included next is pasted inside this namespace on purpose: kCodeTexts and
// kQuestionTitle, used further down with this namespace's name in front, come from it.
constexpr const char* kTitle = QT_TR_NOOP("Register Config %1");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_ICN1065

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN1065Class {

// Layout: each control sits behind a 15-pixel fixed spacer with 3 pixels
// of spacing; boxes measure 90 x 30, check boxes being left at their size
// hint.
constexpr CellLook kLook{.spacing = 3, .lead = {LeadKind::Fixed, 15}, .boxWidth = 90};
// The verification switch stands further in than the boxes above it.
constexpr CellLook kVerifyLook{.spacing = 3, .lead = {LeadKind::Fixed, 33}};

// Short names for the three kinds, so that the tables below stay readable. Mind the case: Check is
// a widget kind, while check() is the helper that describes a check box inside a cell.
constexpr WidgetKind Combo = WidgetKind::Combo;
constexpr WidgetKind Spin = WidgetKind::Spin;
constexpr WidgetKind Check = WidgetKind::Check;

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Ghost Elimination Level ："), Spin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Ghost Elimination Time ："), Spin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Low Gray Optimization ："), Combo,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("First Row Offset ："), Spin,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"sbFirstRowOffset_Red", "sbFirstRowOffset_Green", "sbFirstRowOffset_Blue"}),
    // "Frist": the form's own spelling, which the style and the tests use.
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("First Row Offset Time ："), Spin,
           {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
           {"sbFristRowOffset_Time_Red", "sbFristRowOffset_Time_Green", "sbFristRowOffset_Time_Blue"}),
    boxRow(kLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("Low Gray Offset ："), Spin,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"sbLowAshOffset_Red", "sbLowAshOffset_Green", "sbLowAshOffset_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("Coupling Optimization 1 ："), Spin,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"sbCoupling_1_Red", "sbCoupling_1_Green", "sbCoupling_1_Blue"}),
    {.name = "commonItem_7",
     .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {cell(kLook, "commonItem_7_Red", box(kLook, Spin, "sbCoupling_2_Red"), check("cbCoupling_2_Enable_Red", "")),
               cell(kLook, "commonItem_7_Green", box(kLook, Spin, "sbCoupling_2_Green"), check("cbCoupling_2_Enable_Green", "")),
               cell(kLook, "commonItem_7_Blue", box(kLook, Spin, "sbCoupling_2_Blue"), check("cbCoupling_2_Enable_Blue", ""))}},
    boxRow(kLook, "commonItem_8", "labelCommon8", QT_TR_NOOP("Voltage Inflection ："), Combo,
           {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
           {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}),
    boxRow(kLook, "commonItem_9", "labelCommon9", QT_TR_NOOP("Slow Opening ："), Combo,
           {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
           {"cbbSlowOpen_Red", "cbbSlowOpen_Green", "cbbSlowOpen_Blue"}),
    boxRow(kLook, "commonItem_10", "labelCommon10", QT_TR_NOOP("Energy Saving Mode ："), Combo,
           {"commonItem_10_Red", "commonItem_10_Green", "commonItem_10_Blue"},
           {"cbbSaveEnergy_Red", "cbbSaveEnergy_Green", "cbbSaveEnergy_Blue"}),
    // Rows 11 to 13: one control for all three colours, in the red cell.
    {.name = "commonItem_11",
     .label = "labelCommon11",
     .labelText = QT_TR_NOOP("Gradient Optimization ："),
     .cells = {cell(kLook, "commonItem_11_Red", box(kLook, Spin, "sbGradient_Red")),
               emptyCell("commonItem_11_Green", 0), emptyCell("commonItem_11_Blue", 0)}},
    {.name = "commonItem_12",
     .label = "labelCommon12",
     .labelText = QT_TR_NOOP("Low Grayscale Smoothing ："),
     .cells = {cell(kLook, "commonItem_12_Red", box(kLook, Combo, "cbbLowAshSmooth_Red")),
               emptyCell("commonItem_12_Green", 0), emptyCell("commonItem_12_Blue", 0)}},
    {.name = "commonItem_13",
     .label = "labelCommon13",
     .labelText = QT_TR_NOOP("Current Verification ："),
     .cells = {cell(kVerifyLook, "commonItem_13_Red", check("cbCurrentVerify_Red", QT_TR_NOOP("Open"))),
               emptyCell("commonItem_13_Green", 0), emptyCell("commonItem_13_Blue", 0)}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The included file holds nothing but initialisers and is pasted between the braces. The labels it
// brings have to match registerCount in kEditor, which is 16; a change to one needs the other.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo16.inc"
};

// The captions count from 1 but the index from 0. Both pattern boxes use this list, so the
// smoothing default of 1 in kDefaults shows the caption "2". The item numbers in kLowGrayCodes and
// kSmoothingCodes are indices into it, and a fourth caption would need a fourth row there.
const char* const kThree[] = {"1", "2", "3"};
// Used by the slow-opening box, whose index is put together from two words. Caption "3" is index
// 2, binary 10: the low bit puts 0 in bit 11 of word 9, the high bit puts 1 in bit 7 of word 8.
// Four captions cover the four combinations, so a load finds an item for whatever the bits hold.
const char* const kFour[] = {"1", "2", "3", "4"};
// The index goes unchanged into bits 9 to 8 of word 9, so the order is the register code: 0 is
// 0.16 V and each step adds 0.08 V. The default index 1 is 0.24 V, code 2 is 0.32 V. The two bits
// have exactly these four codes; the box therefore needs no rule for an unknown one.
const char* const kVoltages[] = {"0.16 V", "0.24 V", "0.32 V", "0.40 V"};

// Low Gray Optimization: three items over bits 7-9 of word 4; the other
// codes stand for no item, and the box keeps what it showed.
constinit const PatternRow kLowGrayCodes[] = {{0, {0}}, {1, {2}}, {2, {3}}};
// Each row of the table pairs an item index with the code of the one part. Items and codes differ
// from the second row on: index 1 is stored as 2 and index 2 as 3, which leaves 1 and 4 to 7 as
// the codes that miss. Word 4 is shared with the smoothing bit 6 and the offset in bits 3 to 0. A
// word 4 of 0x185 reads as code 3, so caption "3", with bit 6 clear and an offset of 5.
constinit const PatternTable kLowGrayOptimization = {.parts = {{4, BitRange{9, 7}}},
                                                     .partCount = 1,
                                                     .rows = listOf(kLowGrayCodes),
                                                     .miss = PatternMiss::KeepValue};

// Low Grayscale Smoothing over w4.6 and w3.0; no item sets both.
constinit const PatternRow kSmoothingCodes[] = {{0, {1, 0}}, {1, {0, 0}}, {2, {0, 1}}};
// The codes in a row follow the order of the parts, first bit 6 of word 4, then bit 0 of word 3.
// Index 0 sets the first bit, index 1 clears both, index 2 sets the second. The zeros belong to
// the code: going from index 0 to index 2 must clear one bit as well as set the other, or the pair
// would be 1, 1, which has no row and leaves the box unchanged on load. The field names no word of
// its own, because the parts here do, and shares the setting among the colours.
constinit const PatternTable kSmoothing = {.parts = {{4, BitRange{6, 6}}, {3, BitRange{0, 0}}},
                                           .partCount = 2,
                                           .rows = listOf(kSmoothingCodes),
                                           .miss = PatternMiss::KeepValue};

// clang-format off
constinit const Field kFields[] = {
    // Stored inverted: the field holds 31 minus the level.
    {.kind = Spin, .widgets = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"},
     .reg = {.word = 6, .bits = BitRange{11, 7}}, .coding = Coding::InvertedNumber, .range = {0, 31}},
    {.kind = Spin, .widgets = {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"},
     .reg = {.word = 2, .bits = BitRange{8, 4}}, .range = {0, 31}},
    {.kind = Combo, .widgets = {"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"},
     .coding = Coding::Pattern, .items = {.texts = listOf(kThree)}, .pattern = &kLowGrayOptimization},
    {.kind = Spin, .widgets = {"sbFirstRowOffset_Red", "sbFirstRowOffset_Green", "sbFirstRowOffset_Blue"},
     .reg = {.word = 6, .bits = BitRange{6, 2}}, .range = {0, 31}},
    {.kind = Spin, .widgets = {"sbFristRowOffset_Time_Red", "sbFristRowOffset_Time_Green", "sbFristRowOffset_Time_Blue"},
     .reg = {.word = 3, .bits = BitRange{8, 4}}, .range = {0, 31}},
    {.kind = Spin, .widgets = {"sbLowAshOffset_Red", "sbLowAshOffset_Green", "sbLowAshOffset_Blue"},
     .reg = {.word = 4, .bits = BitRange{3, 0}}, .range = {0, 15}},
    {.kind = Spin, .widgets = {"sbCoupling_1_Red", "sbCoupling_1_Green", "sbCoupling_1_Blue"},
     .reg = {.word = 11, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = Check, .widgets = {"cbCoupling_2_Enable_Red", "cbCoupling_2_Enable_Green", "cbCoupling_2_Enable_Blue"},
     .reg = {.word = 8, .bits = BitRange{8, 8}}},
    {.kind = Spin, .widgets = {"sbCoupling_2_Red", "sbCoupling_2_Green", "sbCoupling_2_Blue"},
     .reg = {.word = 7, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = Combo, .widgets = {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"},
     .reg = {.word = 9, .bits = BitRange{9, 8}}, .items = {.texts = listOf(kVoltages)}},
    // The index's low bit is word 9 bit 11, its high bit word 8 bit 7.
    {.kind = Combo, .widgets = {"cbbSlowOpen_Red", "cbbSlowOpen_Green", "cbbSlowOpen_Blue"},
     .items = {.texts = listOf(kFour)},
     .split = {.parts = {{9, BitRange{11, 11}}, {8, BitRange{7, 7}}}, .count = 2}},
    // No register is known for the energy-saving choice: the boxes hold it
    // for the run and write nothing.
    {.kind = Combo, .widgets = {"cbbSaveEnergy_Red", "cbbSaveEnergy_Green", "cbbSaveEnergy_Blue"},
     .items = {.texts = listOf(WinRegister_ICN1065::kEnergyModes), .translated = true, .sharedModel = true, .itemToolTips = true},
     .bound = false},
    {.kind = Spin, .widgets = {"sbGradient_Red"},
     .reg = {.word = 11, .bits = BitRange{7, 5}, .colours = Colours::Shared}, .range = {0, 7}},
    {.kind = Combo, .widgets = {"cbbLowAshSmooth_Red"}, .reg = {.colours = Colours::Shared},
     .coding = Coding::Pattern, .items = {.texts = listOf(kThree)}, .pattern = &kSmoothing},
};

// Set in this order, red, green, blue; the gain sliders follow. The
// verification box is cleared first by the class; the energy-saving boxes
// keep their choice.
constinit const DefaultRow kDefaults[] = {
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {31, 25, 23}},
    {{"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}, {2, 2, 2}},
    {{"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"}, {0, 0, 0}},
    {{"sbFirstRowOffset_Red", "sbFirstRowOffset_Green", "sbFirstRowOffset_Blue"}, {7, 8, 9}},
    {{"sbFristRowOffset_Time_Red", "sbFristRowOffset_Time_Green", "sbFristRowOffset_Time_Blue"}, {4, 4, 4}},
    {{"sbLowAshOffset_Red", "sbLowAshOffset_Green", "sbLowAshOffset_Blue"}, {0, 0, 0}},
    {{"sbCoupling_1_Red", "sbCoupling_1_Green", "sbCoupling_1_Blue"}, {6, 7, 8}},
    {{"cbCoupling_2_Enable_Red", "cbCoupling_2_Enable_Green", "cbCoupling_2_Enable_Blue"}, {1, 0, 0}},
    {{"sbCoupling_2_Red", "sbCoupling_2_Green", "sbCoupling_2_Blue"}, {7, 12, 12}},
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {1, 1, 1}},
    {{"cbbSlowOpen_Red", "cbbSlowOpen_Green", "cbbSlowOpen_Blue"}, {0, 0, 0}},
    {{"sbGradient_Red"}, {2}},
    {{"cbbLowAshSmooth_Red"}, {1}},
};
// clang-format on

const char* const kLeftAlone[] = {"commonItem_10"};

// Each energy-saving box shows its choice as tool tip.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ToolTipFollowsText,
     .source = {"cbbSaveEnergy_Red", "cbbSaveEnergy_Green", "cbbSaveEnergy_Blue"},
     .onIndexChangeOnly = true},
};

// The verification box the class's own code switches the test bits with.
constinit const HookWidgets kHooks[] = {
    {.hook = Hook::CurrentVerify, .kind = WidgetKind::Check, .widgets = {"cbCurrentVerify_Red"}},
};

// The gain default of 64 is the first position of the upper half, 100 %. Its step bits are 0 and
// bit 7 is set, and with bit 6 written as 1 a moved slider gives the low byte 0xC0. One position
// lower, 63, is 50 % plus 63/128, shown as 99.22. The defaults are box values, not register codes:
// the green ghost level of 25 is stored as 31 - 25 = 6. The blank over the labels is as wide as
// the labels, 185, so the colour headings line up with the cells; change both together.
constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN1065Class",
              .classContext = "WinRegister_ICN1065",
              .registerCount = 16,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::ChipName,
              .title = WinRegister_ICN1065::kTitle,
              .width = 680,
              .height = 880,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN1065"),
              .labelWidth = 185,
              .labelHeight = 0,
              .commonHeaderBlankWidth = 185,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 1},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {11, 11, 11, 11},
              .registerSpacing = 6},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_ICN1065::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn1063, .defaultValue = 64},
    .defaults = listOf(kDefaults),
    .defaultsLeaveAlone = listOf(kLeftAlone),
    .defaultQuestionTitle = WinRegister_ICN1065::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
    .hooks = listOf(kHooks),
};

}  // namespace WinRegister_ICN1065Class

}  // namespace

// The tables are constinit, filled before any code runs, so this may be called even from another
// file's static initialiser. The reference stays valid for the whole run.
const Editor& icn1065EditorDescription() { return WinRegister_ICN1065Class::kEditor; }
