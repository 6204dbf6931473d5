// Tests of the wave code for PWM chips configured by latch commands or by
// register tables. Every expectation is the decoded, repeat-expanded play of
// a line, derived by hand from the chips' timing rules on one small record:
//   R = 100 (register shift), D = 40 (data shift), U = 200 (line), T = 1000
//   (row), B0 = 300 (lit part of a row), 2 rows per scan, 2 bits, 3
//   sub-frames: 4 bit-plane lines and 6 rows. DCLK 6 + 6 base-clock cycles.
// - latch-command chips: preamble, per register "low R - 5, high 5, low 64",
//   per line "low U - 1, high 1"; the register window rises 2 ticks before
//   the preamble ends, the data window 2 ticks before the writes end;
// - register-table chips: per register "high 14, low 64, low R - W, high W,
//   low 64" with W from the chip's table (142 + R = 242 ticks a register),
//   per line a one-tick pulse ending at D ("low D - 1, high 1") and then
//   the rest of the line low (U - D); the output enable waits for the
//   lead converted by the two clock dividers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/wave/WaveformGenerator.h"
#include "tests/support/WaveDecoder.h"
#include "tests/support/WaveFamilyTest.h"

namespace {

constexpr int32_t kCapacity = 16 * 256 * 128;

std::string Rep(int n, const std::string& unit) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " " + unit;
  return s;
}

std::string L(int64_t n) { return " L" + std::to_string(n); }
std::string H(int64_t n) { return " H" + std::to_string(n); }

class PwmLatchWaves : public WaveFamilyTest {
 protected:
  void SetUp() override {
    WaveFamilyTest::SetUp();
    in.board.scanNum = 2;
    in.clock.uBitCount = 2;
    in.clock.uLatchMode = 2;
    in.clock.uDclkLow = 6;
    in.clock.uDclkHigh = 6;
    in.disp.uSubframe_num = 3;
    in.disp.uDclk = 7;
    in.disp.uGclk = 7;
    in.timing.nUnit = 200;
    in.timing.tbl_subframeTime[0] = 1000;
    in.timing.tbl_bitWeight[0] = 300;
    in.regChainTicks = 100;
    in.dataChainTicks = 40;
  }

  void Run(int icType) {
    in.board.icType = static_cast<uint16_t>(icType);
    wave = Wave(in);
  }
  // The channel played once through (none of these chips loops a part).
  std::string Played(int ch, int32_t fineClock = 1) const {
    return RunsText(Play(wave.channels[ch], fineClock).Once());
  }
  WaveGenInput in;
  DecodedWave wave;
};

// --- Latch-command chips ----------------------------------------------------

struct CommandCase {
  const char* name;
  int icType;
  bool markPulse;  // the preamble carries "low 64, high 11"
  int32_t firstOn;
  int32_t oeShift;  // the output enable's lead against the latch's
};

class LatchCommandChips : public PwmLatchWaves,
                          public ::testing::WithParamInterface<CommandCase> {};

// Preamble 768 + 3 + 64 + 14 + 64 = 913 ticks, 988 with the mark pulse; two
// register writes of 100 + 64 each bring the latch to lead + 328.
TEST_P(LatchCommandChips, PlayPreambleWritesLinesAndRows) {
  const CommandCase& c = GetParam();
  Run(c.icType);
  const int32_t lead = c.markPulse ? 988 : 913;
  const std::string preamble =
      "L768 H3" + std::string(c.markPulse ? " L64 H11" : "") + " L64 H14 L64";
  EXPECT_EQ(Played(kLatch), Merged(preamble + Rep(2, "L95 H5 L64") + Rep(4, "L199 H1")));
  EXPECT_EQ(Played(kReg), Merged(L(lead - 2) + Rep(2, "H100 L64")));
  EXPECT_EQ(Played(kData), Merged(L(lead + 328 - 2) + Rep(4, "L160 H40")));
  EXPECT_EQ(Played(kOE),
            Merged(L(lead + c.oeShift) + H(c.firstOn) + L(1000 - c.firstOn) + Rep(5, "H4 L996")));
  EXPECT_EQ(Repeats(wave.channels[kLatch]), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(Repeats(wave.channels[kData]), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(Repeats(wave.channels[kReg]), (std::vector<int32_t>{1}));
  EXPECT_EQ(Repeats(wave.channels[kOE]), (std::vector<int32_t>{1, 5}));
  for (const int ch : {8, 9, kClock, 11, 12, 14, 15}) EXPECT_TRUE(wave.channels[ch].empty()) << ch;
}

// 274 and 1053 are alike but for the preamble's mark pulse and the first
// on-time; listing both keeps each of those differences pinned.
INSTANTIATE_TEST_SUITE_P(Chips, LatchCommandChips,
                         ::testing::Values(CommandCase{"Icn2065", 274, true, 12, 0},
                                           CommandCase{"Fm6565", 781, true, 12, 0},
                                           CommandCase{"Sm16389", 1053, false, 10, 0},
                                           CommandCase{"Sm16509", 1056, false, 10, 0},
                                           CommandCase{"Dp3264", 1230, false, 12, 0},
                                           CommandCase{"Hx8863", 1300, true, 4, 0},
                                           CommandCase{"Chip1", 1, true, 12, -4}),
                         [](const ::testing::TestParamInfo<CommandCase>& info) {
                           return info.param.name;
                         });

TEST_F(PwmLatchWaves, WithoutRegistersTheDataWindowLeadsThePreambleEnd) {
  in.clock.uLatchMode = 0;
  Run(274);
  EXPECT_EQ(Played(kReg), "L986");
  EXPECT_EQ(Played(kData), Merged("L986" + Rep(4, "L160 H40")));
  EXPECT_EQ(Played(kLatch), Merged("L768 H3 L64 H11 L64 H14 L64" + Rep(4, "L199 H1")));
}

// ICN2076 places its latch edges on half DCLK periods: with 12 base-clock
// cycles a tick, h = 6 fine units. Measured in ticks each fine run counts
// whole ticks rounded up per step: 18 -> 2, 66 -> 6, 390 (steps of 252 and
// 138) -> 21 + 12, 78 -> 7, so lead = 768 + 2 + 64 + 6 + 33 + 7 + 64 = 944; a
// register pulse of 30 units counts 3.
struct DoubleEdgeCase {
  const char* name;
  int doubleEdge;
  int32_t reg;    // R / d
  int32_t data;   // D / d
  int32_t first;  // 12 / d
  int32_t later;  // 4 / d
};

class Icn2076 : public PwmLatchWaves, public ::testing::WithParamInterface<DoubleEdgeCase> {};

TEST_P(Icn2076, HalvesChainsAndOnTimesWithDoubleEdge) {
  const DoubleEdgeCase& c = GetParam();
  in.clock.bDoubleEdge = static_cast<uint8_t>(c.doubleEdge);
  Run(261);
  const int32_t lead = 944;
  const int32_t written = lead + 2 * (c.reg - 2 + 3 + 64);
  // The latch in base-clock cycles: a tick is 12 of them.
  const std::string write = L(12 * (c.reg - 2)) + " H30" + L(12 * 64);
  EXPECT_EQ(Played(kLatch, 12),
            Merged("L9216 H18 L768 H66 L390 H78 L768" + Rep(2, write) + Rep(4, "L2388 H6")));
  EXPECT_EQ(Played(kReg), Merged(L(lead - 2) + Rep(2, H(c.reg) + L(64))));
  EXPECT_EQ(Played(kData), Merged(L(written - 2) + Rep(4, L(200 - c.data) + H(c.data))));
  EXPECT_EQ(Played(kOE), Merged(L(lead) + H(c.first) + L(1000 - c.first) +
                                Rep(5, H(c.later) + L(1000 - c.later))));
}

INSTANTIATE_TEST_SUITE_P(Edges, Icn2076,
                         ::testing::Values(DoubleEdgeCase{"Single", 0, 100, 40, 12, 4},
                                           DoubleEdgeCase{"Double", 1, 50, 20, 6, 2}),
                         [](const ::testing::TestParamInfo<DoubleEdgeCase>& info) {
                           return info.param.name;
                         });

// --- Blocks of lines and rows, both families --------------------------------

struct BlockCase {
  const char* name;
  int icType;
  uint8_t bits;
  uint8_t scanNum;
  std::vector<int32_t> lineRepeats;  // the lead-in segment, then the blocks
  std::vector<int32_t> rowRepeats;
};

class LineBlocks : public PwmLatchWaves, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(LineBlocks, SplitIntoBlocksOf256AndARest) {
  const BlockCase& c = GetParam();
  in.clock.uBitCount = c.bits;
  in.board.scanNum = c.scanNum;
  Run(c.icType);
  EXPECT_EQ(Repeats(wave.channels[kLatch]), c.lineRepeats);
  EXPECT_EQ(Repeats(wave.channels[kData]), c.lineRepeats);
  EXPECT_EQ(Repeats(wave.channels[kOE]), c.rowRepeats);
  // Every line still ends with one latch pulse. Before them: 274's preamble
  // has 3 and its two writes 2; SM16369's preamble 1 and its writes 2 each
  // (command and register).
  const size_t pulses = EdgesTo(Play(wave.channels[kLatch]).Once(), 1).size();
  EXPECT_EQ(pulses, 5u + size_t(c.bits) * c.scanNum);
}

// 512 lines are two full blocks; 300 a full block and one of 44. Rows are
// 3 x scanNum, the first written on its own.
INSTANTIATE_TEST_SUITE_P(
    Counts, LineBlocks,
    ::testing::Values(BlockCase{"Lines512", 274, 16, 32, {1, 256, 256}, {1, 95}},
                      BlockCase{"Lines300", 274, 10, 30, {1, 256, 44}, {1, 89}},
                      BlockCase{"TableLines512", 1051, 16, 32, {1, 256, 256}, {1, 95}},
                      BlockCase{"TableLines300", 1051, 10, 30, {1, 256, 44}, {1, 89}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

TEST_F(PwmLatchWaves, OneRowLeavesTheOutputEnableWithTheFirstRowOnly) {
  in.board.scanNum = 1;
  in.disp.uSubframe_num = 1;
  Run(274);
  EXPECT_EQ(Played(kOE), "L988 H12 L988");
  EXPECT_EQ(Repeats(wave.channels[kOE]), (std::vector<int32_t>{1}));
  // C8365 writes its rows less the last one (none here), then the low row.
  Run(1702);
  EXPECT_EQ(Played(kOE), "L1835");
  EXPECT_EQ(Repeats(wave.channels[kOE]), (std::vector<int32_t>{1, 1}));
}

// --- Register-table chips ---------------------------------------------------

struct TableCase {
  const char* name;
  int icType;
  int latchMode;
  std::vector<int32_t> widths;  // the pulses written, in order
  const char* preamble;         // latch; the clock window plays it too
  int32_t lead;
  int32_t oeLead;  // with equal dividers: the lead, or the latch after the writes
  int32_t firstOn;
};

class RegisterTableChips : public PwmLatchWaves, public ::testing::WithParamInterface<TableCase> {};

TEST_P(RegisterTableChips, PlayRepeatedRegisterWindowsAndLongerFirstRow) {
  const TableCase& c = GetParam();
  in.clock.uLatchMode = static_cast<uint8_t>(c.latchMode);
  Run(c.icType);
  const int n = static_cast<int>(c.widths.size());
  std::string writes;
  for (const int32_t w : c.widths) writes += " H14 L64" + L(100 - w) + H(w) + L(64);
  EXPECT_EQ(Played(kLatch), Merged(c.preamble + writes + Rep(4, "L39 H1 L160")));
  EXPECT_EQ(Played(kReg), Merged(L(c.lead - 2) + Rep(n, "L78 H100 L64")));
  EXPECT_EQ(Played(kClock), Merged(c.preamble + Rep(n, "H14 L64 H100 L64") + Rep(4, "H40 L160")));
  EXPECT_EQ(Played(kData), Merged(L(c.lead + 242 * n - 2) + Rep(4, "H40 L160")));
  EXPECT_EQ(Played(kOE),
            Merged(L(c.oeLead) + H(c.firstOn) + L(1000 - c.firstOn) + Rep(5, "H300 L700")));
  // The register windows: one segment played once per register.
  EXPECT_EQ(Repeats(wave.channels[kReg]), (std::vector<int32_t>{1, n}));
  EXPECT_EQ(Repeats(wave.channels[kClock]), (std::vector<int32_t>{1, n, 4}));
}

// Leads: 768 + 3 + 64 = 835; 1700 plays two quiet starts, 768 + 17 + 64 +
// 768 + 3 + 64 = 1684. Each register adds 242 ticks to the latch.
INSTANTIATE_TEST_SUITE_P(
    Chips, RegisterTableChips,
    ::testing::Values(
        TableCase{"Sum2030", 1680, 4, {10, 8, 12, 22}, "L768 H3 L64", 835, 835 + 4 * 242, 303},
        TableCase{"Sum2030TwoRegisters", 1680, 2, {10, 8}, "L768 H3 L64", 835, 835 + 484, 303},
        TableCase{"Chip1700",
                  1700,
                  4,
                  {10, 8, 12, 22},
                  "L768 H17 L64 L768 H3 L64",
                  1684,
                  1684 + 4 * 242,
                  306},
        TableCase{"Cfd455c", 1701, 5, {22, 22, 10, 8, 12}, "L768 H3 L64", 835, 835, 316}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// SM16369's clock window pulses for one tick one tick after every fall.
TEST_F(PwmLatchWaves, Sm16369WritesSevenWidthsThroughOneRepeatedWindow) {
  in.clock.uLatchMode = 7;
  Run(1051);
  EXPECT_EQ(Played(kLatch),
            Merged("L768 H3 L64 H14 L64 L96 H4 L64 H14 L64 L92 H8 L64 H14 L64 L84 H16 L64"
                   " H14 L64 L88 H12 L64 H14 L64 L94 H6 L64 H14 L64 L85 H15 L64"
                   " H14 L64 L89 H11 L64" +
                   Rep(4, "L39 H1 L160")));
  EXPECT_EQ(Played(kClock), Merged("L768 H3 L1 H1 L62" + Rep(7, "H14 L1 H1 L62 H100 L1 H1 L62") +
                                   Rep(4, "H40 L1 H1 L158")));
  EXPECT_EQ(Repeats(wave.channels[kReg]), (std::vector<int32_t>{1, 7}));
  EXPECT_EQ(Repeats(wave.channels[kClock]), (std::vector<int32_t>{1, 7, 4}));
  EXPECT_EQ(Played(kReg), Merged("L833" + Rep(7, "L78 H100 L64")));
  EXPECT_EQ(Played(kOE), Merged("L835 H303 L697" + Rep(5, "H300 L700")));
}

// The first CFD455C row is lit 16 ticks longer and gives them back in its low
// time: every row lasts T, as the row lines expect.
TEST_F(PwmLatchWaves, Cfd455cFirstRowLastsARow) {
  in.clock.uLatchMode = 5;
  Run(1701);
  const std::vector<PlayedRun> oe = Play(wave.channels[kOE]).Once();
  ASSERT_EQ(oe.size(), 13u);
  EXPECT_EQ(oe[1].length, 316);
  for (size_t r = 1; r < oe.size(); r += 2) EXPECT_EQ(oe[r].length + oe[r + 1].length, 1000) << r;
}

// The output enable waits for the lead (or the latch after the writes)
// converted from DCLK to GCLK cycles, product first. DCLK index 7 divides
// the base clock by 12, index 3 by 8. C8365's first low run is its lead and
// the first row's unlit 300 ticks.
struct DividerCase {
  const char* name;
  int icType;
  int latchMode;
  int32_t oeLead;
};

class UnequalDividers : public PwmLatchWaves, public ::testing::WithParamInterface<DividerCase> {};

TEST_P(UnequalDividers, ScaleTheOutputEnableLead) {
  const DividerCase& c = GetParam();
  in.clock.uLatchMode = static_cast<uint8_t>(c.latchMode);
  in.disp.uGclk = 3;
  Run(c.icType);
  const std::vector<PlayedRun> oe = Play(wave.channels[kOE]).Once();
  ASSERT_FALSE(oe.empty());
  EXPECT_EQ(oe[0].level, 0);
  EXPECT_EQ(oe[0].length, c.oeLead);
}

INSTANTIATE_TEST_SUITE_P(
    Chips, UnequalDividers,
    ::testing::Values(DividerCase{"Sm16369Lead", 1051, 7, 835 * 12 / 8},     // 1252
                      DividerCase{"Cfd455cLead", 1701, 5, 835 * 12 / 8},     // 1252
                      DividerCase{"Sum2030Latch", 1680, 4, 1803 * 12 / 8},   // 2704
                      DividerCase{"Chip1700Latch", 1700, 4, 2652 * 12 / 8},  // 3978
                      DividerCase{"Rt5965Latch", 1151, 3, 1560 * 12 / 8},    // 2340
                      DividerCase{"C8365IgnoresTheDividers", 1702, 6, 835 + 300}),
    [](const ::testing::TestParamInfo<DividerCase>& info) { return info.param.name; });

// C8365: the output enable is low while lit and ends with a whole row low;
// a slow GCLK (ratio 0.5: 40 / 0.5 = 80 cycles) delays it by 80 - 64 ticks.
// Its clock window takes no part in the lines.
struct C8365Case {
  const char* name;
  int32_t reg4;  // GCLK ratio (low nibble + 1) / (bits 6-7 + 1)
  int32_t oeLead;
};

class C8365 : public PwmLatchWaves, public ::testing::WithParamInterface<C8365Case> {};

TEST_P(C8365, InvertsTheRowsAndEndsLow) {
  const C8365Case& c = GetParam();
  in.clock.uLatchMode = 6;
  in.disp.tbl_DriverRegRed[4] = c.reg4;
  Run(1702);
  EXPECT_EQ(Played(kOE), Merged(L(c.oeLead) + Rep(5, "L300 H700") + " L1000"));
  EXPECT_EQ(Repeats(wave.channels[kOE]), (std::vector<int32_t>{1, 5, 1}));
  EXPECT_EQ(Played(kClock), Merged("L768 H3 L64" + Rep(6, "H14 L64 H100 L64")));
  EXPECT_EQ(Repeats(wave.channels[kClock]), (std::vector<int32_t>{1, 6}));
  std::string writes;
  for (const int32_t w : {8, 10, 12, 18, 20, 22}) writes += " H14 L64" + L(100 - w) + H(w) + L(64);
  EXPECT_EQ(Played(kLatch), Merged("L768 H3 L64" + writes + Rep(4, "L39 H1 L160")));
}

INSTANTIATE_TEST_SUITE_P(Ratios, C8365,
                         ::testing::Values(C8365Case{"Half", 0x40, 835 + 16},
                                           C8365Case{"One", 0x00, 835},
                                           C8365Case{"Sixteen", 0x0F, 835}),
                         [](const ::testing::TestParamInfo<C8365Case>& info) {
                           return info.param.name;
                         });

// RT5967 and RT5965 write their registers one after another in the lead-in
// segments, shift each line at its end, and light every row for B0.
TEST_F(PwmLatchWaves, Rt5967ListsItsRegistersWithoutCommand) {
  in.clock.uLatchMode = 5;
  Run(1150);
  // Lead 768 + 2 + 64 + 14 + 64 = 912; each register adds 164.
  const std::string preamble = "L768 H2 L64 H14 L64";
  std::string writes;
  for (const int32_t w : {4, 8, 16, 10, 12}) writes += L(100 - w) + H(w) + L(64);
  EXPECT_EQ(Played(kLatch), Merged(preamble + writes + Rep(4, "L199 H1")));
  EXPECT_EQ(Played(kReg), Merged("L910" + Rep(5, "H100 L64")));
  EXPECT_EQ(Played(kClock), Merged(preamble + Rep(5, "H100 L64") + Rep(4, "L160 H40")));
  EXPECT_EQ(Played(kData), Merged("L1730" + Rep(4, "L160 H40")));
  EXPECT_EQ(Played(kOE), Merged("L1732" + Rep(6, "H300 L700")));
  EXPECT_EQ(Repeats(wave.channels[kReg]), (std::vector<int32_t>{1}));
  EXPECT_EQ(Repeats(wave.channels[kClock]), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(Repeats(wave.channels[kOE]), (std::vector<int32_t>{1, 6}));
}

TEST_F(PwmLatchWaves, Rt5965ListsItsRegistersWithCommand) {
  in.clock.uLatchMode = 3;
  Run(1151);
  // Lead 768 + 2 + 64 = 834; three registers of 242: 1560.
  std::string writes;
  for (const int32_t w : {4, 8, 16}) writes += " H14 L64" + L(100 - w) + H(w) + L(64);
  EXPECT_EQ(Played(kLatch), Merged("L768 H2 L64" + writes + Rep(4, "L199 H1")));
  EXPECT_EQ(Played(kReg), Merged("L832" + Rep(3, "L78 H100 L64")));
  EXPECT_EQ(Played(kClock),
            Merged("L768 H2 L64" + Rep(3, "H14 L64 H100 L64") + Rep(4, "L160 H40")));
  EXPECT_EQ(Played(kOE), Merged("L1560" + Rep(6, "H300 L700")));
  EXPECT_EQ(Repeats(wave.channels[kReg]), (std::vector<int32_t>{1}));
}

// The register count is also an index into the width table: a larger one
// writes the whole table once.
TEST_F(PwmLatchWaves, RegisterCountIsHeldToTheTable) {
  in.clock.uLatchMode = 200;
  Run(1151);
  EXPECT_EQ(Played(kReg), Merged("L832" + Rep(3, "L78 H100 L64")));
  in.clock.uLatchMode = 13;
  Run(1051);
  EXPECT_EQ(Repeats(wave.channels[kReg]), (std::vector<int32_t>{1, 7}));
  EXPECT_EQ(Played(kOE).substr(0, 5), "L835 ");
}

// --- Records from the chips' own defaults -----------------------------------

class PwmLatchRealRecords : public WaveFamilyTest, public ::testing::WithParamInterface<int> {};

// With the clock and bit timing the engine computes for the chip, every line
// lasts U on the latch and the data window and every row lasts T on the
// output enable.
TEST_P(PwmLatchRealRecords, LinesAndRowsKeepTheirPeriods) {
  const int ic = GetParam();
  Run(ic, true);
  const WaveGenInput in = InputWith(timing, 300, 64);
  gen.Generate(in, nullptr, 0, nullptr, nullptr, nullptr);
  const DecodedWave wave = DecodeGenerator(gen);
  ASSERT_TRUE(wave.ok()) << wave.Problems();
  const int32_t unit = timing.nUnit;
  const int32_t row = timing.tbl_subframeTime[0];
  const int32_t b0 = timing.tbl_bitWeight[0];
  ASSERT_GT(unit, in.dataChainTicks);
  ASSERT_GE(row, b0 + 16);
  // ICN2076's line pulse is half a tick of fine units: its lines are
  // measured in base-clock cycles, m to a tick.
  const int32_t m = ic == 261 ? clk.uDclkLow + clk.uDclkHigh : 1;
  const int64_t latchLine = ic == 261 ? int64_t(unit - 1) * m + m / 2 : unit;
  const int64_t lines = int64_t(clk.uBitCount) * board.scanNum;
  for (const auto& [ch, line] :
       {std::pair{kLatch, latchLine}, std::pair{kData, int64_t(unit) * m}}) {
    // Every segment after the lead-in is one line, repeated.
    const DecodedChannel& c = wave.channels[ch];
    ASSERT_GE(c.segments.size(), 2u) << ch;
    int64_t played = 0;
    for (size_t s = 1; s < c.segments.size(); ++s) {
      EXPECT_EQ(RunsLength(Play(SegmentAlone(c, s), m).Once()), line) << ch << " " << s;
      played += c.segments[s].repeatCount;
    }
    EXPECT_EQ(played, lines) << ch;
  }
  // After its lead every row of the output enable lasts T. C8365's lead
  // merges with the low part of its first row.
  const std::vector<PlayedRun> oe = Play(wave.channels[kOE]).Once();
  ASSERT_GE(oe.size(), 2u);
  ASSERT_EQ(oe[0].level, 0);
  const int64_t rows = int64_t(board.scanNum) * disp.uSubframe_num;
  const int64_t afterLead = RunsLength(oe) - oe[0].length + (ic == 1702 ? b0 : 0);
  EXPECT_EQ(afterLead, rows * row);
}

INSTANTIATE_TEST_SUITE_P(Chips, PwmLatchRealRecords,
                         ::testing::Values(1, 261, 274, 1053, 1300, 1051, 1150, 1151, 1680, 1700,
                                           1701, 1702));

// --- Any record -------------------------------------------------------------

static_assert(std::is_trivially_copyable_v<StructBoardParam> &&
              std::is_trivially_copyable_v<StructDispParam> &&
              std::is_trivially_copyable_v<StructClockParam> &&
              std::is_trivially_copyable_v<StructBitTiming>);

template <class Record>
void FillBytes(Record& r, std::mt19937& rng, int pattern) {
  auto* bytes = reinterpret_cast<uint8_t*>(&r);
  for (size_t i = 0; i < sizeof(Record); ++i)
    bytes[i] = pattern >= 0 ? static_cast<uint8_t>(pattern) : static_cast<uint8_t>(rng());
}

// Records a file or an editor might hold: every byte 0, 0xFF (-1 and 255),
// 0x7F (huge), 0x80 (hugely negative), and random bytes. Each must give
// well-formed wave data within the buffer, the size-only pass agreeing.
TEST(PwmLatchAnyRecord, GivesWellFormedWaveData) {
  std::mt19937 rng(1819);
  const int codes[] = {1,    261,  274,  275,  276,  277,  282,  283,  781,
                       1053, 1054, 1055, 1056, 1230, 1231, 1232, 1233, 1300,
                       1301, 1051, 1052, 1150, 1151, 1680, 1700, 1701, 1702};
  const int patterns[] = {0x00, 0xFF, 0x7F, 0x80, -1, -1, -1};
  std::vector<uint8_t> buffer(kCapacity);
  CWaveformGenerator gen;
  for (const int code : codes) {
    for (const int pattern : patterns) {
      WaveGenInput in;
      FillBytes(in.board, rng, pattern);
      FillBytes(in.disp, rng, pattern);
      FillBytes(in.clock, rng, pattern);
      FillBytes(in.timing, rng, pattern);
      in.board.icType = static_cast<uint16_t>(code);
      const auto chain = [&] {
        if (pattern == 0x7F) return std::numeric_limits<int32_t>::max();
        if (pattern == 0x80) return std::numeric_limits<int32_t>::min();
        return pattern == 0xFF ? -1 : pattern == 0 ? 0 : static_cast<int32_t>(rng());
      };
      in.regChainTicks = chain();
      in.dataChainTicks = chain();
      const int32_t size = gen.Generate(in, nullptr, 0, nullptr, nullptr, nullptr);
      uint16_t offsets[16];
      int32_t sizes[16];
      uint8_t loops[16];
      const int32_t length = gen.Generate(in, buffer.data(), kCapacity, offsets, sizes, loops);
      ASSERT_EQ(length, size) << code << " " << pattern;
      ASSERT_LE(length, kCapacity);
      const DecodedWave wave = DecodeWaveData(buffer.data(), length, offsets, sizes, loops);
      ASSERT_TRUE(wave.ok()) << code << " " << pattern << "\n" << wave.Problems();
    }
  }
}

}  // namespace
