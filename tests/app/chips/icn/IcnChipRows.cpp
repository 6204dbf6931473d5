// The ICN family's panels' form sizes and its chips' codes, the one on a
// generic panel among them.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Nothing here reads this object: its constructor takes the rows during static initialization.
// Each row gives a form, its left and right widgets with their sizes, then further named widgets
// where their sizes count too. ICN2153S repeats the extras of ICN1065S and adds item_6_Content,
// the parent of its frame-insertion box.
const AddPanelForms kForms{
    {ICN1063, "displayLeft", k130, "displayRight", k140},
    {ICN1065,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"widget_14", kHolder}, {"widget_15", kHolder}, {"widget_16", kHolder}}},
    {ICN1065L,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"item_6_Content", kHolder},
      {"item_7_Content", kHolder},
      {"item_8_Content", kHolder},
      {"item_9_Content", kHolder},
      {"item_10_Content", kHolder},
      {"item_11_Content", kHolder}}},
    {ICN1065S,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"item_4_Content", kHolder},
      {"cbDivisionEnhancement", {85, 0}},
      {"item_7_Content", kHolder},
      {"item_8_Content", kHolder},
      {"item_9_Content", kHolder},
      {"item_10_Content", kHolder},
      {"item_11_Content", kHolder}}},
    {ICN2053, "displayLeft", k130, "displayRight", k140},
    {ICN2065, "displayLeft", k130, "displayRight", k140},
    {ICN2153S,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"item_4_Content", kHolder},
      {"cbDivisionEnhancement", {85, 0}},
      {"item_6_Content", kHolder},
      {"item_7_Content", kHolder},
      {"item_8_Content", kHolder},
      {"item_9_Content", kHolder},
      {"item_10_Content", kHolder},
      {"item_11_Content", kHolder}}},
    {ICN2163, "displayLeft", k130, "displayRight", k140},
    {FM6363, "displayLeft", k130, "displayRight", k140},
};

// Twelve codes lead to the nine forms above and one generic page: 271 and 783 share a page and an
// editor, as do 274 and 784, while 256 uses display_CommonDouble and so has no form row. It is
// also the one row with the two flags the other way round. The last flag is given for 277, 282 and
// 283 alone; the other rows leave it at its default. The ICN2163 editor tests pair 256, 271 and
// 273 with the same editor classes, so change both together.
const AddDispatchRows kRows{
    {256, "display_CommonDouble", false, true, "WinRegister_ICN2038S"},
    {271, "display2053_2153_6353", true, false, "WinRegister_ICN2053"},
    {783, "display2053_2153_6353", true, false, "WinRegister_ICN2053"},
    {273, "display2163", true, false, "WinRegister_ICN2163"},
    {274, "display2065_6565", true, false, "WinRegister_ICN2065"},
    {784, "display2065_6565", true, false, "WinRegister_ICN2065"},
    {277, "displayICN2153S", true, false, "WinRegister_ICN2153S", true},
    {280, "display1063", true, false, "WinRegister_ICN1063"},
    {281, "display1065", true, false, "WinRegister_ICN1065"},
    {282, "display1065S", true, false, "WinRegister_ICN1065S", true},
    {283, "display1065L", true, false, "WinRegister_ICN1065L", true},
    {782, "display6363", true, false, "WinRegister_FM6363"},
};

}  // namespace
