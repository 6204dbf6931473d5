// The DP family's panels' form sizes and its chips' codes.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    {DP3153,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"widget_7_1", kHolder},
      {"widget_8_1", kHolder},
      {"widget_9_1", kHolder},
      {"widget_10_1", kHolder}}},
    {DP3264,
     "widget",
     k130,
     "widget_9",
     k140,
     {{"widget_8", kHolder},
      {"widget_14", kHolder},
      {"widget_15", kHolder},
      {"widget_16", kHolder}}},
};

const AddDispatchRows kRows{
    {1220, "display3153", true, false, "WinRegister_DP3153"},
    {1230, "display3264_3265", true, false, "WinRegister_DP3264"},
    {1233, "display3264_3265", true, false, "WinRegister_DP3264"},
    {1231, "display3264_3265", true, false, "WinRegister_DP3265"},
    {1232, "display3264_3265", true, false, "WinRegister_DP3265"},
};

}  // namespace
