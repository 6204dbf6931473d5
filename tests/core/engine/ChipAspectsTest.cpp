// Every chip code the engine names, checked aspect by aspect against that
// aspect's own grouping. The groupings differ per aspect
// (1702 is a P1 clock chip on generator E, 280/281 keep the shift flag but
// take PWM generators, 1047/1681 are PWM chips on the shift tables), so each
// aspect has its own list here.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/RegisterDecoders.h"
#include "tests/support/NamedChipCodes.h"
#include "tests/support/TimingRecordsTest.h"

namespace {

// Expands pairs into a set with both ends included: {274, 277} adds four codes, and a single code
// is written as a pair of equal numbers.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> out;
  for (auto [first, last] : ranges) {
    for (int c = first; c <= last; ++c) out.insert(c);
  }
  return out;
}

// Gives each aspect test a way to run one chip code from a clean state and look at all the records
// it produced.
class ChipAspectsTest : public TimingRecordsTest {
 protected:
  // Holds the records by value, so a result stays valid after the next code has reset and refilled
  // the fixture's own records.
  struct Result {
    StructClockParam clk;
    StructBitTiming timing;
    StructDispParam disp;
  };
  // Fresh records with the chip's default registers.
  Result Run(int code) {
    // The reset comes first because the tests loop over many codes, and values left by the
    // previous chip would otherwise pass for results of this one.
    Reset();
    disp.uGclk = 14;  // GCLK divider 20 against the DCLK's 12: conversions show
    // The base version has to be named in full, since the one-argument Run declared here hides it.
    TimingRecordsTest::Run(code, true);
    return {clk, timing, disp};
  }
};

TEST_F(ChipAspectsTest, ClockFlagsOfEveryNamedCode) {
  // Being on this list is not the same as having a PWM generator or a line rule. 261 is missing
  // here although it uses generator A, and 534 is present although it has no line period.
  const std::set<int> pwm = Codes({{1, 1},
                                   {274, 277},
                                   {282, 283},
                                   {534, 534},
                                   {781, 781},
                                   {1053, 1056},
                                   {1220, 1220},
                                   {1230, 1233},
                                   {1300, 1301},
                                   {1702, 1702},
                                   {271, 273},
                                   {782, 783},
                                   {1150, 1151},
                                   {525, 526},
                                   {530, 531},
                                   {533, 533},
                                   {1048, 1052},
                                   {1680, 1680},
                                   {1700, 1701}});
  // 310 is grouped with the single-wire codes only to rule out the shift flag. It carries none of
  // the three flags, which is why it is excluded again in the bSingleWire check.
  const std::set<int> wire = Codes({{310, 310}, {1792, 1798}, {1850, 1850}});
  for (int code : NamedChipCodes()) {
    const Result r = Run(code);
    EXPECT_EQ(r.clk.bPwmChip, pwm.count(code) ? 1 : 0) << code;
    EXPECT_EQ(r.clk.bShiftChip, pwm.count(code) || wire.count(code) ? 0 : 1) << code;
    EXPECT_EQ(r.clk.bSingleWire, wire.count(code) && code != 310 ? 1 : 0) << code;
  }
}

TEST_F(ChipAspectsTest, BitTimingGeneratorOfEveryNamedCode) {
  // The lists in this test do not overlap, so each code meets exactly one branch below. A code
  // found in none of them is expected to use the slice tables, so a new chip with its own
  // generator needs an entry here.
  const std::set<int> twoSlices = Codes(
      {{256, 260}, {770, 770}, {778, 780}, {1025, 1027}, {1032, 1032}, {1208, 1210}, {1537, 1537}});
  // Generator A: line in DCLK terms, no lit weight.
  const std::set<int> genA = Codes({{1, 1},
                                    {261, 261},
                                    {274, 277},
                                    {282, 283},
                                    {781, 781},
                                    {1053, 1056},
                                    {1220, 1220},
                                    {1230, 1233},
                                    {1300, 1301}});
  // Generators B and E (but 1702): GCLK line, lit weight, times in GCLK cycles.
  const std::set<int> gclkLine = Codes({{271, 273},
                                        {782, 783},
                                        {1150, 1151},
                                        {525, 526},
                                        {530, 531},
                                        {533, 533},
                                        {1048, 1052},
                                        {1680, 1680},
                                        {1700, 1701}});
  const std::set<int> fourteen = {280, 281};
  const std::set<int> sixteenOnly = {534, 1280};
  const std::set<int> cleared = Codes({{310, 310}, {1792, 1798}, {1850, 1850}});
  for (int code : NamedChipCodes()) {
    // Puts the chip code into each failure message, since the checks below do not print it
    // themselves.
    SCOPED_TRACE(code);
    const Result r = Run(code);
    const StructBitTiming& t = r.timing;
    if (code == 0) {
      EXPECT_EQ(t.tbl_sliceCount[0], 13);
    } else if (twoSlices.count(code)) {
      EXPECT_EQ(t.tbl_sliceCount[0], 2);
      EXPECT_EQ(t.tbl_sliceCount[15], 2);
    } else if (genA.count(code)) {
      EXPECT_EQ(t.tbl_sliceCount[0], 16);
      // Sixteen slices alone do not single out generator A, as several groups have them. The zero
      // lit weight together with a positive line time does.
      EXPECT_EQ(t.tbl_bitWeight[0], 0);
      EXPECT_EQ(t.nLineBlankLen, 16);
      EXPECT_GT(t.tbl_subframeTime[0], 0);
    } else if (gclkLine.count(code)) {
      // The line blank shows the unit in use: 16 DCLK cycles become 16 x 12 / 20 = 9 GCLK cycles
      // for this group, while generator A and 1702 keep 16.
      EXPECT_EQ(t.tbl_sliceCount[0], 16);
      EXPECT_GT(t.tbl_bitWeight[0], 0);
      EXPECT_EQ(t.nLineBlankLen, 16 * 12 / 20);
    } else if (code == 1702) {
      EXPECT_EQ(t.tbl_sliceCount[0], 16);
      EXPECT_GT(t.tbl_bitWeight[0], 0);
      EXPECT_EQ(t.nLineBlankLen, 16);
    } else if (fourteen.count(code)) {
      // Index 13 is the last of the fourteen sub-frames, so a shorter table would fail here.
      EXPECT_EQ(t.tbl_sliceCount[13], 1);
      EXPECT_EQ(r.disp.uSubframe_num, 14);
    } else if (sixteenOnly.count(code)) {
      EXPECT_EQ(t.tbl_sliceCount[0], 16);
      // A unit of 0 is what separates these two codes from the other groups with sixteen slices.
      EXPECT_EQ(t.nUnit, 0);
      EXPECT_EQ(r.disp.uSubframe_num, 1);
    } else if (cleared.count(code)) {
      EXPECT_EQ(t.tbl_sliceCount[0], 0);
      EXPECT_EQ(t.nUnit, 0);
    } else {
      // The slice tables: 12 bits, uMode 0, S 16 show 3 slices per sub-frame.
      EXPECT_EQ(t.tbl_sliceCount[0], 3);
      // Checking the last sub-frame as well as the first shows that the table was filled to its
      // end.
      EXPECT_EQ(t.tbl_sliceCount[15], 3);
      EXPECT_GT(t.nUnit, 0);
    }
  }
}

TEST_F(ChipAspectsTest, LineRulesOfEveryNamedCode) {
  // The line rules cut across the other groupings: 280, 281 and 1702 have a line period like the
  // chips on generators A, B and E.
  const std::set<int> withLine = Codes({{1, 1},
                                        {261, 261},
                                        {271, 277},
                                        {280, 283},
                                        {525, 526},
                                        {530, 531},
                                        {533, 533},
                                        {781, 783},
                                        {1048, 1056},
                                        {1150, 1151},
                                        {1220, 1220},
                                        {1230, 1233},
                                        {1300, 1301},
                                        {1680, 1680},
                                        {1700, 1702}});
  for (int code : NamedChipCodes()) {
    Reset();
    // This test asks the register decoders directly and computes no clock or bit timing. The chip
    // code must be set before the default registers are filled, because it selects them.
    board.icType = static_cast<uint16_t>(code);
    SetDefaultDriverRegisters(board, disp, 60.0f);
    if (withLine.count(code)) {
      EXPECT_GT(GetLinePeriod(board, disp, 1, 60.0f), 0) << code;
    } else {
      // Without a line rule each decoder returns a neutral value: no line or lit time, one refresh
      // per frame, the grey levels as configured and a divider of 1.
      EXPECT_EQ(GetLinePeriod(board, disp, 1, 60.0f), 0) << code;
      EXPECT_EQ(GetLitPeriod(board, disp, 0), 0) << code;
      EXPECT_EQ(GetRefreshMultiple(board, disp, 60.0f), 1) << code;
      EXPECT_EQ(GetGrayLevelCount(board, disp, 60.0f), disp.nGray) << code;
      EXPECT_EQ(GetGclkDivider(board, disp), 1.0f) << code;
    }
  }
}

}  // namespace
