// The CFD455C's panel's form sizes and its code.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    {CFD455C,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"widget_9", {180, 0}},
      {"widget_14", kHolder},
      {"widget_15", kHolder},
      {"widget_16", kHolder}}},
};

const AddDispatchRows kRows{
    {1701, "displayCFD455C", true, false, "WinRegister_CFD455C"},
};

}  // namespace
