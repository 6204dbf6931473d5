// The SM family's panels' form sizes and its chips' codes, those on the
// generic panel and the one without an editor among them, and the facts of
// each SM and RT code.
#include "chips/engine/ChipDispatchTable.h"
#include "tests/app/chips/ChipTestRows.h"

namespace {

using namespace chip_dispatch;
using namespace chip_test;

// Each row gives the chip, then the left form's name and size, then the right form's; every left
// form is k130x30 and every right one k140x30. SM16389 alone uses displayLeft and displayRight, so
// names copied from a neighbouring row would be wrong for it. RT5965_5966 has a single row
// although codes 1150 and 1151 both carry displayRT5965_5966 in kRows. The object lies in an
// unnamed namespace and nothing here reads it, so its rows count only through what its
// construction does with them.
const AddPanelForms kForms{
    {SM16169SH, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {SM16380, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {SM16380SH, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {SM16389, "displayLeft", k130x30, "displayRight", k140x30},
    {SM16509_389SF, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
    {RT5965_5966, "commonDoubleLeft", k130x30, "commonDoubleRight", k140x30},
};

// The two flags are opposite in every row: false, true for the three codes on
// display_CommonDouble, and true, false for the other seven. They are neighbouring bools, so a
// swapped pair still compiles. Codes 1150 and 1151 share a panel but not the last column: 1151 has
// no editor, and its nullptr must not be filled in from the row above. Each code listed here also
// has a row in kFacts, but not the other way round; 1024 and 1028, for example, appear only there.
const AddDispatchRows kRows{
    {1025, "display_CommonDouble", false, true, "WinRegister_SM16207"},
    {1026, "display_CommonDouble", false, true, "WinRegister_SM16227"},
    {1027, "display_CommonDouble", false, true, "WinRegister_SM16237"},
    {1052, "display16380", true, false, "WinRegister_SM16380"},
    {1053, "display16389", true, false, "WinRegister_SM16389"},
    {1054, "display16169SH", true, false, "WinRegister_SM16169SH"},
    {1055, "display16380SH", true, false, "WinRegister_SM16380SH"},
    {1056, "display16509_389SF", true, false, "WinRegister_SM16509_389SF"},
    {1150, "displayRT5965_5966", true, false, "WinRegister_RT5967"},
    {1151, "displayRT5965_5966", true, false, nullptr},
};

// Fields are matched by position, and a swap of the two names or of two numbers still compiles.
// The names differ in one row only, 1025, by the case of its s; 1028 and 1029 have no second name,
// and with it Core::None and kNoClockStep. List::HighRefresh, Core::Pwm and BitOrder::Plain go
// together in every row. The number after the clock is no fixed multiple of the one after the
// wave: 1 and 6 for 1026, 6 and 42 for 1051, 34 and 1088 for 1053. Row 1032 alone pairs 18 with
// 144.
const AddChipFacts kFacts{
    {1024, "SM16017S", "SM16017S", List::Common, 16, Core::PlainShift, Wave::PlainShift, 0,
     Gamma::LowBits, BitOrder::OfTiming, Timing::ShiftTables, Clock::PlainShift, 0, false,
     Search::PlainShift, 256, 16},
    {1025, "SM16207s_16208s", "SM16207S_16208S", List::DualLock, 16, Core::RegisterShift,
     Wave::RegisterShift, 1, Gamma::LowBits, BitOrder::OfTiming, Timing::RegisterShift,
     Clock::RegisterShift, 6, false, Search::RegisterShift, 256, 32},
    {1026, "SM16227", "SM16227", List::DualLock, 16, Core::RegisterShift, Wave::RegisterShift, 1,
     Gamma::LowBits, BitOrder::OfTiming, Timing::RegisterShift, Clock::RegisterShift, 6, false,
     Search::RegisterShift, 256, 32},
    {1027, "SM16237", "SM16237", List::DualLock, 16, Core::RegisterShift, Wave::RegisterShift, 2,
     Gamma::LowBits, BitOrder::OfTiming, Timing::RegisterShift, Clock::RegisterShift, 12, false,
     Search::RegisterShift, 256, 32},
    {1028, "SM16208", nullptr, List::DualLock, 16, Core::None, Wave::PlainShift, 0, Gamma::LowBits,
     BitOrder::OfTiming, Timing::ShiftTables, kNoClockStep, 0, false, Search::CommonStart, 256, 32},
    {1029, "SM16238", nullptr, List::DualLock, 16, Core::None, Wave::PlainShift, 0, Gamma::LowBits,
     BitOrder::OfTiming, Timing::ShiftTables, kNoClockStep, 0, false, Search::CommonStart, 256, 32},
    {1030, "SM16106_206_306", "SM16106_206_306", List::Common, 16, Core::PlainShift,
     Wave::PlainShift, 0, Gamma::LowBits, BitOrder::OfTiming, Timing::ShiftTables,
     Clock::PlainShift, 0, false, Search::PlainShift, 256, 32},
    {1031, "SM16027", "SM16027", List::Common, 16, Core::PlainShift, Wave::PlainShift, 1,
     Gamma::LowBits, BitOrder::OfTiming, Timing::ShiftTables, Clock::PlainShift, 6, false,
     Search::PlainShift, 256, 32},
    {1032, "SM16218", "SM16218", List::DualLock, 18, Core::RegisterShift, Wave::Channel18, 1,
     Gamma::LowBits, BitOrder::OfTiming, Timing::RegisterShift, Clock::Channel18, 0, false,
     Search::RegisterShiftOwnClock, 144, 16},
    {1047, "SM16159", "SM16159", List::HighRefresh, 16, Core::Pwm, Wave::PlainShift, 0,
     Gamma::LowBits, BitOrder::Plain, Timing::ShiftTables, kNoClockStep, 0, false,
     Search::CommonStart, 256, 32},
    {1048, "SM16259", "SM16259", List::HighRefresh, 16, Core::Pwm, Wave::SM16259, 3, Gamma::TopBits,
     BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 24, true, Search::OwnStart, 256, 32},
    {1049, "SM16359", "SM16359", List::HighRefresh, 16, Core::Pwm, Wave::SM16259, 3, Gamma::TopBits,
     BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 24, true, Search::OwnStart, 256, 64},
    {1050, "SM16169", "SM16169", List::HighRefresh, 16, Core::Pwm, Wave::SM16169, 2, Gamma::TopBits,
     BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 12, true, Search::OwnStart, 256, 16},
    {1051, "SM16369", "SM16369", List::HighRefresh, 16, Core::Pwm, Wave::SM16369, 6, Gamma::TopBits,
     BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 42, true, Search::OwnStart, 256, 64},
    {1052, "SM16380", "SM16380", List::HighRefresh, 16, Core::Pwm, Wave::SM16369, 6, Gamma::TopBits,
     BitOrder::Plain, Timing::PwmE, Clock::PwmP4, 42, true, Search::OwnStart, 256, 64},
    {1053, "SM16389", "SM16389", List::HighRefresh, 16, Core::Pwm, Wave::PwmCommon, 34,
     Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1, 1088, true, Search::OwnStart, 256,
     64},
    {1054, "SM16169SH", "SM16169SH", List::HighRefresh, 16, Core::Pwm, Wave::PwmCommon, 32,
     Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1, 1024, true, Search::OwnStart, 256,
     16},
    {1055, "SM16380SH", "SM16380SH", List::HighRefresh, 16, Core::Pwm, Wave::PwmCommon, 32,
     Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1, 1024, true, Search::OwnStart, 256,
     64},
    {1056, "SM16509_389SF", "SM16509_389SF", List::HighRefresh, 16, Core::Pwm, Wave::PwmCommon, 34,
     Gamma::LowBits, BitOrder::Plain, Timing::PwmA, Clock::PwmP1, 1088, true, Search::OwnStart, 256,
     64},
    {1150, "RT5967", "RT5967", List::HighRefresh, 16, Core::Pwm, Wave::RT5967, 5, Gamma::TopBits,
     BitOrder::Plain, Timing::PwmB, Clock::PwmP2, 30, true, Search::OwnStart, 256, 64},
    {1151, "RT5965_5966", "RT5965_5966", List::HighRefresh, 16, Core::Pwm, Wave::RT5965, 3,
     Gamma::TopBits, BitOrder::Plain, Timing::PwmB, Clock::PwmP2, 18, true, Search::CommonStart,
     256, 64},
};

}  // namespace
