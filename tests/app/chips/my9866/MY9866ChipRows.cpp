// The MY9866's codes, a generic panel with the chip's editor, and its
// code's facts.
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_test;

const AddDispatchRows kRows{
    {780, "display_CommonDouble", false, true, "WinRegister_MY9866"},
    {1537, "display_CommonDouble", false, true, "WinRegister_MY9866"},
};

const AddChipFacts kFacts{
    {1537,
     {"MY9866", "MY9866", List::DualLock, 18},
     {Core::RegisterShift, Wave::Channel18, 1, Gamma::LowBits, BitOrder::OfTiming,
      Timing::RegisterShift, Clock::Channel18, 18, false, Search::RegisterShiftOwnClock, 144, 16},
     {GammaFrom::OwnOrCustom, Units::OneUnitLess14, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
