/*
 * Describes the CFD455C register editor as constant tables, returned as one object by the function
 * at the end. Two small constexpr helpers build the rows, since each row here consists of a label
 * and three widgets of one kind. The fields then bind the widget names to register bits, and the
 * defaults and the tool-tip behaviour use the same names, always in the order red, green, blue.
 * Texts of combo items sit in one namespace and texts of the form in another, matching
 * classContext and formContext in the frame. Moving a marked text between them changes where its
 * translation is sought.
 */
#include "chips/cfd455c/CFD455CDescriptions.h"
#include "chips/cfd455c/CFD455CGain.h"

#include <QtGlobal>

using namespace editor_desc;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_CFD455C {

// Captions for word 2, bit 0. The default 0 selects "Short" for all three colours.
const char* const kCleanTimes[] = {QT_TR_NOOP("Short"), QT_TR_NOOP("Long")};
// Captions for word 1, bit 7. The order matters because the defaults are positions: the 1 given
// for each colour means "Auto", and swapping the two texts would turn the same default into
// "Manual".
const char* const kCouplingModes[] = {QT_TR_NOOP("Manual"), QT_TR_NOOP("Auto")};
// Captions for word 4, bit 2, with 0, "Falling Edge", as the default. These texts are used twice,
// as items and as the items' tool tips, so a change in wording shows in both places.
const char* const kOutputEdges[] = {QT_TR_NOOP("Falling Edge"), QT_TR_NOOP("Rising Edge")};
// Captions for word 1, bit 0; the visible number is one more than the position, so the default 0
// selects "Mode 1".
const char* const kScanModes[] = {QT_TR_NOOP("Mode 1"), QT_TR_NOOP("Mode 2")};
// Captions for the Starting Mode row, word 2, bit 14. The default 0 selects "Quickly".
const char* const kStartSpeeds[] = {QT_TR_NOOP("Quickly"), QT_TR_NOOP("Slowly")};
// Four captions for the two bits 13 to 12 of word 2. The grade is one more than the position:
// position 2 reads "Grade 3" and occupies 2 << 12 = 0x2000. The default 0 therefore means "Grade
// 1".
const char* const kCurrentGrades[] = {QT_TR_NOOP("Grade 1"), QT_TR_NOOP("Grade 2"),
                                      QT_TR_NOOP("Grade 3"), QT_TR_NOOP("Grade 4")};
// The %1 is a QString argument marker, and kEditor pairs this text with TitleKind::ChipName
// instead of a fixed title. A translation has to keep the marker, or there is no place left for
// the name.
constexpr const char* kTitle = QT_TR_NOOP("Register Config %1");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_CFD455C

// The form and its texts, looked up in the form context.
namespace WinRegister_CFD455CClass {

// Every widget of this form stands centred in its cell, check boxes at their
// natural size, combo and spin boxes at 90 x 30.
constexpr Cell centred(const char* cell, WidgetKind kind, const char* widget) {
  // Width, height and caption all depend on this one test. A Check yields 0, 0 and "Enabled"; a
  // Combo or Spin yields 90, 30 and nullptr, so any kind other than Check is sized like a box.
  const bool check = kind == WidgetKind::Check;
  // The caption is marked here once and so serves every check box of the form under a single
  // translation entry. QT_TR_NOOP expands to the bare literal, which is what allows it in a
  // constexpr function. The lookup has to happen later, at run time.
  return {.name = cell,
          .spacing = 0,
          .lead = {LeadKind::Expanding},
          .widgets = {{.kind = kind,
                       .name = widget,
                       .width = check ? 0 : 90,
                       .height = check ? 0 : 30,
                       .text = check ? QT_TR_NOOP("Enabled") : nullptr}}};
}

// Builds one form row from parallel lists: cells[i] is the container of widgets[i], and i runs
// red, green, blue. The array type rejects a fourth name at compile time, but a list with fewer
// than three names still compiles and leaves null pointers at its end, so check the count when
// adding a row. One kind applies to all three cells; a row of mixed widgets would have to be
// written out without this helper.
constexpr Row row(const char* name, const char* label, const char* text, WidgetKind kind,
                  const char* const (&cells)[3], const char* const (&widgets)[3]) {
  // The arrays behind cells and widgets are temporaries of the caller's initializer, yet the
  // string literals they point to live as long as the program, so the names stay valid in the
  // finished table.
  return {.name = name,
          .label = label,
          .labelText = text,
          .cells = {centred(cells[0], kind, widgets[0]), centred(cells[1], kind, widgets[1]),
                    centred(cells[2], kind, widgets[2])}};
}

// Short names for the scoped enumerators, used by both kRows and kFields. The kind of a widget is
// stated in both tables and must agree: cbbScanMode_Red, for example, is a Combo in its row and
// again in its field. Each Combo field brings a list of items.
constexpr WidgetKind Combo = WidgetKind::Combo;
// Each Spin field brings a range instead of items, and its upper end follows from the number of
// bits: 11 to 7 are five bits, giving 31; 7 to 4 are four, giving 15; 9 to 8 are two, giving 3.
// Widen the bits and the range together, since a larger value would not fit its bits.
constexpr WidgetKind Spin = WidgetKind::Spin;
// Check fields take a single bit and need neither items nor a range. Of the four, cbCleanEnable
// alone uses Coding::InvertedCheck, so a tick there stands for a cleared bit 12 in word 1.
constexpr WidgetKind Check = WidgetKind::Check;

// clang-format off
constinit const Row kRows[] = {
    row("commonItem_0", "labelCommon0", QT_TR_NOOP("Low Grays Smooth Improvement ："), Combo,
        {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
        {"cbbLowAshSmooth_Red", "cbbLowAshSmooth_Green", "cbbLowAshSmooth_Blue"}),
    row("commonItem_1", "labelCommon1", QT_TR_NOOP("Low Grayscale Compensation ："), Spin,
        {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
        {"sbLowAshOffset_Red", "sbLowAshOffset_Green", "sbLowAshOffset_Blue"}),
    row("commonItem_2", "labelCommon2", QT_TR_NOOP("Low Grayscale Scattering Mode ："), Combo,
        {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
        {"cbbLowAshScatter_Red", "cbbLowAshScatter_Green", "cbbLowAshScatter_Blue"}),
    row("commonItem_3", "labelCommon3", QT_TR_NOOP("Column Ghost Elimination Enhance ："), Check,
        {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
        {"cbCleanEnable_Red", "cbCleanEnable_Green", "cbCleanEnable_Blue"}),
    row("commonItem_4", "labelCommon4", QT_TR_NOOP("Column Ghost Elimination Offset ："), Combo,
        {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
        {"cbbCleanOffset_Red", "cbbCleanOffset_Green", "cbbCleanOffset_Blue"}),
    row("commonItem_5", "labelCommon5", QT_TR_NOOP("Column Ghost Elimination Time ："), Combo,
        {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
        {"cbbCleanTime_Red", "cbbCleanTime_Green", "cbbCleanTime_Blue"}),
    row("commonItem_6", "labelCommon6", QT_TR_NOOP("Pre Drive Enable ："), Check,
        {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
        {"cbPerDriveEnable_Red", "cbPerDriveEnable_Green", "cbPerDriveEnable_Blue"}),
    row("commonItem_7", "labelCommon7", QT_TR_NOOP("Pre Drive Time ："), Combo,
        {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
        {"cbbPerDriveTime_Red", "cbbPerDriveTime_Green", "cbbPerDriveTime_Blue"}),
    row("commonItem_8", "labelCommon8", QT_TR_NOOP("Pre Drive Mode ："), Combo,
        {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
        {"cbbPerDriveMode_Red", "cbbPerDriveMode_Green", "cbbPerDriveMode_Blue"}),
    row("commonItem_9", "labelCommon9", QT_TR_NOOP("Coupling Optimization Enable ："), Check,
        {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
        {"cbCouplingEnable_Red", "cbCouplingEnable_Green", "cbCouplingEnable_Blue"}),
    row("commonItem_10", "labelCommon10", QT_TR_NOOP("Coupling Optimization Mode ："), Combo,
        {"commonItem_10_Red", "commonItem_10_Green", "commonItem_10_Blue"},
        {"cbbCouplingMode_Red", "cbbCouplingMode_Green", "cbbCouplingMode_Blue"}),
    row("commonItem_11", "labelCommon11", QT_TR_NOOP("Coupling Optimization Offset ："), Combo,
        {"commonItem_11_Red", "commonItem_11_Green", "commonItem_11_Blue"},
        {"cbbCouplingOffset_Red", "cbbCouplingOffset_Green", "cbbCouplingOffset_Blue"}),
    row("commonItem_12", "labelCommon12", QT_TR_NOOP("Coupling Optimization Scope ："), Combo,
        {"commonItem_12_Red", "commonItem_12_Green", "commonItem_12_Blue"},
        {"cbbCouplingOffset_1_Red", "cbbCouplingOffset_1_Green", "cbbCouplingOffset_1_Blue"}),
    row("commonItem_13", "labelCommon13", QT_TR_NOOP("Wake Up Settings ："), Combo,
        {"commonItem_13_Red", "commonItem_13_Green", "commonItem_13_Blue"},
        {"cbbWeakUp_Red", "cbbWeakUp_Green", "cbbWeakUp_Blue"}),
    row("commonItem_14", "labelCommon14", QT_TR_NOOP("Data Output Mode ："), Combo,
        {"commonItem_14_Red", "commonItem_14_Green", "commonItem_14_Blue"},
        {"cbbDataOutput_Red", "cbbDataOutput_Green", "cbbDataOutput_Blue"}),
    row("commonItem_15", "labelCommon15", QT_TR_NOOP("Scan Mode ："), Combo,
        {"commonItem_15_Red", "commonItem_15_Green", "commonItem_15_Blue"},
        {"cbbScanMode_Red", "cbbScanMode_Green", "cbbScanMode_Blue"}),
    row("commonItem_16", "labelCommon16", QT_TR_NOOP("Starting Mode ："), Combo,
        {"commonItem_16_Red", "commonItem_16_Green", "commonItem_16_Blue"},
        {"cbbOpenSpeed_Red", "cbbOpenSpeed_Green", "cbbOpenSpeed_Blue"}),
    row("commonItem_17", "labelCommon17", QT_TR_NOOP("Current Level ："), Combo,
        {"commonItem_17_Red", "commonItem_17_Green", "commonItem_17_Blue"},
        {"cbbCurrentLevel_Red", "cbbCurrentLevel_Green", "cbbCurrentLevel_Blue"}),
    row("commonItem_18", "labelCommon18", QT_TR_NOOP("Voltage Inflection ："), Combo,
        {"commonItem_18_Red", "commonItem_18_Green", "commonItem_18_Blue"},
        {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}),
    row("commonItem_19", "labelCommon19", QT_TR_NOOP("Delay 0 ："), Spin,
        {"commonItem_19_Red", "commonItem_19_Green", "commonItem_19_Blue"},
        {"sbDelay_0_Red", "sbDelay_0_Green", "sbDelay_0_Blue"}),
    row("commonItem_20", "labelCommon20", QT_TR_NOOP("Delay 1 ："), Spin,
        {"commonItem_20_Red", "commonItem_20_Green", "commonItem_20_Blue"},
        {"sbDelay_1_Red", "sbDelay_1_Green", "sbDelay_1_Blue"}),
    row("commonItem_21", "labelCommon21", QT_TR_NOOP("Dynamic Energy-Saving ："), Check,
        {"commonItem_21_Red", "commonItem_21_Green", "commonItem_21_Blue"},
        {"cbSaveEnergy_Red", "cbSaveEnergy_Green", "cbSaveEnergy_Blue"}),
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// One label for each register word, with registerCount set to 5 in kEditor. The two written out
// here close the list and so belong to words 3 and 4, the highest words in kFields. The number in
// a label is therefore not the word index: the delays shown under "Reg 4B" are fields of word 4.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo03.inc"
    QT_TR_NOOP("Reg 4A ："),
    QT_TR_NOOP("Reg 4B ："),
};

// One list of digits serves every row whose field has as many values.
const char* const kTwoDigits[] = {"0", "1"};
// The caption equals the position here, so a default of 0 selects "0". Four fields of two bits
// share the list.
const char* const kFourDigits[] = {"0", "1", "2", "3"};
// Needed only by Column Ghost Elimination Offset, whose bits 15 to 13 in word 1 hold eight values,
// 0 to 7.
const char* const kEightDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// Position i reads 0.5 - 0.1 * i volts, so position 3 is "0.2 V". The unit is part of each item
// because the row label doesn't name it. The falling order belongs to the coding of word 2, bits 4
// to 3, and must not be sorted.
const char* const kVoltages[] = {"0.5 V", "0.4 V", "0.3 V", "0.2 V"};

// Serves three one-bit fields: scattering mode, pre-drive mode and wake-up. Pre Drive Mode
// defaults to 1, which selects the second entry, "1".
constexpr Items kTwo = {.texts = listOf(kTwoDigits)};
// Shared by the smoothing, pre-drive time and both coupling offset fields, so an edit to these
// items alters all four rows.
constexpr Items kFour = {.texts = listOf(kFourDigits)};
constexpr Items kEight = {.texts = listOf(kEightDigits)};
// Wraps a list whose texts must be looked up at run time; without the flag the marked English
// literals would be shown as they stand. It has to be constexpr because kFields is constinit. The
// data-output field spells its items out instead, as it also needs the shared model and the item
// tool tips, which this helper leaves at their defaults.
constexpr Items translated(List<const char*> texts) { return {.texts = texts, .translated = true}; }

// clang-format off
// Row by row: widgets | word, bits | codec, items or range. Every field is
// per colour; the rows cover word 0 bits 14-15, and the gain group bits 0-5.
constinit const Field kFields[] = {
    {.kind = Combo, .widgets = {"cbbLowAshSmooth_Red", "cbbLowAshSmooth_Green", "cbbLowAshSmooth_Blue"},
     .reg = {.word = 0, .bits = BitRange{15, 14}}, .items = kFour},
    {.kind = Spin, .widgets = {"sbLowAshOffset_Red", "sbLowAshOffset_Green", "sbLowAshOffset_Blue"},
     .reg = {.word = 2, .bits = BitRange{11, 7}}, .range = {0, 31}},
    {.kind = Combo, .widgets = {"cbbLowAshScatter_Red", "cbbLowAshScatter_Green", "cbbLowAshScatter_Blue"},
     .reg = {.word = 3, .bits = BitRange{1, 1}}, .items = kTwo},
    {.kind = Check, .widgets = {"cbCleanEnable_Red", "cbCleanEnable_Green", "cbCleanEnable_Blue"},
     .reg = {.word = 1, .bits = BitRange{12, 12}}, .coding = Coding::InvertedCheck},
    {.kind = Combo, .widgets = {"cbbCleanOffset_Red", "cbbCleanOffset_Green", "cbbCleanOffset_Blue"},
     .reg = {.word = 1, .bits = BitRange{15, 13}}, .items = kEight},
    {.kind = Combo, .widgets = {"cbbCleanTime_Red", "cbbCleanTime_Green", "cbbCleanTime_Blue"},
     .reg = {.word = 2, .bits = BitRange{0, 0}}, .items = translated(listOf(WinRegister_CFD455C::kCleanTimes))},
    {.kind = Check, .widgets = {"cbPerDriveEnable_Red", "cbPerDriveEnable_Green", "cbPerDriveEnable_Blue"},
     .reg = {.word = 1, .bits = BitRange{4, 4}}},
    {.kind = Combo, .widgets = {"cbbPerDriveTime_Red", "cbbPerDriveTime_Green", "cbbPerDriveTime_Blue"},
     .reg = {.word = 3, .bits = BitRange{11, 10}}, .items = kFour},
    {.kind = Combo, .widgets = {"cbbPerDriveMode_Red", "cbbPerDriveMode_Green", "cbbPerDriveMode_Blue"},
     .reg = {.word = 3, .bits = BitRange{12, 12}}, .items = kTwo},
    {.kind = Check, .widgets = {"cbCouplingEnable_Red", "cbCouplingEnable_Green", "cbCouplingEnable_Blue"},
     .reg = {.word = 1, .bits = BitRange{8, 8}}},
    {.kind = Combo, .widgets = {"cbbCouplingMode_Red", "cbbCouplingMode_Green", "cbbCouplingMode_Blue"},
     .reg = {.word = 1, .bits = BitRange{7, 7}}, .items = translated(listOf(WinRegister_CFD455C::kCouplingModes))},
    {.kind = Combo, .widgets = {"cbbCouplingOffset_Red", "cbbCouplingOffset_Green", "cbbCouplingOffset_Blue"},
     .reg = {.word = 1, .bits = BitRange{11, 10}}, .items = kFour},
    {.kind = Combo, .widgets = {"cbbCouplingOffset_1_Red", "cbbCouplingOffset_1_Green", "cbbCouplingOffset_1_Blue"},
     .reg = {.word = 1, .bits = BitRange{6, 5}}, .items = kFour},
    {.kind = Combo, .widgets = {"cbbWeakUp_Red", "cbbWeakUp_Green", "cbbWeakUp_Blue"},
     .reg = {.word = 2, .bits = BitRange{5, 5}}, .items = kTwo},
    // One model for the three boxes, each item's tool tip its own text.
    {.kind = Combo, .widgets = {"cbbDataOutput_Red", "cbbDataOutput_Green", "cbbDataOutput_Blue"},
     .reg = {.word = 4, .bits = BitRange{2, 2}},
     .items = {.texts = listOf(WinRegister_CFD455C::kOutputEdges), .translated = true, .sharedModel = true, .itemToolTips = true}},
    {.kind = Combo, .widgets = {"cbbScanMode_Red", "cbbScanMode_Green", "cbbScanMode_Blue"},
     .reg = {.word = 1, .bits = BitRange{0, 0}}, .items = translated(listOf(WinRegister_CFD455C::kScanModes))},
    {.kind = Combo, .widgets = {"cbbOpenSpeed_Red", "cbbOpenSpeed_Green", "cbbOpenSpeed_Blue"},
     .reg = {.word = 2, .bits = BitRange{14, 14}}, .items = translated(listOf(WinRegister_CFD455C::kStartSpeeds))},
    {.kind = Combo, .widgets = {"cbbCurrentLevel_Red", "cbbCurrentLevel_Green", "cbbCurrentLevel_Blue"},
     .reg = {.word = 2, .bits = BitRange{13, 12}}, .items = translated(listOf(WinRegister_CFD455C::kCurrentGrades))},
    {.kind = Combo, .widgets = {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"},
     .reg = {.word = 2, .bits = BitRange{4, 3}}, .items = {.texts = listOf(kVoltages)}},
    {.kind = Spin, .widgets = {"sbDelay_0_Red", "sbDelay_0_Green", "sbDelay_0_Blue"},
     .reg = {.word = 4, .bits = BitRange{7, 4}}, .range = {0, 15}},
    {.kind = Spin, .widgets = {"sbDelay_1_Red", "sbDelay_1_Green", "sbDelay_1_Blue"},
     .reg = {.word = 4, .bits = BitRange{9, 8}}, .range = {0, 3}},
    {.kind = Check, .widgets = {"cbSaveEnergy_Red", "cbSaveEnergy_Green", "cbSaveEnergy_Blue"},
     .reg = {.word = 2, .bits = BitRange{1, 1}}},
};

// Applied top to bottom, each row red then green then blue, the sliders
// last; no row is skipped, and Pre Drive Mode comes before Pre Drive Time
// as the chip's tool always did.
constinit const DefaultRow kDefaults[] = {
    {{"cbbLowAshSmooth_Red", "cbbLowAshSmooth_Green", "cbbLowAshSmooth_Blue"}, {0, 0, 0}},
    {{"sbLowAshOffset_Red", "sbLowAshOffset_Green", "sbLowAshOffset_Blue"}, {0, 0, 0}},
    {{"cbbLowAshScatter_Red", "cbbLowAshScatter_Green", "cbbLowAshScatter_Blue"}, {0, 0, 0}},
    {{"cbCleanEnable_Red", "cbCleanEnable_Green", "cbCleanEnable_Blue"}, {0, 0, 0}},
    {{"cbbCleanOffset_Red", "cbbCleanOffset_Green", "cbbCleanOffset_Blue"}, {0, 0, 0}},
    {{"cbbCleanTime_Red", "cbbCleanTime_Green", "cbbCleanTime_Blue"}, {0, 0, 0}},
    {{"cbPerDriveEnable_Red", "cbPerDriveEnable_Green", "cbPerDriveEnable_Blue"}, {0, 0, 0}},
    {{"cbbPerDriveMode_Red", "cbbPerDriveMode_Green", "cbbPerDriveMode_Blue"}, {1, 1, 1}},
    {{"cbbPerDriveTime_Red", "cbbPerDriveTime_Green", "cbbPerDriveTime_Blue"}, {0, 0, 0}},
    {{"cbCouplingEnable_Red", "cbCouplingEnable_Green", "cbCouplingEnable_Blue"}, {0, 0, 0}},
    {{"cbbCouplingMode_Red", "cbbCouplingMode_Green", "cbbCouplingMode_Blue"}, {1, 1, 1}},
    {{"cbbCouplingOffset_Red", "cbbCouplingOffset_Green", "cbbCouplingOffset_Blue"}, {0, 0, 0}},
    {{"cbbCouplingOffset_1_Red", "cbbCouplingOffset_1_Green", "cbbCouplingOffset_1_Blue"}, {0, 0, 0}},
    {{"cbbWeakUp_Red", "cbbWeakUp_Green", "cbbWeakUp_Blue"}, {0, 0, 0}},
    {{"cbbDataOutput_Red", "cbbDataOutput_Green", "cbbDataOutput_Blue"}, {0, 0, 0}},
    {{"cbbScanMode_Red", "cbbScanMode_Green", "cbbScanMode_Blue"}, {0, 0, 0}},
    {{"cbbOpenSpeed_Red", "cbbOpenSpeed_Green", "cbbOpenSpeed_Blue"}, {0, 0, 0}},
    {{"cbbCurrentLevel_Red", "cbbCurrentLevel_Green", "cbbCurrentLevel_Blue"}, {0, 0, 0}},
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {0, 0, 0}},
    {{"sbDelay_0_Red", "sbDelay_0_Green", "sbDelay_0_Blue"}, {0, 0, 0}},
    {{"sbDelay_1_Red", "sbDelay_1_Green", "sbDelay_1_Blue"}, {0, 0, 0}},
    {{"cbSaveEnergy_Red", "cbSaveEnergy_Green", "cbSaveEnergy_Blue"}, {1, 1, 1}},
};
// clang-format on

// A change of any data-output box renews the tool tips of all three.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ToolTipFollowsText,
     .source = {"cbbDataOutput_Red", "cbbDataOutput_Green", "cbbDataOutput_Blue"},
     .allOnAnyChange = true},
};

// Joins the tables for the engine; the lists only refer to the arrays above, which therefore need
// static storage. defaultsLeaveAlone is empty because kDefaults has an entry for each of the
// twenty-two rows; a new row needs either a default there or its name in this list. The gain
// default 63 is the largest value six bits can hold. This chip has no one-shot button, hence the
// null pulse. labelWidth and commonHeaderBlankWidth are both 235 and should change together, so
// that the blank in the heading stays as wide as the label column.
constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_CFD455CClass",
              .classContext = "WinRegister_CFD455C",
              .registerCount = 5,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::ChipName,
              .title = WinRegister_CFD455C::kTitle,
              .width = 720,
              .height = 1200,
              .windowTitle = QT_TR_NOOP("WinRegister_CFD455C"),
              .labelWidth = 235,
              // A free height: the style sheet holds the labels at 30.
              .labelHeight = 0,
              .commonHeaderBlankWidth = 235,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 1},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {11, 11, 11, 11},
              .registerSpacing = 6},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_CFD455C::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::cfd455c, .defaultValue = 63},
    .defaults = listOf(kDefaults),
    .defaultsLeaveAlone = {},
    .defaultQuestionTitle = WinRegister_CFD455C::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
    .pulse = nullptr,
};

}  // namespace WinRegister_CFD455CClass

}  // namespace

// Gives access to the otherwise file-local tables. The object is constant-initialized and static,
// so the reference is valid even during the start-up of other files and never expires while the
// program runs.
const Editor& cfd455cEditorDescription() { return WinRegister_CFD455CClass::kEditor; }
