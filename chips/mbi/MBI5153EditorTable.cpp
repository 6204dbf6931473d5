#include "chips/mbi/MbiDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/mbi/MBI5153Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;
using chip_kernels::BitRuns;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_MBI5153 {

constexpr const char* kTitle = QT_TR_NOOP("Register Config MBI5153");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_MBI5153

// The form and its texts, looked up in the form context.
namespace WinRegister_MBI5153Class {

using namespace WinRegister_MBI5153;

#include "chips/mbi/MBI5153Form.inc"

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_CleanLevel", "labelCommon0", QT_TR_NOOP("Lower Ghost Elimination Level ："), kCombo,
           {"cleanLevel_Red", "cleanLevel_Green", "cleanLevel_Blue"},
           {"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}),
    checkRow(kLook, "commonItem_CleanIntensify_1", "labelCommon1", QT_TR_NOOP("Lower Ghost Elimination Mode 1 ："), kEnabled,
           {"cleanIntensify_1_Red", "cleanIntensify_1_Green", "cleanIntensify_1_Blue"},
           {"cbCleanIntensify_1_Red", "cbCleanIntensify_1_Green", "cbCleanIntensify_1_Blue"}),
    checkRow(kLook, "commonItem_CleanIntensify_2", "labelCommon2", QT_TR_NOOP("Lower Ghost Elimination Mode 2 ："), kEnabled,
           {"cleanIntensify_2_Red", "cleanIntensify_2_Green", "cleanIntensify_2_Blue"},
           {"cbCleanIntensify_2_Red", "cbCleanIntensify_2_Green", "cbCleanIntensify_2_Blue"}),
    boxRow(kLook, "commonItem_DarkClean_Major", "labelCommon3", QT_TR_NOOP("Eliminate 1st Scan Dim(Primay) ："), kSpin,
           {"darkClean_Major_Red", "darkClean_Major_Green", "darkClean_Major_Blue"},
           {"sbDarkClean_Major_Red", "sbDarkClean_Major_Green", "sbDarkClean_Major_Blue"}),
    checkRow(kLook, "commonItem_DarkClean_Abate", "labelCommon4", QT_TR_NOOP("Eliminate 1st Scan Dim(Weakness) ："), kEnabled,
           {"darkClean_Abate_Red", "darkClean_Abate_Green", "darkClean_Abate_Blue"},
           {"cbDarkClean_Abate_Red", "cbDarkClean_Abate_Green", "cbDarkClean_Abate_Blue"}),
    boxRow(kLook, "commonItem_DarkClean_Minor", "labelCommon5", QT_TR_NOOP("Eliminate 1st Scan Dim(Minor) ："), kSpin,
           {"darkClean_Minor_Red", "darkClean_Minor_Green", "darkClean_Minor_Blue"},
           {"sbDarkClean_Minor_Red", "sbDarkClean_Minor_Green", "sbDarkClean_Minor_Blue"}),
    boxRow(kLook, "commonItem_LowAsh_Offset1", "labelCommon6", QT_TR_NOOP("Low Grayscale Compensation 1 ："), kSpin,
           {"lowAsh_Offset1_Red", "lowAsh_Offset1_Green", "lowAsh_Offset1_Blue"},
           {"sbLowAsh_Offset1_Red", "sbLowAsh_Offset1_Green", "sbLowAsh_Offset1_Blue"}),
    boxRow(kLook, "commonItem_LowAsh_Offset2", "labelCommon7", QT_TR_NOOP("Low Grayscale Compensation 2 ："), kSpin,
           {"lowAsh_Offset2_Red", "lowAsh_Offset2_Green", "lowAsh_Offset2_Blue"},
           {"sbLowAsh_Offset2_Red", "sbLowAsh_Offset2_Green", "sbLowAsh_Offset2_Blue"}),
    checkRow(kLook, "commonItem_LowAsh_Improve", "labelCommon8", QT_TR_NOOP("Low Gray Smooth Improvement ："), kEnabled,
           {"LowAsh_Improve_Red", "LowAsh_Improve_Green", "LowAsh_Improve_Blue"},
           {"cbLowAsh_Improve_Red", "cbLowAsh_Improve_Green", "cbLowAsh_Improve_Blue"}),
    checkRow(kLook, "commonItem_LowAsh_StripeClean", "labelCommon9", QT_TR_NOOP("Low Grayscale Streak Elimination ："), kEnabled,
           {"stripeClean_Red", "stripeClean_Green", "stripeClean_Blue"},
           {"cbLowAsh_StripeClean_Red", "cbLowAsh_StripeClean_Green", "cbLowAsh_StripeClean_Blue"}),
    checkRow(kLook, "commonItem_SlowOpen", "labelCommon10", QT_TR_NOOP("Slow Opening ："), kEnabled,
           {"slowOpen_Red", "slowOpen_Green", "slowOpen_Blue"},
           {"cbSlowOpen_Red", "cbSlowOpen_Green", "cbSlowOpen_Blue"}),
};
// clang-format on

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo03.inc"
};

const char* const kLevels[] = {"0", "1", "2", "3", "4", "5"};

// The ghost-elimination level over word 0 bit 15 (the switch) and word 1
// bits 13-12 and 4, read as one number with bits 13-12 lowest and bit 4
// above them. Level 0 only switches the feature off and leaves word 1 as
// it is, so the tuning is still there when it comes back; a load matches it
// whatever word 1 holds. With the switch on, bits 13-12 of 00 or 01 read as
// level 5 whatever bit 4 holds, and the next store writes 00 and 0.
constinit const PatternRow kLevelRows[] = {
    {.value = 0, .values = {0, 0}, .leaves = 1u << 1},
    {.value = 1, .values = {1, 0b111}},
    {.value = 2, .values = {1, 0b011}},
    {.value = 3, .values = {1, 0b110}},
    {.value = 4, .values = {1, 0b010}},
    {.value = 5, .values = {1, 0b000}},
};
constinit const PatternRow kLevelAlsoLoads[] = {
    {.value = 5, .values = {1, 0b100}},
    {.value = 5, .values = {1, 0b001}},
    {.value = 5, .values = {1, 0b101}},
};
constinit const PatternTable kLevel = {
    .parts = {{.word = 0, .bits = BitRange{15, 15}},
              {.word = 1, .bits = BitRuns{BitRange{13, 12}, BitRange{4, 4}}}},
    .partCount = 2,
    .rows = listOf(kLevelRows),
    .alsoLoads = listOf(kLevelAlsoLoads),
};

// Compensation 2: its low three bits in word 1 bits 7-5, its high bit in
// word 2 bit 7.
constexpr Split kCompensation2 = {
    .parts = {{.word = 1, .bits = BitRange{7, 5}}, {.word = 2, .bits = BitRange{7, 7}}},
    .count = 2};

// clang-format off
// Widgets | word, bits | codec and range, in table order, then the gain
// (w0.5-0). No field owns w0.12-6, w1.11-8, w1.0, w2.11-10, w2.6, w2.4-2
// or w2.0, so they pass through untouched; the chip panel's w0.7, w0.6 and
// w1.10 are in that set.
constinit const Field kFields[] = {
    {.kind = kCombo, .widgets = {"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}, .coding = Coding::Pattern,
     .items = {.texts = listOf(kLevels)}, .pattern = &kLevel},
    {.kind = kCheck, .widgets = {"cbCleanIntensify_1_Red", "cbCleanIntensify_1_Green", "cbCleanIntensify_1_Blue"}, .reg = {.word = 1, .bits = BitRange{15, 15}}},
    {.kind = kCheck, .widgets = {"cbCleanIntensify_2_Red", "cbCleanIntensify_2_Green", "cbCleanIntensify_2_Blue"}, .reg = {.word = 2, .bits = BitRange{5, 5}}, .coding = Coding::InvertedCheck},
    {.kind = kSpin, .widgets = {"sbDarkClean_Major_Red", "sbDarkClean_Major_Green", "sbDarkClean_Major_Blue"}, .reg = {.word = 2, .bits = BitRange{15, 12}}, .range = {0, 15}},
    {.kind = kCheck, .widgets = {"cbDarkClean_Abate_Red", "cbDarkClean_Abate_Green", "cbDarkClean_Abate_Blue"}, .reg = {.word = 2, .bits = BitRange{1, 1}}, .coding = Coding::InvertedCheck},
    {.kind = kSpin, .widgets = {"sbDarkClean_Minor_Red", "sbDarkClean_Minor_Green", "sbDarkClean_Minor_Blue"}, .reg = {.word = 1, .bits = BitRange{3, 1}}, .range = {0, 7}},
    {.kind = kSpin, .widgets = {"sbLowAsh_Offset1_Red", "sbLowAsh_Offset1_Green", "sbLowAsh_Offset1_Blue"}, .reg = {.word = 2, .bits = BitRange{9, 8}}, .range = {0, 3}},
    {.kind = kSpin, .widgets = {"sbLowAsh_Offset2_Red", "sbLowAsh_Offset2_Green", "sbLowAsh_Offset2_Blue"}, .range = {0, 15}, .split = kCompensation2},
    {.kind = kCheck, .widgets = {"cbLowAsh_Improve_Red", "cbLowAsh_Improve_Green", "cbLowAsh_Improve_Blue"}, .reg = {.word = 0, .bits = BitRange{13, 13}}},
    {.kind = kCheck, .widgets = {"cbLowAsh_StripeClean_Red", "cbLowAsh_StripeClean_Green", "cbLowAsh_StripeClean_Blue"}, .reg = {.word = 0, .bits = BitRange{14, 14}}, .coding = Coding::InvertedCheck},
    {.kind = kCheck, .widgets = {"cbSlowOpen_Red", "cbSlowOpen_Green", "cbSlowOpen_Blue"}, .reg = {.word = 1, .bits = BitRange{14, 14}}, .coding = Coding::InvertedCheck},
};

// Set in this order, red, green, blue (only the primary first-scan dim
// differs); the gain sliders follow at 43.
constinit const DefaultRow kDefaults[] = {
    {{"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}, {5, 5, 5}},
    {{"cbCleanIntensify_1_Red", "cbCleanIntensify_1_Green", "cbCleanIntensify_1_Blue"}, {0, 0, 0}},
    {{"cbCleanIntensify_2_Red", "cbCleanIntensify_2_Green", "cbCleanIntensify_2_Blue"}, {1, 1, 1}},
    {{"sbDarkClean_Major_Red", "sbDarkClean_Major_Green", "sbDarkClean_Major_Blue"}, {12, 5, 4}},
    {{"cbDarkClean_Abate_Red", "cbDarkClean_Abate_Green", "cbDarkClean_Abate_Blue"}, {0, 0, 0}},
    {{"sbDarkClean_Minor_Red", "sbDarkClean_Minor_Green", "sbDarkClean_Minor_Blue"}, {0, 0, 0}},
    {{"sbLowAsh_Offset1_Red", "sbLowAsh_Offset1_Green", "sbLowAsh_Offset1_Blue"}, {0, 0, 0}},
    {{"sbLowAsh_Offset2_Red", "sbLowAsh_Offset2_Green", "sbLowAsh_Offset2_Blue"}, {0, 0, 0}},
    {{"cbLowAsh_Improve_Red", "cbLowAsh_Improve_Green", "cbLowAsh_Improve_Blue"}, {1, 1, 1}},
    {{"cbLowAsh_StripeClean_Red", "cbLowAsh_StripeClean_Green", "cbLowAsh_StripeClean_Blue"}, {0, 0, 0}},
    {{"cbSlowOpen_Red", "cbSlowOpen_Green", "cbSlowOpen_Blue"}, {1, 1, 1}},
};
// clang-format on

constinit const Editor kEditor =
    editor(formFrame({.formContext = "WinRegister_MBI5153Class",
                      .classContext = "WinRegister_MBI5153",
                      .registerLabels = listOf(kRegisterLabels),
                      .width = 720,
                      .height = 760,
                      .labelWidth = 230,
                      .title = kTitle,
                      .windowTitle = QT_TR_NOOP("WinRegister_MBI5153")}),
           listOf(kRows), listOf(kFields), {.codec = &register_gains::mbi5153, .defaultValue = 43},
           listOf(kDefaults));

}  // namespace WinRegister_MBI5153Class

}  // namespace

const Editor& mbi5153EditorDescription() { return WinRegister_MBI5153Class::kEditor; }
