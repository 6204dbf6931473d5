#include "chips/icn/ICN2065Gain.h"
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;
using chip_kernels::BitRuns;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN2065 {

// Translated once, when the editor is built.
const char* const kDisplayModes[] = {QT_TR_NOOP("Effect First"), QT_TR_NOOP("Low Power First")};
constexpr const char* kTitle = QT_TR_NOOP("Register Config %1");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_ICN2065

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN2065Class {

// Cells of spacing 5: most centre their widgets, a few stand 14 pixels in.
constexpr CellLook kCentred{.spacing = 5, .lead = {LeadKind::Expanding, 0}, .boxWidth = 90};
constexpr CellLook kIndented{.spacing = 5, .lead = {LeadKind::Fixed, 14}, .boxWidth = 90};

constexpr WidgetKind kCombo = WidgetKind::Combo;
constexpr WidgetKind kSpin = WidgetKind::Spin;
constexpr WidgetKind kCheck = WidgetKind::Check;

constexpr Lead kExpanding = {LeadKind::Expanding, 0};
constexpr Lead kFixed14 = {LeadKind::Fixed, 14};

// An empty widget that keeps its column as wide as a box.
constexpr Widget kBlank(const char* name) {
  return {.kind = WidgetKind::Blank, .name = name, .width = 90};
}

// clang-format off
constinit const Row kRows[] = {
    boxRow(kCentred, "commonItem_CleanLevel", "labelCommon0", QT_TR_NOOP("Ghost Elimination Level ："), kSpin,
           {"cleanLevel_Red", "cleanLevel_Green", "cleanLevel_Blue"},
           {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}),
    boxRow(kCentred, "commonItem_CleanTime", "labelCommon1", QT_TR_NOOP("Ghost Elimination Time ："), kSpin,
           {"cleanTime_Red", "cleanTime_Green", "cleanTime_Blue"},
           {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}),
    {.name = "commonItem_ScanOffset", .label = "labelCommon2",
     .labelText = QT_TR_NOOP("First Scan Dark Offset ："),
     .cells = {cell(kIndented, "scanOffset_Red", box(kCentred, kSpin, "sbScanOffset_Red"),
                    check("cbRedScanOffset", QT_TR_NOOP("Fine-Tuning"))),
               cell(kCentred, "scanOffset_Green", box(kCentred, kSpin, "sbScanOffset_Green"),
                    check("cbGreenScanOffset", QT_TR_NOOP("Fine-Tuning"))),
               cell(kCentred, "scanOffset_Blue", box(kCentred, kSpin, "sbScanOffset_Blue"),
                    check("cbBlueScanOffset", QT_TR_NOOP("Fine-Tuning")))}},
    boxRow(kCentred, "commonItem_ScanTime", "labelCommon3", QT_TR_NOOP("First Scan Offset Time ："), kSpin,
           {"scanTime_Red", "scanTime_Green", "scanTime_Blue"},
           {"sbScanTime_Red", "sbScanTime_Green", "sbScanTime_Blue"}),
    boxRow(kCentred, "commonItem_GrayOffset", "labelCommon4", QT_TR_NOOP("Low Grayscale Offset ："), kSpin,
           {"grayOffset_Red", "grayOffset_Green", "grayOffset_Blue"},
           {"sbGrayOffset_Red", "sbGrayOffset_Green", "sbGrayOffset_Blue"}),
    boxRow(kCentred, "commonItem_PWM1", "labelCommon5", QT_TR_NOOP("Coupling Optimization 1 ："), kSpin,
           {"pwm1_Red", "pwm1_Green", "pwm1_Blue"},
           {"sbPWM1_Red", "sbPWM1_Green", "sbPWM1_Blue"}),
    {.name = "commonItem_PWM2", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {cell(kCentred, "pwm2_Red", box(kCentred, kSpin, "sbPWM2_Red"), check("cbRedPWM2", QT_TR_NOOP("Enabled"))),
               cell(kCentred, "pwm2_Green", box(kCentred, kSpin, "sbPWM2_Green"), check("cbGreenPWM2", QT_TR_NOOP("Enabled"))),
               cell(kCentred, "pwm2_Blue", box(kCentred, kSpin, "sbPWM2_Blue"), check("cbBluePWM2", QT_TR_NOOP("Enabled")))}},
    boxRow(kCentred, "commonItem_SlowOpen", "labelCommon7", QT_TR_NOOP("Slow Opening ："), kCombo,
           {"slowOpen_Red", "slowOpen_Green", "slowOpen_Blue"},
           {"cbbSlowOpen_Red", "cbbSlowOpen_Green", "cbbSlowOpen_Blue"}),
    boxRow(kCentred, "commonItem_Voltage", "labelCommon8", QT_TR_NOOP("Voltage Inflection ："), kCombo,
           {"voltage_Red", "voltage_Green", "voltage_Blue"},
           {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}),
    {.name = "commonItem_Homogeneity", .label = "labelCommon9",
     .labelText = QT_TR_NOOP("Low Grayscale Smoothing ："),
     .cells = {cell(kIndented, "homogeneity_Red", box(kCentred, kCombo, "cbbHomogeneity")),
               cell(kIndented, "homogeneity_Green", check("cbPwmEnable", QT_TR_NOOP("Coupling Enhance"))),
               {.name = "homogeneity_Blue", .spacing = 5, .lead = kFixed14, .widgets = {kBlank("homogeneityBlank")}}}},
    {.name = "commonItem_DisplayMode", .label = "labelCommon10",
     .labelText = QT_TR_NOOP("Energy Saving Mode ："),
     .cells = {cell(kCentred, "displayMode_Red", box(kCentred, kCombo, "cbbDisplayMode")),
               {.name = "displayMode_Green", .spacing = 5, .lead = kExpanding, .widgets = {kBlank("displayModeBlank_Green")}},
               {.name = "displayMode_Blue", .spacing = 5, .lead = kExpanding, .widgets = {kBlank("displayModeBlank_Blue")}}}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo47.inc"
};

const char* const kSteps[] = {"1", "2", "3", "4"};
const char* const kVoltages[] = {"0.16", "0.24", "0.32", "0.4"};

// Red word 19 bits 2 and 4 as one two-bit value: "Low Power First" sets
// both, "Effect First" neither; a lone bit loads as "Effect First", so the
// next store clears it.
const int kDisplayModeCodes[] = {0, 3};
constinit const CodeTable kDisplayModeTable = {.codes = listOf(kDisplayModeCodes), .loadMiss = 0};

// clang-format off
// Widgets | word, bits | codec, items or range, in load order; the gain of
// word 28 follows last. The scan-offset pair of row 2 (words 24 and 25)
// has code of its own in the class: here only its spin boxes' range.
// Rows 9 and 10 have one widget: row 9 read from red and written into all
// three colours, row 10 red's alone.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"},
     .reg = {.word = 30, .bits = BitRange{4, 0}}, .coding = Coding::InvertedNumber, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"},
     .reg = {.word = 13, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"},
     .range = {0, 31}, .bound = false},
    {.kind = kSpin, .widgets = {"sbScanTime_Red", "sbScanTime_Green", "sbScanTime_Blue"},
     .reg = {.word = 14, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = kSpin, .widgets = {"sbGrayOffset_Red", "sbGrayOffset_Green", "sbGrayOffset_Blue"},
     .reg = {.word = 35, .bits = BitRange{3, 0}}, .range = {0, 15}},
    {.kind = kSpin, .widgets = {"sbPWM1_Red", "sbPWM1_Green", "sbPWM1_Blue"},
     .reg = {.word = 12, .bits = BitRange{7, 0}}, .range = {0, 255}},
    {.kind = kCheck, .widgets = {"cbRedPWM2", "cbGreenPWM2", "cbBluePWM2"},
     .reg = {.word = 31, .bits = BitRange{5, 5}}},
    {.kind = kSpin, .widgets = {"sbPWM2_Red", "sbPWM2_Green", "sbPWM2_Blue"},
     .reg = {.word = 32, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = kCombo, .widgets = {"cbbSlowOpen_Red", "cbbSlowOpen_Green", "cbbSlowOpen_Blue"},
     .reg = {.word = 29, .bits = BitRange{7, 6}}, .items = {.texts = listOf(kSteps)}},
    {.kind = kCombo, .widgets = {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"},
     .reg = {.word = 29, .bits = BitRange{3, 2}}, .items = {.texts = listOf(kVoltages)}},
    {.kind = kCheck, .widgets = {"cbPwmEnable"},
     .reg = {.word = 32, .bits = BitRange{6, 6}, .colours = Colours::Shared}},
    {.kind = kCombo, .widgets = {"cbbHomogeneity"},
     .reg = {.word = 16, .bits = BitRange{7, 6}, .colours = Colours::Shared}, .items = {.texts = listOf(kSteps)}},
    {.kind = kCombo, .widgets = {"cbbDisplayMode"},
     .reg = {.word = 19, .bits = BitRuns{BitRange{2, 2}, BitRange{4, 4}}, .colours = Colours::RedOnly, .codes = &kDisplayModeTable}, .coding = Coding::CodeTable,
     .items = {.texts = listOf(WinRegister_ICN2065::kDisplayModes), .translated = true, .sharedModel = true, .itemToolTips = true}},
};

// Set in this order, red, green, blue; the class then sets the scan-offset
// pair, and the gain sliders follow.
constinit const DefaultRow kDefaults[] = {
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {29, 25, 23}},
    {{"sbCleanTime_Red", "sbCleanTime_Green", "sbCleanTime_Blue"}, {1, 1, 1}},
    {{"sbScanTime_Red", "sbScanTime_Green", "sbScanTime_Blue"}, {4, 4, 4}},
    {{"sbGrayOffset_Red", "sbGrayOffset_Green", "sbGrayOffset_Blue"}, {0, 0, 0}},
    {{"sbPWM1_Red", "sbPWM1_Green", "sbPWM1_Blue"}, {1, 8, 8}},
    {{"cbRedPWM2", "cbGreenPWM2", "cbBluePWM2"}, {0, 1, 1}},
    {{"sbPWM2_Red", "sbPWM2_Green", "sbPWM2_Blue"}, {8, 8, 16}},
    {{"cbbSlowOpen_Red", "cbbSlowOpen_Green", "cbbSlowOpen_Blue"}, {0, 0, 0}},
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {2, 2, 2}},
    {{"cbPwmEnable"}, {0}},
    {{"cbbDisplayMode"}, {0}},
};
// clang-format on

// Default clears the coupling enhancement of row 9 but keeps its smoothing.
const char* const kLeftAlone[] = {"commonItem_Homogeneity"};

// The energy-saving box carries its current text as tool tip, from the
// first load on; the Fine-Tuning and Enabled boxes carry the text they had
// when the editor was built, whatever language comes later.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ToolTipFollowsText, .source = {"cbbDisplayMode"}},
    {.kind = BehaviourKind::ToolTipFromText,
     .source = {"cbRedScanOffset", "cbGreenScanOffset", "cbBlueScanOffset"}},
    {.kind = BehaviourKind::ToolTipFromText, .source = {"cbRedPWM2", "cbGreenPWM2", "cbBluePWM2"}},
};

// clang-format off
// The cells' margins and spacers: most cells keep 59 pixels free on their
// right; the scan-offset and coupling-2 cells, with a box beside the spin
// box, keep none, and each of their rows spaces its three colours alike so
// the boxes stand alike in their columns.
constinit const CellMeasures kCells[] = {
    {"cleanLevel_Red", {0, 0, 59, 0}, {11}, {12}},   {"cleanLevel_Green", {0, 0, 59, 0}, {11}, {12}},   {"cleanLevel_Blue", {0, 0, 59, 0}, {11}, {12}},
    {"cleanTime_Red", {0, 0, 59, 0}, {11}, {12}},    {"cleanTime_Green", {0, 0, 59, 0}, {11}, {12}},    {"cleanTime_Blue", {0, 0, 59, 0}, {11}, {12}},
    {"scanOffset_Red", {}, {14, 20, QSizePolicy::Fixed}, {11}},
    {"scanOffset_Green", {}, {14, 20, QSizePolicy::Fixed}, {11}},
    {"scanOffset_Blue", {}, {14, 20, QSizePolicy::Fixed}, {11}},
    {"scanTime_Red", {0, 0, 59, 0}, {11}, {12}},     {"scanTime_Green", {0, 0, 59, 0}, {11}, {12}},     {"scanTime_Blue", {0, 0, 59, 0}, {11}, {12}},
    {"grayOffset_Red", {0, 0, 59, 0}, {11}, {12}},   {"grayOffset_Green", {0, 0, 59, 0}, {11}, {12}},   {"grayOffset_Blue", {0, 0, 59, 0}, {11}, {12}},
    {"pwm1_Red", {0, 0, 59, 0}, {11}, {12}},         {"pwm1_Green", {0, 0, 59, 0}, {11}, {12}},         {"pwm1_Blue", {0, 0, 59, 0}, {11}, {12}},
    {"pwm2_Red", {}, {10, 19}, {11, 19}},            {"pwm2_Green", {}, {10, 19}, {11, 19}},            {"pwm2_Blue", {}, {10, 19}, {11, 19}},
    {"slowOpen_Red", {0, 0, 59, 0}, {7}, {7}},       {"slowOpen_Green", {0, 0, 59, 0}, {7}, {7}},       {"slowOpen_Blue", {0, 0, 59, 0}, {7}, {7}},
    {"voltage_Red", {0, 0, 59, 0}, {7}, {7}},        {"voltage_Green", {0, 0, 59, 0}, {7}, {7}},        {"voltage_Blue", {0, 0, 59, 0}, {7}, {7}},
    {"homogeneity_Red", {0, 0, 59, 0}, {14, 20, QSizePolicy::Fixed}, {7}},
    {"homogeneity_Green", {0, 0, 30, 0}, {14, 20, QSizePolicy::Fixed}, {7}},
    {"homogeneity_Blue", {0, 0, 59, 0}, {14, 20, QSizePolicy::Fixed}, {7}},
    {"displayMode_Red", {0, 0, 59, 0}, {7}, {7}},    {"displayMode_Green", {0, 0, 59, 0}, {7}, {7}},    {"displayMode_Blue", {0, 0, 59, 0}, {7}, {7}},
};
// clang-format on

constinit const MaxWidth kMaxWidths[] = {{"cbRedScanOffset", 60},  {"cbGreenScanOffset", 60},
                                         {"cbBlueScanOffset", 60}, {"cbRedPWM2", 55},
                                         {"cbGreenPWM2", 55},      {"cbBluePWM2", 55}};

// The scan-offset pair the class's own code keeps two values for.
constinit const HookWidgets kHooks[] = {
    {.hook = Hook::ScanOffset,
     .kind = WidgetKind::Spin,
     .widgets = {"sbScanOffset_Red", "sbScanOffset_Green", "sbScanOffset_Blue"}},
    {.hook = Hook::FineTuning,
     .kind = WidgetKind::Check,
     .widgets = {"cbRedScanOffset", "cbGreenScanOffset", "cbBlueScanOffset"}},
};

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN2065Class",
              .classContext = "WinRegister_ICN2065",
              .registerCount = 47,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::ChipName,
              .title = WinRegister_ICN2065::kTitle,
              .width = 790,
              .height = 760,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN2065"),
              .labelWidth = 180,
              .labelHeight = 30,
              // As wide as the labels it stands over.
              .commonHeaderBlankWidth = 180,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_ICN2065::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn2065,
             .defaultValue = 1263,
             .labelFromDecodedValue = true},
    .defaults = listOf(kDefaults),
    .defaultsLeaveAlone = listOf(kLeftAlone),
    .defaultQuestionTitle = WinRegister_ICN2065::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
    .hooks = listOf(kHooks),
    .measures = {.cells = listOf(kCells), .maxWidths = listOf(kMaxWidths)},
};

}  // namespace WinRegister_ICN2065Class

}  // namespace

const Editor& icn2065EditorDescription() { return WinRegister_ICN2065Class::kEditor; }
