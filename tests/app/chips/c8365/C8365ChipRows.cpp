// The C8365's panel's form sizes and its code.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    {C8365,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"widget_17", kHolder},
      {"widget_14", kHolder},
      {"widget_15", kHolder},
      {"widget_16", kHolder}}},
};

const AddDispatchRows kRows{
    {1702, "displayC8365", true, false, "WinRegister_C8365"},
};

}  // namespace
