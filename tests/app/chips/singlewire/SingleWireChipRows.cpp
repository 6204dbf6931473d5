// The single-wire panel's form sizes and the codes it shows, the ones
// without an editor among them.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    // The panel's captions stand in group items: each its own.
    {ZeroChip,
     nullptr,
     {},
     nullptr,
     {},
     {{"dataRate", {145, 0}},
      {"rateDataCycle", {95, 0}},
      {"rateDataCycleFlag", {25, 0}},
      {"dataRateCycle_GroupItem", {160, 0}, true},
      {"grayLevel", {145, 0}},
      {"logic0_HighLevelTime", {145, 0}},
      {"logic0_LowLevelTime", {150, 0}},
      {"lowLevelTimeFlag_0", {30, 0}},
      {"logic1_HighLevelTime", {145, 0}},
      {"logic1_LowLevelTime", {150, 0}},
      {"lowLevelTimeFlag_1", {30, 0}}}},
};

const AddDispatchRows kRows{
    {1797, "displayZeroIC", true, false, "WinRegister_zeroChip"},
    {1792, "displayZeroIC", true, false, nullptr},
    {1798, "displayZeroIC", true, false, nullptr},
};

}  // namespace
