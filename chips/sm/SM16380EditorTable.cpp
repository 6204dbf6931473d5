#include "chips/sm/SM16380EditorTable.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/sm/SM16380Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// Every widget is centred in its colour's cell: boxes 90 x 30, check boxes
// at their own size.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Expanding, 0}, .boxWidth = 90};
constexpr const char* kOpen = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Open");

constexpr WidgetKind kCombo = WidgetKind::Combo;
constexpr WidgetKind kSpin = WidgetKind::Spin;
constexpr WidgetKind kCheck = WidgetKind::Check;

// clang-format off
// There is no row 5; row 4's green cell carries the name the form gave it.
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Ghost Elimination Level ："), kCombo,
           {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
           {"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Ghost Elimination Time ："), kSpin,
           {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
           {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}),
    checkRow(kLook, "commonItem_2", "labelCommon2", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Ghost Elimination Enhance ："), kOpen,
             {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
             {"cbCleanEnhance_Red", "cbCleanEnhance_Green", "cbCleanEnhance_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "First Scan Dark Offset ："), kSpin,
           {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
           {"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"}),
    boxRow(kLook, "commonItem_4", "labelCommon4", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Low Grayscale Offset ："), kCombo,
           {"commonItem_4_Red", "commonItem_4_Green_5", "commonItem_4_Blue"},
           {"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"}),
    boxRow(kLook, "commonItem_6", "labelCommon6", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Grayscale Smooth Level ："), kCombo,
           {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
           {"cbbGraySmooth_Red", "cbbGraySmooth_Green", "cbbGraySmooth_Blue"}),
    boxRow(kLook, "commonItem_7", "labelCommon7", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Coupling Optimization ："), kSpin,
           {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
           {"sbCouplingOptimization_Red", "sbCouplingOptimization_Green", "sbCouplingOptimization_Blue"}),
    checkRow(kLook, "commonItem_8", "labelCommon8", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Energy Saving Enable ："), kOpen,
             {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
             {"cbEnergySave_Red", "cbEnergySave_Green", "cbEnergySave_Blue"}),
    boxRow(kLook, "commonItem_9", "labelCommon9", QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Energy Saving Mode ："), kCombo,
           {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
           {"cbbEnergySaveMode_Red", "cbbEnergySaveMode_Green", "cbbEnergySaveMode_Blue"}),
};
// clang-format on

const char* const kRegisterLabels[] = {
    QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Reg 1 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Reg 2 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Reg 3 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Reg 4 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Reg 5 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Reg 6 ："),
    QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Reg 7 ："),
};

const char* const kEight[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
const char* const kFour[] = {"0", "1", "2", "3"};
// Index 0 is bit 0 clear.
const char* const kSaveModes[] = {"1", "2"};

// clang-format off
// In the rows' order, each per colour; the gain of word 0 follows last.
// Words 4 and 6 carry no field: only the advanced page changes them.
constinit const Field kFields[] = {
    {.kind = kCombo, .widgets = {"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"},
     .word = 2, .bits = BitRange{12, 10}, .items = {.texts = listOf(kEight)}},
    {.kind = kSpin, .widgets = {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"},
     .word = 1, .bits = BitRange{5, 2}, .minimum = 0, .maximum = 15},
    {.kind = kCheck, .widgets = {"cbCleanEnhance_Red", "cbCleanEnhance_Green", "cbCleanEnhance_Blue"},
     .word = 5, .bits = BitRange{11, 11}},
    {.kind = kSpin, .widgets = {"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"},
     .word = 2, .bits = BitRange{7, 5}, .minimum = 0, .maximum = 7},
    {.kind = kCombo, .widgets = {"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"},
     .word = 3, .bits = BitRange{14, 13}, .items = {.texts = listOf(kFour)}},
    {.kind = kCombo, .widgets = {"cbbGraySmooth_Red", "cbbGraySmooth_Green", "cbbGraySmooth_Blue"},
     .word = 1, .bits = BitRange{1, 0}, .items = {.texts = listOf(kFour)}},
    // Nine bits.
    {.kind = kSpin, .widgets = {"sbCouplingOptimization_Red", "sbCouplingOptimization_Green", "sbCouplingOptimization_Blue"},
     .word = 5, .bits = BitRange{8, 0}, .minimum = 0, .maximum = 511},
    // The chip's bit disables the saving: checked while it is 0.
    {.kind = kCheck, .widgets = {"cbEnergySave_Red", "cbEnergySave_Green", "cbEnergySave_Blue"},
     .word = 2, .bits = BitRange{1, 1}, .codec = Codec::InvertedCheck},
    {.kind = kCombo, .widgets = {"cbbEnergySaveMode_Red", "cbbEnergySaveMode_Green", "cbbEnergySaveMode_Blue"},
     .word = 2, .bits = BitRange{0, 0}, .items = {.texts = listOf(kSaveModes)}},
};

// Set in this order, red, green, blue; the gain sliders follow at 57.
constinit const DefaultRow kDefaults[] = {
    {{"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}, {4, 5, 4}},
    {{"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}, {0, 0, 0}},
    {{"cbCleanEnhance_Red", "cbCleanEnhance_Green", "cbCleanEnhance_Blue"}, {0, 0, 0}},
    {{"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"}, {5, 3, 3}},
    {{"cbbLowAshOffset_Red", "cbbLowAshOffset_Green", "cbbLowAshOffset_Blue"}, {0, 0, 0}},
    {{"cbbGraySmooth_Red", "cbbGraySmooth_Green", "cbbGraySmooth_Blue"}, {3, 3, 3}},
    {{"sbCouplingOptimization_Red", "sbCouplingOptimization_Green", "sbCouplingOptimization_Blue"}, {5, 25, 46}},
    {{"cbEnergySave_Red", "cbEnergySave_Green", "cbEnergySave_Blue"}, {0, 0, 0}},
    {{"cbbEnergySaveMode_Red", "cbbEnergySaveMode_Green", "cbbEnergySaveMode_Blue"}, {1, 1, 1}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16380Class",
              .classContext = "WinRegister_SM16380",
              .registerCount = 7,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = QT_TRANSLATE_NOOP("WinRegister_SM16380", "Register Config SM16380"),
              .width = 680,
              .height = 680,
              .windowTitle = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "WinRegister_SM16380"),
              .labelWidth = 180,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 180,
              .registerHeaderBlankWidth = 80},
    .formTexts = {.headerRed = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "R"),
                  .headerGreen = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "G"),
                  .headerBlue = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "B"),
                  .gainGroup = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "B ："),
                  .percent = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "%"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Default"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_SM16380Class", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_SM16380", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_SM16380", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_SM16380",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_SM16380", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_SM16380",
                                                  "Parameters sending failed!\nError : "),
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_SM16380",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_SM16380",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_SM16380", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_SM16380", "Advanced Mode")},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::sm16380, .defaultValue = 57},
    .defaults = listOf(kDefaults),
    // This chip asks its Default question under another title.
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_SM16380", "Question"),
};

}  // namespace

const Editor& sm16380EditorDescription() { return kEditor; }
