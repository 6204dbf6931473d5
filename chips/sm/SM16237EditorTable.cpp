#include "chips/sm/SM16237EditorTable.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16237Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// Each 80 x 30 box stands 20 pixels into its cell, a stretch after it.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Fixed, 20}, .boxWidth = 80};

constexpr WidgetKind kCombo = WidgetKind::Combo;
constexpr WidgetKind kSpin = WidgetKind::Spin;

// clang-format off
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Lower Ghost Elimination 1 Level ："), kSpin,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"sbLowerGostEliminationLevel_1_Red", "sbLowerGostEliminationLevel_1_Green", "sbLowerGostEliminationLevel_1_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Lower Ghost Elimination 2 Level ："), kSpin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbLowerGostEliminationLevel_2_Red", "sbLowerGostEliminationLevel_2_Green", "sbLowerGostEliminationLevel_2_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Low Gray Color Cast Compensation ："), kSpin,
           {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
           {"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "First Scan Of Dim Compensation ："), kCombo,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"cbbFirstScanOfDimCompensation_Red", "cbbFirstScanOfDimCompensation_Green", "cbbFirstScanOfDimCompensation_Blue"}),
};
// clang-format on

const char* const kRegisterLabels[] = {QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Reg 1 ："),
                                       QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Reg 2 ：")};

const char* const kEight[] = {"0", "1", "2", "3", "4", "5", "6", "7"};

// clang-format off
// Word 0 of each colour, in load order; the gain of word 1 follows last.
// Word 0 bits 0-3 belong to no field.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbLowerGostEliminationLevel_1_Red", "sbLowerGostEliminationLevel_1_Green", "sbLowerGostEliminationLevel_1_Blue"},
     .word = 0, .bits = BitRange{15, 13}, .minimum = 0, .maximum = 7},
    {.kind = kSpin, .widgets = {"sbLowerGostEliminationLevel_2_Red", "sbLowerGostEliminationLevel_2_Green", "sbLowerGostEliminationLevel_2_Blue"},
     .word = 0, .bits = BitRange{6, 4}, .minimum = 0, .maximum = 7},
    {.kind = kSpin, .widgets = {"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"},
     .word = 0, .bits = BitRange{9, 7}, .minimum = 0, .maximum = 7},
    {.kind = kCombo, .widgets = {"cbbFirstScanOfDimCompensation_Red", "cbbFirstScanOfDimCompensation_Green", "cbbFirstScanOfDimCompensation_Blue"},
     .word = 0, .bits = BitRange{12, 10}, .items = {.texts = listOf(kEight)}},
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
              .title = QT_TRANSLATE_NOOP("WinRegister_SM16237", "Register Config SM16237"),
              .width = 680,
              .height = 480,
              .windowTitle = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "WinRegister_SM16237"),
              .labelWidth = 240,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 240,
              .registerHeaderBlankWidth = 80},
    .formTexts = {.headerRed = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "R"),
                  .headerGreen = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "G"),
                  .headerBlue = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "B"),
                  .gainGroup = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "B ："),
                  .percent = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "%"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Default"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_SM16237Class", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_SM16237", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_SM16237", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_SM16237",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_SM16237", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_SM16237",
                                                  "Parameters sending failed!\nError : "),
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_SM16237",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_SM16237",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_SM16237", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16237", "Advanced Mode")},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16237, .defaultValue = 31},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_SM16237", "Question"),
};

}  // namespace

const Editor& sm16237EditorDescription() { return kEditor; }
