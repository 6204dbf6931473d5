#include "chips/dp/DP3264Gain.h"
#include "chips/dp/DpDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_DP3264 {

#include "chips/dp/DP3264ClassTexts.inc"

}  // namespace WinRegister_DP3264

// The form and its texts, looked up in the form context.
namespace WinRegister_DP3264Class {

using namespace WinRegister_DP3264;

#include "chips/dp/DP3264Form.inc"

// clang-format off
// There is no labelCommon11: the last two rows are labelCommon12 and 13.
constinit const auto kRows = joined(kRowsToCoefficient, {kEnergyRow, refreshRow(emptyCell("refresh_Blue"))});

constinit const auto kFields = joined(kFieldsToCoefficient, kSwitchFields);

// Applied top to bottom, each row red then green then blue, the sliders
// last; the current boxes move with the voltage boxes.
constinit const DefaultRow kDefaults[] = {
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {1, 1, 1}},
    {{"cbbLowAshSpot_Red", "cbbLowAshSpot_Green", "cbbLowAshSpot_Blue"}, {3, 3, 3}},
    {{"sbGamma_Red", "sbGamma_Green", "sbGamma_Blue"}, {8, 16, 16}},
    {{"cbRedCleanLevel", "cbGreenCleanLevel", "cbBlueCleanLevel"}, {1, 1, 1}},
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {8, 11, 17}},
    {{"sbCleanMoment_Red", "sbCleanMoment_Green", "sbCleanMoment_Blue"}, {0, 0, 0}},
    {{"sbCleanDuration_Red", "sbCleanDuration_Green", "sbCleanDuration_Blue"}, {4, 4, 4}},
    {{"cbCouplingEnhance_Red", "cbCouplingEnhance_Green", "cbCouplingEnhance_Blue"}, {0, 0, 0}},
    {{"cbCouplingOptimize_Red", "cbCouplingOptimize_Green", "cbCouplingOptimize_Blue"}, {1, 1, 1}},
    {{"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"}, {8, 18, 24}},
    {{"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"}, {0.8, 0.8, 0.8}},
    {{"cbRedEnergyEfficient"}, {1}},
    {{"cbbEnergyEfficient_Red"}, {0}},
    {{"cbRedRefresh"}, {1}},
    {{"cbbRefresh_Red"}, {0}},
    {{"sbRefreshLimit"}, {64}},
};
// clang-format on

constinit const Editor kEditor = editor(formFrame("WinRegister_DP3264Class", "WinRegister_DP3264",
                                                  850, QT_TR_NOOP("WinRegister_DP3264")),
                                        listOf(kRows), listOf(kFields), listOf(kDefaults));

}  // namespace WinRegister_DP3264Class

}  // namespace

const Editor& dp3264EditorDescription() { return WinRegister_DP3264Class::kEditor; }
