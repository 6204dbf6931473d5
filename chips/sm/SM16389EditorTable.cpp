/*
 * Describes a register editor as constant data. A control appears under the same object name in
 * three tables: kRows places it in the form, kFields ties it to a word and bit range, and
 * kDefaults gives its red, green and blue presets. kEditor gathers these tables with the frame
 * sizes, the texts and the gain codec, and the accessor at the end hands it out. A new control
 * therefore needs an entry in each table, and its place in kFields decides when it is loaded.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16389Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16389 {

// QT_TR_NOOP only marks the literal for extraction and yields it untranslated; the lookup comes
// later and needs the same context. kEditor repeats this namespace's name in the string
// classContext, so the two have to be renamed together. The include must stay inside this
// namespace, because kEditor takes kCodeTexts and kQuestionTitle from it.
constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16389");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16389

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16389Class {

// Every control stands centred in its colour column between two expanding
// spacers; spin and combo boxes measure 90 x 30, check boxes keep their
// size hint.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Expanding, 0}, .boxWidth = 90};
// Shared caption of the check boxes in rows 2, 4 and 12. It stands in the form namespace, not
// beside kTitle, so that it is extracted under the form context. Boxes are tied to their bits by
// object name, so a new wording leaves the registers alone but no longer matches existing
// translations of the old text.
constexpr const char* kOpen = QT_TR_NOOP("Open");

// The kind of a control is given twice, in kRows where it is built and in kFields where it is
// bound, and the two must agree: row 8, for example, is Combo in both. A combo field lists its
// items instead of a range, and the item count has to match the width of its bits.
constexpr WidgetKind Combo = WidgetKind::Combo;
// A spin box's upper limit follows from its bits: five bits give 31, and the ten split bits of row
// 15 give 1023. There a value of 600 is 2 * 256 + 88, so 88 goes to word 12 and 2 to bits 0-1 of
// word 11. Changing one part without the other would change the value by a multiple of 256 or
// spoil its low byte.
constexpr WidgetKind Spin = WidgetKind::Spin;
// Needed in kFields only, since checkRow already settles the kind in kRows. A check box has
// neither range nor items, as its single bit has two states. In word 27 that bit is 7, beside the
// level in bits 0-4: level 20 gives 20 with the box clear and 148 with it set.
constexpr WidgetKind Check = WidgetKind::Check;

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Ghost Elimination 1 Level ："), Spin,
        {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
        {"sbCleanLevel_1_Red", "sbCleanLevel_1_Green", "sbCleanLevel_1_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Ghost Elimination 1 Time ："), Spin,
        {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
        {"sbCleanTime_1_Red", "sbCleanTime_1_Green", "sbCleanTime_1_Blue"}),
    checkRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Ghost Elimination 2 Enable ："), kOpen,
        {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
        {"cbCleanEnable_2_Red", "cbCleanEnable_2_Green", "cbCleanEnable_2_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("Ghost Elimination 2 Level ："), Spin,
        {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
        {"sbCleanLevel_2_Red", "sbCleanLevel_2_Green", "sbCleanLevel_2_Blue"}),
    checkRow(kLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("Ghost Elimination 3 Enable ："), kOpen,
        {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
        {"cbCleanEnable_3_Red", "cbCleanEnable_3_Green", "cbCleanEnable_3_Blue"}),
    boxRow(kLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("Ghost Elimination 3 Level ："), Spin,
        {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
        {"sbCleanLevel_3_Red", "sbCleanLevel_3_Green", "sbCleanLevel_3_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("First Scan Offset Level ："), Spin,
        {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
        {"sbScanLevel_Red", "sbScanLevel_Green", "sbScanLevel_Blue"}),
    boxRow(kLook, "commonItem_7", "labelCommon7", QT_TR_NOOP("First Scan Offset Time ："), Spin,
        {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
        {"sbScanTime_Red", "sbScanTime_Green", "sbScanTime_Blue"}),
    boxRow(kLook, "commonItem_8", "labelCommon8", QT_TR_NOOP("Low Gray Offset 1 ："), Combo,
        {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
        {"cbbLowAshOffset_1_Red", "cbbLowAshOffset_1_Green", "cbbLowAshOffset_1_Blue"}),
    boxRow(kLook, "commonItem_9", "labelCommon9", QT_TR_NOOP("Low Gray Offset 2 ："), Combo,
        {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
        {"cbbLowAshOffset_2_Red", "cbbLowAshOffset_2_Green", "cbbLowAshOffset_2_Blue"}),
    boxRow(kLook, "commonItem_10", "labelCommon10", QT_TR_NOOP("Low Gray Streak Improve ："), Combo,
        {"commonItem_10_Red", "commonItem_10_Green", "commonItem_10_Blue"},
        {"cbbLowAshStripe_Red", "cbbLowAshStripe_Green", "cbbLowAshStripe_Blue"}),
    boxRow(kLook, "commonItem_11", "labelCommon11", QT_TR_NOOP("Low Gray Smooth ："), Combo,
        {"commonItem_11_Red", "commonItem_11_Green", "commonItem_11_Blue"},
        {"cbbLowAshSmooth_Red", "cbbLowAshSmooth_Green", "cbbLowAshSmooth_Blue"}),
    checkRow(kLook, "commonItem_12", "labelCommon12", QT_TR_NOOP("Coupling Enhanced Mode ："), kOpen,
        {"commonItem_12_Red", "commonItem_12_Green", "commonItem_12_Blue"},
        {"cbCoupling_Enhance_Red", "cbCoupling_Enhance_Green", "cbCoupling_Enhance_Blue"}),
    boxRow(kLook, "commonItem_13", "labelCommon13", QT_TR_NOOP("Coupling Level ："), Combo,
        {"commonItem_13_Red", "commonItem_13_Green", "commonItem_13_Blue"},
        {"cbbCouplingLevel_Red", "cbbCouplingLevel_Green", "cbbCouplingLevel_Blue"}),
    boxRow(kLook, "commonItem_14", "labelCommon14", QT_TR_NOOP("Coupling Optimization 1 ："), Spin,
        {"commonItem_14_Red", "commonItem_14_Green", "commonItem_14_Blue"},
        {"sbCouplingOptimize_1_Red", "sbCouplingOptimize_1_Green", "sbCouplingOptimize_1_Blue"}),
    boxRow(kLook, "commonItem_15", "labelCommon15", QT_TR_NOOP("Coupling Optimization 2 ："), Spin,
        {"commonItem_15_Red", "commonItem_15_Green", "commonItem_15_Blue"},
        {"sbCouplingOptimize_2_Red", "sbCouplingOptimize_2_Green", "sbCouplingOptimize_2_Blue"}),
    boxRow(kLook, "commonItem_16", "labelCommon16", QT_TR_NOOP("Energy Saving Mode ："), Combo,
        {"commonItem_16_Red", "commonItem_16_Green", "commonItem_16_Blue"},
        {"cbbSaveEnergy_Red", "cbbSaveEnergy_Green", "cbbSaveEnergy_Blue"}),
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The include is pasted between the braces, so it can hold nothing but initialisers, and the array
// is as long as the list it brings. registerCount in kEditor is a separate literal, 34, that does
// not follow this array, so the two have to be changed together. The highest word bound in kFields
// is 29, in row 14.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo34.inc"
};

// Items for the two-bit fields of rows 10, 11, 13 and 16. Each text equals its own position, so
// reordering the list would show a number other than the index; a fifth item would need code 4,
// which two bits cannot hold. Word 11 packs three values: bits 0-1 the top of row 15, bits 2-3 row
// 11 and bits 4-5 row 16. With the defaults, where row 15 stays below 256, its bits 0-5 come to 3
// * 4 = 12.
const char* const kFour[] = {"0", "1", "2", "3"};
// Items for the three-bit fields of rows 8 and 9. Row 8 shares word 21 with three other rows, so
// its bits must not spill over: bits 0-1 belong to row 13, bits 2-3 to row 10, bits 4-6 to row 8
// and bit 7 to row 12. The defaults give a low byte of 128 + 1 * 16 = 144 for red, 128 for green
// and 128 + 2 * 16 = 160 for blue.
const char* const kEight[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

// clang-format off
// Row | widgets | word, bits, in the order the editor loads them; the gain
// (word 22, bits 0-5) follows last. Every field sits at the same place in
// all three colours, none is inverted.
constinit const Field kFields[] = {
    // 0
    {.kind = Spin, .widgets = {"sbCleanLevel_1_Red", "sbCleanLevel_1_Green", "sbCleanLevel_1_Blue"},
     .reg = {.word = 25, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 1
    {.kind = Spin, .widgets = {"sbCleanTime_1_Red", "sbCleanTime_1_Green", "sbCleanTime_1_Blue"},
     .reg = {.word = 13, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 2
    {.kind = Check, .widgets = {"cbCleanEnable_2_Red", "cbCleanEnable_2_Green", "cbCleanEnable_2_Blue"},
     .reg = {.word = 27, .bits = BitRange{7, 7}}},
    // 3
    {.kind = Spin, .widgets = {"sbCleanLevel_2_Red", "sbCleanLevel_2_Green", "sbCleanLevel_2_Blue"},
     .reg = {.word = 27, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 4
    {.kind = Check, .widgets = {"cbCleanEnable_3_Red", "cbCleanEnable_3_Green", "cbCleanEnable_3_Blue"},
     .reg = {.word = 28, .bits = BitRange{7, 7}}},
    // 5
    {.kind = Spin, .widgets = {"sbCleanLevel_3_Red", "sbCleanLevel_3_Green", "sbCleanLevel_3_Blue"},
     .reg = {.word = 28, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 6
    {.kind = Spin, .widgets = {"sbScanLevel_Red", "sbScanLevel_Green", "sbScanLevel_Blue"},
     .reg = {.word = 26, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 7
    {.kind = Spin, .widgets = {"sbScanTime_Red", "sbScanTime_Green", "sbScanTime_Blue"},
     .reg = {.word = 14, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 8
    {.kind = Combo, .widgets = {"cbbLowAshOffset_1_Red", "cbbLowAshOffset_1_Green", "cbbLowAshOffset_1_Blue"},
     .reg = {.word = 21, .bits = BitRange{6, 4}}, .items = {.texts = listOf(kEight)}},
    // 9
    {.kind = Combo, .widgets = {"cbbLowAshOffset_2_Red", "cbbLowAshOffset_2_Green", "cbbLowAshOffset_2_Blue"},
     .reg = {.word = 20, .bits = BitRange{6, 4}}, .items = {.texts = listOf(kEight)}},
    // 10
    {.kind = Combo, .widgets = {"cbbLowAshStripe_Red", "cbbLowAshStripe_Green", "cbbLowAshStripe_Blue"},
     .reg = {.word = 21, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kFour)}},
    // 11
    {.kind = Combo, .widgets = {"cbbLowAshSmooth_Red", "cbbLowAshSmooth_Green", "cbbLowAshSmooth_Blue"},
     .reg = {.word = 11, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kFour)}},
    // 12
    {.kind = Check, .widgets = {"cbCoupling_Enhance_Red", "cbCoupling_Enhance_Green", "cbCoupling_Enhance_Blue"},
     .reg = {.word = 21, .bits = BitRange{7, 7}}},
    // 13
    {.kind = Combo, .widgets = {"cbbCouplingLevel_Red", "cbbCouplingLevel_Green", "cbbCouplingLevel_Blue"},
     .reg = {.word = 21, .bits = BitRange{1, 0}}, .items = {.texts = listOf(kFour)}},
    // 14
    {.kind = Spin, .widgets = {"sbCouplingOptimize_1_Red", "sbCouplingOptimize_1_Green", "sbCouplingOptimize_1_Blue"},
     .reg = {.word = 29, .bits = BitRange{4, 0}}, .range = {0, 31}},
    // 15: ten bits, the low byte in word 12 bits 0-7, the top two in word 11
    // bits 0-1.
    {.kind = Spin, .widgets = {"sbCouplingOptimize_2_Red", "sbCouplingOptimize_2_Green", "sbCouplingOptimize_2_Blue"},
     .range = {0, 1023},
     .split = {.parts = {{12, BitRange{7, 0}}, {11, BitRange{1, 0}}}, .count = 2}},
    // 16
    {.kind = Combo, .widgets = {"cbbSaveEnergy_Red", "cbbSaveEnergy_Green", "cbbSaveEnergy_Blue"},
     .reg = {.word = 11, .bits = BitRange{5, 4}}, .items = {.texts = listOf(kFour)}},
};

// Set in this order, red, green, blue; the gain sliders follow at 57.
constinit const DefaultRow kDefaults[] = {
    {{"sbCleanLevel_1_Red", "sbCleanLevel_1_Green", "sbCleanLevel_1_Blue"}, {25, 22, 22}},
    {{"sbCleanTime_1_Red", "sbCleanTime_1_Green", "sbCleanTime_1_Blue"}, {0, 0, 0}},
    {{"cbCleanEnable_2_Red", "cbCleanEnable_2_Green", "cbCleanEnable_2_Blue"}, {0, 0, 0}},
    {{"sbCleanLevel_2_Red", "sbCleanLevel_2_Green", "sbCleanLevel_2_Blue"}, {20, 20, 20}},
    {{"cbCleanEnable_3_Red", "cbCleanEnable_3_Green", "cbCleanEnable_3_Blue"}, {0, 0, 0}},
    {{"sbCleanLevel_3_Red", "sbCleanLevel_3_Green", "sbCleanLevel_3_Blue"}, {26, 15, 13}},
    {{"sbScanLevel_Red", "sbScanLevel_Green", "sbScanLevel_Blue"}, {15, 11, 10}},
    {{"sbScanTime_Red", "sbScanTime_Green", "sbScanTime_Blue"}, {5, 5, 5}},
    {{"cbbLowAshOffset_1_Red", "cbbLowAshOffset_1_Green", "cbbLowAshOffset_1_Blue"}, {1, 0, 2}},
    {{"cbbLowAshOffset_2_Red", "cbbLowAshOffset_2_Green", "cbbLowAshOffset_2_Blue"}, {0, 0, 0}},
    {{"cbbLowAshStripe_Red", "cbbLowAshStripe_Green", "cbbLowAshStripe_Blue"}, {0, 0, 0}},
    {{"cbbLowAshSmooth_Red", "cbbLowAshSmooth_Green", "cbbLowAshSmooth_Blue"}, {3, 3, 3}},
    {{"cbCoupling_Enhance_Red", "cbCoupling_Enhance_Green", "cbCoupling_Enhance_Blue"}, {1, 1, 1}},
    {{"cbbCouplingLevel_Red", "cbbCouplingLevel_Green", "cbbCouplingLevel_Blue"}, {0, 0, 0}},
    {{"sbCouplingOptimize_1_Red", "sbCouplingOptimize_1_Green", "sbCouplingOptimize_1_Blue"}, {25, 22, 22}},
    {{"sbCouplingOptimize_2_Red", "sbCouplingOptimize_2_Green", "sbCouplingOptimize_2_Blue"}, {6, 50, 103}},
    {{"cbbSaveEnergy_Red", "cbbSaveEnergy_Green", "cbbSaveEnergy_Blue"}, {0, 0, 0}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16389Class",
              .classContext = "WinRegister_SM16389",
              .registerCount = 34,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_SM16389::kTitle,
              .width = 680,
              .height = 800,
              .windowTitle = QT_TR_NOOP("WinRegister_SM16389"),
              // The labels have a fixed width only; the style sheet holds
              // their height at 30. The header blank is narrower than them.
              .labelWidth = 180,
              .labelHeight = 0,
              .commonHeaderBlankWidth = 160,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {11, 11, 11, 11},
              .registerSpacing = 6},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_SM16389::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16389, .defaultValue = 57},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_SM16389::kQuestionTitle,
};

}  // namespace WinRegister_SM16389Class

}  // namespace

// kEditor is constinit, so it is ready before any dynamic initialiser runs and the reference stays
// valid to the end of the program; the caller owns nothing. It holds the address of
// register_gains::sm16389 and not a codec, which keeps it a constant, as the codec itself is built
// on the first call. The gain has no entry in kFields, and its default 57 has to lie within the
// codec's range 0-63.
const Editor& sm16389EditorDescription() { return WinRegister_SM16389Class::kEditor; }
