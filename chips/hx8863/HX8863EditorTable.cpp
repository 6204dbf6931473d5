/*
 * Describes the HX8863 register editor as constant data. Rows place the widgets, fields tie the
 * same widget names to a word and bit range, and the defaults name them once more, so renaming a
 * widget means changing all three tables. The gain stands apart from the fields: its codec reads
 * and writes word 2. kEditor gathers the tables with the frame sizes and texts, and the
 * WinRegister_HX8863 constructor hands it to the engine. Several words are shared by two or more
 * fields, so each bit range must stay clear of its neighbours.
 */
#include "chips/hx8863/HX8863Descriptions.h"
#include "chips/hx8863/HX8863Gain.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_HX8863 {

// QT_TR_NOOP only marks the text for translation and leaves the pointer untouched, which is what
// lets it initialise a constant; the lookup happens later, in the context the frame names as
// classContext. That name must match this namespace. The %1 is the usual QString::arg placeholder,
// and the frame asks for the chip name through TitleKind::ChipName.
constexpr const char* kTitle = QT_TR_NOOP("Register Config %1");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_HX8863

// The form and its texts, looked up in the form context.
namespace WinRegister_HX8863Class {

// Boxes stand 25 pixels into their cells at 80 x 30; a spin box with the
// untitled check box that switches it on leaves 5 pixels between them.
constexpr CellLook kBoxLook{.spacing = 0, .lead = {LeadKind::Fixed, 25}, .boxWidth = 80};
// Used by the First Row Offset Level row alone; it differs from kBoxLook in nothing but the
// stretch factor of 1.
constexpr CellLook kStretchedLook{
    .spacing = 0, .lead = {LeadKind::Fixed, 25}, .boxWidth = 80, .stretch = 1};
// Used by the two coupling rows whose value and switch are separate fields of one word. In word 6
// the value takes bits 3-0 and the switch bit 4; in word 7 they take bits 4-1 and bit 5. A value
// can therefore be stored while its switch is off, as the defaults do: 13 with the switch at 0
// gives 0x0D in word 6.
constexpr CellLook kSwitchLook{.spacing = 5, .lead = {LeadKind::Fixed, 25}, .boxWidth = 80};

// clang-format off
// The cell names are the form's own and irregular: row 0's cells carry
// underscores, row 2's cells are named after row 0, and only rows 0, 1, 2
// and 4 wrap their cells in a widget of their own.
constinit const Row kRows[] = {
    {.name = "commonRow0", .label = "labelCommon0",
     .labelText = QT_TR_NOOP("Ghost Elimination Level ："),
     .wrapper = "row0Content",
     .cells = {boxCell(kBoxLook, "row_0_Red", WidgetKind::Spin, "sbCleanLevel_Red"),
               boxCell(kBoxLook, "row_0_Green", WidgetKind::Spin, "sbCleanLevel_Green"),
               boxCell(kBoxLook, "row_0_Blue", WidgetKind::Spin, "sbCleanLevel_Blue")}},
    {.name = "commonRow1", .label = "labelCommon1",
     .labelText = QT_TR_NOOP("Clamp Adjustment Time ："),
     .wrapper = "row1Content",
     .cells = {boxCell(kBoxLook, "row1Red", WidgetKind::Spin, "sbClampTime_Red"),
               boxCell(kBoxLook, "row1Green", WidgetKind::Spin, "sbClampTime_Green"),
               boxCell(kBoxLook, "row1Blue", WidgetKind::Spin, "sbClampTime_Blue")}},
    {.name = "commonRow2", .label = "labelCommon2",
     .labelText = QT_TR_NOOP("First Row Offset Level ："),
     .wrapper = "row2Content",
     .cells = {boxCell(kStretchedLook, "row0Red", WidgetKind::Spin, "sbRowOffset_Red"),
               boxCell(kStretchedLook, "row0Green", WidgetKind::Spin, "sbRowOffset_Green"),
               boxCell(kStretchedLook, "row0Blue", WidgetKind::Spin, "sbRowOffset_Blue")}},
    {.name = "commonRow3", .label = "labelCommon3",
     .labelText = QT_TR_NOOP("Low Gray Optimization ："),
     .cells = {boxCell(kBoxLook, "row3Red", WidgetKind::Combo, "cbbLowAshOptimize_Red"),
               boxCell(kBoxLook, "row3Green", WidgetKind::Combo, "cbbLowAshOptimize_Green"),
               boxCell(kBoxLook, "row3Blue", WidgetKind::Combo, "cbbLowAshOptimize_Blue")}},
    {.name = "commonRow4", .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Low Gray Compensation ："),
     .wrapper = "row4Content",
     .cells = {boxCell(kBoxLook, "row4Red", WidgetKind::Combo, "cbbGrayOffset_Red"),
               boxCell(kBoxLook, "row4Green", WidgetKind::Combo, "cbbGrayOffset_Green"),
               boxCell(kBoxLook, "row4Blue", WidgetKind::Combo, "cbbGrayOffset_Blue")}},
    {.name = "commonRow5", .label = "labelCommon5",
     .labelText = QT_TR_NOOP("Coupling Optimization 1 ："),
     .cells = {boxCell(kBoxLook, "row5Red", WidgetKind::Combo, "cbbCouplingOptimize_1_Red"),
               emptyCell("row5Green", 0),
               emptyCell("row5Blue", 0)}},
    {.name = "commonRow6", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {boxAndCheckCell(kSwitchLook, "row6Red", WidgetKind::Spin, "sbCouplingOptimize_2_Red", "cbCouplingOptimize_2_Red"),
               boxAndCheckCell(kSwitchLook, "row6Green", WidgetKind::Spin, "sbCouplingOptimize_2_Green", "cbCouplingOptimize_2_Green"),
               boxAndCheckCell(kSwitchLook, "row6Blue", WidgetKind::Spin, "sbCouplingOptimize_2_Blue", "cbCouplingOptimize_2_Blue")}},
    {.name = "commonRow7", .label = "labelCommon7",
     .labelText = QT_TR_NOOP("Coupling Enhancement ："),
     .cells = {boxAndCheckCell(kSwitchLook, "row7Red", WidgetKind::Spin, "sbCouplingEnhance_Red", "cbCouplingEnhance_Red"),
               boxAndCheckCell(kSwitchLook, "row7Green", WidgetKind::Spin, "sbCouplingEnhance_Green", "cbCouplingEnhance_Green"),
               boxAndCheckCell(kSwitchLook, "row7Blue", WidgetKind::Spin, "sbCouplingEnhance_Blue", "cbCouplingEnhance_Blue")}},
    {.name = "commonRow8", .label = "labelCommon8",
     .labelText = QT_TR_NOOP("Voltage Inflection ："),
     .cells = {boxCell(kBoxLook, "row8Red", WidgetKind::Combo, "cbbVoltage_Red"),
               boxCell(kBoxLook, "row8Green", WidgetKind::Combo, "cbbVoltage_Green"),
               boxCell(kBoxLook, "row8Blue", WidgetKind::Combo, "cbbVoltage_Blue")}},
    {.name = "commonRow9", .label = "labelCommon9",
     .labelText = QT_TR_NOOP("Energy Saving Mode ："),
     .cells = {{.name = "row9Red", .spacing = 5, .lead = {LeadKind::Fixed, 40},
                .widgets = {{.kind = WidgetKind::Check, .name = "cb_WorkModel",
                             .text = QT_TR_NOOP("Open")}}},
               emptyCell("row9Green", 5),
               emptyCell("row9Blue", 5)}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

// The array takes its length from the included list, while the frame states registerCount as 11 on
// its own, for words 0 to 10. Change the two together.
const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo11.inc"
};

// Items that are their own codes, so the index is the field's value.
const char* const kTwoCodes[] = {"0", "1"};
// Serves Low Gray Optimization, whose three bits can also hold 6 and 7. Those have no item here,
// so this list needs the code table below, unlike the lists whose items cover their whole field.
const char* const kSixCodes[] = {"0", "1", "2", "3", "4", "5"};
// Covers each value of the three-bit Low Gray Compensation field, so a stored code cannot fall
// outside the list. The field is bits 7-5 of word 4, the word whose bits 3-2 hold the panel's
// refresh-times code, so its range must not grow downwards.
const char* const kEightCodes[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// The position of a text is the code stored in word 3 bits 7-6, so reordering the list would
// change what existing registers mean. The steps are uneven, with no 0.40 V between the last two,
// so the voltage cannot be computed from the code. The default index 2 is 0.35 V and sets 0x80;
// with the default row offset of 16 in bits 5-1, which adds 0x20, the two fields make 0xA0.
const char* const kVoltages[] = {"0.25 V", "0.30 V", "0.35 V", "0.45 V"};

// Low Gray Optimization has six of the field's eight codes; the two the
// chip does not offer show, and store, as code 0.
const int kLowAshCodes[] = {0, 1, 2, 3, 4, 5};
// Example: a red word 1 of 0xC5 has 6 in bits 7-5, which is not in the list, so loadMiss shows
// item 0, while the clamp time in bits 4-0 still reads 5. Storing the shown item leaves 0x05 in
// the two fields. With the defaults, code 4 and clamp time 5, they hold 0x85.
constinit const CodeTable kLowAsh = {.codes = listOf(kLowAshCodes), .loadMiss = 0};

// clang-format off
// Widgets | word, bits | codec, items or range; rows in page order. Rows 5
// and 9 are one widget for all three colours. Words 0 and 8 to 10 have no
// field: the advanced page alone edits them.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Spin, .widgets = {"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"},
     .reg = {.word = 5, .bits = BitRange{3, 0}}, .range = {0, 15}},
    {.kind = WidgetKind::Spin, .widgets = {"sbClampTime_Red", "sbClampTime_Green", "sbClampTime_Blue"},
     .reg = {.word = 1, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = WidgetKind::Spin, .widgets = {"sbRowOffset_Red", "sbRowOffset_Green", "sbRowOffset_Blue"},
     .reg = {.word = 3, .bits = BitRange{5, 1}}, .range = {0, 31}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbLowAshOptimize_Red", "cbbLowAshOptimize_Green", "cbbLowAshOptimize_Blue"},
     .reg = {.word = 1, .bits = BitRange{7, 5}, .codes = &kLowAsh}, .coding = Coding::CodeTable, .items = {.texts = listOf(kSixCodes)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .reg = {.word = 4, .bits = BitRange{7, 5}}, .items = {.texts = listOf(kEightCodes)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCouplingOptimize_1_Red"},
     .reg = {.word = 5, .bits = BitRange{7, 7}, .colours = Colours::Shared}, .items = {.texts = listOf(kTwoCodes)}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCouplingOptimize_2_Red", "sbCouplingOptimize_2_Green", "sbCouplingOptimize_2_Blue"},
     .reg = {.word = 6, .bits = BitRange{3, 0}}, .range = {0, 15}},
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingOptimize_2_Red", "cbCouplingOptimize_2_Green", "cbCouplingOptimize_2_Blue"},
     .reg = {.word = 6, .bits = BitRange{4, 4}}},
    {.kind = WidgetKind::Spin, .widgets = {"sbCouplingEnhance_Red", "sbCouplingEnhance_Green", "sbCouplingEnhance_Blue"},
     .reg = {.word = 7, .bits = BitRange{4, 1}}, .range = {0, 15}},
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingEnhance_Red", "cbCouplingEnhance_Green", "cbCouplingEnhance_Blue"},
     .reg = {.word = 7, .bits = BitRange{5, 5}}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"},
     .reg = {.word = 3, .bits = BitRange{7, 6}}, .items = {.texts = listOf(kVoltages)}},
    {.kind = WidgetKind::Check, .widgets = {"cb_WorkModel"},
     .reg = {.word = 5, .bits = BitRange{4, 4}, .colours = Colours::Shared}},
};

// Set in this order, the same for every colour; the gain sliders follow.
constinit const DefaultRow kDefaults[] = {
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {14, 14, 14}},
    {{"sbClampTime_Red", "sbClampTime_Green", "sbClampTime_Blue"}, {5, 5, 5}},
    {{"sbRowOffset_Red", "sbRowOffset_Green", "sbRowOffset_Blue"}, {16, 16, 16}},
    {{"cbbLowAshOptimize_Red", "cbbLowAshOptimize_Green", "cbbLowAshOptimize_Blue"}, {4, 4, 4}},
    {{"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, {0, 0, 0}},
    {{"cbbCouplingOptimize_1_Red"}, {1}},
    {{"cbCouplingOptimize_2_Red", "cbCouplingOptimize_2_Green", "cbCouplingOptimize_2_Blue"}, {0, 0, 0}},
    {{"sbCouplingOptimize_2_Red", "sbCouplingOptimize_2_Green", "sbCouplingOptimize_2_Blue"}, {13, 13, 13}},
    {{"cbCouplingEnhance_Red", "cbCouplingEnhance_Green", "cbCouplingEnhance_Blue"}, {0, 0, 0}},
    {{"sbCouplingEnhance_Red", "sbCouplingEnhance_Green", "sbCouplingEnhance_Blue"}, {6, 6, 6}},
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {2, 2, 2}},
    {{"cb_WorkModel"}, {0}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_HX8863Class",
              .classContext = "WinRegister_HX8863",
              .registerCount = 11,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::ChipName,
              .title = WinRegister_HX8863::kTitle,
              .width = 680,
              .height = 720,
              .windowTitle = QT_TR_NOOP("WinRegister_HX8863"),
              .labelWidth = 180,
              .labelHeight = 0,
              .commonHeaderBlankWidth = 180,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_HX8863::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::hx8863, .defaultValue = 149},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_HX8863::kQuestionTitle,
};

}  // namespace WinRegister_HX8863Class

}  // namespace

// The object is constant-initialised and has static storage, so it is ready before any constructor
// runs and the engine may keep the reference. As a check on the gain entry: the default 149 lies
// in the upper range, so the codec stores 149 - 86 = 63 with bit 7 set, 0xBF in word 2, and shows
// (149 - 85) x 1.56 = 99.84 percent.
const Editor& hx8863EditorDescription() { return WinRegister_HX8863Class::kEditor; }
