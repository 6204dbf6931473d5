// The MBI family's panel's form sizes and its chips' codes, those on the
// generic panel among them.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    {MBI5153, "displayLeft", k130, "displayRight", k140},
};

const AddDispatchRows kRows{
    {513, "display_CommonSingle", false, true, "WinRegister_MBI5124"},
    {516, "display_CommonSingle", false, true, "WinRegister_MBI5034B"},
    {531, "display5153_5253", true, false, "WinRegister_MBI5253"},
    {533, "display5153_5253", true, false, "WinRegister_MBI5153"},
};

}  // namespace
