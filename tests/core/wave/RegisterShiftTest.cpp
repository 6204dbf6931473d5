// The register-shift waveforms as the card plays them: the wave data of
// Generate decoded back into each channel's played sequence. The chips' clock
// records come from the real clock computation; the bit timing is made by
// hand so that every number below can be worked out on paper:
//   every sub-frame lasts T0 = 1000 ticks in n = 2 slices; sub-frame s shows
//   bits 2s and 2s + 1 (weights 10, 20, 40, 80); B = 128, A = 100; c = 12.
//   Row period Q = 500, gaps G1 = Q - B = 372, G2 = T0 - 2B - G1 = 372.
//   Bit timing line times 16/12/8, the display record's 20/14/6.
//   Lead-in with two writes: 768 + 2 x (64 + A) + 64 = 1160 ticks; loop
//   lead of the output enable B + 256 + 16 - 8 = 392.
// The output enable of these chips is lit low (uOptC 0), idle high.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/wave/WaveformGenerator.h"
#include "tests/support/WaveDecoder.h"
#include "tests/support/WaveFamilyTest.h"

namespace {

// The repeat counts of a channel's segments after its loop segment.
std::vector<int32_t> RepeatsAfterLoop(const DecodedChannel& ch) {
  std::vector<int32_t> r;
  for (size_t i = size_t(ch.loopStart) + 1; i < ch.segments.size(); ++i) {
    r.push_back(ch.segments[i].repeatCount);
  }
  return r;
}

class RegisterShiftTest : public WaveFamilyTest {
 protected:
  // The chip's clock record, then the hand-made timing above.
  WaveGenInput Input(int icType, int rows, int subframes) {
    Run(icType, false);
    board.scanNum = static_cast<uint8_t>(rows);
    disp.uSubframe_num = static_cast<uint8_t>(subframes);
    disp.ufresh_num = 1;
    disp.nLineBlankLen = 20;
    disp.nLightEndTime = 14;
    disp.nCrTime = 6;
    clk.uDclkLow = 6;
    clk.uDclkHigh = 6;
    StructBitTiming t{};
    const int32_t weights[4] = {10, 20, 40, 80};
    for (int b = 0; b < 4; ++b) t.tbl_bitWeight[b] = weights[b];
    for (int s = 0; s < 128; ++s) {
      t.tbl_subframeTime[s] = 1000;
      t.tbl_sliceCount[s] = 2;
      t.tbl_sliceBit[2 * s] = static_cast<uint8_t>((2 * s) % 4);
      t.tbl_sliceBit[2 * s + 1] = static_cast<uint8_t>((2 * s + 1) % 4);
      t.tbl_sliceRepeat[2 * s] = t.tbl_sliceRepeat[2 * s + 1] = 1;
    }
    t.nUnit = 500;
    t.nLineBlankLen = 16;
    t.nLightEndTime = 12;
    t.nCrTime = 8;
    WaveGenInput in = InputWith(t, 100, 128);
    in.sysClockOption = 1;
    return in;
  }

  // The wave data must also hold something.
  DecodedWave Wave(const WaveGenInput& in) {
    DecodedWave wave = WaveFamilyTest::Wave(in);
    EXPECT_GT(data.length, 0);
    return wave;
  }
};

// --- Lead-in -----------------------------------------------------------------

// How many registers are written depends on the clock record; in each write
// the latch goes high w ticks before the register shift of A = 100 ends.
TEST_F(RegisterShiftTest, RegisterWritesAndLatchWidthsFollowTheChipsClockRecord) {
  struct Case {
    int icType;
    int latchMode;  // what the clock record gives the chip
    const char* latch;
    const char* clockWindow;
    const char* registerWindow;
    int32_t lead;
  };
  const Case cases[] = {
      // two writes of 11 and 12
      {256, 2, "L921 H11 L152 H12 L64", "L832 H100 L64 H100 L64", "L830 H100 L64 H100", 1160},
      {779, 2, "L921 H11 L152 H12 L64", "L832 H100 L64 H100 L64", "L830 H100 L64 H100", 1160},
      // 1027 in two-write mode: 2 and 4
      {1027, 2, "L930 H2 L160 H4 L64", "L832 H100 L64 H100 L64", "L830 H100 L64 H100", 1160},
      // one write of 2; the register window gets a closing low too
      {1025, 1, "L930 H2 L64", "L832 H100 L64", "L830 H100 L64", 996},
      // three writes: 11, 12, 10
      {770, 3, "L921 H11 L152 H12 L154 H10 L64", "L832 H100 L64 H100 L64 H100 L64",
       "L830 H100 L64 H100 L64 H100", 1324},
      // no writes: 768 quiet ticks, no register window
      {257, 0, "L768", "L768", "", 768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icType);
    const WaveGenInput in = Input(c.icType, 4, 2);
    ASSERT_EQ(in.clock.uLatchMode, c.latchMode);
    const DecodedWave wave = Wave(in);
    EXPECT_EQ(RunsText(Play(wave.channels[kLatch]).lead), c.latch);
    EXPECT_EQ(RunsText(Play(wave.channels[kClock]).lead), c.clockWindow);
    EXPECT_EQ(RunsText(Play(wave.channels[kData]).lead), "L" + std::to_string(c.lead));
    // The output enable stays idle through the lead.
    EXPECT_EQ(RunsText(Play(wave.channels[kOE]).lead), "H" + std::to_string(c.lead));
    if (c.registerWindow[0] == '\0') {
      EXPECT_TRUE(wave.channels[kReg].empty());
    } else {
      const PlayedWave reg = Play(wave.channels[kReg]);
      EXPECT_EQ(RunsText(reg.lead), c.registerWindow);
      EXPECT_EQ(RunsText(reg.loop), "L256");
    }
  }
}

// ICN2046 writes its two registers whatever its clock record says.
TEST_F(RegisterShiftTest, Icn2046WritesTwoRegistersEvenWithoutLatchCount) {
  WaveGenInput in = Input(258, 4, 2);
  in.clock.uLatchCount = 0;
  in.clock.uLatchMode = 0;
  const DecodedWave wave = Wave(in);
  EXPECT_EQ(RunsText(Play(wave.channels[kLatch]).lead), "L921 H11 L152 H12 L64");
  EXPECT_EQ(RunsText(Play(wave.channels[kReg]).lead), "L830 H100 L64 H100");
}

// --- Rows of the shift channels ------------------------------------------------

// Each latch row shape by chip group, as the repeated row segment plays it.
TEST_F(RegisterShiftTest, LatchRowsByChipGroupAndTheShiftRowsOfBothPlanes) {
  struct Case {
    int icType;
    const char* row;
  };
  const Case cases[] = {
      {256, "L125 H3 L497 H3 L372"},   // 3-tick pulses over each shift's end
      {770, "L125 H3 L497 H3 L372"},   //
      {779, "L127 H1 L499 H1 L372"},   // 1-tick pulses at each shift's last tick
      {257, "L127 H1 L499 H1 L372"},   //
      {1027, "L128 H1 L499 H1 L371"},  // 1-tick pulses just after each shift
      {778, "L128 H1 L499 H1 L371"},   //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icType);
    const DecodedWave wave = Wave(Input(c.icType, 4, 2));
    for (const int ch : {kLatch, kClock, kData}) {
      const DecodedChannel& dc = wave.channels[ch];
      ASSERT_EQ(RepeatsAfterLoop(dc), std::vector<int32_t>{8}) << ch;
      const size_t row = size_t(dc.loopStart) + 1;
      EXPECT_EQ(SegmentText(dc, row), ch == kLatch ? c.row : "H128 L372 H128 L372") << ch;
    }
    EXPECT_EQ(SegmentText(wave.channels[kLatch], size_t(wave.channels[kLatch].loopStart)), "L256");
    EXPECT_EQ(SegmentText(wave.channels[kClock], size_t(wave.channels[kClock].loopStart)), "L256");
    // In the loop the data window rises 2 ticks ahead of the clock window.
    EXPECT_EQ(SegmentText(wave.channels[kData], size_t(wave.channels[kData].loopStart)), "L254");
  }
}

// N = R x S rows as segments of one row: 256 rows in one segment of repeat
// 256; 300 rows in 256 + 44, the remainder playing the same 3-tick latches.
TEST_F(RegisterShiftTest, RowBlocksOf256AndARemainder) {
  struct Case {
    int icType;
    int rows;
    int subframes;
    std::vector<int32_t> repeats;
  };
  const Case cases[] = {
      {256, 32, 8, {256}},
      {770, 30, 10, {256, 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icType);
    const DecodedWave wave = Wave(Input(c.icType, c.rows, c.subframes));
    const int n = c.rows * c.subframes;
    for (const int ch : {kLatch, kClock, kData}) {
      EXPECT_EQ(RepeatsAfterLoop(wave.channels[ch]), c.repeats) << ch;
    }
    Seq latch;
    latch.L(256).Times(n, [](Seq& s) { s.L(125).H(3).L(497).H(3).L(372); });
    EXPECT_EQ(RunsText(Play(wave.channels[kLatch]).loop), latch.Text());
    Seq clock;
    clock.L(256).Times(n, [](Seq& s) { s.H(128).L(372).H(128).L(372); });
    EXPECT_EQ(RunsText(Play(wave.channels[kClock]).loop), clock.Text());
    Seq data;
    data.L(254).Times(n, [](Seq& s) { s.H(128).L(372).H(128).L(372); });
    EXPECT_EQ(RunsText(Play(wave.channels[kData]).loop), data.Text());
  }
}

// --- Latch rows grouped per scan --------------------------------------------

// On ICN2046 the first pulse of a latch row is 5 ticks on a scan's opening
// row and 4 on every other row. Four rows (28 steps) fit one segment repeated per scan;
// sixteen do not and are written scan by scan: the first row, then one
// segment repeated for the other 15.
TEST_F(RegisterShiftTest, Icn2046MarksTheFirstRowOfEachScan) {
  struct Case {
    int rows;
    std::vector<int32_t> repeats;
  };
  const Case cases[] = {{4, {2}}, {16, {1, 15, 1, 15}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    const DecodedWave wave = Wave(Input(258, c.rows, 2));
    EXPECT_EQ(RepeatsAfterLoop(wave.channels[kLatch]), c.repeats);
    Seq latch;
    latch.L(256).Times(2, [&](Seq& s) {
      s.L(123).H(5).L(497).H(3).L(372);
      s.Times(c.rows - 1, [](Seq& r) { r.L(124).H(4).L(497).H(3).L(372); });
    });
    EXPECT_EQ(RunsText(Play(wave.channels[kLatch]).loop), latch.Text());
    // The shift channels stay row blocks over all 2R rows.
    EXPECT_EQ(RepeatsAfterLoop(wave.channels[kClock]), std::vector<int32_t>{2 * c.rows});
  }
}

// DP3246 without double edge: the second pulse is 4 ticks on every row but
// the closing one of a scan, whose tail is low (Q - 5), high 5, low G2. A fitting scan (4 rows)
// and scans written out (16 rows: 15 rows in one segment, then the last row)
// play the same pattern; a scan of one row is the last-row pattern alone.
TEST_F(RegisterShiftTest, Dp3246EndsEachScanWithItsLastRowPattern) {
  struct Case {
    int rows;
    std::vector<int32_t> repeats;
  };
  const Case cases[] = {{4, {2}}, {16, {15, 1, 15, 1}}, {1, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    const WaveGenInput in = Input(1210, c.rows, 2);
    ASSERT_EQ(in.clock.bDoubleEdge, 0);
    const DecodedWave wave = Wave(in);
    EXPECT_EQ(RepeatsAfterLoop(wave.channels[kLatch]), c.repeats);
    Seq latch;
    latch.L(256).Times(2, [&](Seq& s) {
      s.Times(c.rows - 1, [](Seq& r) { r.L(125).H(3).L(496).H(4).L(372); });
      s.L(125).H(3).L(495).H(5).L(372);
    });
    EXPECT_EQ(RunsText(Play(wave.channels[kLatch]).loop), latch.Text());
    EXPECT_EQ(RunsText(Play(wave.channels[kLatch]).lead), "L921 H11 L152 H12 L64");
  }
}

// With double edge DP3246 halves the chains (A' = 50, B' = 64, G1 = G2 = 436)
// and places its pulses in fine units of h = c / 2 = 6 (played here in fine
// units, 12 to a tick). The lead counts each fine unit as a tick:
// 768 + 64 + 44 + 66 + 64 + 44 + 6 + 64 = 1120.
TEST_F(RegisterShiftTest, Dp3246WithDoubleEdgeUsesHalfTickPulses) {
  WaveGenInput in = Input(1210, 2, 1);
  in.clock.bDoubleEdge = 1;
  const DecodedWave wave = Wave(in);
  const PlayedWave latch = Play(wave.channels[kLatch], 12);
  Seq lead;
  lead.L((768 + 64 + 44) * 12).H(66).L((64 + 44) * 12).H(6 * 12).L(64 * 12);
  EXPECT_EQ(RunsText(latch.lead), lead.Text());
  Seq loop;
  loop.L(256 * 12);
  loop.L(62 * 12).H(18).L(498 * 12).H(2 * 12).L(436 * 12);  // first row
  loop.L(62 * 12).H(18).L(497 * 12).H(30).L(436 * 12);      // last row
  EXPECT_EQ(RunsText(latch.loop), loop.Text());
  EXPECT_EQ(RunsText(Play(wave.channels[kOE]).lead), "H1120");
  EXPECT_EQ(SegmentText(wave.channels[kClock], size_t(wave.channels[kClock].loopStart) + 1),
            "H64 L436 H64 L436");
}

// ICN2047 with n = 2: halved chains (A' = 50, B' = 64) and every row exactly
// T0 long on every channel it writes. With c = 4 its fine extras of 4 units
// are whole ticks, so the latch rows are T0 too: a first pulse of 2 ticks
// ending at B' and a second of 1 tick ending at Q + B'.
TEST_F(RegisterShiftTest, Icn2047RowsLastExactlyT0) {
  WaveGenInput in = Input(260, 4, 2);
  ASSERT_EQ(in.clock.bDoubleEdge, 1);
  in.clock.uDclkLow = 2;
  in.clock.uDclkHigh = 2;
  const int c = 4;
  const DecodedWave wave = Wave(in);
  const int rows = 8;

  // Lead-in: writes of A' = 50 ticks; the first pulse is 5 ticks after a low
  // of 44 ticks and 4 fine units. lead = 768 + 2 x (64 + 50) + 64 = 1060.
  const PlayedWave latch = Play(wave.channels[kLatch], c);
  EXPECT_EQ(RunsText(latch.lead),
            Seq{}.L((768 + 64 + 44) * c + 4).H(5 * c).L((64 + 44) * c).H(6 * c).L(64 * c).Text());
  EXPECT_EQ(RunsText(Play(wave.channels[kClock]).lead), "L832 H50 L64 H50 L64");
  EXPECT_EQ(RunsText(Play(wave.channels[kReg]).lead), "L830 H50 L64 H50");
  EXPECT_EQ(RunsText(Play(wave.channels[kOE]).lead), "H1060");

  // Loop parts: their loop lead, then 8 rows of T0 = 1000 ticks each.
  struct Loop {
    int ch;
    int64_t loopLead;
  };
  for (const Loop& l :
       {Loop{kLatch, 256}, Loop{kClock, 256}, Loop{kData, 254}, Loop{kOE, 16 + 64 - 8 + 256}}) {
    EXPECT_EQ(RunsLength(Play(wave.channels[l.ch], c).loop), (l.loopLead + rows * 1000) * c)
        << l.ch;
  }
  std::vector<int64_t> clockRises, latchRises;
  for (int r = 0; r < rows; ++r) {
    clockRises.push_back((256 + r * 1000) * c);
    clockRises.push_back((256 + r * 1000 + 500) * c);
    latchRises.push_back((256 + r * 1000 + 62) * c);
    latchRises.push_back((256 + r * 1000 + 563) * c);
  }
  EXPECT_EQ(EdgesTo(Play(wave.channels[kClock], c).loop, 1), clockRises);
  EXPECT_EQ(EdgesTo(latch.loop, 1), latchRises);
  // A scan (four rows of 10 steps) fits one segment, repeated for both scans.
  EXPECT_EQ(RepeatsAfterLoop(wave.channels[kLatch]), std::vector<int32_t>{2});
  // Output enable rows: lit D1, idle, lit D2, then the display's line blank.
  EXPECT_EQ(SegmentText(wave.channels[kOE], size_t(wave.channels[kOE].loopStart) + 1),
            "L10 H950 L20 H20");
}

// --- Output enable -------------------------------------------------------------

// Per sub-frame one segment repeated R times lighting its two slices; the
// rows end with the bit timing's line blank (GenRegisterShift) or the
// display record's (ICN2046); the loop lead always takes the bit timing's.
// With fine on-times the lit runs count fine units and the middle idle
// gives up their rounded-up ticks: 1000 - 16 - 1 - 2 = 981 in sub-frame 0,
// 1000 - 16 - 4 - 7 = 973 in sub-frame 1.
TEST_F(RegisterShiftTest, OutputEnableLightsTwoSlicesPerRow) {
  struct Case {
    int icType;
    int32_t pwmWeight;
    const char* loopLead;
    const char* sub0;
    const char* sub1;
  };
  const Case cases[] = {
      {256, 0, "H392", "L10 H954 L20 H16", "L40 H864 L80 H16"},
      {258, 0, "H392", "L10 H950 L20 H20", "L40 H860 L80 H20"},
      {256, 1, "H4704", "L10 H11772 L20 H192", "L40 H11676 L80 H192"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icType);
    WaveGenInput in = Input(c.icType, 3, 2);
    in.sysPwmWeightOption = c.pwmWeight;
    const DecodedWave wave = Wave(in);
    const DecodedChannel& oe = wave.channels[kOE];
    const int32_t fineClock = c.pwmWeight ? 12 : 1;
    ASSERT_EQ(RepeatsAfterLoop(oe), (std::vector<int32_t>{3, 3}));
    const size_t loop = size_t(oe.loopStart);
    EXPECT_EQ(SegmentText(oe, loop, fineClock), c.loopLead);
    EXPECT_EQ(SegmentText(oe, loop + 1, fineClock), c.sub0);
    EXPECT_EQ(SegmentText(oe, loop + 2, fineClock), c.sub1);
  }
}

// --- Records the clock record and editors can give -----------------------------

// Without sysClockOption the frame is written for every refresh repetition
// and no loop segment is set; sub-frames beyond the bit timing's 128 entries
// are not read.
TEST_F(RegisterShiftTest, RefreshRepetitionsAndTheSubframeCap) {
  WaveGenInput in = Input(256, 2, 3);
  in.sysClockOption = 0;
  in.disp.ufresh_num = 2;
  DecodedWave wave = Wave(in);
  for (const int ch : {kOE, kLatch, kClock, kData, kReg}) {
    EXPECT_EQ(wave.channels[ch].loopStart, 0) << ch;
  }
  // lead, loop lead, then 2 x 3 sub-frames; rows 2 x 3 x 2 = 12.
  EXPECT_EQ(wave.channels[kOE].segments.size(), 8u);
  EXPECT_EQ(wave.channels[kClock].segments.back().repeatCount, 12);

  in = Input(256, 1, 200);
  wave = Wave(in);
  EXPECT_EQ(wave.channels[kOE].segments.size(), 2u + 128u);
  EXPECT_EQ(RepeatsAfterLoop(wave.channels[kClock]), std::vector<int32_t>{128});
}

// A scan of one row written out (its row does not fit a segment) opens the
// segment of the other rows with repeat 0: that segment is left out, rather
// than stored as a repeat the record would play 256 times.
TEST_F(RegisterShiftTest, AOneRowScanWrittenOutHasNoSegmentForOtherRows) {
  WaveGenInput in = Input(258, 1, 3);
  for (int s = 0; s < 3; ++s) in.timing.tbl_subframeTime[s] = 400000;
  const DecodedWave wave = Wave(in);
  EXPECT_EQ(RepeatsAfterLoop(wave.channels[kLatch]), (std::vector<int32_t>{1, 1, 1}));
}

// With each chip's real clock record and bit timing, every channel of the
// frame plays the same rows: after its own lead-in and loop lead, N rows of
// the first sub-frame's length. The library's default weight option gives
// on-times in fine units; lengths here count each fine step rounded up to
// whole ticks, the way the generator sizes a row around them.
TEST_F(RegisterShiftTest, RealRecordsGiveEqualRowsOnEveryChannel) {
  for (const int icType :
       {256, 257, 258, 259, 260, 770, 778, 779, 1025, 1026, 1027, 1208, 1209, 1210}) {
    SCOPED_TRACE(icType);
    Reset();
    Run(icType, true);
    WaveGenInput in;
    in.board = board;
    in.disp = disp;
    in.clock = clk;
    in.timing = timing;
    in.regChainTicks = 100;
    in.dataChainTicks = 128;
    in.sysClockOption = 1;
    in.sysPwmWeightOption = 1;
    const DecodedWave wave = Wave(in);
    const int32_t c = clk.uDclkLow + clk.uDclkHigh;
    const int64_t b = clk.bDoubleEdge ? 64 : 128;
    const int64_t rows = int64_t(board.scanNum) * disp.uSubframe_num;
    const int64_t t0 = timing.tbl_subframeTime[0];
    ASSERT_GT(t0, 0);
    const DecodedChannel& clock = wave.channels[kClock];
    const int64_t lead = Ticks(clock, 0, size_t(clock.loopStart), c);
    struct Loop {
      int ch;
      int64_t loopLead;
    };
    for (const Loop& l : {Loop{kLatch, 256}, Loop{kClock, 256}, Loop{kData, 254},
                          Loop{kOE, b + 256 + timing.nLineBlankLen - timing.nCrTime}}) {
      const DecodedChannel& ch = wave.channels[l.ch];
      const size_t loop = size_t(ch.loopStart);
      EXPECT_EQ(Ticks(ch, loop, ch.segments.size(), c), l.loopLead + rows * t0) << l.ch;
      EXPECT_EQ(Ticks(ch, 0, loop, c), lead) << l.ch;
    }
  }
}

}  // namespace
