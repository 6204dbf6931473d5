// The DP family's panels' form sizes, its chips' codes and each DP code's
// facts.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Each row ties a chip code to two named form widgets, one sized by k130 and the other by k140,
// and to four holder widgets sized by kHolder. The strings are Qt object names, so a widget
// renamed in a panel must be renamed here as well; the DP3264 panel test finds widget, widget_9
// and the four holders of the second row by these same names, with sbLightEnd sitting directly in
// widget_16.
const AddPanelForms kForms{
    {DP3153,
     "displayLeft",
     k130,
     "displayRight",
     k140,
     {{"widget_7_1", kHolder},
      {"widget_8_1", kHolder},
      {"widget_9_1", kHolder},
      {"widget_10_1", kHolder}}},
    {DP3264,
     "widget",
     k130,
     "widget_9",
     k140,
     {{"widget_8", kHolder},
      {"widget_14", kHolder},
      {"widget_15", kHolder},
      {"widget_16", kHolder}}},
};

// Panel and editor are chosen separately. The four codes 1230 to 1233 share the panel key
// display3264_3265, but 1230 and 1233 open the WinRegister_DP3264 editor while 1231 and 1232 open
// WinRegister_DP3265. The rows are grouped by editor, not by number, so 1233 stands before 1231.
const AddDispatchRows kRows{
    {1220, "display3153", true, false, "WinRegister_DP3153"},
    {1230, "display3264_3265", true, false, "WinRegister_DP3264"},
    {1233, "display3264_3265", true, false, "WinRegister_DP3264"},
    {1231, "display3264_3265", true, false, "WinRegister_DP3265"},
    {1232, "display3264_3265", true, false, "WinRegister_DP3265"},
};

// The values are positional, and neighbouring plain numbers such as 256 and 32 would swap without
// a compile error. 1200 and 1202 work by shift tables, 1208 to 1210 by register shift, and 1220 to
// 1233 by Pwm. Within a group little changes: 1210 differs from 1209 beyond its name only in its
// Wave, and 1230 to 1233 differ only in code and name. 1220 stands apart from those four with its
// own Wave and search start, 15 and 1344 for 13 and 832, and 32 as the last figure for 64. The
// final braces are the same in each row.
const AddChipFacts kFacts{
    {1200,
     {"DP5020", "DP5020", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 0, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1202,
     {"DP3216", "DP3216", List::Common, 16},
     {Core::None, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::ShiftTables,
      kNoClockStep, 0, false, Search::CommonStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1208,
     {"DP5125", "DP5125", List::DualLock, 16},
     {Core::RegisterShift, Wave::RegisterShift, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::RegisterShift, Clock::RegisterShift, 0, false, Search::RegisterShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1209,
     {"DP5220", "DP5220", List::DualLock, 16},
     {Core::RegisterShift, Wave::RegisterShift, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::RegisterShift, Clock::RegisterShift, 0, false, Search::RegisterShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1210,
     {"DP3246", "DP3246", List::DualLock, 16},
     {Core::RegisterShift, Wave::DP3246, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::RegisterShift, Clock::RegisterShift, 0, false, Search::RegisterShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1220,
     {"DP3153", "DP3153", List::HighRefresh, 16},
     {Core::Pwm, Wave::DP3153, 15, Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1,
      1344, true, Search::OwnStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1230,
     {"DP3264", "DP3264", List::HighRefresh, 16},
     {Core::Pwm, Wave::PwmCommon, 13, Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1,
      832, true, Search::CommonStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1231,
     {"DP3265", "DP3265", List::HighRefresh, 16},
     {Core::Pwm, Wave::PwmCommon, 13, Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1,
      832, true, Search::CommonStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1232,
     {"DP3364", "DP3364", List::HighRefresh, 16},
     {Core::Pwm, Wave::PwmCommon, 13, Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1,
      832, true, Search::CommonStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1233,
     {"DP3269_3256", "DP3269_3256", List::HighRefresh, 16},
     {Core::Pwm, Wave::PwmCommon, 13, Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1,
      832, true, Search::CommonStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
