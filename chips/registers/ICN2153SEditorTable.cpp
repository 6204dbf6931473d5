/*
 * Describes the ICN2153S register editor as constant data: which widgets stand where, which
 * register bits each one shows, and what the default button sets. The tables are tied together by
 * widget names: kRows places a widget in a cell, kFields links the same name to a word and bits or
 * to a pattern or split, and kDefaults and kBehaviours refer to it again. These names are plain
 * strings, so the compiler does not notice when two tables disagree on one. kEditor gathers the
 * tables, and the function at the end hands it out. Nothing here computes a value or changes at
 * run time.
 */
#include "chips/registers/ICN2153SEditorTable.h"

#include <QtGlobal>

#include "chips/engine/ICN1065SGain.h"
#include "chips/registers/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;
using chip_kernels::BitRuns;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN2153S {

// The position in this list is the item's index, and kEnergySavingRows uses the same index as its
// first column. Reordering the texts without the rows would attach a text to the wrong register
// bits. The list stands in the class context, unlike the texts of kRows, so its translations are
// filed under WinRegister_ICN2153S.
const char* const kEnergySavingTexts[] = {
    QT_TR_NOOP("Effect First"),
    QT_TR_NOOP("Performance First"),
    QT_TR_NOOP("Low Power First"),
};
// QT_TR_NOOP leaves the literal as it is and only marks it for extraction, so the translation has
// to happen when the text is shown. The form's own windowTitle in kEditor is a separate text in
// the form context.
constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN2153S");
// Each literal doubles as the lookup key of its translation, so changing even one character, a
// space or the line break in sendFailed loses the existing translation until the translation files
// follow. "Advanced Mode" also appears in the formTexts of kEditor under the other context, which
// makes it two separate entries to translate.
constexpr CodeTexts kCodeTexts = {
    .tips = QT_TR_NOOP("Tips"),
    .error = QT_TR_NOOP("Error"),
    .emptyRegister = QT_TR_NOOP("The value of register cannot be empty!"),
    .sentOk = QT_TR_NOOP("Parameters sent successfully!"),
    .sendFailed = QT_TR_NOOP("Parameters sending failed!\nError : "),
    .nothingSent = QT_TR_NOOP("Nothing was sent: this driver chip has no register data to send."),
    .defaultQuestion = QT_TR_NOOP("Are you sure you want to restore to the default valuse?"),
    .normalMode = QT_TR_NOOP("Normal Mode"),
    .advancedMode = QT_TR_NOOP("Advanced Mode")};
// Goes with defaultQuestion above, but reaches the editor through its own member,
// defaultQuestionTitle, and not through kCodeTexts.
constexpr const char* kQuestionTitle = QT_TR_NOOP("Question");

}  // namespace WinRegister_ICN2153S

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN2153SClass {

// Boxes stand 20 pixels into their cells at 90 x 30, beside their switch if
// they have one; a check box "Open" alone in its cell stands 35 pixels in, at
// its natural size.
constexpr CellLook kBoxLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 90};
// No boxWidth is given because these cells hold a check box and no spin or combo box. The red
// cells of rows 7 and 12 use it. The empty green and blue cells of row 7 repeat the 35 by hand, so
// a new lead has to be changed there too.
constexpr CellLook kCheckLook{.spacing = 3, .lead = {LeadKind::Fixed, 35}};
// Used by the check boxes that stand alone, in rows 7 and 12. The switches beside a box in rows 6
// and 8 are built by boxAndCheckCell, which is given no text here.
constexpr const char* kOpen = QT_TR_NOOP("Open");

// A widget's kind is stated twice, in its cell in kRows and in its entry in kFields, and the two
// agree for each widget here; change them together. Spin fields carry a minimum and maximum that
// match the width of their bits, for example 0 to 31 for the five bits of BitRange{4, 0} and 0 to
// 255 for the eight bits of word 6.
constexpr WidgetKind kSpin = WidgetKind::Spin;
// Combo fields carry items where spin fields carry a range. A default for a combo box is therefore
// an item index and not the text: the 7 that kDefaults gives the slow-opening boxes selects the
// item "8".
constexpr WidgetKind kCombo = WidgetKind::Combo;

// clang-format off
constinit const Row kRows[] = {
    {.name = "commonItem_0", .label = "labelCommon0",
     .labelText = QT_TR_NOOP("Ghost Elimination Level ："),
     .cells = {boxCell(kBoxLook, "commonItem_0_Red", kSpin, "sbGhostEliminationLevel_Red"),
               boxCell(kBoxLook, "commonItem_0_Green", kSpin, "sbGhostEliminationLevel_Green"),
               boxCell(kBoxLook, "commonItem_0_Blue", kSpin, "sbGhostEliminationLevel_Blue")}},
    {.name = "commonItem_1", .label = "labelCommon1",
     .labelText = QT_TR_NOOP("Ghost Elimination Time ："),
     .cells = {boxCell(kBoxLook, "commonItem_1_Red", kSpin, "sbGhostEliminationTime_Red"),
               boxCell(kBoxLook, "commonItem_1_Green", kSpin, "sbGhostEliminationTime_Green"),
               boxCell(kBoxLook, "commonItem_1_Blue", kSpin, "sbGhostEliminationTime_Blue")}},
    {.name = "commonItem_2", .label = "labelCommon2",
     .labelText = QT_TR_NOOP("First Scan Dim Compensation ："),
     .cells = {boxCell(kBoxLook, "commonItem_2_Red", kSpin, "sbFirstScanDimCompensation_Red"),
               boxCell(kBoxLook, "commonItem_2_Green", kSpin, "sbFirstScanDimCompensation_Green"),
               boxCell(kBoxLook, "commonItem_2_Blue", kSpin, "sbFirstScanDimCompensation_Blue")}},
    {.name = "commonItem_3", .label = "labelCommon3",
     .labelText = QT_TR_NOOP("Time Of 1st Scan Dim Compensation ："),
     .cells = {boxCell(kBoxLook, "commonItem_3_Red", kSpin, "sbTimeOfFirstScanDimCompensation_Red"),
               boxCell(kBoxLook, "commonItem_3_Green", kSpin, "sbTimeOfFirstScanDimCompensation_Green"),
               boxCell(kBoxLook, "commonItem_3_Blue", kSpin, "sbTimeOfFirstScanDimCompensation_Blue")}},
    {.name = "commonItem_4", .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Low Gray Color Cast Compensation ："),
     .cells = {boxCell(kBoxLook, "commonItem_4_Red", kSpin, "sbLowGrayColorCastCompensation_Red"),
               boxCell(kBoxLook, "commonItem_4_Green", kSpin, "sbLowGrayColorCastCompensation_Green"),
               boxCell(kBoxLook, "commonItem_4_Blue", kSpin, "sbLowGrayColorCastCompensation_Blue")}},
    {.name = "commonItem_5", .label = "labelCommon5",
     .labelText = QT_TR_NOOP("Coupling Optimization 1 ："),
     .cells = {boxCell(kBoxLook, "commonItem_5_Red", kSpin, "sbCouplingoptimization_1_Red"),
               boxCell(kBoxLook, "commonItem_5_Green", kSpin, "sbCouplingoptimization_1_Green"),
               boxCell(kBoxLook, "commonItem_5_Blue", kSpin, "sbCouplingoptimization_1_Blue")}},
    {.name = "commonItem_6", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_6_Red", WidgetKind::Spin, "sbCouplingoptimization_2_Red", "cbCouplingoptimization_2_Enable_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_6_Green", WidgetKind::Spin, "sbCouplingoptimization_2_Green", "cbCouplingoptimization_2_Enable_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_6_Blue", WidgetKind::Spin, "sbCouplingoptimization_2_Blue", "cbCouplingoptimization_2_Enable_Blue")}},
    {.name = "commonItem_7", .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 Enhancement ："),
     .cells = {checkCell(kCheckLook, "commonItem_7_Red", "cbCouplingOptimization_2_Enhancement_Red", kOpen),
               emptyCell("commonItem_7_Green", 3, {LeadKind::Fixed, 35}),
               emptyCell("commonItem_7_Blue", 3, {LeadKind::Fixed, 35})}},
    {.name = "commonItem_8", .label = "labelCommon8",
     .labelText = QT_TR_NOOP("Slow Opening ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_8_Red", WidgetKind::Combo, "cbbSlowOpening_Red", "cbSlowOpening_Enable_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_8_Green", WidgetKind::Combo, "cbbSlowOpening_Green", "cbSlowOpening_Enable_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_8_Blue", WidgetKind::Combo, "cbbSlowOpening_Blue", "cbSlowOpening_Enable_Blue")}},
    {.name = "commonItem_9", .label = "labelCommon9",
     .labelText = QT_TR_NOOP("Voltage Inflection ："),
     .cells = {boxCell(kBoxLook, "commonItem_9_Red", kCombo, "cbbVoltageInflection_Red"),
               boxCell(kBoxLook, "commonItem_9_Green", kCombo, "cbbVoltageInflection_Green"),
               boxCell(kBoxLook, "commonItem_9_Blue", kCombo, "cbbVoltageInflection_Blue")}},
    {.name = "commonItem_10", .label = "labelCommon10",
     .labelText = QT_TR_NOOP("Energy-Saving Mode ："),
     .cells = {boxCell(kBoxLook, "commonItem_10_Red", kCombo, "cbbEnergySavingMode"),
               emptyCell("commonItem_10_Green", 3, {LeadKind::Fixed, 20}),
               emptyCell("commonItem_10_Blue", 3, {LeadKind::Fixed, 20})}},
    {.name = "commonItem_11", .label = "labelCommon11",
     .labelText = QT_TR_NOOP("Low Grayscale Smoothing ："),
     .cells = {boxCell(kBoxLook, "commonItem_11_Red", kCombo, "cbbLowGrayscaleSmoothing"),
               emptyCell("commonItem_11_Green", 6, {}),
               emptyCell("commonItem_11_Blue", 6, {})}},
    {.name = "commonItem_12", .label = "labelCommon12",
     .labelText = QT_TR_NOOP("Optimization Of Photography Stripes ："),
     .cells = {checkCell(kCheckLook, "commonItem_12_Red", "cbOptimizationOfPhotographyStripes", kOpen),
               emptyCell("commonItem_12_Green", 3, {}),
               emptyCell("commonItem_12_Blue", 3, {})}},
};
// clang-format on

const char* const kRegisterLabels[] = {
    QT_TR_NOOP("Reg 1 ："),  QT_TR_NOOP("Reg 2 ："),  QT_TR_NOOP("Reg 3 ："),
    QT_TR_NOOP("Reg 4 ："),  QT_TR_NOOP("Reg 5 ："),  QT_TR_NOOP("Reg 6 ："),
    QT_TR_NOOP("Reg 7 ："),  QT_TR_NOOP("Reg 8 ："),  QT_TR_NOOP("Reg 9 ："),
    QT_TR_NOOP("Reg 10 ："), QT_TR_NOOP("Reg 11 ："), QT_TR_NOOP("Reg 12 ："),
    QT_TR_NOOP("Reg 13 ："), QT_TR_NOOP("Reg 14 ："), QT_TR_NOOP("Reg 15 ："),
    QT_TR_NOOP("Reg 16 ："), QT_TR_NOOP("Reg 17 ："), QT_TR_NOOP("Reg 18 ："),
    QT_TR_NOOP("Reg 19 ："), QT_TR_NOOP("Reg 20 ："), QT_TR_NOOP("Reg 21 ："),
    QT_TR_NOOP("Reg 22 ："), QT_TR_NOOP("Reg 23 ："), QT_TR_NOOP("Reg 24 ："),
    QT_TR_NOOP("Reg 25 ："), QT_TR_NOOP("Reg 26 ："), QT_TR_NOOP("Reg 27 ："),
    QT_TR_NOOP("Reg 28 ："), QT_TR_NOOP("Reg 29 ："), QT_TR_NOOP("Reg 30 ："),
    QT_TR_NOOP("Reg 31 ："), QT_TR_NOOP("Reg 32 ："), QT_TR_NOOP("Reg 33 ："),
    QT_TR_NOOP("Reg 34 ："),
};

// Every item is its own index, so the index is the field's value.
const char* const kSlowOpeningTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
// The text is one above the stored value. Choosing "3" is index 2, or 0b10, which sets bit 3 and
// clears bit 2 of word 18. The four texts cover the four codes of the two bits, so no register
// value is left without an item.
const char* const kVoltageInflectionTexts[] = {"1", "2", "3", "4"};
// Unlike the two lists above, this one starts at "0", so text and stored value are equal. The
// default of 3 sets both bit 7 and bit 6 of word 10. Bit 5 of the same word belongs to the
// photography-stripes check box and is a field of its own.
const char* const kSmoothingTexts[] = {"0", "1", "2", "3"};

// Supplies only texts and indexes. The index is not what the register holds, since this field uses
// Codec::Pattern and kSlowOpening turns the index into bits.
constexpr Items kSlowOpeningItems = {.texts = listOf(kSlowOpeningTexts)};
// This field names no codec and no pattern, so the order of the texts alone decides what a code
// means: the first text belongs to 0b00 and the last to 0b11.
constexpr Items kVoltageInflectionItems = {.texts = listOf(kVoltageInflectionTexts)};
// Digits are not marked with QT_TR_NOOP, and the translated flag is left unset here as in the two
// sets above; kEnergySavingItems below is the one that sets it.
constexpr Items kSmoothingItems = {.texts = listOf(kSmoothingTexts)};
// One model the dialog owns, each item carrying its text as tool tip.
constexpr Items kEnergySavingItems = {.texts = listOf(WinRegister_ICN2153S::kEnergySavingTexts),
                                      .translated = true,
                                      .sharedModel = true,
                                      .itemToolTips = true};

// Slow opening: the item's index with its bits rotated, word 18 bits 7, 6, 5
// from index bits 1, 0, 2. All eight codes have an item.
constinit const PatternRow kSlowOpeningRows[] = {
    {0, {0b000}}, {1, {0b010}}, {2, {0b100}}, {3, {0b110}},
    {4, {0b001}}, {5, {0b011}}, {6, {0b101}}, {7, {0b111}},
};
// Index 4, shown as "5", has the code 0b001 and so sets only bit 5 of word 18, while index 1,
// shown as "2", has 0b010 and sets only bit 6. No miss rule is given because the eight rows cover
// all the codes three bits can form; removing a row would open a gap. Bits 3 and 2 of the same
// word belong to the voltage-inflection field and stay outside this pattern.
constexpr PatternTable kSlowOpening = {
    .parts = {{18, BitRuns(BitRange{7, 5})}}, .partCount = 1, .rows = listOf(kSlowOpeningRows)};

// Energy saving: word 13 bits 2 and 4 together, word 24 bit 7. Any other
// combination of the three bits loads as "Effect First".
constinit const PatternRow kEnergySavingRows[] = {
    {0, {0b00, 0}},  // Effect First
    {1, {0b11, 0}},  // Performance First
    {2, {0b11, 1}},  // Low Power First
};
// Each row gives one code per part, in the order of the parts: first the two bits of word 13, then
// the bit of word 24. Index 2 therefore needs bits 2 and 4 of word 13 set and bit 7 of word 24
// set. Three of the eight combinations have a row. The other five, such as 0b01 with 0, or 0b00
// with 1, fall to missValue 0, so what was loaded cannot be told apart from a real "Effect First"
// by looking at the box.
constexpr PatternTable kEnergySaving = {
    .parts = {{13, BitRuns(BitRange{2, 2}, BitRange{4, 4})}, {24, BitRuns(BitRange{7, 7})}},
    .partCount = 2,
    .rows = listOf(kEnergySavingRows),
    .miss = PatternMiss::Value,
    .missValue = 0};

// A five-bit value the chip keeps in two words: value bits 0-2 first, then
// bits 3-4.
constexpr Split kFirstScanDimCompensation = {
    .parts = {{16, BitRuns(BitRange{7, 5})}, {15, BitRuns(BitRange{5, 4})}}, .count = 2};
// The parts are listed from the low end of the value upwards, so swapping them would change the
// number. A value of 22 is 0b10110: its low three bits 0b110 go to bits 3 to 1 of word 24, setting
// bits 3 and 2, and its high bits 0b10 go to bits 5 and 4 of word 9, setting bit 5. Word 24 also
// holds the slow-opening switch in bit 4 and the energy-saving bit 7, so the range must not grow
// upwards.
constexpr Split kLowGrayColorCastCompensation = {
    .parts = {{24, BitRuns(BitRange{3, 1})}, {9, BitRuns(BitRange{5, 4})}}, .count = 2};

// clang-format off
// Widgets | word, bits | codec, items or range; in load order. Rows 7, 10,
// 11 and 12 are one widget for all three colours.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbGhostEliminationLevel_Red", "sbGhostEliminationLevel_Green", "sbGhostEliminationLevel_Blue"},
     .word = 19, .bits = BitRange{4, 0}, .codec = Codec::InvertedNumber, .minimum = 0, .maximum = 31},
    {.kind = kSpin, .widgets = {"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"},
     .word = 7, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    {.kind = kSpin, .widgets = {"sbFirstScanDimCompensation_Red", "sbFirstScanDimCompensation_Green", "sbFirstScanDimCompensation_Blue"},
     .minimum = 0, .maximum = 31, .split = kFirstScanDimCompensation},
    {.kind = kSpin, .widgets = {"sbTimeOfFirstScanDimCompensation_Red", "sbTimeOfFirstScanDimCompensation_Green", "sbTimeOfFirstScanDimCompensation_Blue"},
     .word = 8, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    {.kind = kSpin, .widgets = {"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"},
     .minimum = 0, .maximum = 31, .split = kLowGrayColorCastCompensation},
    {.kind = kSpin, .widgets = {"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"},
     .word = 6, .bits = BitRange{7, 0}, .minimum = 0, .maximum = 255},
    {.kind = kSpin, .widgets = {"sbCouplingoptimization_2_Red", "sbCouplingoptimization_2_Green", "sbCouplingoptimization_2_Blue"},
     .word = 21, .bits = BitRange{4, 0}, .minimum = 0, .maximum = 31},
    // A plain register bit: it switches nothing on the page.
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingoptimization_2_Enable_Red", "cbCouplingoptimization_2_Enable_Green", "cbCouplingoptimization_2_Enable_Blue"},
     .word = 20, .bits = BitRange{5, 5}},
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingOptimization_2_Enhancement_Red"}, .scope = Scope::Shared,
     .word = 23, .bits = BitRange{1, 1}},
    {.kind = kCombo, .widgets = {"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"},
     .codec = Codec::Pattern, .items = kSlowOpeningItems, .pattern = &kSlowOpening},
    {.kind = WidgetKind::Check, .widgets = {"cbSlowOpening_Enable_Red", "cbSlowOpening_Enable_Green", "cbSlowOpening_Enable_Blue"},
     .word = 24, .bits = BitRange{4, 4}},
    {.kind = kCombo, .widgets = {"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"},
     .word = 18, .bits = BitRange{3, 2}, .items = kVoltageInflectionItems},
    {.kind = kCombo, .widgets = {"cbbEnergySavingMode"}, .scope = Scope::Shared,
     .codec = Codec::Pattern, .items = kEnergySavingItems, .pattern = &kEnergySaving},
    {.kind = kCombo, .widgets = {"cbbLowGrayscaleSmoothing"}, .scope = Scope::Shared,
     .word = 10, .bits = BitRange{7, 6}, .items = kSmoothingItems},
    // Checked turns the optimisation on, which the chip reads as a clear bit.
    {.kind = WidgetKind::Check, .widgets = {"cbOptimizationOfPhotographyStripes"}, .scope = Scope::Shared,
     .word = 10, .bits = BitRange{5, 5}, .codec = Codec::InvertedCheck},
};

// Set in this order, red, green, blue; the gain sliders follow at 63.
constinit const DefaultRow kDefaults[] = {
    {{"sbGhostEliminationLevel_Red", "sbGhostEliminationLevel_Green", "sbGhostEliminationLevel_Blue"}, {25, 25, 25}},
    {{"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"}, {1, 1, 1}},
    {{"sbFirstScanDimCompensation_Red", "sbFirstScanDimCompensation_Green", "sbFirstScanDimCompensation_Blue"}, {10, 12, 16}},
    {{"sbTimeOfFirstScanDimCompensation_Red", "sbTimeOfFirstScanDimCompensation_Green", "sbTimeOfFirstScanDimCompensation_Blue"}, {6, 6, 6}},
    {{"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"}, {0, 0, 0}},
    {{"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"}, {31, 30, 29}},
    {{"cbCouplingoptimization_2_Enable_Red", "cbCouplingoptimization_2_Enable_Green", "cbCouplingoptimization_2_Enable_Blue"}, {0, 1, 1}},
    {{"sbCouplingoptimization_2_Red", "sbCouplingoptimization_2_Green", "sbCouplingoptimization_2_Blue"}, {9, 9, 13}},
    {{"cbCouplingOptimization_2_Enhancement_Red"}, {0}},
    {{"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"}, {7, 7, 7}},
    {{"cbSlowOpening_Enable_Red", "cbSlowOpening_Enable_Green", "cbSlowOpening_Enable_Blue"}, {0, 0, 0}},
    {{"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}, {0, 0, 0}},
    {{"cbbEnergySavingMode"}, {0}},
    {{"cbbLowGrayscaleSmoothing"}, {3}},
    {{"cbOptimizationOfPhotographyStripes"}, {0}},
};
// clang-format on

// The energy-saving box always carries the text of its current item.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ToolTipFollowsText, .source = {"cbbEnergySavingMode"}},
};

// Designated initializers have to follow the order in which the members are declared, so a new
// entry goes in at its member's place and not simply at the end. registerCount and the length of
// kRegisterLabels are separate statements of the same number, 34, and must change together. The
// two context strings repeat the names of the namespaces that enclose the texts; if one is renamed
// alone, its texts are looked up under a context that has no entries. constinit makes the compiler
// reject an initializer that would need code at startup, so the tables are ready before any
// dynamic initialization runs.
constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN2153SClass",
              .classContext = "WinRegister_ICN2153S",
              .registerCount = 34,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_ICN2153S::kTitle,
              .width = 750,
              .height = 900,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN2153S"),
              .labelWidth = 260,
              .labelHeight = 30,
              // Narrower than the labels below it, as the chip's form has it.
              .commonHeaderBlankWidth = 240,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = {.headerRed = QT_TR_NOOP("R"),
                  .headerGreen = QT_TR_NOOP("G"),
                  .headerBlue = QT_TR_NOOP("B"),
                  .gainGroup = QT_TR_NOOP("Current Gain"),
                  .synchronize = QT_TR_NOOP("Synchronize"),
                  .gainRed = QT_TR_NOOP("R ："),
                  .gainGreen = QT_TR_NOOP("G ："),
                  .gainBlue = QT_TR_NOOP("B ："),
                  .percent = QT_TR_NOOP("%"),
                  .advancedMode = QT_TR_NOOP("Advanced Mode"),
                  .defaults = QT_TR_NOOP("Default"),
                  .send = QT_TR_NOOP("Send"),
                  .apply = QT_TR_NOOP("Apply"),
                  .close = QT_TR_NOOP("Close")},
    .codeTexts = WinRegister_ICN2153S::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn2153s, .defaultValue = 63},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_ICN2153S::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
    // The receiving-card page reloads its chip panel from every commit.
    .emitsParamChanged = true,
};

}  // namespace WinRegister_ICN2153SClass

}  // namespace

// The way into the tables from outside, since the unnamed namespace gives everything above
// internal linkage. Each call returns the same constant object with static storage, so the caller
// may keep the reference for the whole run of the program and must not try to release it.
const Editor& icn2153sEditorDescription() { return WinRegister_ICN2153SClass::kEditor; }
