/*
 * Describes a register editor of twelve rows as constant data. Rows lay out three widgets each,
 * one per colour; fields tie the same widgets to a run of bits in words 0 to 5; defaults give each
 * widget its starting value. The three tables are joined by widget name alone, so a name changed
 * in one must be changed in the others. The six-bit gain stands outside them and is passed to the
 * editor as a codec with its own default. The look of the rows comes from the form include shared
 * with the MBI5153, so an edit there reaches both editors.
 */
#include "chips/mbi/MbiDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/mbi/MBI5253Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_MBI5253 {

constexpr const char* kTitle = QT_TR_NOOP("Register Config MBI5253");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_MBI5253

// The MBI5153's skeleton with rows and fields of its own, looked up in the
// form context.
namespace WinRegister_MBI5253Class {

using namespace WinRegister_MBI5253;

#include "chips/mbi/MBI5153Form.inc"

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_DarkOffset_1", "labelCommon0", QT_TR_NOOP("Dark Block Compensation 1 ："), kSpin,
           {"darkOffset_1_Red", "darkOffset_1_Green", "darkOffset_1_Blue"},
           {"sbDarkOffset_1_Red", "sbDarkOffset_1_Green", "sbDarkOffset_1_Blue"}),
    boxRow(kLook, "commonItem_DarkOffset_2", "labelCommon1", QT_TR_NOOP("Dark Block Compensation 2 ："), kSpin,
           {"darkOffset_2_Red", "darkOffset_2_Green", "darkOffset_2_Blue"},
           {"sbDarkOffset_2_Red", "sbDarkOffset_2_Green", "sbDarkOffset_2_Blue"}),
    boxRow(kLook, "commonItem_DarkOffset_3", "labelCommon2", QT_TR_NOOP("Dark Block Compensation 3 ："), kSpin,
           {"darkOffset_3_Red", "darkOffset_3_Green", "darkOffset_3_Blue"},
           {"sbDarkOffset_3_Red", "sbDarkOffset_3_Green", "sbDarkOffset_3_Blue"}),
    boxRow(kLook, "commonItem_FirstScanClean", "labelCommon3", QT_TR_NOOP("First Scan Dim Elimination ："), kSpin,
           {"firstScanClean_Red", "firstScanClean_Green", "firstScanClean_Blue"},
           {"sbFirstScanClean_Red", "sbFirstScanClean_Green", "sbFirstScanClean_Blue"}),
    checkRow(kLook, "commonItem__LowAsh_StripeClean", "labelCommon4", QT_TR_NOOP("Low Gray Streak Elimination ："), kEnabled,
           {"stripeClean_Red", "stripeClean_Green", "stripeClean_Blue"},
           {"cbStripeClean_Red", "cbStripeClean_Green", "cbStripeClean_Blue"}),
    boxRow(kLook, "commonItem__CleanLevel", "labelCommon5", QT_TR_NOOP("Lower Ghost Elimination Level ："), kSpin,
           {"cleanLevel_Red", "cleanLevel_Green", "cleanLevel_Blue"},
           {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}),
    boxRow(kLook, "commonItem_LowAsh_Offset", "labelCommon6", QT_TR_NOOP("Low Gray Color Cast Compensation ："), kSpin,
           {"lowAsh_Offset_Red", "lowAsh_Offset_Green", "lowAsh_Offset_Blue"},
           {"sbLowAsh_Offset_Red", "sbLowAsh_Offset_Green", "sbLowAsh_Offset_Blue"}),
    boxRow(kLook, "commonItem_LowAsh_Intensify_1", "labelCommon7", QT_TR_NOOP("Low Gray Offset Compensation 1 ："), kSpin,
           {"intensify_1_Red", "intensify_1_Green", "intensify_1_Blue"},
           {"sbLowAsh_Intensify1_Red", "sbLowAsh_Intensify1_Green", "sbLowAsh_Intensify1_Blue"}),
    boxRow(kLook, "commonItem_LowAsh_Intensify_2", "labelCommon8", QT_TR_NOOP("Low Gray Offset Compensation 2 ："), kSpin,
           {"intensify_2_Red", "intensify_2_Green", "intensify_2_Blue"},
           {"sbLowAsh_Intensify2_Red", "sbLowAsh_Intensify2_Green", "sbLowAsh_Intensify2_Blue"}),
    boxRow(kLook, "commonItem_LowAsh_Intensify_3", "labelCommon9", QT_TR_NOOP("Low Gray Offset Compensation 3 ："), kSpin,
           {"intensify_3_Red", "intensify_3_Green", "intensify_3_Blue"},
           {"sbLowAsh_Intensify3_Red", "sbLowAsh_Intensify3_Green", "sbLowAsh_Intensify3_Blue"}),
    boxRow(kLook, "commonItem_GradientOffset_0", "labelCommon10", QT_TR_NOOP("Gradient Compensation 0 ："), kCombo,
           {"gradientOffset_0_Red", "gradientOffset_0_Green", "gradientOffset_0_Blue"},
           {"cbbGradientOffset_0_Red", "cbbGradientOffset_0_Green", "cbbGradientOffset_0_Blue"}),
    boxRow(kLook, "commonItem_GradientOffset_1", "labelCommon11", QT_TR_NOOP("Gradient Compensation 1 ："), kCombo,
           {"gradientOffset_1_Red", "gradientOffset_1_Green", "gradientOffset_1_Blue"},
           {"cbbGradientOffset_1_Red", "cbbGradientOffset_1_Green", "cbbGradientOffset_1_Blue"}),
};
// clang-format on

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo06.inc"
};

// Four items for the two bits 2-1 of word 5, so each pattern the register can hold has an item and
// a fifth item would have no pattern. Each text equals its position, which means the defaults 1,
// 1, 3 can be read either way. Shifted into place, 1 becomes 0x02 and blue's 3 becomes 0x06.
const char* const kGradient0[] = {"0", "1", "2", "3"};
// Sixteen items cover the four bits 6-3 of word 5, again with text equal to position. Keep them in
// numeric order: sorting them as text would put "10" after "1" and shift the meaning of the items
// behind it. Both gradient fields share the word without overlapping. Blue's defaults show this: 3
// here gives 3 << 3 = 0x18, 3 in kGradient0 gives 0x06, and together they fill the word's owned
// bits with 0x1E, while bits 15-7 and 0 keep what they held.
const char* const kGradient1[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                  "8", "9", "10", "11", "12", "13", "14", "15"};

// clang-format off
// Widgets | word, bits | range or items. Every field is one run of one word
// with the same bits in all three colours; the gain (word 0 bits 5-0)
// follows last. Bits no field owns stay: word 0 bits 15 and 13-6, word 1
// bits 15, 14, 10-5 and 0, bit 15 of words 2 and 3, word 4 bits 15-5 and
// word 5 bits 15-7 and 0.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbDarkOffset_1_Red", "sbDarkOffset_1_Green", "sbDarkOffset_1_Blue"}, .reg = {.word = 2, .bits = BitRange{14, 10}}, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbDarkOffset_2_Red", "sbDarkOffset_2_Green", "sbDarkOffset_2_Blue"}, .reg = {.word = 2, .bits = BitRange{9, 5}}, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbDarkOffset_3_Red", "sbDarkOffset_3_Green", "sbDarkOffset_3_Blue"}, .reg = {.word = 2, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbFirstScanClean_Red", "sbFirstScanClean_Green", "sbFirstScanClean_Blue"}, .reg = {.word = 3, .bits = BitRange{14, 10}}, .range = {0, 31}},
    {.kind = kCheck, .widgets = {"cbStripeClean_Red", "cbStripeClean_Green", "cbStripeClean_Blue"}, .reg = {.word = 0, .bits = BitRange{14, 14}}},
    {.kind = kSpin, .widgets = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, .reg = {.word = 4, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbLowAsh_Offset_Red", "sbLowAsh_Offset_Green", "sbLowAsh_Offset_Blue"}, .reg = {.word = 1, .bits = BitRange{4, 1}}, .range = {0, 15}},
    {.kind = kSpin, .widgets = {"sbLowAsh_Intensify1_Red", "sbLowAsh_Intensify1_Green", "sbLowAsh_Intensify1_Blue"}, .reg = {.word = 3, .bits = BitRange{9, 5}}, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbLowAsh_Intensify2_Red", "sbLowAsh_Intensify2_Green", "sbLowAsh_Intensify2_Blue"}, .reg = {.word = 1, .bits = BitRange{13, 11}}, .range = {0, 7}},
    {.kind = kSpin, .widgets = {"sbLowAsh_Intensify3_Red", "sbLowAsh_Intensify3_Green", "sbLowAsh_Intensify3_Blue"}, .reg = {.word = 3, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = kCombo, .widgets = {"cbbGradientOffset_0_Red", "cbbGradientOffset_0_Green", "cbbGradientOffset_0_Blue"}, .reg = {.word = 5, .bits = BitRange{2, 1}}, .items = {.texts = listOf(kGradient0)}},
    {.kind = kCombo, .widgets = {"cbbGradientOffset_1_Red", "cbbGradientOffset_1_Green", "cbbGradientOffset_1_Blue"}, .reg = {.word = 5, .bits = BitRange{6, 3}}, .items = {.texts = listOf(kGradient1)}},
};

// Set in this order, red, green, blue; the gain sliders follow at 27.
constinit const DefaultRow kDefaults[] = {
    {{"sbDarkOffset_1_Red", "sbDarkOffset_1_Green", "sbDarkOffset_1_Blue"}, {22, 17, 12}},
    {{"sbDarkOffset_2_Red", "sbDarkOffset_2_Green", "sbDarkOffset_2_Blue"}, {21, 10, 11}},
    {{"sbDarkOffset_3_Red", "sbDarkOffset_3_Green", "sbDarkOffset_3_Blue"}, {21, 16, 11}},
    {{"sbFirstScanClean_Red", "sbFirstScanClean_Green", "sbFirstScanClean_Blue"}, {19, 9, 4}},
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {28, 17, 13}},
    {{"cbStripeClean_Red", "cbStripeClean_Green", "cbStripeClean_Blue"}, {1, 0, 0}},
    {{"sbLowAsh_Offset_Red", "sbLowAsh_Offset_Green", "sbLowAsh_Offset_Blue"}, {2, 3, 3}},
    {{"sbLowAsh_Intensify1_Red", "sbLowAsh_Intensify1_Green", "sbLowAsh_Intensify1_Blue"}, {14, 8, 1}},
    {{"sbLowAsh_Intensify2_Red", "sbLowAsh_Intensify2_Green", "sbLowAsh_Intensify2_Blue"}, {6, 2, 6}},
    {{"sbLowAsh_Intensify3_Red", "sbLowAsh_Intensify3_Green", "sbLowAsh_Intensify3_Blue"}, {28, 17, 9}},
    {{"cbbGradientOffset_0_Red", "cbbGradientOffset_0_Green", "cbbGradientOffset_0_Blue"}, {1, 1, 3}},
    {{"cbbGradientOffset_1_Red", "cbbGradientOffset_1_Green", "cbbGradientOffset_1_Blue"}, {0, 0, 3}},
};
// clang-format on

constinit const Editor kEditor =
    editor(formFrame({.formContext = "WinRegister_MBI5253Class",
                      .classContext = "WinRegister_MBI5253",
                      .registerLabels = listOf(kRegisterLabels),
                      .width = 700,
                      .height = 800,
                      .labelWidth = 240,
                      .title = kTitle,
                      .windowTitle = QT_TR_NOOP("WinRegister_MBI5253")}),
           listOf(kRows), listOf(kFields), {.codec = &register_gains::mbi5253, .defaultValue = 27},
           listOf(kDefaults));

}  // namespace WinRegister_MBI5253Class

}  // namespace

// Callers share one const object that lives as long as the program. Because kEditor is constinit,
// it is ready before any dynamic initialiser runs, and an initialiser that stops being constant
// fails to compile. That is also why the gain is given as the address of its codec function and
// not as the result of a call. As a check on the tables, red's defaults 22, 21 and 21 for word 2
// land at bits 14-10, 9-5 and 4-0 and make 0x5AB5, with bit 15 left as it was.
const Editor& mbi5253EditorDescription() { return WinRegister_MBI5253Class::kEditor; }
