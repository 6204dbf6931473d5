#include "chips/mbi/MbiDescriptions.h"

#include <QtGlobal>

using namespace editor_desc;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_MBI5124 {

constexpr const char* kTitle = QT_TR_NOOP("Register Config MBI5124");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_MBI5124

// The form and its texts, looked up in the form context.
namespace WinRegister_MBI5124Class {

constexpr Widget combo(const char* name) {
  return {.kind = WidgetKind::Combo, .name = name, .width = 100, .height = 30};
}

// The form puts each row's three combo boxes (100 x 30) straight into one
// container, each centred under its colour's header.
constexpr Row comboRow(const char* row, const char* label, const char* text, const char* container,
                       const char* const (&combos)[3]) {
  return {.name = row,
          .label = label,
          .labelText = text,
          .cells = {{.name = container,
                     .widgets = {combo(combos[0]), combo(combos[1]), combo(combos[2])},
                     .stretch = 1}},
          .oneContainer = true};
}

// clang-format off
// Labels finish with " :" (space, ASCII colon): the form technicians
// know and the translations are keyed on.
constinit const Row kRows[] = {
    comboRow("commonItem_CleanLevel", "labelCommon0", QT_TR_NOOP("Ghost Elimination Level :"),
             "cleanLevelItems", {"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"}),
    comboRow("commonItem_GrayOffset", "labelCommon1", QT_TR_NOOP("Low Gray Compensation :"),
             "widget_2", {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}),
    // No label: an empty blank and a spacer put the box 185 pixels in, the
    // rest of the row is stretch.
    {.name = "commomItem_Improve", .label = "improveBlank",
     .cells = {{.lead = {LeadKind::Fixed, 15},
                .widgets = {{.kind = WidgetKind::Check, .name = "cbImprove",
                             .text = QT_TR_NOOP("Low Grayscale Improvement")}}}}},
};
// clang-format on

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo01.inc"
};

const char* const kCleanLevels[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
const char* const kGrayOffsets[] = {"0", "1", "2", "3"};

// clang-format off
// Word 0 of each colour | bits | items, in load order. Bits 0-6, 8, 9 and
// 13 belong to no widget and stay; the improvement box is red's bit 7
// alone, so green's and blue's bit 7 stay too.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"},
     .reg = {.word = 0, .bits = BitRange{12, 10}}, .items = {.texts = listOf(kCleanLevels)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .reg = {.word = 0, .bits = BitRange{15, 14}}, .items = {.texts = listOf(kGrayOffsets)}},
    {.kind = WidgetKind::Check, .widgets = {"cbImprove"},
     .reg = {.word = 0, .bits = BitRange{7, 7}, .colours = Colours::RedOnly}},
};

// Set in this order, red, green, blue.
constinit const DefaultRow kDefaults[] = {
    {{"cbbCleanRed", "cbbCleanGreen", "cbbCleanBlue"}, {5, 4, 2}},
    {{"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, {0, 3, 3}},
    {{"cbImprove"}, {1}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_MBI5124Class",
              .classContext = "WinRegister_MBI5124",
              .registerCount = 1,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_MBI5124::kTitle,
              .width = 580,
              .height = 280,
              .windowTitle = QT_TR_NOOP("WinRegister_MBI5124"),
              .labelWidth = 170,
              .labelHeight = 30,
              // As wide as the labels it stands over.
              .commonHeaderBlankWidth = 170,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts =
        {
            .headerRed = QT_TR_NOOP("R"),
            .headerGreen = QT_TR_NOOP("G"),
            .headerBlue = QT_TR_NOOP("B"),
            .advancedMode = QT_TR_NOOP("Advanced Mode"),
            .defaults = QT_TR_NOOP("Default"),
            .send = QT_TR_NOOP("Send"),
            .apply = QT_TR_NOOP("Apply"),
            .close = QT_TR_NOOP("Close"),
        },
    .codeTexts = WinRegister_MBI5124::kCodeTexts,

    .rows = listOf(kRows),
    .fields = listOf(kFields),
    // No gain group.
    .gain = {},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_MBI5124::kQuestionTitle,
    // Apply commits and then closes the dialog the way the title bar does,
    // so the run ends Rejected; the page reads no result.
    .applyCloses = true,
};

}  // namespace WinRegister_MBI5124Class

}  // namespace

const Editor& mbi5124EditorDescription() { return WinRegister_MBI5124Class::kEditor; }
