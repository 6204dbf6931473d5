/*
 * Describes a register editor wholly as constant data and hands it out through one function. The
 * rows name the combo boxes of the form, the fields tie those same names to two-bit ranges in word
 * 0 of each colour, and the defaults use the names once more to set values. kEditor gathers these
 * tables with the frame, the texts and the gain codec. The widget names are the only link between
 * the tables, so a renamed box has to change in all three.
 */
#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16227Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16227 {

// QT_TR_NOOP leaves the literal unchanged and only marks it for translation, which is why it can
// stand in a constant. The source text is also the lookup key, so new wording needs a new
// translation entry.
constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16227");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16227

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16227Class {

// Each 100 x 30 combo stands between two stretches, centred in its colour's
// column.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Expanding, 0}, .boxWidth = 100};

// Rows and fields share this constant, so the kind of box the form asks for and the kind the
// fields expect change together.
constexpr WidgetKind kCombo = WidgetKind::Combo;

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_CleanLevel1", "labelCommon0", QT_TR_NOOP("Lower Ghost Elimination 1 ："), kCombo,
             {"cleanLevel_1_Red", "cleanLevel_1_Green", "cleanLevel_1_Blue"},
             {"cbbCleanLevel_1_Red", "cbbCleanLevel_1_Green", "cbbCleanLevel_1_Blue"}),
    boxRow(kLook, "commonItem_CleanLevel2", "labelCommon1", QT_TR_NOOP("Lower Ghost Elimination 2 ："), kCombo,
             {"cleanLevel_2_Red", "cleanLevel_2_Green", "cleanLevel_2_Blue"},
             {"cbbCleanLevel_2_Red", "cbbCleanLevel_2_Green", "cbbCleanLevel_2_Blue"}),
    boxRow(kLook, "commonItem_GrayOffset", "labelCommon2", QT_TR_NOOP("Color Cast Compensation ："), kCombo,
             {"grayOffset_Red", "grayOffset_Green", "grayOffset_Blue"},
             {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}),
    boxRow(kLook, "commonItem_ScanOffset", "labelCommon3", QT_TR_NOOP("First Scan Dim Compensation ："), kCombo,
             {"scanOffset_Red", "scanOffset_Green", "scanOffset_Blue"},
             {"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"}),
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo01.inc"
};

// Text and position agree, and 0 to 3 is just what a two-bit field can hold; a fifth item would
// need code 4, which does not fit. With the defaults as codes, red's 2, 0, 0, 0 gives 0x8000 in
// bits 8-15, while green's and blue's 2, 1, 1, 1 give 0x8000 + 0x0100 + 0x1000 + 0x0400 = 0x9500.
const char* const kFour[] = {"0", "1", "2", "3"};

// clang-format off
// Word 0 of each colour, in load order; the gain (bits 3-7) follows last and
// bits 0-2 belong to no field.
constinit const Field kFields[] = {
    {.kind = kCombo, .widgets = {"cbbCleanLevel_1_Red", "cbbCleanLevel_1_Green", "cbbCleanLevel_1_Blue"},
     .reg = {.word = 0, .bits = BitRange{15, 14}}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbCleanLevel_2_Red", "cbbCleanLevel_2_Green", "cbbCleanLevel_2_Blue"},
     .reg = {.word = 0, .bits = BitRange{9, 8}}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .reg = {.word = 0, .bits = BitRange{13, 12}}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"},
     .reg = {.word = 0, .bits = BitRange{11, 10}}, .items = {.texts = listOf(kFour)}},
};

// Set in this order, red, green, blue; the gain sliders follow at 0.
constinit const DefaultRow kDefaults[] = {
    {{"cbbCleanLevel_1_Red", "cbbCleanLevel_1_Green", "cbbCleanLevel_1_Blue"}, {2, 2, 2}},
    {{"cbbCleanLevel_2_Red", "cbbCleanLevel_2_Green", "cbbCleanLevel_2_Blue"}, {0, 1, 1}},
    {{"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, {0, 1, 1}},
    {{"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"}, {0, 1, 1}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16227Class",
              .classContext = "WinRegister_SM16227",
              .registerCount = 1,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_SM16227::kTitle,
              .width = 680,
              .height = 500,
              .windowTitle = QT_TR_NOOP("WinRegister_SM16227"),
              .labelWidth = 200,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 200,
              .registerHeaderBlankWidth = 80},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_SM16227::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16227, .defaultValue = 0},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_SM16227::kQuestionTitle,
};

}  // namespace WinRegister_SM16227Class

}  // namespace

// The reference stays valid for the whole run, and constinit has the object ready before any
// dynamic initialisation, so static initialisers elsewhere may call this too.
const Editor& sm16227EditorDescription() { return WinRegister_SM16227Class::kEditor; }
