// The MBI family's panel's form sizes and its chips' codes, those on the
// generic panel among them, and the facts of each MBI code.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Three namespace-scope tables, built during static initialisation before main, supply the
// expected values for this chip family; there is no test body here. The numeric chip code ties a
// dispatch row to its facts row, so a code changed in one table has to change in the other. Codes
// 513, 516, 531 and 533 stand in both, while the remaining codes have facts only. The form sizes
// are keyed by the MBI5153 constant instead and name the left and right halves of the one panel
// that 531 and 533 share.
const AddPanelForms kForms{
    {MBI5153, "displayLeft", k130, "displayRight", k140},
};

// The panel does not determine the editor: 513 and 516 share display_CommonSingle, and 531 and 533
// share display5153_5253, yet each of the four names its own register editor class. The two flags
// go with the panel, false and true for the common one, true and false for the shared 5153/5253
// one.
const AddDispatchRows kRows{
    {513, "display_CommonSingle", false, true, "WinRegister_MBI5124"},
    {516, "display_CommonSingle", false, true, "WinRegister_MBI5034B"},
    {531, "display5153_5253", true, false, "WinRegister_MBI5253"},
    {533, "display5153_5253", true, false, "WinRegister_MBI5153"},
};

// Values are positional, so swapping two numbers or two flags still compiles. In the core group
// the number after the wave is defaultWords, the one after the clock registerBlock, and the last
// two smartWidth and smartScan. Do not derive registerBlock from defaultWords: 1, 3 and 6 words go
// with 6, 18 and 36, but 526 has 2 with 18 and 534 has 0 with 1024. The flag in the details group
// is lateLatch, true for 513 to 516 only. Row 515 alone has its own Write. Members left off the
// end take their defaults.
const AddChipFacts kFacts{
    {512,
     {"MBI5024", "MBI5024", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 0, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {513,
     {"MBI5124", "MBI5124", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 1, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 6, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, true,
      kCommonWrite, Steps::AsCounted}},
    {514,
     {"MBI5125", "MBI5125", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 0, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, true,
      kCommonWrite, Steps::AsCounted}},
    {515,
     {"MBI5038", "MBI5038", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 0, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, true,
      Write{736, 12, 4}, Steps::AsCounted}},
    {516,
     {"MBI5034B", "MBI5034B", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 1, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 6, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, true,
      kCommonWrite, Steps::AsCounted}},
    {525,
     {"MBI5030", "MBI5030", List::HighRefresh, 16},
     {Core::Pwm, Wave::MBI5030, 1, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 6,
      true, Search::CommonStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {526,
     {"MBI5051B", "MBI5051B", List::HighRefresh, 16},
     {Core::Pwm, Wave::MBI5153, 2, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 18,
      true, Search::OwnStart, 256, 8},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {530,
     {"MBI5252", "MBI5252", List::HighRefresh, 16},
     {Core::Pwm, Wave::MBI5153, 3, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 18,
      true, Search::OwnStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {531,
     {"MBI5253", "MBI5253", List::HighRefresh, 16},
     {Core::Pwm, Wave::MBI5253, 6, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 36,
      true, Search::OwnStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {533,
     {"MBI5153", "MBI5153", List::HighRefresh, 16},
     {Core::Pwm, Wave::MBI5153, 3, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 18,
      true, Search::OwnStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {534,
     {"MBI5268", "MBI5268", List::HighRefresh, 16},
     {Core::Pwm, Wave::MBI5268, 0, Gamma::TopBits, BitOrder::Plain, Timing::Single534, Clock::PwmP1,
      1024, false, Search::OwnStart, 256, 80},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
