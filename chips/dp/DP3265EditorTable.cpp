#include "chips/dp/DP3264Gain.h"
#include "chips/dp/DpDescriptions.h"

#include <QtGlobal>

#include "chips/engine/EditorCells.h"

using namespace editor_desc;
using namespace editor_cells;
using chip_kernels::BitRange;

namespace {

// The texts set in code, looked up in the class context.
namespace WinRegister_DP3265 {

#include "chips/dp/DP3264ClassTexts.inc"

}  // namespace WinRegister_DP3265

// The DP3264's form with two rows of its own after the coupling coefficient,
// looked up in the form context.
namespace WinRegister_DP3265Class {

using namespace WinRegister_DP3265;

#include "chips/dp/DP3264Form.inc"

// clang-format off
// The label numbers leave the row order: the low-gray row is labelCommon14,
// the two rows after it labelCommon12 and 13.
constexpr Row kOwnRows[] = {
    boxRow(kBoxLook, "commonItem_ClouplingOptimize_1", "labelCommon11", QT_TR_NOOP("Coupling 1 ："), kSpin,
           {"clouplingOptimize_1_Red", "clouplingOptimize_1_Green", "clouplingOptimize_1_Blue"},
           {"sbClouplingOptimize_1_Red", "sbClouplingOptimize_1_Green", "sbClouplingOptimize_1_Blue"}),
    checkRow(kCheckLook, "commonItem_LowGrayViewEnhancement", "labelCommon14", QT_TR_NOOP("Low Gray Enhancement ："), kOpen,
             {"viewEnhancement_Red", "viewEnhancement_Green", "viewEnhancement_Blue"},
             {"cbLowGrayscaleViewEnhancement_Red", "cbLowGrayscaleViewEnhancement_Green", "cbLowGrayscaleViewEnhancement_Blue"}),
};
constinit const auto kRows = joined(kRowsToCoefficient, kOwnRows,
                                    {kEnergyRow, refreshRow(emptyCell("refresh_Blue", 0))});

constexpr Field kOwnFields[] = {
    {.kind = WidgetKind::Spin, .widgets = {"sbClouplingOptimize_1_Red", "sbClouplingOptimize_1_Green", "sbClouplingOptimize_1_Blue"},
     .reg = {.word = 7, .bits = BitRange{4, 0}}, .range = {0, 31}},
    {.kind = WidgetKind::Check, .widgets = {"cbLowGrayscaleViewEnhancement_Red", "cbLowGrayscaleViewEnhancement_Green", "cbLowGrayscaleViewEnhancement_Blue"},
     .reg = {.word = 8, .bits = BitRange{0, 0}}},
};
constinit const auto kFields = joined(kFieldsToCoefficient, kOwnFields, kSwitchFields);

// Applied top to bottom, each row red then green then blue, the sliders
// last; the current boxes move with the voltage boxes.
constinit const DefaultRow kDefaults[] = {
    {{"cbbVoltage_Red", "cbbVoltage_Green", "cbbVoltage_Blue"}, {4, 4, 4}},
    {{"cbbLowAshSpot_Red", "cbbLowAshSpot_Green", "cbbLowAshSpot_Blue"}, {3, 3, 3}},
    {{"sbGamma_Red", "sbGamma_Green", "sbGamma_Blue"}, {0, 0, 0}},
    {{"cbRedCleanLevel", "cbGreenCleanLevel", "cbBlueCleanLevel"}, {1, 1, 1}},
    {{"sbCleanLevel_Red", "sbCleanLevel_Green", "sbCleanLevel_Blue"}, {8, 11, 17}},
    {{"sbCleanMoment_Red", "sbCleanMoment_Green", "sbCleanMoment_Blue"}, {0, 0, 0}},
    {{"sbCleanDuration_Red", "sbCleanDuration_Green", "sbCleanDuration_Blue"}, {5, 4, 4}},
    {{"cbCouplingEnhance_Red", "cbCouplingEnhance_Green", "cbCouplingEnhance_Blue"}, {0, 0, 0}},
    {{"cbCouplingOptimize_Red", "cbCouplingOptimize_Green", "cbCouplingOptimize_Blue"}, {1, 1, 1}},
    {{"sbCouplingLevel_Red", "sbCouplingLevel_Green", "sbCouplingLevel_Blue"}, {8, 18, 24}},
    {{"sbCouplingCoefficient_Red", "sbCouplingCoefficient_Green", "sbCouplingCoefficient_Blue"}, {0.6, 0.6, 0.6}},
    {{"sbClouplingOptimize_1_Red", "sbClouplingOptimize_1_Green", "sbClouplingOptimize_1_Blue"}, {0, 0, 0}},
    {{"cbLowGrayscaleViewEnhancement_Red", "cbLowGrayscaleViewEnhancement_Green", "cbLowGrayscaleViewEnhancement_Blue"}, {1, 1, 1}},
    {{"cbRedEnergyEfficient"}, {1}},
    {{"cbbEnergyEfficient_Red"}, {0}},
    {{"cbRedRefresh"}, {1}},
    {{"cbbRefresh_Red"}, {0}},
    {{"sbRefreshLimit"}, {64}},
};
// clang-format on

constinit const Editor kEditor = editor(formFrame("WinRegister_DP3265Class", "WinRegister_DP3265",
                                                  930, QT_TR_NOOP("WinRegister_DP3265")),
                                        listOf(kRows), listOf(kFields), listOf(kDefaults));

}  // namespace WinRegister_DP3265Class

}  // namespace

const Editor& dp3265EditorDescription() { return WinRegister_DP3265Class::kEditor; }
