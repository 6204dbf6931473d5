// The HX8863's panel's form sizes and its code, and the facts of the HX
// codes.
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

const AddChipFacts kFacts{
    {1300,
     {"HX8863_8865", "HX8863_8865", List::HighRefresh, 16},
     {Core::Pwm, Wave::PwmCommon, 12, Gamma::TopBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1,
      704, true, Search::CommonStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1301,
     {"HX8864", "HX8864", List::HighRefresh, 16},
     {Core::Pwm, Wave::PwmCommon, 15, Gamma::TopBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1,
      960, true, Search::CommonStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
