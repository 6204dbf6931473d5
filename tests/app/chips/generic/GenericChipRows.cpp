// The generic panels' form sizes, and the codes they show with no editor: the
// named ones and the codes no chip names; and the facts of the codes of no
// family folder, 1850 among them, which the core knows and the program's
// list does not name.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// The rows are handed over by constructing this object; nothing else in the file uses it. Both
// panels have the same sizes and differ only in the names of their two halves. The spelling
// commonSignalLeft has to stay, because the panels' test finds the widget by exactly that object
// name.
const AddPanelForms kForms{
    {CommonSingle,
     "commonSignalLeft",
     k130,
     "commonSingleRight",
     {115, 40},
     {{"widget_11", {180, 0}}}},
    {CommonDouble,
     "commonDoubleLeft",
     k130,
     "commonDoubleRight",
     {115, 40},
     {{"widget_11", {180, 0}}}},
};

// Five codes go to the dual-latch panel and seven to the single-edge one; the remaining columns
// are the same in each row. The panel can't be worked out from a range of codes: 260 shows the
// double panel while 261 shows the single one, and 1028 and 1029 are single while 1032 is double.
// A new code therefore needs a row of its own. Of these codes only 0 and 128 also have facts
// below.
const AddDispatchRows kRows{
    {257, "display_CommonDouble", false, true, nullptr},
    {260, "display_CommonDouble", false, true, nullptr},
    {770, "display_CommonDouble", false, true, nullptr},
    {1032, "display_CommonDouble", false, true, nullptr},
    {1210, "display_CommonDouble", false, true, nullptr},
    {0, "display_CommonSingle", false, true, nullptr},
    {128, "display_CommonSingle", false, true, nullptr},
    {1028, "display_CommonSingle", false, true, nullptr},
    {1029, "display_CommonSingle", false, true, nullptr},
    {261, "display_CommonSingle", false, true, nullptr},
    {1281, "display_CommonSingle", false, true, nullptr},
    {65535, "display_CommonSingle", false, true, nullptr},
};

// Ten codes in ascending order, each with three groups of facts. The last group is the same
// throughout except for 1664, which has its own Write in place of kCommonWrite. Don't derive one
// column from another: 1681 has Core::Pwm like 1, 1680 and 1700, yet its wave, timing and clock
// are those of 1536, and the two rows' middle groups differ in the core alone. A null name doesn't
// settle the list either: 1 and 1700 have no names but belong to a list, while 1536 has a first
// name and List::None. The codes 1680 and 1700 are the ones with Gamma::TopBits.
const AddChipFacts kFacts{
    {0,
     {"QEL3352", nullptr, List::Common, 16},
     {Core::None, Wave::None, 1, Gamma::LowBits, BitOrder::OfTiming, Timing::Fixed3352,
      Clock::Qel3352, 6, false, Search::CommonStart, 256, 80},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1,
     {nullptr, nullptr, List::Common, 16},
     {Core::Pwm, Wave::Chip1, 33, Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1, 448,
      true, Search::CommonStart, 256, 64},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {128,
     {"Generic", "Generic", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 0, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1280,
     {"DB8023", "DB8023", List::DualLock, 3},
     {Core::None, Wave::DB8023, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::Single1280,
      Clock::Db8023, 0, false, Search::CommonStart, 256, 4},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1536,
     {"MY9268", nullptr, List::None, 16},
     {Core::None, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::ShiftTables,
      kNoClockStep, 0, false, Search::CommonStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1664,
     {"SUM2017", "SUM2017", List::Common, 16},
     {Core::PlainShift, Wave::PlainShift, 1, Gamma::LowBits, BitOrder::OfTiming,
      Timing::ShiftTables, Clock::PlainShift, 6, false, Search::PlainShift, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      Write{734, 14, 10}, Steps::AsCounted}},
    {1680,
     {"SUM2030", "SUM2030", List::HighRefresh, 16},
     {Core::Pwm, Wave::SUM2030, 2, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 12,
      true, Search::OwnStart, 256, 16},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1681,
     {"SUM2033", "SUM2033", List::HighRefresh, 16},
     {Core::Pwm, Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::ShiftTables,
      kNoClockStep, 0, false, Search::CommonStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1700,
     {nullptr, nullptr, List::HighRefresh, 16},
     {Core::Pwm, Wave::Chip1700, 4, Gamma::TopBits, BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 24,
      true, Search::OwnStart, 256, 32},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
    {1850,
     {nullptr, nullptr, List::None, 16},
     {Core::None, Wave::Chip1850, 3, Gamma::LowBits, BitOrder::OfTiming, Timing::SingleWire,
      Clock::SingleWire, 16, false, Search::Wire, 256, 1},
     {GammaFrom::OwnOrCustom, Units::OneUnit, Chain::PlainCount, Code::SlotPatterns, false,
      kCommonWrite, Steps::AsCounted}},
};

}  // namespace
