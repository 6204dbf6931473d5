/*
 * Describes a register editor purely as constant data: rows name the widgets to build, fields tie
 * those widgets to bits of word 0, and defaults give each widget its value per colour. The widget
 * name strings are the only link between the three tables, so a name has to be spelled identically
 * in each, "Gost" included, and the compiler does not check it. kEditor gathers the tables
 * together with the gain codec, and the function at the end hands it out. As an example, the green
 * defaults 5, 4, 5 and 1 pack into word 0 as 0xA000, 0x0040, 0x0280 and 0x0400, together 0xA6C0.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16237Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16237 {

// QT_TR_NOOP only marks the literal for translation and leaves it unchanged, so the lookup happens
// later, at run time. The enclosing namespace supplies the translation context and has to match
// the classContext string in kEditor.
constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16237");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16237

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16237Class {

// Each 80 x 30 box stands 20 pixels into its cell, a stretch after it.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Fixed, 20}, .boxWidth = 80};

// The kind is stated twice for each widget, once in its row and once in its field, and the two
// have to agree. Here one row is a combo and three are spin boxes.
constexpr WidgetKind kCombo = WidgetKind::Combo;
constexpr WidgetKind kSpin = WidgetKind::Spin;

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Lower Ghost Elimination 1 Level ："), kSpin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbLowerGostEliminationLevel_1_Red", "sbLowerGostEliminationLevel_1_Green", "sbLowerGostEliminationLevel_1_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Lower Ghost Elimination 2 Level ："), kSpin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbLowerGostEliminationLevel_2_Red", "sbLowerGostEliminationLevel_2_Green", "sbLowerGostEliminationLevel_2_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Low Gray Color Cast Compensation ："), kSpin,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("First Scan Of Dim Compensation ："), kCombo,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"cbbFirstScanOfDimCompensation_Red", "cbbFirstScanOfDimCompensation_Green", "cbbFirstScanOfDimCompensation_Blue"}),
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// kEditor gives registerCount separately as 2, for words 0 and 1, so a change to this list has to
// go with a change to that number.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo02.inc"
};

// One text for each value of a three-bit field, with text and index the same. Choosing "5" for the
// first-scan field in bits 12-10 therefore means 5 << 10, or 0x1400, in word 0.
const char* const kEight[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

// clang-format off
// Word 0 of each colour, in load order; the gain of word 1 follows last.
// Word 0 bits 0-3 belong to no field.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbLowerGostEliminationLevel_1_Red", "sbLowerGostEliminationLevel_1_Green", "sbLowerGostEliminationLevel_1_Blue"},
     .reg = {.word = 0, .bits = BitRange{15, 13}}, .range = {0, 7}},
    {.kind = kSpin, .widgets = {"sbLowerGostEliminationLevel_2_Red", "sbLowerGostEliminationLevel_2_Green", "sbLowerGostEliminationLevel_2_Blue"},
     .reg = {.word = 0, .bits = BitRange{6, 4}}, .range = {0, 7}},
    {.kind = kSpin, .widgets = {"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"},
     .reg = {.word = 0, .bits = BitRange{9, 7}}, .range = {0, 7}},
    {.kind = kCombo, .widgets = {"cbbFirstScanOfDimCompensation_Red", "cbbFirstScanOfDimCompensation_Green", "cbbFirstScanOfDimCompensation_Blue"},
     .reg = {.word = 0, .bits = BitRange{12, 10}}, .items = {.texts = listOf(kEight)}},
};

// Set in this order, red, green, blue; the gain sliders follow at 31.
constinit const DefaultRow kDefaults[] = {
    {{"sbLowerGostEliminationLevel_1_Red", "sbLowerGostEliminationLevel_1_Green", "sbLowerGostEliminationLevel_1_Blue"}, {5, 5, 5}},
    {{"sbLowerGostEliminationLevel_2_Red", "sbLowerGostEliminationLevel_2_Green", "sbLowerGostEliminationLevel_2_Blue"}, {4, 4, 4}},
    {{"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"}, {0, 5, 5}},
    {{"cbbFirstScanOfDimCompensation_Red", "cbbFirstScanOfDimCompensation_Green", "cbbFirstScanOfDimCompensation_Blue"}, {0, 1, 1}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16237Class",
              .classContext = "WinRegister_SM16237",
              .registerCount = 2,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_SM16237::kTitle,
              .width = 680,
              .height = 480,
              .windowTitle = QT_TR_NOOP("WinRegister_SM16237"),
              .labelWidth = 240,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 240,
              .registerHeaderBlankWidth = 80},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_SM16237::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16237, .defaultValue = 31},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_SM16237::kQuestionTitle,
};

}  // namespace WinRegister_SM16237Class

}  // namespace

// The editor is constant-initialised and has static storage, so the reference can be taken even
// while other globals are being initialised, and the caller must not free it.
const Editor& sm16237EditorDescription() { return WinRegister_SM16237Class::kEditor; }
