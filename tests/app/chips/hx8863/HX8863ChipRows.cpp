// The HX8863's panel's form sizes and its code.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    {HX8863, "displayLeft", k130x30, "displayRight", k140x30, {{"blankLabel", {115, 30}}}},
};

const AddDispatchRows kRows{
    {1300, "display8863_8865", true, false, "WinRegister_HX8863"},
};

}  // namespace
