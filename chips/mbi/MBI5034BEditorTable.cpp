#include "chips/mbi/MbiDescriptions.h"

#include <QtGlobal>

#include "chips/mbi/MBI5034BGain.h"

using namespace editor_desc;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_MBI5034B {

// Translated once, when the editor is built.
const char* const kSpeeds[] = {QT_TR_NOOP("High Speed"), QT_TR_NOOP("Low Speed")};
constexpr const char* kTitle = QT_TR_NOOP("Register Config MBI5034B");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_MBI5034B

// The form and its texts, looked up in the form context.
namespace WinRegister_MBI5034BClass {

constexpr Lead kExpanding = {LeadKind::Expanding, 0};

// A cell whose widget stands centred under its colour; without a widget it
// keeps its column's width.
constexpr Cell cell(const char* name, Widget widget = {}) {
  return {.name = name, .lead = kExpanding, .widgets = {widget}};
}

constexpr Widget combo(const char* name) {
  return {.kind = WidgetKind::Combo, .name = name, .width = 120, .height = 30};
}

// A row of one combo box (120 x 30) per colour.
constexpr Row comboRow(const char* row, const char* label, const char* text,
                       const char* const (&cells)[3], const char* const (&combos)[3]) {
  return {.name = row,
          .label = label,
          .labelText = text,
          .cells = {cell(cells[0], combo(combos[0])), cell(cells[1], combo(combos[1])),
                    cell(cells[2], combo(combos[2]))}};
}

// A row whose one check box stands in the red column and serves all three
// colours; the green and blue cells stay empty so the columns line up.
constexpr Row checkRow(const char* row, const char* label, const char* text,
                       const char* const (&cells)[3], const char* box, const char* boxText) {
  const Widget check = {.kind = WidgetKind::Check, .name = box, .text = boxText};
  return {.name = row,
          .label = label,
          .labelText = text,
          .cells = {cell(cells[0], check), cell(cells[1]), cell(cells[2])}};
}

// clang-format off
constinit const Row kRows[] = {
    comboRow("commonItem_0", "labelCommon0", QT_TR_NOOP("Threshold Of Leakage Detection ："),
             {"redItem_0", "greenItem_0", "blueItem_0"},
             {"cbbLeakageDetection_Red", "cbbLeakageDetection_Green", "cbbLeakageDetection_Blue"}),
    comboRow("commonItem_1", "labelCommon1", QT_TR_NOOP("Short-Circuit Detection(V) ："),
             {"redItem_1", "greenItem_1", "blueItem_1"},
             {"cbbShortCircuitDetection_Red", "cbbShortCircuitDetection_Green", "cbbShortCircuitDetection_Blue"}),
    comboRow("commonItem_2", "labelCommon2", QT_TR_NOOP("Speed Switch ："),
             {"redItem_2", "greenItem_2", "blueItem_2"},
             {"cbbSpeedSwitch_Red", "cbbSpeedSwitch_Green", "cbbSpeedSwitch_Blue"}),
    // Two blanks before the colon: the text technicians and the
    // translations know.
    checkRow("commonItem_3", "labelCommon3", QT_TR_NOOP("0-Power Mode  ："),
             {"redItem_3", "greenItem_3", "blueItem_3"},
             "cb_0_PowerMode", QT_TR_NOOP("Open")),
    checkRow("commonItem_4", "labelCommon4", QT_TR_NOOP("Thermal Protection Mode ："),
             {"redItem_4", "greenItem_4", "blueItem_4"},
             "cb_ThermalProtectionMode", QT_TR_NOOP("Open")),
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo01.inc"
};

const char* const kShortCircuit[] = {"2.5", "3.0", "4.0", "4.5"};
const char* const kLeakage[] = {"0.3", "0.4", "0.5", "0.6"};

// clang-format off
// Word 0 of each colour | bits | items; bits 14, 9 and 8 belong to no
// widget and stay, and the gain (bits 5-0) follows last. The two check
// boxes are read from red and written into all three words.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbShortCircuitDetection_Red", "cbbShortCircuitDetection_Green", "cbbShortCircuitDetection_Blue"},
     .reg = {.word = 0, .bits = BitRange{13, 12}}, .items = {.texts = listOf(kShortCircuit)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLeakageDetection_Red", "cbbLeakageDetection_Green", "cbbLeakageDetection_Blue"},
     .reg = {.word = 0, .bits = BitRange{11, 10}}, .items = {.texts = listOf(kLeakage)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbSpeedSwitch_Red", "cbbSpeedSwitch_Green", "cbbSpeedSwitch_Blue"},
     .reg = {.word = 0, .bits = BitRange{15, 15}}, .items = {.texts = listOf(WinRegister_MBI5034B::kSpeeds), .translated = true}},
    {.kind = WidgetKind::Check, .widgets = {"cb_0_PowerMode"},
     .reg = {.word = 0, .bits = BitRange{7, 7}, .colours = Colours::Shared}},
    {.kind = WidgetKind::Check, .widgets = {"cb_ThermalProtectionMode"},
     .reg = {.word = 0, .bits = BitRange{6, 6}, .colours = Colours::Shared}},
};

// Set in this order, red, green, blue; the gain sliders follow at 43.
constinit const DefaultRow kDefaults[] = {
    {{"cbbShortCircuitDetection_Red", "cbbShortCircuitDetection_Green", "cbbShortCircuitDetection_Blue"}, {3, 3, 3}},
    {{"cbbLeakageDetection_Red", "cbbLeakageDetection_Green", "cbbLeakageDetection_Blue"}, {3, 3, 3}},
    {{"cbbSpeedSwitch_Red", "cbbSpeedSwitch_Green", "cbbSpeedSwitch_Blue"}, {0, 0, 0}},
    {{"cb_0_PowerMode"}, {0}},
    {{"cb_ThermalProtectionMode"}, {1}},
};
// clang-format on

// The two check boxes stay narrow enough for the empty columns beside them.
constinit const MaxWidth kMaxWidths[] = {{"cb_0_PowerMode", 105},
                                         {"cb_ThermalProtectionMode", 105}};

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_MBI5034BClass",
              .classContext = "WinRegister_MBI5034B",
              .registerCount = 1,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_MBI5034B::kTitle,
              .width = 700,
              .height = 521,
              .windowTitle = QT_TR_NOOP("WinRegister_MBI5034B"),
              .labelWidth = 220,
              .labelHeight = 30,
              // As wide as the labels it stands over.
              .commonHeaderBlankWidth = 220,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_MBI5034B::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::mbi5034b, .defaultValue = 43},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_MBI5034B::kQuestionTitle,
    .measures = {.maxWidths = listOf(kMaxWidths)},
};

}  // namespace WinRegister_MBI5034BClass

}  // namespace

const Editor& mbi5034bEditorDescription() { return WinRegister_MBI5034BClass::kEditor; }
