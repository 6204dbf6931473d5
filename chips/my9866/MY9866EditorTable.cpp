#include "chips/my9866/MY9866EditorTable.h"

#include <QtGlobal>

#include "chips/my9866/MY9866Gain.h"

using namespace editor_desc;
using chip_kernels::BitRange;

namespace {

// clang-format off
// The form puts the row's three combo boxes (100 x 30) straight into one
// container, `widget`, each centred under its colour's header.
constinit const Row kRows[] = {
    {.name = "commonItem_CurrentSpeed", .label = "labelCommon0",
     .labelText = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Current Reaction Speed ："),
     .cells = {{.name = "widget",
                .widgets = {{.kind = WidgetKind::Combo, .name = "cbbRedCurrentSpeed", .width = 100, .height = 30},
                            {.kind = WidgetKind::Combo, .name = "cbbGreenCurrentSpeed", .width = 100, .height = 30},
                            {.kind = WidgetKind::Combo, .name = "cbbBlueCurrentSpeed", .width = 100, .height = 30}},
                .stretch = 1}},
     .oneContainer = true},
};
// clang-format on

const char* const kRegisterLabels[] = {QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Reg 1 ：")};

const char* const kSpeeds[] = {"0", "1", "2", "3"};

// clang-format off
// Word 0: bits 6-7 the reaction speed, stored before the gain in bits 0-5;
// bits 8-15 are carried.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbRedCurrentSpeed", "cbbGreenCurrentSpeed", "cbbBlueCurrentSpeed"},
     .word = 0, .bits = BitRange{7, 6}, .items = {.texts = listOf(kSpeeds)}},
};

// The speeds to 0, then the gain sliders to 63: bits 0-7 become 0x3F.
constinit const DefaultRow kDefaults[] = {
    {{"cbbRedCurrentSpeed", "cbbGreenCurrentSpeed", "cbbBlueCurrentSpeed"}, {0, 0, 0}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_MY9866Class",
              .classContext = "WinRegister_MY9866",
              .registerCount = 1,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = QT_TRANSLATE_NOOP("WinRegister_MY9866", "Register Config MY9866"),
              .width = 600,
              .height = 360,
              .windowTitle = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "WinRegister_MY9866"),
              .labelWidth = 165,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 165,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = {.headerRed = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "R"),
                  .headerGreen = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "G"),
                  .headerBlue = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "B"),
                  .gainGroup = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Current Gain"),
                  .synchronize = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Synchronize"),
                  .gainRed = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "R ："),
                  .gainGreen = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "G ："),
                  .gainBlue = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "B ："),
                  .percent = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "%"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Advanced Mode"),
                  .defaults = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Default"),
                  .send = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Send"),
                  .apply = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Apply"),
                  .close = QT_TRANSLATE_NOOP("WinRegister_MY9866Class", "Close")},
    .codeTexts = {.tips = QT_TRANSLATE_NOOP("WinRegister_MY9866", "Tips"),
                  .error = QT_TRANSLATE_NOOP("WinRegister_MY9866", "Error"),
                  .emptyRegister = QT_TRANSLATE_NOOP("WinRegister_MY9866",
                                                     "The value of register cannot be empty!"),
                  .sentOk =
                      QT_TRANSLATE_NOOP("WinRegister_MY9866", "Parameters sent successfully!"),
                  .sendFailed = QT_TRANSLATE_NOOP("WinRegister_MY9866",
                                                  "Parameters sending failed!\nError : "),
                  // The FM6129 (780) opens this editor too, and the core has
                  // no register block for it.
                  .nothingSent = QT_TRANSLATE_NOOP(
                      "WinRegister_MY9866",
                      "Nothing was sent: this driver chip has no register data to send."),
                  .defaultQuestion =
                      QT_TRANSLATE_NOOP("WinRegister_MY9866",
                                        "Are you sure you want to restore to the default valuse?"),
                  .normalMode = QT_TRANSLATE_NOOP("WinRegister_MY9866", "Normal Mode"),
                  .advancedMode = QT_TRANSLATE_NOOP("WinRegister_MY9866", "Advanced Mode")},
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::my9866, .defaultValue = 63},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = QT_TRANSLATE_NOOP("WinRegister_MY9866", "Question"),
};

}  // namespace

const Editor& my9866EditorDescription() { return kEditor; }
