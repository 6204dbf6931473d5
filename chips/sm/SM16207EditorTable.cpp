#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_SM16207 {

constexpr const char* kTitle = QT_TR_NOOP("Register Config SM16207S_208S");
#include "chips/engine/EditorCodeTexts.inc"

}  // namespace WinRegister_SM16207

// The form and its texts, looked up in the form context.
namespace WinRegister_SM16207Class {

// Each 80 x 30 spin box stands 20 pixels into its cell, a stretch after it.
constexpr CellLook kLook{.spacing = 0, .lead = {LeadKind::Fixed, 20}, .boxWidth = 80};

constexpr WidgetKind kSpin = WidgetKind::Spin;

// clang-format off
// The page's order is not the bits' order: level 1 (bits 13-15), level 2
// (4-6), low gray (7-9), first scan (10-12).
constinit const Row kRows[] = {
    boxRow(kLook, "commonItem_0", "labelCommon0", QT_TR_NOOP("Ghost Elimination 1 Level ："), kSpin,
            {"commonItem_0_Red", "commonItem_0_Green", "commonItem_0_Blue"},
            {"sbGhostEliminationLevel_1_Red", "sbGhostEliminationLevel_1_Green", "sbGhostEliminationLevel_1_Blue"}),
    boxRow(kLook, "commonItem_1", "labelCommon1", QT_TR_NOOP("Ghost Elimination 2 Level ："), kSpin,
            {"commonItem_1_Red", "commonItem_1_Green", "commonItem_1_Blue"},
            {"sbGhostEliminationLevel_2_Red", "sbGhostEliminationLevel_2_Green", "sbGhostEliminationLevel_2_Blue"}),
    boxRow(kLook, "commonItem_2", "labelCommon2", QT_TR_NOOP("Low Gray Color Cast Compensation ："), kSpin,
            {"commonItem_2_Red", "commonItem_2_Green", "commonItem_2_Blue"},
            {"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"}),
    boxRow(kLook, "commonItem_3", "labelCommon3", QT_TR_NOOP("First Scan Dim Compensation ："), kSpin,
            {"commonItem_3_Red", "commonItem_3_Green", "commonItem_3_Blue"},
            {"sbFirstScanDimCompensation_Red", "sbFirstScanDimCompensation_Green", "sbFirstScanDimCompensation_Blue"}),
};
// clang-format on

const char* const kRegisterLabels[] = {
#include "chips/engine/RegisterLabelsTo01.inc"
};

// clang-format off
// Word 0 of each colour, in the page's order; bits 0-3 belong to no field.
constinit const Field kFields[] = {
    {.kind = kSpin, .widgets = {"sbGhostEliminationLevel_1_Red", "sbGhostEliminationLevel_1_Green", "sbGhostEliminationLevel_1_Blue"},
     .reg = {.word = 0, .bits = BitRange{15, 13}}, .range = {0, 7}},
    {.kind = kSpin, .widgets = {"sbGhostEliminationLevel_2_Red", "sbGhostEliminationLevel_2_Green", "sbGhostEliminationLevel_2_Blue"},
     .reg = {.word = 0, .bits = BitRange{6, 4}}, .range = {0, 7}},
    {.kind = kSpin, .widgets = {"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"},
     .reg = {.word = 0, .bits = BitRange{9, 7}}, .range = {0, 7}},
    {.kind = kSpin, .widgets = {"sbFirstScanDimCompensation_Red", "sbFirstScanDimCompensation_Green", "sbFirstScanDimCompensation_Blue"},
     .reg = {.word = 0, .bits = BitRange{12, 10}}, .range = {0, 7}},
};

// Set in this order, red, green, blue.
constinit const DefaultRow kDefaults[] = {
    {{"sbGhostEliminationLevel_1_Red", "sbGhostEliminationLevel_1_Green", "sbGhostEliminationLevel_1_Blue"}, {5, 5, 5}},
    {{"sbGhostEliminationLevel_2_Red", "sbGhostEliminationLevel_2_Green", "sbGhostEliminationLevel_2_Blue"}, {4, 4, 4}},
    {{"sbLowGrayscaleColorCastCompensation_Red", "sbLowGrayscaleColorCastCompensation_Green", "sbLowGrayscaleColorCastCompensation_Blue"}, {0, 1, 1}},
    {{"sbFirstScanDimCompensation_Red", "sbFirstScanDimCompensation_Green", "sbFirstScanDimCompensation_Blue"}, {0, 6, 4}},
};
// clang-format on

constinit const Editor kEditor = {
    .frame = {.formContext = "WinRegister_SM16207Class",
              .classContext = "WinRegister_SM16207",
              .registerCount = 1,
              .registerLabels = listOf(kRegisterLabels),
              .titleKind = TitleKind::Fixed,
              // The chip ships as the 207S and the 208S; the title names both.
              .title = WinRegister_SM16207::kTitle,
              .width = 680,
              .height = 307,
              .windowTitle = QT_TR_NOOP("WinRegister_SM16207"),
              .labelWidth = 240,
              .labelHeight = 30,
              .commonHeaderBlankWidth = 240,
              .registerHeaderBlankWidth = 80},
    .formTexts = {.headerRed = QT_TR_NOOP("R"),
                  .headerGreen = QT_TR_NOOP("G"),
                  .headerBlue = QT_TR_NOOP("B"),
                  .advancedMode = QT_TR_NOOP("Advanced Mode"),
                  .defaults = QT_TR_NOOP("Default"),
                  .send = QT_TR_NOOP("Send"),
                  .apply = QT_TR_NOOP("Apply"),
                  .close = QT_TR_NOOP("Close")},
    .codeTexts = WinRegister_SM16207::kCodeTexts,
    .rows = listOf(kRows),
    .fields = listOf(kFields),
    .defaults = listOf(kDefaults),
    .defaultQuestionTitle = WinRegister_SM16207::kQuestionTitle,
};

}  // namespace WinRegister_SM16207Class

}  // namespace

const Editor& sm16207EditorDescription() { return WinRegister_SM16207Class::kEditor; }
