// The CFD455C's panel's form sizes, its code and the code's facts.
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

const AddChipFacts kFacts{
    {1701,
     {"CFD455C", "CFD455C", List::HighRefresh, 16},
     {Core::Pwm, Wave::CFD455C, 5, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 30,
      true, Search::OwnStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
