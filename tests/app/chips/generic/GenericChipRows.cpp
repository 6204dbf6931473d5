// The generic panels' form sizes, and the codes they show with no editor: the
// named ones and the codes no chip names.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

const AddPanelForms kForms{
    {CommonSingle,
     "commonSignalLeft",
     k130,
     "commonSingleRight",
     {115, 40},
     {{"widget_11", {180, 0}}}},
    {CommonDouble,
     "commonDoubleLeft",
     k130,
     "commonDoubleRight",
     {115, 40},
     {{"widget_11", {180, 0}}}},
};

const AddDispatchRows kRows{
    {257, "display_CommonDouble", false, true, nullptr},
    {260, "display_CommonDouble", false, true, nullptr},
    {770, "display_CommonDouble", false, true, nullptr},
    {1032, "display_CommonDouble", false, true, nullptr},
    {1210, "display_CommonDouble", false, true, nullptr},
    {0, "display_CommonSingle", false, true, nullptr},
    {128, "display_CommonSingle", false, true, nullptr},
    {1028, "display_CommonSingle", false, true, nullptr},
    {1029, "display_CommonSingle", false, true, nullptr},
    {261, "display_CommonSingle", false, true, nullptr},
    {1281, "display_CommonSingle", false, true, nullptr},
    {65535, "display_CommonSingle", false, true, nullptr},
};

}  // namespace
