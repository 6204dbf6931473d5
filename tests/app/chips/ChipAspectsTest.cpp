// Every chip code the engine names, and every code a family's rows state,
// checked aspect by aspect against the grouping its row's facts give: the
// clock step's flags by the clock group, the bit-timing generator and the
// line rules by the timing path. The groupings differ per aspect (1702 is a
// P1 clock chip on generator E, 280/281 keep the shift flag but take PWM
// generators, 1047/1681 are PWM chips on the shift tables); the facts hold
// them apart, so a chip's row places it in each. A code no row states is a
// shift chip of no clock step on the shift tables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/RegisterDecoders.h"
#include "tests/app/chips/ChipTestRows.h"
#include "tests/support/NamedChipCodes.h"
#include "tests/support/TimingRecordsTest.h"

namespace {

using namespace chip_test;

std::set<int> WalkedCodes() {
  std::set<int> codes(NamedChipCodes().begin(), NamedChipCodes().end());
  for (const ChipFacts& chip : chipFacts()) codes.insert(chip.code);
  return codes;
}

TimingPath TimingOf(int code) { return factsOf(code).core.timing.value(); }
ClockGroup ClockOf(int code) { return factsOf(code).core.clock.value(); }

bool OnAPwmPath(int code) {
  const TimingPath path = TimingOf(code);
  return path == TimingPath::PwmA || path == TimingPath::PwmB || path == TimingPath::PwmC ||
         path == TimingPath::PwmD || path == TimingPath::PwmE;
}

// A PWM path takes the line's length and the lit weights from the chip's
// decoders: without a row there the line is 0 cycles, which the failures
// below would show with no table named.
std::string Named(int code) {
  std::string text = std::to_string(code);
  if (OnAPwmPath(code) && !HasRegisterDecoders(code)) {
    text +=
        ": a chip on a PWM timing path without its row in the register decoders "
        "(core/engine/RegisterDecoders.cpp)";
  }
  return text;
}

class ChipAspectsTest : public TimingRecordsTest {
 protected:
  struct Result {
    StructClockParam clk;
    StructBitTiming timing;
    StructDispParam disp;
  };
  // Fresh records with the chip's default registers.
  Result Run(int code) {
    Reset();
    disp.uGclk = 14;  // GCLK divider 20 against the DCLK's 12: conversions show
    TimingRecordsTest::Run(code, true);
    return {clk, timing, disp};
  }
};

TEST_F(ChipAspectsTest, ClockFlagsOfEveryNamedCode) {
  for (int code : WalkedCodes()) {
    const ClockGroup group = ClockOf(code);
    // The clock steps of P3 (280/281) and of the 48-channel chip keep the
    // shift flag.
    const bool pwm =
        group == ClockGroup::PwmP1 || group == ClockGroup::PwmP2 || group == ClockGroup::PwmP4;
    const bool wire = group == ClockGroup::SingleWire;
    const Result r = Run(code);
    EXPECT_EQ(r.clk.bPwmChip, pwm ? 1 : 0) << code;
    EXPECT_EQ(r.clk.bShiftChip, pwm || wire ? 0 : 1) << code;
    // 310's clock step, of a chip that sends its bits plainly, carries no
    // single-wire flag.
    EXPECT_EQ(r.clk.bSingleWire, wire && code != 310 ? 1 : 0) << code;
  }
}

TEST_F(ChipAspectsTest, BitTimingGeneratorOfEveryNamedCode) {
  for (int code : WalkedCodes()) {
    SCOPED_TRACE(Named(code));
    const Result r = Run(code);
    const StructBitTiming& t = r.timing;
    switch (TimingOf(code)) {
      case TimingPath::Fixed3352:
        EXPECT_EQ(t.tbl_sliceCount[0], 13);
        break;
      case TimingPath::RegisterShift:
        EXPECT_EQ(t.tbl_sliceCount[0], 2);
        EXPECT_EQ(t.tbl_sliceCount[15], 2);
        break;
      case TimingPath::PwmA:
        // Generator A: line in DCLK terms, no lit weight.
        EXPECT_EQ(t.tbl_sliceCount[0], 16);
        EXPECT_EQ(t.tbl_bitWeight[0], 0);
        EXPECT_EQ(t.nLineBlankLen, 16);
        EXPECT_GT(t.tbl_subframeTime[0], 0);
        break;
      case TimingPath::PwmB:
      case TimingPath::PwmE:
        // Generators B and E: GCLK line, lit weight, times in GCLK cycles;
        // on a P1 clock step the line stays in DCLK terms.
        EXPECT_EQ(t.tbl_sliceCount[0], 16);
        EXPECT_GT(t.tbl_bitWeight[0], 0);
        EXPECT_EQ(t.nLineBlankLen, ClockOf(code) == ClockGroup::PwmP1 ? 16 : 16 * 12 / 20);
        break;
      case TimingPath::PwmC:
      case TimingPath::PwmD:
        EXPECT_EQ(t.tbl_sliceCount[13], 1);
        EXPECT_EQ(r.disp.uSubframe_num, 14);
        break;
      case TimingPath::Single534:
      case TimingPath::Single1280:
        EXPECT_EQ(t.tbl_sliceCount[0], 16);
        EXPECT_EQ(t.nUnit, 0);
        EXPECT_EQ(r.disp.uSubframe_num, 1);
        break;
      case TimingPath::SingleWire:
        EXPECT_EQ(t.tbl_sliceCount[0], 0);
        EXPECT_EQ(t.nUnit, 0);
        break;
      case TimingPath::ShiftTables:
        // The slice tables: 12 bits, uMode 0, S 16 show 3 slices per sub-frame.
        EXPECT_EQ(t.tbl_sliceCount[0], 3);
        EXPECT_EQ(t.tbl_sliceCount[15], 3);
        EXPECT_GT(t.nUnit, 0);
        break;
    }
  }
}

TEST_F(ChipAspectsTest, LineRulesOfEveryNamedCode) {
  for (int code : WalkedCodes()) {
    const bool withLine = OnAPwmPath(code);
    Reset();
    board.icType = static_cast<uint16_t>(code);
    SetDefaultDriverRegisters(board, disp, 60.0f);
    if (withLine) {
      EXPECT_GT(GetLinePeriod(board, disp, 1, 60.0f), 0) << Named(code);
    } else {
      EXPECT_EQ(GetLinePeriod(board, disp, 1, 60.0f), 0) << code;
      EXPECT_EQ(GetLitPeriod(board, disp, 0), 0) << code;
      EXPECT_EQ(GetRefreshMultiple(board, disp, 60.0f), 1) << code;
      EXPECT_EQ(GetGrayLevelCount(board, disp, 60.0f), disp.nGray) << code;
      EXPECT_EQ(GetGclkDivider(board, disp), 1.0f) << code;
    }
  }
}

}  // namespace
