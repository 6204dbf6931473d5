/*
 * Describes the C8365 register editor as constant tables and hands them out through one function.
 * The rows create named widgets, the fields tie those names to a register word and bit range, and
 * the defaults, the behaviour and the pulse refer to the same widgets again. The strings are the
 * only link between the tables, so a renamed widget has to be changed in each table that mentions
 * it, and the compiler won't notice a mismatch. Widget triples stand in the order red, green,
 * blue. The two inner namespaces carry the names of the two translation contexts given in the
 * frame.
 */
#include "chips/c8365/C8365Descriptions.h"
#include "chips/c8365/C8365Gain.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_C8365 {

// Shared by two one-bit fields, Coupling Ghost Elimination Mode (word 5, bit 9) and Coupling
// Optimization Mode (word 2, bit 5). QT_TR_NOOP only marks a text for extraction and yields the
// literal unchanged, so both fields also set .translated to have it looked up at run time. The
// list has to stay in this namespace: the extraction tool files a text under its enclosing scope,
// and a lookup in another context would find nothing and show the English source.
const char* const kModes[] = {QT_TR_NOOP("Mode 1"), QT_TR_NOOP("Mode 2")};

// The pulse behind the Remove Dead Pixels button. Its bit 3 of word 1 belongs to no entry in
// kFields; the nearest one, bit 4 of the same word, is the check box that enables the button. A
// new field in word 1 must therefore keep off bit 3 as well as the bits the fields already use.
// The texts are translation keys, so the line break and the trailing "Error : " count too:
// altering even a space loses the existing translation. The button is found by name and must match
// the widget in row commonItem_18.
constinit const PulseHook kDeadPixelDetection = {
    .button = "pbDeadPixelDetection",
    .word = 1,
    .bit = 3,
    .waitMs = 50,
    .successText = QT_TR_NOOP("Dead pixels removed successfully!"),
    .failureText = QT_TR_NOOP("Dead pixels removing failed!\nError : "),
};
// A complete title with the chip name written into it, which is why kEditor pairs it with
// TitleKind::Fixed. The include below is expanded inside this namespace on purpose: kEditor reads
// kCodeTexts and kQuestionTitle through the WinRegister_C8365 qualifier, so moving the include out
// of the braces would break those references and the translation context of its texts.
constexpr const char* kTitle = QT_TR_NOOP("Register Config C8365");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_C8365

// The form and its texts, looked up in the form context.
namespace WinRegister_C8365Class {

// Boxes stand 20 pixels into their cells at 90 x 30; the check boxes are
// centred at their natural size.
constexpr CellLook kBoxLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 90};
// Used by the two plain check rows, commonItem_16 and commonItem_17. No amount goes with the
// expanding lead because it takes whatever room is left, and boxWidth stays unset so that no fixed
// width is forced on the check boxes. The dead-pixel row doesn't use either look: its three cells
// differ, one holding a check box after a lead of at least 40, one a button of 150 x 28 and one
// nothing, so it is written out in full.
constexpr CellLook kCheckLook{.spacing = 3, .lead = {LeadKind::Expanding}};
// The caption handed to both checkRow calls. It is marked inside the form namespace so that it is
// filed in the form context along with the row labels. The dead-pixel row marks the same word
// again in the same namespace, so the two share one translation entry as long as the spelling
// stays identical.
constexpr const char* kOpen = QT_TR_NOOP("Open");

// clang-format off
constinit const Row kRows[] = {
    boxRow(kBoxLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Low Grayscale Smoothing ："), WidgetKind::Combo,
             {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
             {"cbbLowGrayscaleSmoothing_Red", "cbbLowGrayscaleSmoothing_Green", "cbbLowGrayscaleSmoothing_Blue"}),
    boxRow(kBoxLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Low Grayscale Compensation Mode ："), WidgetKind::Combo,
             {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
             {"cbbLowGrayscaleCompensationMode_Red", "cbbLowGrayscaleCompensationMode_Green", "cbbLowGrayscaleCompensationMode_Blue"}),
    boxRow(kBoxLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Low Grayscale Compensation Time ："), WidgetKind::Combo,
             {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
             {"cbbLowGrayscaleCompensationTime_Red", "cbbLowGrayscaleCompensationTime_Green", "cbbLowGrayscaleCompensationTime_Blue"}),
    boxRow(kBoxLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("Low Gray Compensation Intensity ："), WidgetKind::Spin,
            {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
            {"sbLowGrayscaleCompensationIntensity_Red", "sbLowGrayscaleCompensationIntensity_Green", "sbLowGrayscaleCompensationIntensity_Blue"}),
    boxRow(kBoxLook, "commonItem_4", "labelCommon4", QT_TR_NOOP("Column Ghost Elimination Range ："), WidgetKind::Combo,
             {"commonItem_4_Red", "commonItem_4_Green", "commonItem_4_Blue"},
             {"cbbGhostEliminationRange_Red", "cbbGhostEliminationRange_Green", "cbbGhostEliminationRange_Blue"}),
    boxRow(kBoxLook, "commonItem_5", "labelCommon5", QT_TR_NOOP("Line-Break Ghost Elimination Mode ："), WidgetKind::Combo,
             {"commonItem_5_Red", "commonItem_5_Green", "commonItem_5_Blue"},
             {"cbbLineBreakGhostEliminationMode_Red", "cbbLineBreakGhostEliminationMode_Green", "cbbLineBreakGhostEliminationMode_Blue"}),
    boxRow(kBoxLook, "commonItem_6", "labelCommon6", QT_TR_NOOP("Line-Break Ghost Elimination Grade ："), WidgetKind::Spin,
            {"commonItem_6_Red", "commonItem_6_Green", "commonItem_6_Blue"},
            {"sbLineBreakGhostEliminationGrade_Red", "sbLineBreakGhostEliminationGrade_Green", "sbLineBreakGhostEliminationGrade_Blue"}),
    boxRow(kBoxLook, "commonItem_7", "labelCommon7", QT_TR_NOOP("Coupling Ghost Elimination Mode ："), WidgetKind::Combo,
             {"commonItem_7_Red", "commonItem_7_Green", "commonItem_7_Blue"},
             {"cbbCouplingGhostEliminationMode_Red", "cbbCouplingGhostEliminationMode_Green", "cbbCouplingGhostEliminationMode_Blue"}),
    boxRow(kBoxLook, "commonItem_8", "labelCommon8", QT_TR_NOOP("Coupling Ghost Elimination Grade ："), WidgetKind::Spin,
            {"commonItem_8_Red", "commonItem_8_Green", "commonItem_8_Blue"},
            {"sbCouplingGhostEliminationGrade_Red", "sbCouplingGhostEliminationGrade_Green", "sbCouplingGhostEliminationGrade_Blue"}),
    boxRow(kBoxLook, "commonItem_9", "labelCommon9", QT_TR_NOOP("Coupling Ghost Elimination Intensity ："), WidgetKind::Spin,
            {"commonItem_9_Red", "commonItem_9_Green", "commonItem_9_Blue"},
            {"sbCouplingGhostEliminationIntensity_Red", "sbCouplingGhostEliminationIntensity_Green", "sbCouplingGhostEliminationIntensity_Blue"}),
    boxRow(kBoxLook, "commonItem_10", "labelCommon10", QT_TR_NOOP("Coupling Optimization Mode ："), WidgetKind::Combo,
             {"commonItem_10_Red", "commonItem_10_Green", "commonItem_10_Blue"},
             {"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"}),
    boxRow(kBoxLook, "commonItem_11", "labelCommon11", QT_TR_NOOP("Coupling Optimization Time ："), WidgetKind::Combo,
             {"commonItem_11_Red", "commonItem_11_Green", "commonItem_11_Blue"},
             {"cbbCouplingOptimizationTime_Red", "cbbCouplingOptimizationTime_Green", "cbbCouplingOptimizationTime_Blue"}),
    boxRow(kBoxLook, "commonItem_12", "labelCommon12", QT_TR_NOOP("PWM Starting Point Setting ："), WidgetKind::Combo,
             {"commonItem_12_Red", "commonItem_12_Green", "commonItem_12_Blue"},
             {"cbbPwmStartingPointSetting_Red", "cbbPwmStartingPointSetting_Green", "cbbPwmStartingPointSetting_Blue"}),
    boxRow(kBoxLook, "commonItem_13", "labelCommon13", QT_TR_NOOP("Voltage Inflection(V) ："), WidgetKind::Combo,
             {"commonItem_13_Red", "commonItem_13_Green", "commonItem_13_Blue"},
             {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}),
    boxRow(kBoxLook, "commonItem_14", "labelCommon14", QT_TR_NOOP("Current Level ："), WidgetKind::Combo,
             {"commonItem_14_Red", "commonItem_14_Green", "commonItem_14_Blue"},
             {"cbbCurrentLevel_Red", "cbbCurrentLevel_Green", "cbbCurrentLevel_Blue"}),
    boxRow(kBoxLook, "commonItem_15", "labelCommon15", QT_TR_NOOP("Open Circuit Detection Voltage(V) ："), WidgetKind::Combo,
             {"commonItem_15_Red", "commonItem_15_Green", "commonItem_15_Blue"},
             {"cbbOpenCircuitDetectionVoltage_Red", "cbbOpenCircuitDetectionVoltage_Green", "cbbOpenCircuitDetectionVoltage_Blue"}),
    checkRow(kCheckLook, "commonItem_16", "labelCommon16", QT_TR_NOOP("Dynamic Energy-Saving ："), kOpen,
             {"commonItem_16_Red", "commonItem_16_Green", "commonItem_16_Blue"},
             {"cbDynamicEnergySaving_Red", "cbDynamicEnergySaving_Green", "cbDynamicEnergySaving_Blue"}),
    checkRow(kCheckLook, "commonItem_17", "labelCommon17", QT_TR_NOOP("Parity Scan ："), kOpen,
             {"commonItem_17_Red", "commonItem_17_Green", "commonItem_17_Blue"},
             {"cbParityScan_Red", "cbParityScan_Green", "cbParityScan_Blue"}),
    {.name = "commonItem_18",
     .label = "labelCommon18",
     .labelText = QT_TR_NOOP("Dead Pixels Removal ："),
     .cells = {{.name = "commonItem_18_Red", .spacing = 3, .lead = {LeadKind::Minimum, 40},
                .widgets = {{.kind = WidgetKind::Check, .name = "cbDeadPixelsRemoval", .text = QT_TR_NOOP("Open")}}},
               {.name = "commonItem_18_Green", .spacing = 3, .lead = {LeadKind::Expanding},
                .widgets = {{.kind = WidgetKind::Push, .name = "pbDeadPixelDetection", .width = 150, .height = 28,
                             .text = QT_TR_NOOP("Remove Dead Pixels")}}},
               {.name = "commonItem_18_Blue", .spacing = 3}}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// Caption list for the registers, filled from the include, with its length taken from the array by
// listOf. It has to agree with registerCount in kEditor, which is 6: kFields addresses words 0 to
// 5, so word 5, holding the two mode bits 8 and 9, is the highest one in use. A field in a further
// word would need both a larger count and another label.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo06.inc"
};

// Four texts for two-bit fields, one for each value from 0 to 3. The captions count from 1 while
// the defaults count from 0, as the zeros in kDefaults show, there being no caption "0". A default
// of 3, as for Low Grayscale Smoothing, thus selects "4"; in bits 15 to 14 the value 3 occupies 3
// << 14 = 0xC000.
const char* const kFourLevels[] = {"1", "2", "3", "4"};
// Two texts for one-bit fields, again one ahead of the value. Coupling Optimization Time shows the
// effect: its defaults 0, 1, 1 select "1" for red and "2" for green and blue.
const char* const kTwoLevels[] = {"1", "2"};
// The position in the list carries the meaning, so the falling order must be kept; sorting the
// texts would attach another voltage to the same two bits (word 2, bits 13 to 12). The default 0
// selects "0.5" for all three colours. The unit is left to the row label, which ends in (V).
const char* const kVoltageInflection[] = {"0.5", "0.4", "0.3", "0.2"};
// The steps are uneven, 0.4, 0.4 and then 0.6, so the voltage can't be computed from the position
// and has to be read from this list. It belongs to word 2, bits 9 to 8, where the default 0
// selects "0.2".
const char* const kOpenCircuitVoltage[] = {"0.2", "0.6", "1.0", "1.6"};

// Serves six fields, so a change to the list or to a flag here reaches all of them: smoothing,
// compensation mode and time, ghost elimination range, PWM starting point and current level. The
// translated flag is left unset because digits need no lookup, unlike the mode names. A field that
// needs its own captions should get its own list, as the two voltage fields do.
constexpr Items kFour = {.texts = listOf(kFourLevels)};
// Serves Line-Break Ghost Elimination Mode (word 5, bit 8) and Coupling Optimization Time (word 3,
// bit 8). The number of texts must equal the number of values the bits can hold, two for a single
// bit. The spin boxes follow the same rule through their range: bits 13 to 9 are five bits, so the
// range ends at 2^5 - 1 = 31, and bits 15 to 12 are four, so it ends at 15.
constexpr Items kTwo = {.texts = listOf(kTwoLevels)};

// clang-format off
// Widgets | word, bits | codec, items or range. Every field is per colour
// except the dead-pixel switch, which one box sets for all three.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbLowGrayscaleSmoothing_Red", "cbbLowGrayscaleSmoothing_Green", "cbbLowGrayscaleSmoothing_Blue"},
     .reg = {.word = 0, .bits = BitRange{15, 14}}, .items = kFour},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLowGrayscaleCompensationMode_Red", "cbbLowGrayscaleCompensationMode_Green", "cbbLowGrayscaleCompensationMode_Blue"},
     .reg = {.word = 4, .bits = BitRange{15, 14}}, .items = kFour},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLowGrayscaleCompensationTime_Red", "cbbLowGrayscaleCompensationTime_Green", "cbbLowGrayscaleCompensationTime_Blue"},
     .reg = {.word = 3, .bits = BitRange{15, 14}}, .items = kFour},
    {.kind = WidgetKind::Spin, .widgets = {"sbLowGrayscaleCompensationIntensity_Red", "sbLowGrayscaleCompensationIntensity_Green", "sbLowGrayscaleCompensationIntensity_Blue"},
     .reg = {.word = 3, .bits = BitRange{13, 9}}, .range = {0, 31}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGhostEliminationRange_Red", "cbbGhostEliminationRange_Green", "cbbGhostEliminationRange_Blue"},
     .reg = {.word = 1, .bits = BitRange{7, 6}}, .items = kFour},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLineBreakGhostEliminationMode_Red", "cbbLineBreakGhostEliminationMode_Green", "cbbLineBreakGhostEliminationMode_Blue"},
     .reg = {.word = 5, .bits = BitRange{8, 8}}, .items = kTwo},
    {.kind = WidgetKind::Spin, .widgets = {"sbLineBreakGhostEliminationGrade_Red", "sbLineBreakGhostEliminationGrade_Green", "sbLineBreakGhostEliminationGrade_Blue"},
     .reg = {.word = 1, .bits = BitRange{15, 12}}, .range = {0, 15}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCouplingGhostEliminationMode_Red", "cbbCouplingGhostEliminationMode_Green", "cbbCouplingGhostEliminationMode_Blue"},
     .reg = {.word = 5, .bits = BitRange{9, 9}}, .items = {.texts = listOf(WinRegister_C8365::kModes), .translated = true}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCouplingGhostEliminationGrade_Red", "sbCouplingGhostEliminationGrade_Green", "sbCouplingGhostEliminationGrade_Blue"},
     .reg = {.word = 1, .bits = BitRange{11, 8}}, .range = {0, 15}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCouplingGhostEliminationIntensity_Red", "sbCouplingGhostEliminationIntensity_Green", "sbCouplingGhostEliminationIntensity_Blue"},
     .reg = {.word = 2, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"},
     .reg = {.word = 2, .bits = BitRange{5, 5}}, .items = {.texts = listOf(WinRegister_C8365::kModes), .translated = true}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCouplingOptimizationTime_Red", "cbbCouplingOptimizationTime_Green", "cbbCouplingOptimizationTime_Blue"},
     .reg = {.word = 3, .bits = BitRange{8, 8}}, .items = kTwo},
    {.kind = WidgetKind::Combo, .widgets = {"cbbPwmStartingPointSetting_Red", "cbbPwmStartingPointSetting_Green", "cbbPwmStartingPointSetting_Blue"},
     .reg = {.word = 3, .bits = BitRange{1, 0}}, .items = kFour},
    {.kind = WidgetKind::Combo, .widgets = {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"},
     .reg = {.word = 2, .bits = BitRange{13, 12}}, .items = {.texts = listOf(kVoltageInflection)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCurrentLevel_Red", "cbbCurrentLevel_Green", "cbbCurrentLevel_Blue"},
     .reg = {.word = 2, .bits = BitRange{15, 14}}, .items = kFour},
    {.kind = WidgetKind::Combo, .widgets = {"cbbOpenCircuitDetectionVoltage_Red", "cbbOpenCircuitDetectionVoltage_Green", "cbbOpenCircuitDetectionVoltage_Blue"},
     .reg = {.word = 2, .bits = BitRange{9, 8}}, .items = {.texts = listOf(kOpenCircuitVoltage)}},
    {.kind = WidgetKind::Check, .widgets = {"cbDynamicEnergySaving_Red", "cbDynamicEnergySaving_Green", "cbDynamicEnergySaving_Blue"},
     .reg = {.word = 3, .bits = BitRange{7, 7}}, .coding = Coding::InvertedCheck},
    {.kind = WidgetKind::Check, .widgets = {"cbParityScan_Red", "cbParityScan_Green", "cbParityScan_Blue"},
     .reg = {.word = 3, .bits = BitRange{2, 2}}},
    {.kind = WidgetKind::Check, .widgets = {"cbDeadPixelsRemoval"},
     .reg = {.word = 1, .bits = BitRange{4, 4}, .colours = Colours::Shared}},
};

// Applied top to bottom, each row red then green then blue, the sliders
// last. The energy-saving, parity-scan and dead-pixel boxes are left alone.
constinit const DefaultRow kDefaults[] = {
    {{"cbbLowGrayscaleSmoothing_Red", "cbbLowGrayscaleSmoothing_Green", "cbbLowGrayscaleSmoothing_Blue"}, {3, 3, 3}},
    {{"cbbLowGrayscaleCompensationMode_Red", "cbbLowGrayscaleCompensationMode_Green", "cbbLowGrayscaleCompensationMode_Blue"}, {0, 0, 0}},
    {{"cbbLowGrayscaleCompensationTime_Red", "cbbLowGrayscaleCompensationTime_Green", "cbbLowGrayscaleCompensationTime_Blue"}, {0, 1, 1}},
    {{"sbLowGrayscaleCompensationIntensity_Red", "sbLowGrayscaleCompensationIntensity_Green", "sbLowGrayscaleCompensationIntensity_Blue"}, {8, 16, 24}},
    {{"cbbGhostEliminationRange_Red", "cbbGhostEliminationRange_Green", "cbbGhostEliminationRange_Blue"}, {1, 1, 1}},
    {{"cbbLineBreakGhostEliminationMode_Red", "cbbLineBreakGhostEliminationMode_Green", "cbbLineBreakGhostEliminationMode_Blue"}, {0, 0, 0}},
    {{"sbLineBreakGhostEliminationGrade_Red", "sbLineBreakGhostEliminationGrade_Green", "sbLineBreakGhostEliminationGrade_Blue"}, {12, 9, 7}},
    {{"cbbCouplingGhostEliminationMode_Red", "cbbCouplingGhostEliminationMode_Green", "cbbCouplingGhostEliminationMode_Blue"}, {1, 1, 1}},
    {{"sbCouplingGhostEliminationGrade_Red", "sbCouplingGhostEliminationGrade_Green", "sbCouplingGhostEliminationGrade_Blue"}, {8, 6, 5}},
    {{"sbCouplingGhostEliminationIntensity_Red", "sbCouplingGhostEliminationIntensity_Green", "sbCouplingGhostEliminationIntensity_Blue"}, {4, 8, 10}},
    {{"cbbCouplingOptimizationMode_Red", "cbbCouplingOptimizationMode_Green", "cbbCouplingOptimizationMode_Blue"}, {0, 0, 0}},
    {{"cbbCouplingOptimizationTime_Red", "cbbCouplingOptimizationTime_Green", "cbbCouplingOptimizationTime_Blue"}, {0, 1, 1}},
    {{"cbbPwmStartingPointSetting_Red", "cbbPwmStartingPointSetting_Green", "cbbPwmStartingPointSetting_Blue"}, {3, 3, 3}},
    {{"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}, {0, 0, 0}},
    {{"cbbCurrentLevel_Red", "cbbCurrentLevel_Green", "cbbCurrentLevel_Blue"}, {3, 3, 3}},
    {{"cbbOpenCircuitDetectionVoltage_Red", "cbbOpenCircuitDetectionVoltage_Green", "cbbOpenCircuitDetectionVoltage_Blue"}, {0, 0, 0}},
};
// clang-format on

const char* const kLeftAlone[] = {"commonItem_16", "commonItem_17", "commonItem_18"};

// Couples the dead-pixel switch to the pulse button, so the button can be pressed only while the
// box is ticked. The source is a single box and not a colour triple, because its field is marked
// Colours::Shared. kDefaults has no row for this box, and its row commonItem_18 is listed in
// kLeftAlone, so restoring the defaults is not meant to arm or disarm the button.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::CheckEnables,
     .source = {"cbDeadPixelsRemoval"},
     .target = {"pbDeadPixelDetection"}},
};

// Joins the tables into the one object the engine reads. It holds pointers and lists that refer to
// the arrays above, so those must keep static storage; constinit makes the compiler reject any
// part that would need run-time initialization, which rules out trouble with the order of static
// initialization. The gain codec is given as a function to call, so the codec object isn't needed
// at that point. Its default 63 is the top of the six-bit range and reads (63 + 17) / 80 = 100 %.
// Keep labelWidth and commonHeaderBlankWidth equal, both 240, so the heading's blank matches the
// label column.
constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_C8365Class",
              .classContext = "WinRegister_C8365",
              .registerCount = 6,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_C8365::kTitle,
              .width = 700,
              .height = 1100,
              .windowTitle = QT_TR_NOOP("WinRegister_C8365"),
              .labelWidth = 240,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 240,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_C8365::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::c8365, .defaultValue = 63},
    .defaults = listOf(kDefaults),
    .defaultsLeaveAlone = listOf(kLeftAlone),
    .defaultQuestionTitle = WinRegister_C8365::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
    .pulse = &WinRegister_C8365::kDeadPixelDetection,
};

}  // namespace WinRegister_C8365Class

}  // namespace

// The only name in this file visible to other files, since all the tables sit in an unnamed
// namespace. The reference points to an object with static storage, so a caller may keep it for
// the life of the program.
const Editor& c8365EditorDescription() { return WinRegister_C8365Class::kEditor; }
