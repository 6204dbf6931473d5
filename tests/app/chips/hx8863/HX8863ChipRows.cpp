// The HX8863's panel's form sizes and its code, and the facts of the HX
// codes.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Nothing reads kForms, kRows or kFacts by name: each does its work in its constructor, during
// static initialization. Their order against rows in other source files is unspecified, so no row
// may count on another file's rows being there already.
const AddPanelForms kForms{
    {HX8863, "displayLeft", k130x30, "displayRight", k140x30, {{"blankLabel", {115, 30}}}},
};

// The class name is plain text that the compiler cannot check. HX8863EditorTest opens the editor
// by the same string, so a rename has to reach both.
const AddDispatchRows kRows{
    {1300, "display8863_8865", true, false, "WinRegister_HX8863"},
};

// The two records differ only in their names, in defaultWords (12 for 1300, 15 for 1301) and in
// registerBlock (704 and 960); a change to any other value usually belongs in both. Designated
// initializers must keep the order in which the members are declared, and a member left out
// silently takes its default, so a new member can go unnoticed here. kCommonWrite and
// kCommonTwoWrites are shared constants: editing them changes both records.
const AddChipFacts kFacts{
    {.code = 1300,
     .list = {.name = "HX8863_8865",
              .offered = "HX8863_8865",
              .listClass = List::HighRefresh,
              .channels = 16},
     .core = {.coreClass = Core::Pwm,
              .wave = Wave::PwmCommon,
              .defaultWords = 12,
              .gamma = Gamma::TopBits,
              .bitOrder = BitOrder::Plain,
              .timing = Timing::PwmA,
              .clock = Clock::PwmP1,
              .registerBlock = 704,
              .decoders = true,
              .search = Search::CommonStart,
              .smartWidth = 256,
              .smartScan = 64},
     .details = {.gammaSource = GammaFrom::OwnOrCustom,
                 .chainUnits = Units::OneUnit,
                 .chain = Chain::PlainCount,
                 .codeForm = Code::SlotPatterns,
                 .lateLatch = false,
                 .write = kCommonWrite,
                 .greySteps = Steps::AsCounted,
                 .preambleMark = true,
                 .firstRowOn = 4,
                 .firstRowExtra = 0,
                 .twoWrites = kCommonTwoWrites,
                 .wireReset = 280,
                 .lineChips = Line::OfTheRecord,
                 .registerPair = false}},
    {.code = 1301,
     .list =
         {.name = "HX8864", .offered = "HX8864", .listClass = List::HighRefresh, .channels = 16},
     .core = {.coreClass = Core::Pwm,
              .wave = Wave::PwmCommon,
              .defaultWords = 15,
              .gamma = Gamma::TopBits,
              .bitOrder = BitOrder::Plain,
              .timing = Timing::PwmA,
              .clock = Clock::PwmP1,
              .registerBlock = 960,
              .decoders = true,
              .search = Search::CommonStart,
              .smartWidth = 256,
              .smartScan = 64},
     .details = {.gammaSource = GammaFrom::OwnOrCustom,
                 .chainUnits = Units::OneUnit,
                 .chain = Chain::PlainCount,
                 .codeForm = Code::SlotPatterns,
                 .lateLatch = false,
                 .write = kCommonWrite,
                 .greySteps = Steps::AsCounted,
                 .preambleMark = true,
                 .firstRowOn = 4,
                 .firstRowExtra = 0,
                 .twoWrites = kCommonTwoWrites,
                 .wireReset = 280,
                 .lineChips = Line::OfTheRecord,
                 .registerPair = false}},
};

}  // namespace
