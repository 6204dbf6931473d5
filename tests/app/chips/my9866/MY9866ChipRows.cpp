// The MY9866's codes: a generic panel with the chip's editor.
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_test;

const AddDispatchRows kRows{
    {780, "display_CommonDouble", false, true, "WinRegister_MY9866"},
    {1537, "display_CommonDouble", false, true, "WinRegister_MY9866"},
};

}  // namespace
