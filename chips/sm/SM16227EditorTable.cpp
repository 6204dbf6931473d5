#include "chips/sm/SM16227EditorTable.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16227Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// Each 100 x 30 combo stands between two stretches, centred in its colour's
// column.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Expanding, 0}, .boxWidth = 100};

constexpr WidgetKind kCombo = WidgetKind::Combo;

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_CleanLevel1", "labelCommon0", QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Lower Ghost Elimination 1 ："), kCombo,
             {"cleanLevel_1_Red", "cleanLevel_1_Green", "cleanLevel_1_Blue"},
             {"cbbCleanLevel_1_Red", "cbbCleanLevel_1_Green", "cbbCleanLevel_1_Blue"}),
    boxRow(kLook, "commonItem_CleanLevel2", "labelCommon1", QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Lower Ghost Elimination 2 ："), kCombo,
             {"cleanLevel_2_Red", "cleanLevel_2_Green", "cleanLevel_2_Blue"},
             {"cbbCleanLevel_2_Red", "cbbCleanLevel_2_Green", "cbbCleanLevel_2_Blue"}),
    boxRow(kLook, "commonItem_GrayOffset", "labelCommon2", QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Color Cast Compensation ："), kCombo,
             {"grayOffset_Red", "grayOffset_Green", "grayOffset_Blue"},
             {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}),
    boxRow(kLook, "commonItem_ScanOffset", "labelCommon3", QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "First Scan Dim Compensation ："), kCombo,
             {"scanOffset_Red", "scanOffset_Green", "scanOffset_Blue"},
             {"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"}),
};
// clang-format on

const char* const kRegisterLabels[] = {QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Reg 1 ：")};

const char* const kFour[] = {"0", "1", "2", "3"};

// clang-format off
// Word 0 of each colour, in load order; the gain (bits 3-7) follows last and
// bits 0-2 belong to no field.
constinit const Field kFields[] = {
    {.kind = kCombo, .widgets = {"cbbCleanLevel_1_Red", "cbbCleanLevel_1_Green", "cbbCleanLevel_1_Blue"},
     .word = 0, .bits = BitRange{15, 14}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbCleanLevel_2_Red", "cbbCleanLevel_2_Green", "cbbCleanLevel_2_Blue"},
     .word = 0, .bits = BitRange{9, 8}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .word = 0, .bits = BitRange{13, 12}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"},
     .word = 0, .bits = BitRange{11, 10}, .items = {.texts = listOf(kFour)}},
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
              .title = QT_TRANSLATE_NOOP("WinRegister_SM16227", "Register Config SM16227"),
              .width = 680,
              .height = 500,
              .windowTitle = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "WinRegister_SM16227"),
              .labelWidth = 200,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 200,
              .registerHeaderBlankWidth = 80},
    .formTexts = {.headerRed = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "R"),
                  .headerGreen = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "G"),
                  .headerBlue = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "B"),
                  .gainGroup = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "B ："),
                  .percent = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "%"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Default"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_SM16227Class", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_SM16227", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_SM16227", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_SM16227",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_SM16227", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_SM16227",
                                                  "Parameters sending failed!\nError : "),
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_SM16227",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_SM16227",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_SM16227", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16227", "Advanced Mode")},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16227, .defaultValue = 0},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_SM16227", "Question"),
};

}  // namespace

const Editor& sm16227EditorDescription() { return kEditor; }
