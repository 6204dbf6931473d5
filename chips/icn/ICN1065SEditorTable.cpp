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
namespace WinRegister_ICN1065S {

#include "chips/icn/ICN1065SClassTexts.inc"
constexpr const char* kTitle = QT_TR_NOOP("Register Config ICN1065S");

}  // namespace WinRegister_ICN1065S

// The form and its texts, looked up in the form context.
namespace WinRegister_ICN1065SClass {

using namespace WinRegister_ICN1065S;

#include "chips/icn/ICN1065SForm.inc"

// clang-format off
// The coupling optimisation 2 row.
constexpr Row kCoupling2Rows[] = {
    {.name = "commonItem_6", .label = "labelCommon6",
     .labelText = QT_TR_NOOP("Coupling Optimization 2 ："),
     .cells = {boxCell(kBoxLook, "commonItem_6_Red", kSpin, "sbCouplingoptimization_2_Red"),
               boxCell(kBoxLook, "commonItem_6_Green", kSpin, "sbCouplingoptimization_2_Green"),
               boxCell(kBoxLook, "commonItem_6_Blue", kSpin, "sbCouplingoptimization_2_Blue")}},
};
constinit const auto kRows = joined(kRowsToCoupling1, kCoupling2Rows, kRowsFromEnhancement);

constinit const auto kFields = joined(kFieldsToCoupling2, kFieldsFromEnhancement);

// Set in this order, red, green, blue; the gain sliders follow at 63.
constinit const DefaultRow kDefaults[] = {
    {{"sbGhostEliminationLevel_Red", "sbGhostEliminationLevel_Green", "sbGhostEliminationLevel_Blue"}, {28, 25, 25}},
    {{"sbGhostEliminationTime_Red", "sbGhostEliminationTime_Green", "sbGhostEliminationTime_Blue"}, {1, 1, 1}},
    {{"sbFirstScanDimCompensation_Red", "sbFirstScanDimCompensation_Green", "sbFirstScanDimCompensation_Blue"}, {10, 12, 16}},
    {{"sbTimeOfFirstScanDimCompensation_Red", "sbTimeOfFirstScanDimCompensation_Green", "sbTimeOfFirstScanDimCompensation_Blue"}, {6, 6, 6}},
    {{"sbLowGrayColorCastCompensation_Red", "sbLowGrayColorCastCompensation_Green", "sbLowGrayColorCastCompensation_Blue"}, {0, 0, 0}},
    {{"sbCouplingoptimization_1_Red", "sbCouplingoptimization_1_Green", "sbCouplingoptimization_1_Blue"}, {16, 30, 30}},
    {{"sbCouplingoptimization_2_Red", "sbCouplingoptimization_2_Green", "sbCouplingoptimization_2_Blue"}, {9, 9, 13}},
    {{"cbCouplingOptimization_2_Enhancement_Red"}, {0}},
    {{"cbbSlowOpening_Red", "cbbSlowOpening_Green", "cbbSlowOpening_Blue"}, {7, 7, 7}},
    {{"cbSlowOpening_Enable_Red", "cbSlowOpening_Enable_Green", "cbSlowOpening_Enable_Blue"}, {0, 0, 0}},
    {{"cbbVoltageInflection_Red", "cbbVoltageInflection_Green", "cbbVoltageInflection_Blue"}, {2, 2, 2}},
    {{"cbbEnergySavingMode"}, {0}},
    {{"cbbLowGrayscaleSmoothing"}, {3}},
};
// clang-format on

// The energy-saving box carries its first item's text, given once when the
// widgets are set up; its items carry their own texts.
constinit const Behaviour kBehaviours[] = {
    {.kind = BehaviourKind::ToolTipFollowsText,
     .source = {"cbbEnergySavingMode"},
     .setUpOnly = true},
};

constinit const Editor kEditor =
    editor(formFrame("WinRegister_ICN1065SClass", "WinRegister_ICN1065S", 800, kTitle,
                     QT_TR_NOOP("WinRegister_ICN1065S")),
           listOf(kRows), listOf(kFields), &register_gains::icn1065s, listOf(kDefaults),
           listOf(kBehaviours));

}  // namespace WinRegister_ICN1065SClass

}  // namespace

const Editor& icn1065sEditorDescription() { return WinRegister_ICN1065SClass::kEditor; }
