#include "chips/icn/IcnDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"
#include "chips/icn/ICN1065SGain.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;
using chip_kernels::BitRuns;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_ICN2153S {

#include "chips/icn/ICN1065SClassTexts.inc"
constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN2153S");

}  // namespace WinRegister_ICN2153S

// The ICN1065S's form with switches beside coupling optimisation 2 and a
// photography-stripes row, looked up in the form context.
namespace WinRegister_ICN2153SClass {

using namespace WinRegister_ICN2153S;

#include "chips/icn/ICN1065SForm.inc"

// clang-format off
// The coupling optimisation 2 row, a switch beside each box.
constexpr Row kCoupling2Rows[] = {
    {.name = "commonItem_6", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {boxAndCheckCell(kBoxLook, "commonItem_6_Red", WidgetKind::Spin, "sbCouplingoptimization_2_Red", "cbCouplingoptimization_2_Enable_Red"),
               boxAndCheckCell(kBoxLook, "commonItem_6_Green", WidgetKind::Spin, "sbCouplingoptimization_2_Green", "cbCouplingoptimization_2_Enable_Green"),
               boxAndCheckCell(kBoxLook, "commonItem_6_Blue", WidgetKind::Spin, "sbCouplingoptimization_2_Blue", "cbCouplingoptimization_2_Enable_Blue")}},
};
constexpr Row kStripesRows[] = {
    {.name = "commonItem_12", .label = "labelCommon12",
     .labelText = QT_TR_NOOP("Optimization Of Photography Stripes ："),
     .cells = {checkCell(kCheckLook, "commonItem_12_Red", "cbOptimizationOfPhotographyStripes", kOpen),
               emptyCell("commonItem_12_Green", 3, {}),
               emptyCell("commonItem_12_Blue", 3, {})}},
};
constinit const auto kRows =
    joined(kRowsToCoupling1, kCoupling2Rows, kRowsFromEnhancement, kStripesRows);

constexpr Field kCoupling2Switches[] = {
    // A plain register bit: it switches nothing on the page.
    {.kind = WidgetKind::Check, .widgets = {"cbCouplingoptimization_2_Enable_Red", "cbCouplingoptimization_2_Enable_Green", "cbCouplingoptimization_2_Enable_Blue"},
     .reg = {.word = 20, .bits = BitRange{5, 5}}},
};
constexpr Field kStripesFields[] = {
    // Checked turns the optimisation on, which the chip reads as a clear bit.
    {.kind = WidgetKind::Check, .widgets = {"cbOptimizationOfPhotographyStripes"},
     .reg = {.word = 10, .bits = BitRange{5, 5}, .colours = Colours::Shared}, .coding = Coding::InvertedCheck},
};
constinit const auto kFields =
    joined(kFieldsToCoupling2, kCoupling2Switches, kFieldsFromEnhancement, kStripesFields);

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

constinit const Editor kEditor =
    editor(formFrame("WinRegister_ICN2153SClass", "WinRegister_ICN2153S", 900, kTitle,
                     QT_TR_NOOP("WinRegister_ICN2153S")),
           listOf(kRows), listOf(kFields), &register_gains::icn2153s, listOf(kDefaults),
           listOf(kBehaviours));

}  // namespace WinRegister_ICN2153SClass

}  // namespace

const Editor& icn2153sEditorDescription() { return WinRegister_ICN2153SClass::kEditor; }
