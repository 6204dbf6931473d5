// The single-wire panel's form sizes and the codes it shows, the ones
// without an editor among them, and each single-wire code's facts.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Nothing below names this object again, and the unnamed namespace hides it from other files, so
// whatever it contributes comes from its construction at start-up. The same holds for the two
// objects after it. The entries for logic 0 and logic 1 mirror each other at 145, 150 and 30, so a
// change to one set normally needs the same change in the other. Only dataRateCycle_GroupItem
// carries the extra true.
const AddPanelForms kForms{
    // The panel's captions stand in group items: each its own.
    {ZeroChip,
     nullptr,
     {},
     nullptr,
     {},
     {{"dataRate", {145, 0}},
      {"rateDataCycle", {95, 0}},
      {"rateDataCycleFlag", {25, 0}},
      {"dataRateCycle_GroupItem", {160, 0}, true},
      {"grayLevel", {145, 0}},
      {"logic0_HighLevelTime", {145, 0}},
      {"logic0_LowLevelTime", {150, 0}},
      {"lowLevelTimeFlag_0", {30, 0}},
      {"logic1_HighLevelTime", {145, 0}},
      {"logic1_LowLevelTime", {150, 0}},
      {"lowLevelTimeFlag_1", {30, 0}}}},
};

// All three codes share one display name and the same two flags and differ only in the editor
// class. A null there marks a code that the panel shows but that has no register editor; 1797 is
// the one that opens a form. Codes 1793 to 1796 have facts below but no row here.
const AddDispatchRows kRows{
    {1797, "displayZeroIC", true, false, "WinRegister_zeroChip"},
    {1792, "displayZeroIC", true, false, nullptr},
    {1798, "displayZeroIC", true, false, nullptr},
};

// The rows are positional, so a value put in the wrong place can still compile if the types agree.
// 1792 and 1793 differ only in code and name. The chain can't be worked out from the wave: 1794,
// 1796 and 1798 all use SingleWireWindow, yet the first two take NoSerialShift and 1798 takes
// PlainCount. The second-last number of the middle group is 256 except for 1795 with 224 and 1796
// with 170.
const AddChipFacts kFacts{
    {1792,
     {"SANKEN5266", "SANKEN5266", List::ReturnToZero, 16},
     {Core::None, Wave::SingleWireA, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 0, false, Search::Wire, 256, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1793,
     {"HBS1910", "HBS1910", List::ReturnToZero, 16},
     {Core::None, Wave::SingleWireA, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 0, false, Search::Wire, 256, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1794,
     {"WS2816", "WS2816", List::ReturnToZero, 16},
     {Core::None, Wave::SingleWireWindow, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 0, false, Search::Wire, 256, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::NoSerialShift, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1795,
     {"GW6606", "GW6606", List::ReturnToZero, 16},
     {Core::None, Wave::GW6606, 1, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 6, false, Search::Wire, 224, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1796,
     {"HG2248", "HG2248", List::ReturnToZero, 16},
     {Core::None, Wave::SingleWireWindow, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 0, false, Search::Wire, 170, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::NoSerialShift, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1797,
     {"SK9818", "SK9818", List::ReturnToZero, 16},
     {Core::None, Wave::SK9818, 1, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 2, false, Search::Wire, 256, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1798,
     {"MT1856", "MT1856", List::ReturnToZero, 16},
     {Core::None, Wave::SingleWireWindow, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 0, false, Search::Wire, 256, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
