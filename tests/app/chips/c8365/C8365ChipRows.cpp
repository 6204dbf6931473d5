// The C8365's panel's form sizes, its code and the code's facts.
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

const AddChipFacts kFacts{
    {1702,
     {"C8365", "C8365", List::HighRefresh, 16},
     {Core::Pwm, Wave::C8365, 6, Gamma::LowBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP1, 36,
      true, Search::OwnStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
