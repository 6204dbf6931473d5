// The MY9866's codes, a generic panel with the chip's editor, and its
// code's facts.
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_test;

// Two codes, 780 and 1537, lead to the same generic panel and the same editor class, while the
// facts below are given for 1537 alone; the tables hold data only and are built before main.
const AddDispatchRows kRows{
    {780, "display_CommonDouble", false, true, "WinRegister_MY9866"},
    {1537, "display_CommonDouble", false, true, "WinRegister_MY9866"},
};

// Designated initialisers must follow the members' declaration order, so a new one goes in its
// declared place. The 18 channels recur in the wave, the clock and registerBlock, which have to
// agree when one is changed.
const AddChipFacts kFacts{
    {.code = 1537,
     .list = {.name = "MY9866", .offered = "MY9866", .listClass = List::DualLock, .channels = 18},
     .core = {.coreClass = Core::RegisterShift,
              .wave = Wave::Channel18,
              .defaultWords = 1,
              .gamma = Gamma::LowBits,
              .bitOrder = BitOrder::OfTiming,
              .timing = Timing::RegisterShift,
              .clock = Clock::Channel18,
              .registerBlock = 18,
              .decoders = false,
              .search = Search::RegisterShiftOwnClock,
              .smartWidth = 144,
              .smartScan = 16},
     .details = {.gammaSource = GammaFrom::OwnOrCustom,
                 .chainUnits = Units::OneUnitLess14,
                 .chain = Chain::PlainCount,
                 .codeForm = Code::SlotPatterns,
                 .lateLatch = false,
                 .write = kCommonWrite,
                 .greySteps = Steps::AsCounted,
                 .preambleMark = false,
                 .firstRowOn = 12,
                 .firstRowExtra = 0,
                 .twoWrites = kCommonTwoWrites,
                 .wireReset = 280,
                 .lineChips = Line::OfTheRecord,
                 .registerPair = false}},
};

}  // namespace
