#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/icn/ICN2053Gain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN2053 {

constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN2053");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_ICN2053

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN2053Class {

// Every widget of a cell stands at its left after a small fixed indent;
// combo boxes measure 70 x 30.
constexpr CellLook kLook{.spacing = 3, .lead = {LeadKind::Fixed, 10}, .boxWidth = 70};
constexpr const char* kOpen = QT_TR_NOOP("Open");

// clang-format off
constinit const Row kRows[] = {
    {.name = "commonRow0", .label = "labelCommon0",
     .labelText = QT_TR_NOOP("First Scan Dark Offset ："),
     .wrapper = "row0Content",
     .cells = {boxCell(kLook, "row0Red", WidgetKind::Combo, "cbbScanOffset_Red"),
               boxCell(kLook, "row0Green", WidgetKind::Combo, "cbbScanOffset_Green"),
               boxCell(kLook, "row0Blue", WidgetKind::Combo, "cbbScanOffset_Blue")}},
    {.name = "commonRow1", .label = "labelCommon1",
     .labelText = QT_TR_NOOP("Low Grayscale Smoothing ："),
     .wrapper = "row1Content",
     .cells = {boxCell(kLook, "row1Red", WidgetKind::Combo, "cbbHomogeneity_Red"),
               emptyCell("row1Green"),
               emptyCell("row1Blue")}},
    {.name = "commonRow2", .label = "labelCommon2",
     .labelText = QT_TR_NOOP("Low Gray Compensation ："),
     .wrapper = "row2Content",
     .cells = {boxAndCheckCell(kLook, "row2Red", WidgetKind::Combo, "cbbGrayOffset_Red", "cbRedGrayOffset"),
               boxAndCheckCell(kLook, "row2Green", WidgetKind::Combo, "cbbGrayOffset_Green", "cbGreenGrayOffset"),
               boxAndCheckCell(kLook, "row2Blue", WidgetKind::Combo, "cbbGrayOffset_Blue", "cbBlueGrayOffset")}},
    {.name = "commonRow3", .label = "labelCommon3",
     .labelText = QT_TR_NOOP("Ghost Elimination Level ："),
     .wrapper = "row3Content",
     .cells = {boxCell(kLook, "row3Red", WidgetKind::Combo, "cbbCleanLevel_Red"),
               boxCell(kLook, "row3Green", WidgetKind::Combo, "cbbCleanLevel_Green"),
               boxCell(kLook, "row3Blue", WidgetKind::Combo, "cbbCleanLevel_Blue")}},
    {.name = "commonRow4", .label = "labelCommon4",
     .labelText = QT_TR_NOOP("Text Ghosting Elimination ："),
     .wrapper = "row4Content",
     .cells = {checkCell(kLook, "row4Red", "cbRedFontClean", kOpen),
               checkCell(kLook, "row4Green", "cbGreenFontClean", kOpen),
               checkCell(kLook, "row4Blue", "cbBlueFontClean", kOpen)}},
    {.name = "commonRow5", .label = "labelCommon5",
     .labelText = QT_TR_NOOP("Cross-Board Coupling ："),
     .wrapper = "row5Content",
     .cells = {checkCell(kLook, "row5Red", "cbPWM", kOpen),
               emptyCell("row5Green"),
               emptyCell("row5Blue")}},
};
// clang-format on

#include "chips/engine/EditorFormTexts.inc"

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo04.inc"
};

const char* const kScanOffsets[] = {"0", "1", "2", "3", "4"};
const char* const kSmoothing[] = {"0", "1", "2", "3"};
const char* const kCompensation[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                     "9", "10", "11", "12", "13", "14", "15", "16"};
const char* const kCleanLevels[] = {
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31"};

// Bit 6 switches the first-scan offset on, bits 4-5 are its level less one:
// a level without the switch reads as off.
const int kScanOffsetCodes[] = {0, 4, 5, 6, 7};
constinit const CodeTable kScanOffset = {.codes = listOf(kScanOffsetCodes), .loadMiss = 0};

// clang-format off
// Widgets | word, bits | codec, items, in the order the editor loads them;
// the gain follows last. Smoothing and cross-board coupling are one widget
// for all colours, read from red. Compensation runs backwards ("1" -> 15,
// "16" -> 0) and is loaded and stored regardless of its enable box, which
// owns a separate bit.
constinit const Field kFields[] = {
    {.kind = WidgetKind::Combo, .widgets = {"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"},
     .reg = {.word = 3, .bits = BitRange{6, 4}, .codes = &kScanOffset}, .coding = Coding::CodeTable, .items = {.texts = listOf(kScanOffsets)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbHomogeneity_Red"},
     .reg = {.word = 0, .bits = BitRange{7, 6}, .colours = Colours::Shared}, .items = {.texts = listOf(kSmoothing)}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"},
     .reg = {.word = 2, .bits = BitRange{7, 4}}, .coding = Coding::InvertedNumber, .items = {.texts = listOf(kCompensation)}},
    {.kind = WidgetKind::Check, .widgets = {"cbRedGrayOffset", "cbGreenGrayOffset", "cbBlueGrayOffset"},
     .reg = {.word = 3, .bits = BitRange{14, 14}}},
    {.kind = WidgetKind::Combo, .widgets = {"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"},
     .reg = {.word = 1, .bits = BitRange{14, 10}}, .items = {.texts = listOf(kCleanLevels)}},
    {.kind = WidgetKind::Check, .widgets = {"cbRedFontClean", "cbGreenFontClean", "cbBlueFontClean"},
     .reg = {.word = 1, .bits = BitRange{0, 0}}, .coding = Coding::InvertedCheck},
    {.kind = WidgetKind::Check, .widgets = {"cbPWM"},
     .reg = {.word = 0, .bits = BitRange{3, 3}, .colours = Colours::Shared}},
};

// Set in this order, red, green, blue; the gain sliders follow at 161.5 %.
constinit const DefaultRow kDefaults[] = {
    {{"cbbScanOffset_Red", "cbbScanOffset_Green", "cbbScanOffset_Blue"}, {4, 3, 3}},
    {{"cbbHomogeneity_Red"}, {0}},
    {{"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}, {15, 15, 15}},
    {{"cbRedGrayOffset", "cbGreenGrayOffset", "cbBlueGrayOffset"}, {0, 0, 0}},
    {{"cbbCleanLevel_Red", "cbbCleanLevel_Green", "cbbCleanLevel_Blue"}, {31, 28, 23}},
    {{"cbRedFontClean", "cbGreenFontClean", "cbBlueFontClean"}, {1, 1, 1}},
    {{"cbPWM"}, {1}},
};

// Each enable box lets its colour's compensation be edited while ticked,
// and every load sets that state from the box's bit.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::CheckEnables,
     .source = {"cbRedGrayOffset", "cbGreenGrayOffset", "cbBlueGrayOffset"},
     .target = {"cbbGrayOffset_Red", "cbbGrayOffset_Green", "cbbGrayOffset_Blue"}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_ICN2053Class",
              .classContext = "WinRegister_ICN2053",
              .registerCount = 4,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              .title = WinRegister_ICN2053::kTitle,
              .width = 680,
              .height = 560,
              .windowTitle = QT_TR_NOOP("WinRegister_ICN2053"),
              .labelWidth = 180,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 180,
              .registerHeaderBlankWidth = 80,
              .commonMargins = {15, 0, 15, 0},
              .commonSpacing = 0,
              .rowMargins = {0, 0, 0, 0},
              .rowSpacing = 0,
              .registerMargins = {15, 0, 15, 0},
              .registerSpacing = 0},
    .formTexts = kFormTexts,
    .codeTexts = WinRegister_ICN2053::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .gain = {.codec = &register_gains::icn2053, .defaultValue = 1615},
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_ICN2053::kQuestionTitle,
    .behaviours = listOf(kBehaviours),
};

}  // namespace WinRegister_ICN2053Class

}  // namespace

const Editor& icn2053EditorDescription() { return WinRegister_ICN2053Class::kEditor; }
