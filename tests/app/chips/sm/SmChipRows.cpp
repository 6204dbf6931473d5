// The SM family's panels' form sizes and its chips' codes, those on the
// generic panel and the one without an editor among them.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    {SM16169SH, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {SM16380, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {SM16380SH, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {SM16389, "displayLeft", k130x30, "displayRight", k140x30},
    {SM16509_389SF, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {RT5965_5966, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
};

const AddDispatchRows kRows{
    {1025, "display_CommonDouble", false, true, "WinRegister_SM16207"},
    {1026, "display_CommonDouble", false, true, "WinRegister_SM16227"},
    {1027, "display_CommonDouble", false, true, "WinRegister_SM16237"},
    {1052, "display16380", true, false, "WinRegister_SM16380"},
    {1053, "display16389", true, false, "WinRegister_SM16389"},
    {1054, "display16169SH", true, false, "WinRegister_SM16169SH"},
    {1055, "display16380SH", true, false, "WinRegister_SM16380SH"},
    {1056, "display16509_389SF", true, false, "WinRegister_SM16509_389SF"},
    {1150, "displayRT5965_5966", true, false, "WinRegister_RT5967"},
    {1151, "displayRT5965_5966", true, false, nullptr},
};

}  // namespace
