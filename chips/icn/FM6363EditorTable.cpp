/*
 * Describes the FM6363 register editor as constant data and runs no logic of its own. kRows lays
 * out the page and names the widgets, kFields ties those names to bits of a register word, and
 * kDefaults lists values to set under the same names. kEditor gathers the three with the frame,
 * the texts and the gain codec, and fm6363EditorDescription() hands it out. The widget name is the
 * link between the tables, so a renamed widget has to change in each table that lists it. Fields
 * hold one value per colour unless marked Colours::Shared, as the last four are.
 */
#include "chips/icn/FM6363Gain.h"
#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_FM6363 {

// QT_TR_NOOP only marks the literal for extraction and leaves it unchanged; the translation is
// looked up later. The mark is filed under the enclosing namespace, so the namespace name has to
// stay equal to .classContext in kEditor. If the two drift apart, the lookup finds nothing and Qt
// falls back to the English text. The separate .windowTitle is marked in the form's namespace
// instead.
constexpr const char* kTitle = QT_TR_NOOP("Register Config FM6363");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_FM6363

// The form and its texts, looked up in the form context.
namespace WinRegister_FM6363Class {

// Boxes stand 20 pixels into their cells at 80 x 30, beside their switch if
// they have one; a check box alone in its cell stands a little further in,
// 80 wide.
constexpr CellLook kBoxLook{.spacing = 3, .lead = {LeadKind::Fixed, 20}, .boxWidth = 80};
// Used by row 7 in all three colours and by rows 9 to 11 in the red cell, where a check box has
// the cell to itself. No boxWidth is given here because each checkCell() call passes its width of
// 80 as the last argument. The switches beside a spin or combo box take kBoxLook instead, so a
// change here leaves rows 0, 1, 2 and 4 alone.
constexpr CellLook kCheckLook{.spacing = 3, .lead = {LeadKind::Fixed, 28}};
// One marked literal serves all six stand-alone check boxes: three in row 7 and one each in rows
// 9, 10 and 11. It has to be marked inside this namespace, because form texts are looked up under
// the form context. The switches made by boxAndCheckCell() are given no caption.
constexpr const char* kEnabled = QT_TR_NOOP("Enabled");

// clang-format off
constinit const Row kRows[] = {
    {.name = "commonItem_0", .label = "labelCommon0",
     .labelText = QT_TR_NOOP("Lower Ghost Elimination Level ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_0_Red", WidgetKind::Spin, "sbLowerGostEliminationLevel_Red", "cbLowerGostEliminationLevel_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_0_Green", WidgetKind::Spin, "sbLowerGostEliminationLevel_Green", "cbLowerGostEliminationLevel_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_0_Blue", WidgetKind::Spin, "sbLowerGostEliminationLevel_Blue", "cbLowerGostEliminationLevel_Blue")}},
    {.name = "commonItem_1", .label = "labelCommon1",
     .labelText = QT_TR_NOOP("Low Gray Color Cast Compensation ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_1_Red", WidgetKind::Spin, "sbLowGrayscaleColorCastCompensation_Red", "cbLowGrayscaleColorCastCompensation_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_1_Green", WidgetKind::Spin, "sbLowGrayscaleColorCastCompensation_Green", "cbLowGrayscaleColorCastCompensation_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_1_Blue", WidgetKind::Spin, "sbLowGrayscaleColorCastCompensation_Blue", "cbLowGrayscaleColorCastCompensation_Blue")}},
    {.name = "commonItem_2", .label = "labelCommon2",
     .labelText = QT_TR_NOOP("First Scan Of Dim Compensation ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_2_Red", WidgetKind::Combo, "cbbFirstScanOfDimCompensation_Red", "cbFirstScanOfDimCompensation_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_2_Green", WidgetKind::Combo, "cbbFirstScanOfDimCompensation_Green", "cbFirstScanOfDimCompensation_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_2_Blue", WidgetKind::Combo, "cbbFirstScanOfDimCompensation_Blue", "cbFirstScanOfDimCompensation_Blue")}},
    {.name = "commonItem_3", .label = "labelCommon3",
     .labelText = QT_TR_NOOP("Channel Staggering ："),
     .cells = {boxCell(kBoxLook, "commonItem_3_Red", WidgetKind::Combo, "cbbChannelStaggering_Red"),
               boxCell(kBoxLook, "commonItem_3_Green", WidgetKind::Combo, "cbbChannelStaggering_Green"),
               boxCell(kBoxLook, "commonItem_3_Blue", WidgetKind::Combo, "cbbChannelStaggering_Blue")}},
    {.name = "commonItem_4", .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Coupling Optimization ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_4_Red", WidgetKind::Combo, "cbbCouplingOptimization_Red", "cbCouplingOptimization_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_4_Green", WidgetKind::Combo, "cbbCouplingOptimization_Green", "cbCouplingOptimization_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_4_Blue", WidgetKind::Combo, "cbbCouplingOptimization_Blue", "cbCouplingOptimization_Blue")}},
    {.name = "commonItem_5", .label = "labelCommon5",
     .labelText = QT_TR_NOOP("Channel Opening Speed ："),
     .cells = {boxCell(kBoxLook, "commonItem_5_Red", WidgetKind::Combo, "cbbChannelOpeningSpeed_Red"),
               boxCell(kBoxLook, "commonItem_5_Green", WidgetKind::Combo, "cbbChannelOpeningSpeed_Green"),
               boxCell(kBoxLook, "commonItem_5_Blue", WidgetKind::Combo, "cbbChannelOpeningSpeed_Blue")}},
    {.name = "commonItem_6", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Channel Closing Speed ："),
     .cells = {boxCell(kBoxLook, "commonItem_6_Red", WidgetKind::Combo, "cbbChannelClosingSpeed_Red"),
               boxCell(kBoxLook, "commonItem_6_Green", WidgetKind::Combo, "cbbChannelClosingSpeed_Green"),
               boxCell(kBoxLook, "commonItem_6_Blue", WidgetKind::Combo, "cbbChannelClosingSpeed_Blue")}},
    {.name = "commonItem_7", .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Text Ghosting Elimination ："),
     .cells = {checkCell(kCheckLook, "commonItem_7_Red", "cbTextGhostingElimination_Red", kEnabled, 80),
               checkCell(kCheckLook, "commonItem_7_Green", "cbTextGhostingElimination_Green", kEnabled, 80),
               checkCell(kCheckLook, "commonItem_7_Blue", "cbTextGhostingElimination_Blue", kEnabled, 80)}},
    {.name = "commonItem_8", .label = "labelCommon8",
     .labelText = QT_TR_NOOP("Low Grayscale Spots Improvement ："),
     .cells = {boxCell(kBoxLook, "commonItem_8_Red", WidgetKind::Combo, "cbbLowGrayscaleSpotsImprovement"),
               emptyCell("commonItem_8_Green"),
               emptyCell("commonItem_8_Blue")}},
    {.name = "commonItem_9", .label = "labelCommon9",
     .labelText = QT_TR_NOOP("Cross-Board Coupling Optimization ："),
     .cells = {checkCell(kCheckLook, "commonItem_9_Red", "cbCrossBoardCouplingOptimization", kEnabled, 80),
               emptyCell("commonItem_9_Green"),
               emptyCell("commonItem_9_Blue")}},
    {.name = "commonItem_10", .label = "labelCommon10",
     .labelText = QT_TR_NOOP("Ghost Elimination Enhancement ："),
     .cells = {checkCell(kCheckLook, "commonItem_10_Red", "cbGhostEliminationEnhancement", kEnabled, 80),
               emptyCell("commonItem_10_Green"),
               emptyCell("commonItem_10_Blue")}},
    {.name = "commonItem_11", .label = "labelCommon11",
     .labelText = QT_TR_NOOP("Clampling Enhancement ："),
     .cells = {checkCell(kCheckLook, "commonItem_11_Red", "cbClamplingEnhancement", kEnabled, 80),
               emptyCell("commonItem_11_Green"),
               emptyCell("commonItem_11_Blue")}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The include supplies the initialisers, so the array's length comes from that list, while kEditor
// states .registerCount = 5 separately; the two have to be kept in step. The fields below and the
// gain use words 0 to 4, which is five words and agrees with that count. Placing a field in a
// further word means checking both the count and the labels.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo05.inc"
};

// Every item is its own code, so the index is the field's value.
const char* const kTwoCodes[] = {"0", "1"};
// Position matters here: inserting or reordering an entry would change the code stored for the
// entries after it. Four entries fill a two-bit field exactly, so each value that can be read from
// the bits, 0 to 3, has an item to show. For example, the default channel opening speed is item 2,
// and in bits 9 to 8 of word 3 that is 2 << 8 = 0x200.
const char* const kFourCodes[] = {"0", "1", "2", "3"};

// Serves the coupling optimization combo, whose field is the single bit 13 of word 4. The switch
// next to that combo is a separate field, bit 12 of word 3, so one row of the page reaches into
// two words: with both at their default of 1, word 3 gains 0x1000 and word 4 gains 0x2000.
// kTwoCodes must keep static storage, since this constant refers to the array.
constexpr Items kTwo = {.texts = listOf(kTwoCodes)};
// Shared by five combos, each on a two-bit field; a list of another length for one of them needs
// its own Items. Three of the five sit in word 3 beside two switches, so their bit ranges must not
// overlap. With the defaults, that word collects 3 << 4 = 0x30, 2 << 8 = 0x200, 2 << 10 = 0x800, 1
// << 12 = 0x1000 and 1 << 14 = 0x4000, together 0x5A30.
constexpr Items kFour = {.texts = listOf(kFourCodes)};

// clang-format off
// Widgets | word, bits | codec, items or range; rows in page order. Rows 8
// to 11 are one widget for all three colours.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Check, .widgets = {"cbLowerGostEliminationLevel_Red", "cbLowerGostEliminationLevel_Green", "cbLowerGostEliminationLevel_Blue"},
     .reg = {.word = 2, .bits = BitRange{2, 2}}},
    {.kind = WidgetKind::Spin, .widgets = {"sbLowerGostEliminationLevel_Red", "sbLowerGostEliminationLevel_Green", "sbLowerGostEliminationLevel_Blue"},
     .reg = {.word = 1, .bits = BitRange{14, 10}}, .range = {0, 31}},
    {.kind = WidgetKind::Check, .widgets = {"cbLowGrayscaleColorCastCompensation_Red", "cbLowGrayscaleColorCastCompensation_Green", "cbLowGrayscaleColorCastCompensation_Blue"},
     .reg = {.word = 3, .bits = BitRange{14, 14}}},
    {.kind = WidgetKind::Spin, .widgets = {"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"},
     .reg = {.word = 2, .bits = BitRange{7, 4}}, .range = {0, 15}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbFirstScanOfDimCompensation_Red", "cbbFirstScanOfDimCompensation_Green", "cbbFirstScanOfDimCompensation_Blue"},
     .reg = {.word = 3, .bits = BitRange{5, 4}}, .items = kFour},
    // The chip has no switch for this compensation: the boxes stay hidden
    // and touch no bit.
    {.kind = WidgetKind::Check, .widgets = {"cbFirstScanOfDimCompensation_Red", "cbFirstScanOfDimCompensation_Green", "cbFirstScanOfDimCompensation_Blue"},
     .hidden = true, .bound = false},
    {.kind = WidgetKind::Combo, .widgets = {"cbbChannelStaggering_Red", "cbbChannelStaggering_Green", "cbbChannelStaggering_Blue"},
     .reg = {.word = 2, .bits = BitRange{11, 10}}, .items = kFour},
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingOptimization_Red", "cbCouplingOptimization_Green", "cbCouplingOptimization_Blue"},
     .reg = {.word = 3, .bits = BitRange{12, 12}}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCouplingOptimization_Red", "cbbCouplingOptimization_Green", "cbbCouplingOptimization_Blue"},
     .reg = {.word = 4, .bits = BitRange{13, 13}}, .items = kTwo},
    {.kind = WidgetKind::Combo, .widgets = {"cbbChannelOpeningSpeed_Red", "cbbChannelOpeningSpeed_Green", "cbbChannelOpeningSpeed_Blue"},
     .reg = {.word = 3, .bits = BitRange{9, 8}}, .items = kFour},
    {.kind = WidgetKind::Combo, .widgets = {"cbbChannelClosingSpeed_Red", "cbbChannelClosingSpeed_Green", "cbbChannelClosingSpeed_Blue"},
     .reg = {.word = 3, .bits = BitRange{11, 10}}, .items = kFour},
    {.kind = WidgetKind::Check, .widgets = {"cbTextGhostingElimination_Red", "cbTextGhostingElimination_Green", "cbTextGhostingElimination_Blue"},
     .reg = {.word = 1, .bits = BitRange{0, 0}}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLowGrayscaleSpotsImprovement"},
     .reg = {.word = 0, .bits = BitRange{7, 6}, .colours = Colours::Shared}, .items = kFour},
    {.kind = WidgetKind::Check, .widgets = {"cbCrossBoardCouplingOptimization"},
     .reg = {.word = 0, .bits = BitRange{3, 3}, .colours = Colours::Shared}},
    {.kind = WidgetKind::Check, .widgets = {"cbGhostEliminationEnhancement"},
     .reg = {.word = 4, .bits = BitRange{10, 10}, .colours = Colours::Shared}},
    {.kind = WidgetKind::Check, .widgets = {"cbClamplingEnhancement"},
     .reg = {.word = 4, .bits = BitRange{9, 9}, .colours = Colours::Shared}},
};

// Applied top to bottom, each row red then green then blue, the sliders
// last.
constinit const DefaultRow kDefaults[] = {
    {{"cbLowerGostEliminationLevel_Red", "cbLowerGostEliminationLevel_Green", "cbLowerGostEliminationLevel_Blue"}, {1, 1, 1}},
    {{"sbLowerGostEliminationLevel_Red", "sbLowerGostEliminationLevel_Green", "sbLowerGostEliminationLevel_Blue"}, {28, 25, 21}},
    {{"cbLowGrayscaleColorCastCompensation_Red", "cbLowGrayscaleColorCastCompensation_Green", "cbLowGrayscaleColorCastCompensation_Blue"}, {1, 1, 1}},
    {{"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"}, {11, 11, 11}},
    {{"cbbFirstScanOfDimCompensation_Red", "cbbFirstScanOfDimCompensation_Green", "cbbFirstScanOfDimCompensation_Blue"}, {3, 3, 3}},
    {{"cbbChannelStaggering_Red", "cbbChannelStaggering_Green", "cbbChannelStaggering_Blue"}, {0, 0, 0}},
    {{"cbbChannelOpeningSpeed_Red", "cbbChannelOpeningSpeed_Green", "cbbChannelOpeningSpeed_Blue"}, {2, 2, 2}},
    {{"cbbChannelClosingSpeed_Red", "cbbChannelClosingSpeed_Green", "cbbChannelClosingSpeed_Blue"}, {2, 2, 2}},
    {{"cbCouplingOptimization_Red", "cbCouplingOptimization_Green", "cbCouplingOptimization_Blue"}, {1, 1, 1}},
    {{"cbbCouplingOptimization_Red", "cbbCouplingOptimization_Green", "cbbCouplingOptimization_Blue"}, {1, 1, 1}},
    {{"cbTextGhostingElimination_Red", "cbTextGhostingElimination_Green", "cbTextGhostingElimination_Blue"}, {0, 0, 0}},
    {{"cbbLowGrayscaleSpotsImprovement"}, {2}},
    {{"cbCrossBoardCouplingOptimization"}, {1}},
    {{"cbGhostEliminationEnhancement"}, {1}},
    {{"cbClamplingEnhancement"}, {1}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_FM6363Class",
              .classContext = "WinRegister_FM6363",
              .registerCount = 5,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_FM6363::kTitle,
              .width = 700,
              .height = 800,
              .windowTitle = QT_TR_NOOP("WinRegister_FM6363"),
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
    .codeTexts = WinRegister_FM6363::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::fm6363, .defaultValue = 398},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_FM6363::kQuestionTitle,
};

}  // namespace WinRegister_FM6363Class

}  // namespace

// The returned reference stays valid for the whole run, because kEditor has static storage. Being
// constinit, it is ready before any dynamic initialisation, so a caller may ask for it at any
// time; an entry that needed run-time set-up would stop the build. The gain is therefore stored as
// the address of register_gains::fm6363, not as a finished codec. Word 1 shows how fields and gain
// share a word: the red defaults give 28 << 10 = 0x7000 for the ghost level and 0x39C for gain
// 398, together 0x739C.
const Editor& fm6363EditorDescription() { return WinRegister_FM6363Class::kEditor; }
