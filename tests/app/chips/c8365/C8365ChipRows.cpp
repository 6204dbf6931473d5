// The C8365's panel's form sizes, its code and the code's facts.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Nothing here refers to this object by name, so its rows can only take effect through its
// construction during static initialisation, which needs this file linked into the test program.
// The entry is keyed by the page constant C8365, while the two tables below are keyed by the chip
// code 1702.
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

// The code must stay equal to the one in the facts below, and the editor name is the string the
// editor tests open the dialog by.
const AddDispatchRows kRows{
    {1702, "displayC8365", true, false, "WinRegister_C8365"},
};

// Designated initialisers must follow the order in which the members are declared, so a new fact
// has to go in at its declared place. The six default words agree with the editor tests, where
// words 0-5 carry the fields and words 6-63 pass through a commit unchanged.
const AddChipFacts kFacts{
    {.code = 1702,
     .list = {.name = "C8365", .offered = "C8365", .listClass = List::HighRefresh, .channels = 16},
     .core = {.coreClass = Core::Pwm,
              .wave = Wave::C8365,
              .defaultWords = 6,
              .gamma = Gamma::LowBits,
              .bitOrder = BitOrder::Plain,
              .timing = Timing::PwmE,
              .clock = Clock::PwmP1,
              .registerBlock = 36,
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
                 .registerPair = true}},
};

}  // namespace
