/*
 * Describes a register editor as constant data whose tables meet by object name: kRows builds the
 * controls, kFields binds them to register bits and kDefaults presets them. Controls come in
 * threes, red, green and blue, except for two check boxes that serve all colours through
 * Colours::Shared. Names are matched as spelled, so the enable boxes of row 2 keep their
 * red-column names for green and blue in all three tables. kEditor joins the tables with the
 * texts, the layout and the gain codec, and the accessor at the end hands it out.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16509_389SFGain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16509_389SF {

// QT_TR_NOOP marks the literal for extraction but leaves it untranslated, so it can stand in a
// constant; the text is looked up later under a context. That context is this namespace's name,
// which kEditor repeats in the string classContext, and a rename has to cover both. The include
// belongs inside the namespace as well: kEditor takes kCodeTexts and kQuestionTitle from here.
// Texts of the form go into the other namespace, whose name formContext repeats.
constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16509_389SF");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16509_389SF

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16509_389SFClass {

// Every control stands behind a 20-pixel fixed spacer with 3 pixels of
// spacing; spin and combo boxes measure 90 x 30, check boxes keep their
// size hint.
constexpr CellLook kLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 90};

// A control's kind is stated in kRows, where it is built, and again in kFields, where it is bound,
// and the two have to agree. Rows 8, 9 and 11 are combo boxes, each over two bits and with the
// four items of kFour. Rows 6 and 7 are spin boxes over three bits, so moving one of them to a
// combo box would take a list of eight items in place of the range 0-7, and a change in both
// tables.
constexpr WidgetKind Combo = WidgetKind::Combo;
// The range has to fit the bits: five bits allow 31, three allow 7, and the two bits of row 14
// allow 3. Row 13 spreads ten bits over two words, so 1023 puts 255 in word 12 and 3 in bits 0-1
// of word 11, while 300 = 1 * 256 + 44 puts 44 and 1 there. Its defaults 6, 50 and 103 are below
// 256 and leave the part in word 11 at 0.
constexpr WidgetKind Spin = WidgetKind::Spin;
// Rows 2 and 14 pair a check box with a spin box in one cell and one word, so neither may disturb
// the other's bits: in word 10 a checked box (bit 2) and the value 3 give 4 + 3 = 7. Row 16 is
// inverted, so its default 0, an unchecked box, stands for a set bit 4. With row 9 at 3 the
// default word 11 has 3 * 4 + 16 = 28 in its low byte. Because rows 16 and 17 are read from red
// alone, differing green or blue bits do not show, and a write makes them equal.
constexpr WidgetKind Check = WidgetKind::Check;

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Ghost Elimination 1 Level ："), Spin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbGostEliminationLevel_1_Red", "sbGostEliminationLevel_1_Green", "sbGostEliminationLevel_1_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Ghost Elimination 1 Time ："), Spin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbGostEliminationTime_1_Red", "sbGostEliminationTime_1_Green", "sbGostEliminationTime_1_Blue"}),
    // The untitled enable boxes of the green and blue cells carry the red
    // column's name with a number, as the form names them.
    {.name = "commonItem_2",
     .label = "labelCommon2",
     .labelText = QT_TR_NOOP("Ghost Elimination 2 Level ："),
     .cells = {cell(kLook, "commonItem_2_Red", box(kLook, Spin, "sbGostEliminationLevel_2_Red"), check("cbGostEliminationLevel_2_Red", "")),
               cell(kLook, "commonItem_2_Green", box(kLook, Spin, "sbGostEliminationLevel_2_Green"), check("cbGostEliminationLevel_2_Red_2", "")),
               cell(kLook, "commonItem_2_Blue", box(kLook, Spin, "sbGostEliminationLevel_2_Blue"), check("cbGostEliminationLevel_2_Red_3", ""))}},
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("Ghost Elimination 2 Time ："), Spin,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"sbGostEliminationTime_2_Red", "sbGostEliminationTime_2_Green", "sbGostEliminationTime_2_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("1st Scan Dark Offset Level ："), Spin,
           {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
           {"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"}),
    boxRow(kLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("1st Scan Dark Offset Time ："), Spin,
           {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
           {"sbFirstScanDarkOffsetTime_Red", "sbFirstScanDarkOffsetTime_Green", "sbFirstScanDarkOffsetTime_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("Low Gray Compensation 1 ："), Spin,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"}),
    boxRow(kLook, "commonItem_7", "labelCommon7", QT_TR_NOOP("Low Gray Compensation 2 ："), Spin,
           {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
           {"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"}),
    boxRow(kLook, "commonItem_8", "labelCommon8", QT_TR_NOOP("Low Gray Streak Improve ："), Combo,
           {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
           {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}),
    boxRow(kLook, "commonItem_9", "labelCommon9", QT_TR_NOOP("Low Grayscale Smoothing ："), Combo,
           {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
           {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}),
    checkRow(kLook, "commonItem_10", "labelCommon10", QT_TR_NOOP("Coupling Enhance Mode ："), QT_TR_NOOP("Enabled"),
             {"commonItem_10_Red", "commonItem_10_Green", "commonItem_10_Blue"},
             {"cbCouplingEnhanceMode_Red", "cbCouplingEnhanceMode_Green", "cbCouplingEnhanceMode_Blue"}),
    // "Couping": the form's own spelling, which translations key on.
    boxRow(kLook, "commonItem_11", "labelCommon11", QT_TR_NOOP("Couping Level ："), Combo,
           {"commonItem_11_Red", "commonItem_11_Green", "commonItem_11_Blue"},
           {"cbbCoupingLevel_Red", "cbbCoupingLevel_Green", "cbbCoupingLevel_Blue"}),
    boxRow(kLook, "commonItem_12", "labelCommon12", QT_TR_NOOP("Coupling Optimization 1 ："), Spin,
           {"commonItem_12_Red", "commonItem_12_Green", "commonItem_12_Blue"},
           {"sbCouplingOptimization_1_Red", "sbCouplingOptimization_1_Green", "sbCouplingOptimization_1_Blue"}),
    boxRow(kLook, "commonItem_13", "labelCommon13", QT_TR_NOOP("Coupling Optimization 2 ："), Spin,
           {"commonItem_13_Red", "commonItem_13_Green", "commonItem_13_Blue"},
           {"sbCouplingOptimization_2_Red", "sbCouplingOptimization_2_Green", "sbCouplingOptimization_2_Blue"}),
    {.name = "commonItem_14",
     .label = "labelCommon14",
     .labelText = QT_TR_NOOP("Coupling Optimization 3 ："),
     .cells = {cell(kLook, "commonItem_14_Red", box(kLook, Spin, "sbCouplingOptimization_3_Red"), check("cbCouplingOptimization_3_Red", "")),
               cell(kLook, "commonItem_14_Green", box(kLook, Spin, "sbCouplingOptimization_3_Green"), check("cbCouplingOptimization_3_Green", "")),
               cell(kLook, "commonItem_14_Blue", box(kLook, Spin, "sbCouplingOptimization_3_Blue"), check("cbCouplingOptimization_3_Blue", ""))}},
    checkRow(kLook, "commonItem_15", "labelCommon15", QT_TR_NOOP("Coupling Optimization 4 ："), QT_TR_NOOP("Enabled"),
             {"commonItem_15_Red", "commonItem_15_Green", "commonItem_15_Blue"},
             {"cbCouplingOptimization_4_Red", "cbCouplingOptimization_4_Green", "cbCouplingOptimization_4_Blue"}),
    // Rows 16 and 17: one check box for all three colours, in the red cell,
    // under an empty label.
    {.name = "commonItem_16",
     .label = "labelCommon16",
     .labelText = "",
     .cells = {cell(kLook, "commonItem_16_Red", check("cbDynamicEnergySaving", QT_TR_NOOP("Dynamic Energy-Saving"))),
               emptyCell("commonItem_16_Green", 3, kLook.lead), emptyCell("commonItem_16_Blue", 3, kLook.lead)}},
    {.name = "commonItem_17",
     .label = "labelCommon17",
     .labelText = "",
     .cells = {cell(kLook, "commonItem_17_Red", check("cbStandbyMode", QT_TR_NOOP("Standby Mode"))),
               emptyCell("commonItem_17_Green", 3, kLook.lead), emptyCell("commonItem_17_Blue", 3, kLook.lead)}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The include supplies the initialisers between the braces, so it cannot hold declarations, and
// the array's length follows from its content. registerCount in kEditor is written separately as
// 34 and is not taken from this array; whoever changes one has to change the other. The highest
// word bound in kFields is 30, for the time of row 3, so a shorter register set would cut off
// fields that the form still shows.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo34.inc"
};

// Items for the two-bit combo boxes of rows 8, 9 and 11. Each text is its own index, so the list
// has to stay in this order and cannot grow past four, the number of codes two bits hold. Rows 8
// and 11 share word 21 with rows 6 and 10: bits 0-1 are row 11, bits 2-3 row 8, bits 4-6 row 6 and
// bit 7 row 10. The defaults make its low byte 128 + 1 * 16 = 144 for red, 128 for green and 128 +
// 2 * 16 = 160 for blue.
const char* const kFour[] = {"0", "1", "2", "3"};

// clang-format off
// Row | widgets | word, bits, in the order the editor loads them (in rows 2
// and 14 the check boxes before the spin boxes); the gain (word 22, bits
// 0-5) follows last. Rows 16 and 17 are read from red word 11 and written
// into all three colours; only row 16 is inverted.
constinit const Field kFields[] = {
    // 0
    {.kind = Spin, .widgets = {"sbGostEliminationLevel_1_Red", "sbGostEliminationLevel_1_Green", "sbGostEliminationLevel_1_Blue"},
     .reg = {.word = 25, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 1
    {.kind = Spin, .widgets = {"sbGostEliminationTime_1_Red", "sbGostEliminationTime_1_Green", "sbGostEliminationTime_1_Blue"},
     .reg = {.word = 13, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 2
    {.kind = Check, .widgets = {"cbGostEliminationLevel_2_Red", "cbGostEliminationLevel_2_Red_2", "cbGostEliminationLevel_2_Red_3"},
     .reg = {.word = 27, .bits = BitRange{7, 7}}},
    {.kind = Spin, .widgets = {"sbGostEliminationLevel_2_Red", "sbGostEliminationLevel_2_Green", "sbGostEliminationLevel_2_Blue"},
     .reg = {.word = 27, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 3
    {.kind = Spin, .widgets = {"sbGostEliminationTime_2_Red", "sbGostEliminationTime_2_Green", "sbGostEliminationTime_2_Blue"},
     .reg = {.word = 30, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 4
    {.kind = Spin, .widgets = {"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"},
     .reg = {.word = 26, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 5
    {.kind = Spin, .widgets = {"sbFirstScanDarkOffsetTime_Red", "sbFirstScanDarkOffsetTime_Green", "sbFirstScanDarkOffsetTime_Blue"},
     .reg = {.word = 14, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 6
    {.kind = Spin, .widgets = {"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"},
     .reg = {.word = 21, .bits = BitRange{6, 4}}, .range = {0, 7}},
    // 7
    {.kind = Spin, .widgets = {"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"},
     .reg = {.word = 20, .bits = BitRange{6, 4}}, .range = {0, 7}},
    // 8
    {.kind = Combo, .widgets = {"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"},
     .reg = {.word = 21, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kFour)}},
    // 9
    {.kind = Combo, .widgets = {"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"},
     .reg = {.word = 11, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kFour)}},
    // 10
    {.kind = Check, .widgets = {"cbCouplingEnhanceMode_Red", "cbCouplingEnhanceMode_Green", "cbCouplingEnhanceMode_Blue"},
     .reg = {.word = 21, .bits = BitRange{7, 7}}},
    // 11
    {.kind = Combo, .widgets = {"cbbCoupingLevel_Red", "cbbCoupingLevel_Green", "cbbCoupingLevel_Blue"},
     .reg = {.word = 21, .bits = BitRange{1, 0}}, .items = {.texts = listOf(kFour)}},
    // 12
    {.kind = Spin, .widgets = {"sbCouplingOptimization_1_Red", "sbCouplingOptimization_1_Green", "sbCouplingOptimization_1_Blue"},
     .reg = {.word = 29, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 13: ten bits, the low byte in word 12 bits 0-7, the top two in word 11
    // bits 0-1.
    {.kind = Spin, .widgets = {"sbCouplingOptimization_2_Red", "sbCouplingOptimization_2_Green", "sbCouplingOptimization_2_Blue"},
     .range = {0, 1023},
     .split = {.parts = {{12, BitRange{7, 0}}, {11, BitRange{1, 0}}}, .count = 2}},
    // 14
    {.kind = Check, .widgets = {"cbCouplingOptimization_3_Red", "cbCouplingOptimization_3_Green", "cbCouplingOptimization_3_Blue"},
     .reg = {.word = 10, .bits = BitRange{2, 2}}},
    {.kind = Spin, .widgets = {"sbCouplingOptimization_3_Red", "sbCouplingOptimization_3_Green", "sbCouplingOptimization_3_Blue"},
     .reg = {.word = 10, .bits = BitRange{1, 0}}, .range = {0, 3}},
    // 15
    {.kind = Check, .widgets = {"cbCouplingOptimization_4_Red", "cbCouplingOptimization_4_Green", "cbCouplingOptimization_4_Blue"},
     .reg = {.word = 11, .bits = BitRange{7, 7}}},
    // 16: checked while the bit is clear.
    {.kind = Check, .widgets = {"cbDynamicEnergySaving"},
     .reg = {.word = 11, .bits = BitRange{4, 4}, .colours = Colours::Shared}, .coding = Coding::InvertedCheck},
    // 17
    {.kind = Check, .widgets = {"cbStandbyMode"},
     .reg = {.word = 11, .bits = BitRange{5, 5}, .colours = Colours::Shared}},
};

// Set red, green, blue; the gain sliders follow at 48 (100 %).
constinit const DefaultRow kDefaults[] = {
    {{"sbGostEliminationLevel_1_Red", "sbGostEliminationLevel_1_Green", "sbGostEliminationLevel_1_Blue"}, {25, 22, 22}},
    {{"sbGostEliminationTime_1_Red", "sbGostEliminationTime_1_Green", "sbGostEliminationTime_1_Blue"}, {0, 0, 0}},
    {{"sbGostEliminationLevel_2_Red", "sbGostEliminationLevel_2_Green", "sbGostEliminationLevel_2_Blue"}, {20, 20, 20}},
    {{"cbGostEliminationLevel_2_Red", "cbGostEliminationLevel_2_Red_2", "cbGostEliminationLevel_2_Red_3"}, {0, 0, 0}},
    {{"sbGostEliminationTime_2_Red", "sbGostEliminationTime_2_Green", "sbGostEliminationTime_2_Blue"}, {4, 4, 4}},
    {{"sbFirstScanDarkOffsetLevel_Red", "sbFirstScanDarkOffsetLevel_Green", "sbFirstScanDarkOffsetLevel_Blue"}, {15, 11, 10}},
    {{"sbFirstScanDarkOffsetTime_Red", "sbFirstScanDarkOffsetTime_Green", "sbFirstScanDarkOffsetTime_Blue"}, {5, 5, 5}},
    {{"sbLowGaryCompensation_1_Red", "sbLowGaryCompensation_1_Green", "sbLowGaryCompensation_1_Blue"}, {1, 0, 2}},
    {{"sbLowGaryCompensation_2_Red", "sbLowGaryCompensation_2_Green", "sbLowGaryCompensation_2_Blue"}, {0, 0, 0}},
    {{"cbbLowGrayStreakImprove_Red", "cbbLowGrayStreakImprove_Green", "cbbLowGrayStreakImprove_Blue"}, {0, 0, 0}},
    {{"cbbLowGrayscaleSmooting_Red", "cbbLowGrayscaleSmooting_Green", "cbbLowGrayscaleSmooting_Blue"}, {3, 3, 3}},
    {{"cbCouplingEnhanceMode_Red", "cbCouplingEnhanceMode_Green", "cbCouplingEnhanceMode_Blue"}, {1, 1, 1}},
    {{"cbbCoupingLevel_Red", "cbbCoupingLevel_Green", "cbbCoupingLevel_Blue"}, {0, 0, 0}},
    {{"sbCouplingOptimization_1_Red", "sbCouplingOptimization_1_Green", "sbCouplingOptimization_1_Blue"}, {25, 22, 22}},
    {{"sbCouplingOptimization_2_Red", "sbCouplingOptimization_2_Green", "sbCouplingOptimization_2_Blue"}, {6, 50, 103}},
    {{"sbCouplingOptimization_3_Red", "sbCouplingOptimization_3_Green", "sbCouplingOptimization_3_Blue"}, {0, 0, 0}},
    {{"cbCouplingOptimization_3_Red", "cbCouplingOptimization_3_Green", "cbCouplingOptimization_3_Blue"}, {0, 0, 0}},
    {{"cbCouplingOptimization_4_Red", "cbCouplingOptimization_4_Green", "cbCouplingOptimization_4_Blue"}, {0, 0, 0}},
    {{"cbDynamicEnergySaving"}, {0}},
    {{"cbStandbyMode"}, {0}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16509_389SFClass",
              .classContext = "WinRegister_SM16509_389SF",
              .registerCount = 34,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_SM16509_389SF::kTitle,
              .width = 680,
              .height = 1040,
              .windowTitle = QT_TR_NOOP("WinRegister_SM16509_389SF"),
              // 185 x 30; rows 6 to 8 leave the height free, which the
              // style sheet holds at 30 all the same.
              .labelWidth = 185,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 135,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_SM16509_389SF::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16509_389sf,
             .defaultValue = 48,
             .defaultWritesTexts = true},
    .defaults = listOf(kDefaults),
    .defaultButtons = DefaultButtons::OneNumbered,
    .defaultQuestionTitle = WinRegister_SM16509_389SF::kQuestionTitle,
};

}  // namespace WinRegister_SM16509_389SFClass

}  // namespace

// Hands out the one constant kEditor; it is initialised before any dynamic initialiser runs and
// lasts for the whole program, so callers may keep the reference and have nothing to release. The
// gain stands apart from kFields: kEditor holds the address of the function that returns its
// codec, which keeps the table constant, and the default 48 is a code, not a percentage. It must
// fit the six bits of word 22, so 63 is the highest value that could stand there.
const Editor& sm16509_389sfEditorDescription() { return WinRegister_SM16509_389SFClass::kEditor; }
