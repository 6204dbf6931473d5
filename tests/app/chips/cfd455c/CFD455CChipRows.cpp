// The CFD455C's panel's form sizes, its code and the code's facts.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Form sizes for the panel, keyed by the CFD455C constant, whereas the two tables below use the
// number 1701.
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

// The last string is the class name under which the editor tests open this chip's register editor,
// so the two spellings must agree.
const AddDispatchRows kRows{
    {1701, "displayCFD455C", true, false, "WinRegister_CFD455C"},
};

// The initializers are designated, so their order must follow the members' declaration order, and
// a member left out takes its default without an error. The five default words match words 0-4,
// which hold the register editor's fields. The kCommon values are shared constants: a difference
// in this chip alone belongs here, not in them.
const AddChipFacts kFacts{
    {.code = 1701,
     .list =
         {.name = "CFD455C", .offered = "CFD455C", .listClass = List::HighRefresh, .channels = 16},
     .core = {.coreClass = Core::Pwm,
              .wave = Wave::CFD455C,
              .defaultWords = 5,
              .gamma = Gamma::TopBits,
              .bitOrder = BitOrder::Plain,
              .timing = Timing::PwmE,
              .clock = Clock::PwmP4,
              .registerBlock = 30,
              .decoders = true,
              .search = Search::OwnStart,
              .smartWidth = 256,
              .smartScan = 64},
     .details = {.gammaSource = GammaFrom::OwnOrCustom,
                 .chainUnits = Units::OneUnit,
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
