#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/icn/ICN2038SGain.h"

using namespace editor_desc;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN2038S {

constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN2038s ");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_ICN2038S

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN2038SClass {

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
     .labelText = QT_TR_NOOP("Ghost Elimination Level ："),
     .cells = {comboContainer("Common_Items_0", {"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"})},
     .oneContainer = true},
    {.name = "commonItem_GrayOffset", .label = "labelCommon1",
     .labelText = QT_TR_NOOP("Low Gray Compensation ："),
     .cells = {comboContainer("Common_Items_1", {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"})},
     .oneContainer = true},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo02.inc"
};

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
     .reg = {.word = 0, .bits = BitRange{14, 11}}, .items = {.texts = listOf(kCleanLevels)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .reg = {.word = 1, .bits = BitRange{1, 0}, .codes = &kCompensationCode}, .coding = Coding::CodeTable, .items = {.texts = listOf(kCompensation)}},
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
              .title = WinRegister_ICN2038S::kTitle,
              .width = 600,
              .height = 400,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN2038S"),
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
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_ICN2038S::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn2038s, .defaultValue = 14},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_ICN2038S::kQuestionTitle,
};

}  // namespace WinRegister_ICN2038SClass

}  // namespace

const Editor& icn2038sEditorDescription() { return WinRegister_ICN2038SClass::kEditor; }
