#include "chips/my9866/MY9866Descriptions.h"

#include <QtGlobal>

#include "chips/my9866/MY9866Gain.h"

using namespace editor_desc;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_MY9866 {

constexpr const char* kTitle = QT_TR_NOOP("Register Config MY9866");
// Among them the answer of a Send that sends nothing: the FM6129 (780) opens
// this editor too, and the core has no register block for it.
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_MY9866

// The form and its texts, looked up in the form context.
namespace WinRegister_MY9866Class {

// clang-format off
// The form puts the row's three combo boxes (100 x 30) straight into one
// container, `widget`, each centred under its colour's header.
constinit const Row kRows[] = {
    {.name = "commonItem_CurrentSpeed", .label = "labelCommon0",
     .labelText = QT_TR_NOOP("Current Reaction Speed ："),
     .cells = {{.name = "widget",
                .widgets = {{.kind = WidgetKind::Combo, .name = "cbbRedCurrentSpeed", .width = 100, .height = 30},
                            {.kind = WidgetKind::Combo, .name = "cbbGreenCurrentSpeed", .width = 100, .height = 30},
                            {.kind = WidgetKind::Combo, .name = "cbbBlueCurrentSpeed", .width = 100, .height = 30}},
                .stretch = 1}},
     .oneContainer = true},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo01.inc"
};

const char* const kSpeeds[] = {"0", "1", "2", "3"};

// clang-format off
// Word 0: bits 6-7 the reaction speed, stored before the gain in bits 0-5;
// bits 8-15 are carried.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbRedCurrentSpeed", "cbbGreenCurrentSpeed", "cbbBlueCurrentSpeed"},
     .reg = {.word = 0, .bits = BitRange{7, 6}}, .items = {.texts = listOf(kSpeeds)}},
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
              .title = WinRegister_MY9866::kTitle,
              .width = 600,
              .height = 360,
              .windowTitle = QT_TR_NOOP("WinRegister_MY9866"),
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
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_MY9866::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::my9866, .defaultValue = 63},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_MY9866::kQuestionTitle,
};

}  // namespace WinRegister_MY9866Class

}  // namespace

const Editor& my9866EditorDescription() { return WinRegister_MY9866Class::kEditor; }
