// The plain shift-register waveform, asserted as the card plays it: the wave
// data is generated, serialised, decoded and its repeats expanded. Expected
// sequences are worked out by hand from the waveform's rules:
// - lead-in: 768 quiet ticks, then per register write 64 low and A high on
//   the clock window, the register window 2 ticks earlier on the first
//   write, the latch high for the write's last t ticks;
// - loop segment: 256 low (254 on the data window, B + 256 idle on the
//   output enable);
// - a slice of n units: clock and data window high B, low n x U - B; the
//   latch pulses one tick at the last shift tick (late-latch chips: after it);
//   each row ends with the line blank;
// - output enable per unit: idle, lit for the bit's weight, idle, the lit
//   time centred with the odd idle tick before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/support/WaveDecoder.h"
#include "tests/support/WaveFamilyTest.h"

namespace {

// (units, bit) of each slice, per sub-frame.
using Subframes = std::vector<std::vector<std::pair<int16_t, uint8_t>>>;

void SetSubframes(WaveGenInput& in, const Subframes& subframes) {
  in.disp.uSubframe_num = static_cast<uint8_t>(subframes.size());
  int k = 0;
  for (size_t s = 0; s < subframes.size(); ++s) {
    in.timing.tbl_sliceCount[s] = static_cast<int16_t>(subframes[s].size());
    for (const auto& [units, bit] : subframes[s]) {
      in.timing.tbl_sliceRepeat[k] = units;
      in.timing.tbl_sliceBit[k] = bit;
      ++k;
    }
  }
}

class PlainShift : public WaveFamilyTest {
 protected:
  // The small record: R = 4 rows, U = 500, B = 128, A = 100, line blank 20;
  // sub-frame 0 holds one slice of 2 units showing bit 0 (weight 101),
  // sub-frame 1 two slices of one unit showing bits 1 (50) and 2 (300).
  // uOptC 0: the output enable idles high and lights low. DCLK 6 + 6.
  void SetUp() override {
    WaveFamilyTest::SetUp();
    in.board.scanNum = 4;
    in.disp.ufresh_num = 1;
    in.clock.uDclkLow = 6;
    in.clock.uDclkHigh = 6;
    in.timing.nUnit = 500;
    in.timing.nLineBlankLen = 20;
    in.timing.tbl_bitWeight[0] = 101;
    in.timing.tbl_bitWeight[1] = 50;
    in.timing.tbl_bitWeight[2] = 300;
    SetSubframes(in, {{{2, 0}}, {{1, 1}, {1, 2}}});
    in.regChainTicks = 100;
    in.dataChainTicks = 128;
    in.sysClockOption = 1;
    in.sysPwmWeightOption = 0;
  }

  void Run(int icType, int latchMode) {
    in.board.icType = static_cast<uint16_t>(icType);
    in.clock.uLatchMode = static_cast<uint8_t>(latchMode);
    wave = Wave(in);
  }
  PlayedWave Played(int ch, int32_t fineClock = 1) const {
    return Play(wave.channels[ch], fineClock);
  }
  std::string Lead(int ch) const { return RunsText(Played(ch).lead); }
  std::string Loop(int ch, int32_t fineClock = 1) const {
    return RunsText(Played(ch, fineClock).loop);
  }
  const std::vector<DecodedSegment>& Segments(int ch) const { return wave.channels[ch].segments; }

  WaveGenInput in;
  DecodedWave wave;
};

// --- Lead-in ----------------------------------------------------------------

struct LeadCase {
  const char* name;
  int icType;
  int latchMode;
  int32_t regTicks;  // A
  const char* latch;
  const char* clock;
  const char* data;
  const char* reg;  // empty: no register window at all
  int32_t lead;
};

class PlainShiftLeadIn : public PlainShift, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(PlainShiftLeadIn, LeadsTheLinesUpToTheLoopSegment) {
  const LeadCase& c = GetParam();
  in.regChainTicks = c.regTicks;
  Run(c.icType, c.latchMode);
  EXPECT_EQ(Lead(kLatch), c.latch);
  EXPECT_EQ(Lead(kClock), c.clock);
  EXPECT_EQ(Lead(kData), c.data);
  // The output enable idles for the latch's lead, whatever the other lines do.
  EXPECT_EQ(Lead(kOE), "H" + std::to_string(c.lead));
  for (const int ch : {kOE, kLatch, kData, kClock}) EXPECT_EQ(wave.channels[ch].loopStart, 1) << ch;
  if (*c.reg == '\0') {
    EXPECT_TRUE(wave.channels[kReg].empty());
    EXPECT_EQ(data.sizes[kReg], 0);
  } else {
    EXPECT_EQ(Lead(kReg), c.reg);
    EXPECT_EQ(Loop(kReg), "L256");
    EXPECT_EQ(wave.channels[kReg].loopStart, 1);
  }
  for (const int ch : {8, 9, 11, 12, 14, 15}) EXPECT_TRUE(wave.channels[ch].empty()) << ch;
}

// One write: 768 + 64 + A = 832 + A; two writes: 896 + 2A. The chips with a
// first pulse hold it within the 768 quiet ticks (734 + 14 + 20, 736 + 12 +
// 20). A latch tail longer than A leaves out the low before it, so the latch
// (and with it the lead) outlasts the clock window.
INSTANTIATE_TEST_SUITE_P(
    Chips, PlainShiftLeadIn,
    ::testing::Values(
        LeadCase{"NoWrite128", 128, 0, 100, "L768", "L768", "L768", "", 768},
        LeadCase{"LatchModeOutsideTheTable", 513, 13, 100, "L768", "L768", "L768", "", 768},
        LeadCase{"OneWrite513", 513, 1, 100, "L928 H4", "L832 H100", "L932", "L830 H100", 932},
        LeadCase{"OneWrite1031", 1031, 1, 100, "L734 H14 L174 H10", "L734 H14 L84 H100", "L932",
                 "L830 H100", 932},
        LeadCase{"OneWrite1664", 1664, 1, 100, "L734 H14 L174 H10", "L734 H14 L84 H100", "L932",
                 "L830 H100", 932},
        LeadCase{"OneWrite515", 515, 1, 100, "L736 H12 L180 H4", "L736 H12 L84 H100", "L932",
                 "L830 H100", 932},
        LeadCase{"OneWrite250", 250, 1, 100, "L920 H12", "L832 H100", "L932", "L830 H100", 932},
        LeadCase{"TwoWrites250", 250, 2, 100, "L921 H11 L152 H12", "L832 H100 L64 H100", "L1096",
                 "L830 H100 L64 H100", 1096},
        LeadCase{"TwoWritesShortChain", 250, 2, 5, "L832 H11 L64 H12", "L832 H5 L64 H5", "L906",
                 "L830 H5 L64 H5", 919}),
    [](const ::testing::TestParamInfo<LeadCase>& info) { return info.param.name; });

// --- Shift channels -----------------------------------------------------------

// The latch loop of the small record: each slice of n units is low for
// `before` ticks, high 1, then low for the rest of its n x 500.
std::string SmallLatchLoop(int32_t before) {
  const auto slice = [before](Seq& r, int32_t units) {
    r.L(before).H(1).L(units * 500 - before - 1);
  };
  return Seq()
      .L(256)
      .Times(4,
             [&](Seq& row) {
               slice(row, 2);
               row.L(20);
             })
      .Times(4,
             [&](Seq& row) {
               slice(row, 1);
               slice(row, 1);
               row.L(20);
             })
      .Text();
}

TEST_F(PlainShift, EachSliceShiftsForBAndLatchesAtItsLastShiftTick) {
  Run(128, 0);
  // Sub-frame 0: one slice of 2 units, m = 1000 - 128; sub-frame 1: two of
  // one unit, m = 372; the line blank of 20 closes each row.
  const auto window = [](Seq& r, int first) {
    r.L(first).Times(4, [](Seq& row) { row.H(128).L(872).L(20); }).Times(4, [](Seq& row) {
      row.H(128).L(372).H(128).L(372).L(20);
    });
  };
  Seq clock, data;
  window(clock, 256);
  window(data, 254);
  EXPECT_EQ(Loop(kClock), clock.Text());
  EXPECT_EQ(Loop(kData), data.Text());
  EXPECT_EQ(Loop(kLatch), SmallLatchLoop(127));
  // Each sub-frame's row fits: one segment repeated over the 4 rows.
  for (const int ch : {kLatch, kClock, kData}) {
    ASSERT_EQ(Segments(ch).size(), 4u) << ch;
    EXPECT_EQ(Segments(ch)[2].repeatCount, 4) << ch;
    EXPECT_EQ(Segments(ch)[3].repeatCount, 4) << ch;
  }
}

TEST_F(PlainShift, LateLatchChipsLatchOnTheTickAfterTheShift) {
  for (const int icType : {513, 514, 515, 516, 1024, 1030, 1031}) {
    SCOPED_TRACE(icType);
    Run(icType, 0);
    EXPECT_EQ(Loop(kLatch), SmallLatchLoop(128));
  }
}

// --- Output enable ------------------------------------------------------------

TEST_F(PlainShift, TheLitTimeIsCentredInEachUnit) {
  // D = 101: idle 399 split 200 before and 199 after; D = 50: 225 each side;
  // D = 300: 100 each side.
  for (const uint8_t optC : {0, 1}) {
    SCOPED_TRACE(int{optC});
    in.clock.uOptC = optC;
    Run(128, 0);
    const int idle = optC ? 0 : 1;
    const int lit = 1 - idle;
    const std::string oe =
        Seq()
            .At(idle, 384)
            .Times(4,
                   [&](Seq& row) {
                     row.Times(2, [&](Seq& u) { u.At(idle, 200).At(lit, 101).At(idle, 199); });
                     row.At(idle, 20);
                   })
            .Times(4,
                   [&](Seq& row) {
                     row.At(idle, 225).At(lit, 50).At(idle, 225);
                     row.At(idle, 100).At(lit, 300).At(idle, 100);
                     row.At(idle, 20);
                   })
            .Text();
    EXPECT_EQ(Loop(kOE), oe);
  }
}

TEST_F(PlainShift, FineOnTimesAreCentredByTheirWholeTicks) {
  // c = 12: D = 101 takes G = 9 ticks, h = 245, idle 246 before; D = 50:
  // G = 5, idle 248 and 247; D = 300: G = 25, idle 238 and 237. Played in
  // fine units, 12 to the tick.
  in.sysPwmWeightOption = 1;
  Run(128, 0);
  const std::string oe =
      Seq()
          .H(384 * 12)
          .Times(4,
                 [](Seq& row) {
                   row.Times(2, [](Seq& u) { u.H(246 * 12).L(101).H(245 * 12); });
                   row.H(20 * 12);
                 })
          .Times(4,
                 [](Seq& row) {
                   row.H(248 * 12).L(50).H(247 * 12);
                   row.H(238 * 12).L(300).H(237 * 12);
                   row.H(20 * 12);
                 })
          .Text();
  EXPECT_EQ(Loop(kOE, 12), oe);
}

// --- Fitting and unrolled rows --------------------------------------------------

// One sub-frame of k slices of one unit (U = 300, B = 100, weight 50). A
// latch row takes 3k + 1 steps and an output-enable row 3k + 1 too: 20
// slices fit in one segment, 21 do not, and the latch decides for the clock
// and data windows as well.
TEST_F(PlainShift, FittingAndUnrolledRowsPlayTheSame) {
  for (const int k : {20, 21}) {
    SCOPED_TRACE(k);
    in.timing.nUnit = 300;
    in.dataChainTicks = 100;
    in.timing.tbl_bitWeight[0] = 50;
    SetSubframes(in, {std::vector<std::pair<int16_t, uint8_t>>(size_t(k), {1, 0})});
    Run(128, 0);
    const auto rows = [k](Seq& r, auto slice, int blankLevel) {
      r.Times(4, [&](Seq& row) { row.Times(k, slice).At(blankLevel, 20); });
    };
    Seq clock, latch, oe;
    rows(
        clock.L(256), [](Seq& s) { s.H(100).L(200); }, 0);
    rows(
        latch.L(256), [](Seq& s) { s.L(99).H(1).L(200); }, 0);
    rows(
        oe.H(356), [](Seq& s) { s.H(125).L(50).H(125); }, 1);
    EXPECT_EQ(Loop(kClock), clock.Text());
    EXPECT_EQ(Loop(kLatch), latch.Text());
    EXPECT_EQ(Loop(kOE), oe.Text());
    for (const int ch : {kOE, kLatch, kClock, kData}) {
      const auto& segments = Segments(ch);
      if (k == 20) {
        ASSERT_EQ(segments.size(), 3u) << ch;
        EXPECT_EQ(segments[2].repeatCount, 4) << ch;
      } else {
        EXPECT_GT(segments.size(), 3u) << ch;
        for (size_t i = 2; i < segments.size(); ++i) EXPECT_EQ(segments[i].repeatCount, 1) << ch;
      }
    }
  }
}

// The fit test looks at every sub-frame, not only the first: when sub-frame
// 1 is the one too long for a segment, all rows are still written out and
// none of its runs is lost.
TEST_F(PlainShift, ALongerLaterSubframeUnrollsTheShiftRows) {
  in.timing.nUnit = 300;
  in.dataChainTicks = 100;
  SetSubframes(in, {{{1, 0}, {1, 0}}, std::vector<std::pair<int16_t, uint8_t>>(21, {1, 0})});
  Run(128, 0);
  const auto slice = [](Seq& s) { s.L(99).H(1).L(200); };
  const std::string latch = Seq()
                                .L(256)
                                .Times(4, [&](Seq& row) { row.Times(2, slice).L(20); })
                                .Times(4, [&](Seq& row) { row.Times(21, slice).L(20); })
                                .Text();
  EXPECT_EQ(Loop(kLatch), latch);
  const std::string clock =
      Seq()
          .L(256)
          .Times(4, [](Seq& row) { row.H(100).L(200).H(100).L(220); })
          .Times(4, [](Seq& row) { row.Times(21, [](Seq& s) { s.H(100).L(200); }).L(20); })
          .Text();
  EXPECT_EQ(Loop(kClock), clock);
  for (size_t i = 2; i < Segments(kLatch).size(); ++i)
    EXPECT_EQ(Segments(kLatch)[i].repeatCount, 1);
}

// --- Refresh repetitions --------------------------------------------------------

TEST_F(PlainShift, WithoutTheClockOptionEveryRefreshIsWrittenAndNoLoopStartSet) {
  in.disp.ufresh_num = 2;
  const auto window = [](Seq& r, int repetitions) {
    r.L(256).Times(repetitions, [](Seq& p) {
      p.Times(4, [](Seq& row) { row.H(128).L(892); }).Times(4, [](Seq& row) {
        row.H(128).L(372).H(128).L(392);
      });
    });
  };
  {
    SCOPED_TRACE("one repetition with the clock option");
    Run(513, 1);
    Seq clock;
    window(clock, 1);
    EXPECT_EQ(Loop(kClock), clock.Text());
    EXPECT_EQ(Segments(kClock).size(), 4u);
  }
  in.sysClockOption = 0;
  Run(513, 1);
  for (const int ch : {kOE, kLatch, kData, kClock, kReg}) {
    SCOPED_TRACE(ch);
    EXPECT_EQ(wave.channels[ch].loopStart, 0);
    EXPECT_EQ(size_t{data.loops[ch]}, wave.channels[ch].segments.size());
    EXPECT_TRUE(Played(ch).lead.empty());
  }
  // The whole channel loops: the lead-in, the loop lead, then both refresh
  // repetitions.
  Seq clock;
  clock.L(832).H(100);
  window(clock, 2);
  EXPECT_EQ(Loop(kClock), clock.Text());
  EXPECT_EQ(Segments(kClock).size(), 6u);
  const std::string oe =
      Seq()
          .H(932 + 384)
          .Times(2,
                 [](Seq& p) {
                   p.Times(4, [](Seq& row) { row.H(200).L(101).H(399).L(101).H(219); });
                   p.Times(4, [](Seq& row) { row.H(225).L(50).H(325).L(300).H(120); });
                 })
          .Text();
  EXPECT_EQ(Loop(kOE), oe);
}

// --- Hostile records --------------------------------------------------------------

// 255 sub-frames of 3 slices ask for 765 slices: the sub-frames are held to
// the 128 of the tables and the slices to their 256 (85 sub-frames of 3, one
// of 1, then 42 of none). A bit beyond the 16 weights shows the last weight.
TEST_F(PlainShift, SubframesSlicesAndBitsAreHeldToTheTables) {
  in.board.scanNum = 1;
  in.timing.nUnit = 20;
  in.timing.nLineBlankLen = 2;
  in.dataChainTicks = 5;
  in.timing.tbl_bitWeight[15] = 7;
  in.disp.uSubframe_num = 255;
  for (int s = 0; s < 128; ++s) in.timing.tbl_sliceCount[s] = 3;
  for (int k = 0; k < 256; ++k) {
    in.timing.tbl_sliceRepeat[k] = 1;
    in.timing.tbl_sliceBit[k] = 200;
  }
  Run(128, 0);
  const auto slice = [](Seq& s) { s.H(5).L(15); };
  const std::string clock = Seq()
                                .L(256)
                                .Times(85, [&](Seq& row) { row.Times(3, slice).L(2); })
                                .Times(1, [&](Seq& row) { row.Times(1, slice).L(2); })
                                .Times(42, [](Seq& row) { row.L(2); })
                                .Text();
  EXPECT_EQ(Loop(kClock), clock);
  // Units of 20 around a lit 7: idle 7 before, 6 after.
  const std::string oe =
      Seq()
          .H(261)
          .Times(85, [](Seq& row) { row.Times(3, [](Seq& u) { u.H(7).L(7).H(6); }).H(2); })
          .Times(1, [](Seq& row) { row.H(7).L(7).H(6).H(2); })
          .Times(42, [](Seq& row) { row.H(2); })
          .Text();
  EXPECT_EQ(Loop(kOE), oe);
}

// --- Real records -------------------------------------------------------------------

// The default records run through the clock and bit-timing computations:
// every line plays the same rows, so the loops differ only by their loop
// leads, and every latch pulse sits B - 1 (late latch: B) ticks after its
// shift begins.
class PlainShiftRecords : public WaveFamilyTest {
 protected:
  void Generate(int icType) {
    Settings().sysPwmWeightOption = 0;
    Run(icType, false);
    in = InputWith(timing, 272, 128);
    in.sysClockOption = 1;
    in.sysPwmWeightOption = 0;
    gen.Generate(in, nullptr, 0, nullptr, nullptr, nullptr);
  }
  PlayedWave Played(int ch) const { return Play(DecodeChannel(gen.Channel(ch))); }

  WaveGenInput in;
};

TEST_F(PlainShiftRecords, EveryLinePlaysTheSameRows) {
  struct Case {
    int icType;
    int32_t lead;
    int32_t latchAfterShift;
  };
  for (const Case& c : {Case{128, 768, 127}, Case{513, 832 + 272, 128}, Case{1031, 832 + 272, 128},
                        Case{250, 896 + 2 * 272, 127}}) {
    SCOPED_TRACE(c.icType);
    Reset();
    Generate(c.icType);
    const int32_t rows = board.scanNum;
    int64_t rowTicks = 0;
    int slices = 0;
    int units = 0;
    for (int s = 0; s < disp.uSubframe_num; ++s) {
      rowTicks += timing.tbl_subframeTime[s];
      for (int i = 0; i < timing.tbl_sliceCount[s]; ++i) units += timing.tbl_sliceRepeat[slices++];
    }
    ASSERT_GT(slices, 0);
    const PlayedWave oe = Played(kOE), latch = Played(kLatch), clock = Played(kClock),
                     data = Played(kData);
    EXPECT_EQ(RunsLength(latch.lead), c.lead);
    EXPECT_EQ(RunsLength(oe.lead), c.lead);
    EXPECT_EQ(RunsLength(clock.loop), 256 + rows * rowTicks);
    EXPECT_EQ(RunsLength(latch.loop), 256 + rows * rowTicks);
    EXPECT_EQ(RunsLength(data.loop), 254 + rows * rowTicks);
    EXPECT_EQ(RunsLength(oe.loop), 128 + 256 + rows * rowTicks);

    const std::vector<int64_t> shifts = EdgesTo(clock.loop, 1);
    const std::vector<int64_t> latches = EdgesTo(latch.loop, 1);
    const std::vector<int64_t> windows = EdgesTo(data.loop, 1);
    ASSERT_EQ(shifts.size(), size_t(rows) * slices);
    ASSERT_EQ(latches.size(), shifts.size());
    ASSERT_EQ(windows.size(), shifts.size());
    for (size_t i = 0; i < shifts.size(); ++i) {
      ASSERT_EQ(latches[i] - shifts[i], c.latchAfterShift) << i;
      ASSERT_EQ(shifts[i] - windows[i], 2) << i;
    }
    // One light per unit (uOptC 0: lit low).
    EXPECT_EQ(EdgesTo(oe.loop, 0).size(), size_t(rows) * units);
  }
}

}  // namespace
