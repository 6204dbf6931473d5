#include "chips/icn/ICN2038SEditorTable.h"

#include <QtGlobal>

#include "chips/icn/ICN2038SGain.h"

using namespace editor_desc;
using chip_kernels::BitRange;

namespace {

// The form puts each row's three combo boxes (100 x 30) straight into one
// container, Common_Items_<k>, each centred under its colour's header.
constexpr Cell comboContainer(const char* container, const char* const (&combos)[3]) {
  return {.name = container,
          .widgets = {{.kind = WidgetKind::Combo, .name = combos[0], .width = 100, .height = 30},
                      {.kind = WidgetKind::Combo, .name = combos[1], .width = 100, .height = 30},
                      {.kind = WidgetKind::Combo, .name = combos[2], .width = 100, .height = 30}},
          .stretch = 1};
}

// clang-format off
constinit const Row kRows[] = {
    {.name = "commonItem_CleanLevel", .label = "labelCommon0",
     .labelText = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Ghost Elimination Level ："),
     .cells = {comboContainer("Common_Items_0", {"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"})},
     .oneContainer = true},
    {.name = "commonItem_GrayOffset", .label = "labelCommon1",
     .labelText = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Low Gray Compensation ："),
     .cells = {comboContainer("Common_Items_1", {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"})},
     .oneContainer = true},
};
// clang-format on

const char* const kRegisterLabels[] = {QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Reg 1 ："),
                                       QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Reg 2 ：")};

// Each item's text is its own level, so the index is what the chip holds.
const char* const kCleanLevels[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                    "8", "9", "10", "11", "12", "13", "14", "15"};
const char* const kCompensation[] = {"0", "1", "2"};

// Bit 0 switches the compensation on, bit 1 raises it: item "2" is both.
// Bit 1 without bit 0 is off, and the next store clears it.
const int kCompensationCodes[] = {0b00, 0b01, 0b11};
constinit const CodeTable kCompensationCode = {.codes = listOf(kCompensationCodes), .loadMiss = 0};

// clang-format off
// Widgets | word, bits | codec, items, in the order the editor loads them;
// the gain (word 0 bits 7-10) follows last.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"},
     .word = 0, .bits = BitRange{14, 11}, .items = {.texts = listOf(kCleanLevels)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .word = 1, .bits = BitRange{1, 0}, .codec = Codec::CodeTable, .items = {.texts = listOf(kCompensation)}, .codes = &kCompensationCode},
};

// Set in this order, red, green, blue; the gain sliders follow at 14.
constinit const DefaultRow kDefaults[] = {
    {{"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"}, {15, 15, 15}},
    {{"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, {0, 0, 0}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN2038SClass",
              .classContext = "WinRegister_ICN2038S",
              .registerCount = 2,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              // The title has a lower-case s and a trailing blank, the
              // text technicians know; translations keep them.
              .title = QT_TRANSLATE_NOOP("WinRegister_ICN2038S", "Register Config ICN2038s "),
              .width = 600,
              .height = 400,
              .windowTitle = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "WinRegister_ICN2038S"),
              .labelWidth = 170,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 170,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = {.headerRed = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "R"),
                  .headerGreen = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "G"),
                  .headerBlue = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "B"),
                  .gainGroup = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "B ："),
                  .percent = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "%"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Default"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_ICN2038SClass", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_ICN2038S", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_ICN2038S", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_ICN2038S",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_ICN2038S", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_ICN2038S",
                                                  "Parameters sending failed!\nError : "),
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_ICN2038S",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_ICN2038S",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_ICN2038S", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_ICN2038S", "Advanced Mode")},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn2038s, .defaultValue = 14},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_ICN2038S", "Question"),
};

}  // namespace

const Editor& icn2038sEditorDescription() { return kEditor; }
