// The waveforms of the PWM chips with frame memory as the card plays them:
// Generate's wave data decoded back into each channel's played sequence.
// The chips' clock records come from the real clock computation; the
// numbers the waveforms are built from are set by hand so that every
// expectation below can be worked out on paper:
//   A = 100 (register shift), B = 128 (data shift), U = 500 (one data row),
//   T0 = 1000 (one row-pulse period), w0 = 10 (row pulse), c = 12 fine units
//   per tick; DCLK and GCLK on the same index (divider ratio 1) unless a test
//   sets them apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/base/LibrarySettings.h"
#include "core/engine/ClockTable.h"
#include "core/engine/RegisterDecoders.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/support/WaveDecoder.h"
#include "tests/support/WaveFamilyTest.h"

namespace {

constexpr int kCh0 = WaveChannel::kOutputEnable;  // the row pulse of these chips
constexpr int kCh8 = 8;

class PwmChipWavesTest : public WaveFamilyTest {
 protected:
  WaveGenInput Input(int icType, int rows = 32, int subframes = 8) {
    Run(icType, false);
    board.scanNum = static_cast<uint8_t>(rows);
    disp.uSubframe_num = static_cast<uint8_t>(subframes);
    disp.uDclk = 7;
    disp.uGclk = 7;
    disp.nFrameBlankTimeUs = 250;
    clk.uDclkLow = 6;
    clk.uDclkHigh = 6;
    clk.uGclkLow = 6;
    clk.uGclkHigh = 6;
    clk.bDoubleEdge = 0;
    clk.uBitCount = 16;
    clk.uChannels = 16;
    StructBitTiming t{};
    t.tbl_bitWeight[0] = 10;
    t.tbl_subframeTime[0] = 1000;
    t.nUnit = 500;
    t.nLineBlankLen = 16;
    t.nLightEndTime = 12;
    t.nCrTime = 8;
    WaveGenInput in = InputWith(t, 100, 128);
    in.frameTicks = 100000;
    in.frameBlankTicks = 1000;
    return in;
  }
};

// --- MBI5268 and DP3153 ------------------------------------------------------

TEST_F(PwmChipWavesTest, Mbi5268RegisterWritesPlaceTheLatchAtTheEndOfEachShift) {
  const DecodedWave w = Wave(Input(534));
  const DecodedChannel& latch = w.channels[kLatch];
  const DecodedChannel& reg = w.channels[kReg];
  ASSERT_GE(latch.segments.size(), 16u);
  ASSERT_EQ(reg.segments.size(), 16u);
  // In fine units (12 a tick, h = 6): code 4 (w = 2) waits A' - w + 8 = 106
  // ticks; code 13 (w = 6) waits (2 x 94 + 15) x 6 fine units.
  auto head = [] { return Seq().L(768 * 12).H(12).L(8 * 12).H(7 * 12); };
  EXPECT_EQ(SegmentText(latch, 0), "L768 H1 L8 H7 L106 H2 L8");
  EXPECT_EQ(RunsText(Play(DecodedChannel{{latch.segments[4]}, 0}, 12).loop),
            head().L(203 * 6).H(6 * 12).L(8 * 12).Text());
  // The window: every write its own segment marked as an end.
  for (size_t i = 0; i < reg.segments.size(); ++i) {
    EXPECT_TRUE(reg.segments[i].endMark) << i;
    EXPECT_EQ(SegmentText(reg, i), "L790 H100 L8") << i;
  }
}

TEST_F(PwmChipWavesTest, Mbi5268ClockAndDataRowsFollowTheFrame) {
  // L = 898; X = 100000 - 1000 - 898 = 98102; 16 x 32 = 512 rows of
  // q = 191; g = (12 x 98102 / 12) / (32 x 64) = 47.
  const DecodedWave w = Wave(Input(534));
  const DecodedChannel& ch0 = w.channels[kCh0];
  ASSERT_EQ(ch0.segments.size(), 65u);
  EXPECT_EQ(SegmentText(ch0, 0), "L898");
  for (size_t i = 1; i < 65; ++i) {
    EXPECT_EQ(ch0.segments[i].repeatCount, 16) << i;
    EXPECT_EQ(SegmentText(ch0, i), "H47 L47") << i;
  }
  const DecodedChannel& data = w.channels[kData];
  EXPECT_EQ(Repeats(data), (std::vector<int32_t>{1, 256, 256}));
  EXPECT_EQ(SegmentText(data, 0), "L898");
  EXPECT_EQ(SegmentText(data, 1), "L63 H128");
  // The latch rows: (2q - 1) x h fine units, half a tick short of the data
  // window's q ticks per row (the formula as given; see the report).
  const DecodedChannel& latch = w.channels[kLatch];
  ASSERT_EQ(latch.segments.size(), 18u);
  EXPECT_EQ(latch.segments[16].repeatCount, 256);
  DecodedChannel row{{latch.segments[16]}, 0};
  row.segments[0].repeatCount = 1;
  EXPECT_EQ(RunsText(Play(row, 12).loop), "L2286");
  EXPECT_EQ(SegmentTicks(data, 1) * 12 - 6, 2286);
  EXPECT_TRUE(w.channels[kClock].empty());
}

TEST_F(PwmChipWavesTest, Dp3153OpeningRegisterWritesAndRows) {
  WaveGenInput in = Input(1220);
  in.clock.uLatchMode = 2;
  const DecodedWave w = Wave(in);
  const DecodedChannel& latch = w.channels[kLatch];
  // Without double edge: 768, a 15-half-tick pulse (90 fine units, 8 ticks
  // by the fine divisor), 32, 3, 32: L = 843; then 14, 32: W = 887.
  const Seq opening = Seq().L(768).H(90).L(32).H(3).L(32).H(14).L(32);
  EXPECT_EQ(SegmentText(latch, 0),
            Seq(opening).Times(2, [](Seq& s) { s.L(95).H(5).L(64); }).Text());
  EXPECT_EQ(SegmentText(w.channels[kReg], 0), "L887 H100 L64 H100 L64");
  EXPECT_EQ(SegmentText(w.channels[kData], 0), "L1215");  // W + 2 x 164
  // 32 x 16 rows of one unit each.
  EXPECT_EQ(Repeats(w.channels[kData]), (std::vector<int32_t>{1, 256, 256}));
  EXPECT_EQ(SegmentText(w.channels[kData], 1), "L372 H128");
  EXPECT_EQ(SegmentText(latch, 1), "L499 H1");
  // Channel 0: lead L, one 12-tick pulse, 255 rows of 4-tick pulses.
  const DecodedChannel& ch0 = w.channels[kCh0];
  EXPECT_EQ(Repeats(ch0), (std::vector<int32_t>{1, 255}));
  EXPECT_EQ(SegmentText(ch0, 0), "L843 H12 L988");
  EXPECT_EQ(SegmentText(ch0, 1), "H4 L996");
}

TEST_F(PwmChipWavesTest, Dp3153WithoutRegistersAndWithDoubleEdge) {
  WaveGenInput in = Input(1220);
  in.clock.uLatchMode = 0;
  in.clock.bDoubleEdge = 1;
  const DecodedWave w = Wave(in);
  // 768, 2, 32, 3 half ticks (18 fine units, 2 ticks), 32: L = 836; then
  // 7, 32: W = 873. No register latch; the window holds its low run only.
  EXPECT_EQ(SegmentText(w.channels[kLatch], 0), "L768 H2 L32 H18 L32 H7 L32");
  EXPECT_EQ(SegmentText(w.channels[kReg], 0), "L873");
  EXPECT_EQ(w.channels[kReg].segments.size(), 1u);
  // B' = 64; the latch ends each row with half a tick (6 fine units).
  EXPECT_EQ(SegmentText(w.channels[kData], 1), "L436 H64");
  EXPECT_EQ(SegmentText(w.channels[kLatch], 1), "L499 H6");
  EXPECT_EQ(SegmentText(w.channels[kCh0], 0), "L836 H12 L988");
}

// --- ICN2053 scheme ------------------------------------------------------------

TEST_F(PwmChipWavesTest, Icn2053CommandsRegisterWidthsAndLead) {
  WaveGenInput in = Input(271);
  in.clock.uLatchMode = 5;
  const DecodedWave w = Wave(in);
  const Seq opening = Seq().L(768).H(14).L(64).H(12).L(64).H(3).L(64);
  Seq latch = opening;
  for (int width : {4, 6, 8, 10, 2}) latch.H(14).L(64).L(100 - width).H(width).L(64);
  EXPECT_EQ(SegmentText(w.channels[kLatch], 0), latch.Text());
  // The lead is 989; the register window starts 2 ticks earlier.
  EXPECT_EQ(RunsLength(opening.runs), 989);
  EXPECT_EQ(Repeats(w.channels[kReg]), (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(SegmentText(w.channels[kReg], 0), "L987");
  EXPECT_EQ(SegmentText(w.channels[kReg], 1), "L78 H100 L64");
  EXPECT_EQ(SegmentText(w.channels[kClock], 0), opening.Text());
  EXPECT_EQ(SegmentText(w.channels[kClock], 1), "H14 L64 H100 L64");
  // Data window: low to 2 ticks before the latch's end, then Nd = 512 rows
  // in two blocks of 256 on every data channel.
  EXPECT_EQ(SegmentText(w.channels[kData], 0), "L" + std::to_string(989 + 5 * 242 - 2));
  for (int ch : {kLatch, kData, kClock}) {
    const std::vector<int32_t> r = Repeats(w.channels[size_t(ch)]);
    EXPECT_EQ(std::vector<int32_t>(r.end() - 2, r.end()), (std::vector<int32_t>{256, 256})) << ch;
  }
  EXPECT_EQ(SegmentText(w.channels[kLatch], 1), "L499 H1");
  EXPECT_EQ(SegmentText(w.channels[kClock], 2), "L372 H128");
  // Channel 0: 256 rows of the w0 pulse after the lead.
  EXPECT_EQ(Repeats(w.channels[kCh0]), (std::vector<int32_t>{1, 256}));
  EXPECT_EQ(SegmentText(w.channels[kCh0], 0), "L989");
  EXPECT_EQ(SegmentText(w.channels[kCh0], 1), "H10 L990");
}

TEST_F(PwmChipWavesTest, Icn2053LeadIsRescaledToTheGreyClockAndWritesAreCapped) {
  WaveGenInput in = Input(272);
  in.clock.uLatchMode = 9;  // more writes than widths: held to the five
  in.disp.uDclk = 2;
  in.disp.uGclk = 9;
  const int32_t d = DividerByteOfIndex(2);
  const int32_t g = DividerByteOfIndex(9);
  ASSERT_NE(d, g);
  const DecodedWave w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kCh0], 0), "L" + std::to_string(d * 989 / g));
  EXPECT_EQ(Repeats(w.channels[kReg]), (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(Repeats(w.channels[kClock])[1], 5);
  EXPECT_EQ(Ticks(w.channels[kLatch], 0, 1), 989 + 5 * 242);
}

TEST_F(PwmChipWavesTest, Icn2163HasNoClockWindowAndFm6363ALongerFirstRow) {
  const DecodedWave plain = Wave(Input(273));
  EXPECT_TRUE(plain.channels[kClock].empty());
  EXPECT_EQ(Repeats(plain.channels[kCh0]), (std::vector<int32_t>{1, 256}));

  const DecodedWave fm = Wave(Input(782));
  EXPECT_TRUE(fm.channels[kClock].empty());
  const DecodedChannel& ch0 = fm.channels[kCh0];
  EXPECT_EQ(Repeats(ch0), (std::vector<int32_t>{1, 255}));
  EXPECT_EQ(SegmentText(ch0, 0), "L989 H14 L986");
  EXPECT_EQ(SegmentText(ch0, 1), "H10 L990");
}

TEST_F(PwmChipWavesTest, Mbi5030OneWriteWithoutCommandsCountedInTheLead) {
  WaveGenInput in = Input(525);
  in.clock.uLatchMode = 1;
  const DecodedWave w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kLatch], 0), "L768 H2 L153 H11 L64");
  EXPECT_EQ(SegmentText(w.channels[kReg], 0), "L832");
  EXPECT_EQ(SegmentText(w.channels[kReg], 1), "H100 L64");
  EXPECT_EQ(SegmentText(w.channels[kClock], 0), "L768 H2 L64");
  EXPECT_EQ(SegmentText(w.channels[kClock], 1), "H100 L64");
  // The lead of channels 0 and 8 counts the write: 834 + 164 = 998.
  EXPECT_EQ(SegmentText(w.channels[kCh0], 0), "L998");
  EXPECT_EQ(SegmentText(w.channels[kCh8], 0), "L998");
  EXPECT_EQ(SegmentText(w.channels[kCh8], 1), "L1000");
}

// The MBI5153 pulse of channel 8 starts one tick before channel 0's pulse
// ends and lasts max(f, 2) + 1 ticks, f = ceil(47.5 / g).
TEST_F(PwmChipWavesTest, Mbi5153SecondPulseFollowsTheGreyClock) {
  int slow = -1;
  int fast = -1;
  for (int i = 0; i < 31; ++i) {
    const int32_t g = DividerByteOfIndex(i);
    if (g >= 48 && slow < 0) slow = i;
    if (g > 0 && g <= 5 && fast < 0) fast = i;
  }
  ASSERT_GE(slow, 0);
  WaveGenInput in = Input(533);
  in.disp.uDclk = in.disp.uGclk = static_cast<uint8_t>(slow);
  DecodedWave w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kCh0], 1), "H10 L990");
  EXPECT_EQ(SegmentText(w.channels[kCh8], 1), "L9 H3 L988");

  ASSERT_GE(fast, 0);
  const int32_t g = DividerByteOfIndex(fast);
  const int32_t f = (47500 / g + 999) / 1000;  // 47.5 / g rounded up
  in.disp.uDclk = in.disp.uGclk = static_cast<uint8_t>(fast);
  w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kCh8], 1), Seq().L(9).H(f + 1).L(990 - f).Text());
  in.board.icType = 531;  // MBI5253: the pulse starts with channel 0's end
  gen = CWaveformGenerator();
  w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kCh8], 1), Seq().L(10).H(f).L(990 - f).Text());
}

TEST_F(PwmChipWavesTest, Sm16169AndSm16259DataRows) {
  WaveGenInput in = Input(1050);
  in.clock.uLatchMode = 2;
  in.timing.nUnit = 300;
  DecodedWave w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kClock], 0), "L768 H2 L1 H1 L62");
  EXPECT_EQ(SegmentText(w.channels[kClock], 1), "H14 L1 H1 L62 H100 L1 H1 L62");
  const size_t row = w.channels[kData].segments.size() - 1;
  EXPECT_EQ(SegmentText(w.channels[kData], row), "H128 L172");
  EXPECT_EQ(SegmentText(w.channels[kClock], w.channels[kClock].segments.size() - 1),
            "H128 L1 H1 L170");
  EXPECT_EQ(SegmentText(w.channels[kLatch], w.channels[kLatch].segments.size() - 1),
            "L127 H1 L172");

  in.board.icType = 1048;
  in.clock.uLatchMode = 4;
  gen = CWaveformGenerator();
  w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kData], w.channels[kData].segments.size() - 1), "L170 H128 L2");
  EXPECT_EQ(SegmentText(w.channels[kClock], w.channels[kClock].segments.size() - 1),
            "L170 H128 L1 H1");
  EXPECT_EQ(SegmentText(w.channels[kLatch], w.channels[kLatch].segments.size() - 1), "L297 H1 L2");
}

TEST_F(PwmChipWavesTest, Sm16259WithOneRowHoldsOnlyTheLongerFirstRow) {
  WaveGenInput in = Input(1049, 1, 1);
  in.clock.uLatchMode = 4;
  const DecodedWave w = Wave(in);
  // The lead counts the writes: 768 + 67 + 4 x 242 = 1803.
  const DecodedChannel& ch0 = w.channels[kCh0];
  ASSERT_EQ(ch0.segments.size(), 1u);
  EXPECT_EQ(SegmentText(ch0, 0), "L1803 H13 L987");
}

// Every chip of the scheme: each register write and each data row lasts the
// same on every channel that carries it, and every row pulse T0.
TEST_F(PwmChipWavesTest, LatchWidthChipsKeepEveryChannelInStep) {
  struct Case {
    int icType;
    int writes;
    bool clockWindow;
  };
  for (const Case c :
       {Case{271, 5, true}, Case{783, 5, true}, Case{273, 5, false}, Case{782, 5, false},
        Case{525, 1, true}, Case{526, 3, true}, Case{530, 3, true}, Case{531, 6, true},
        Case{1050, 2, true}, Case{1048, 4, true}}) {
    SCOPED_TRACE(c.icType);
    gen = CWaveformGenerator();
    WaveGenInput in = Input(c.icType, 4, 2);
    in.clock.uLatchMode = static_cast<uint8_t>(c.writes);
    const DecodedWave w = Wave(in);
    const DecodedChannel& reg = w.channels[kReg];
    ASSERT_EQ(reg.segments.size(), 2u);
    EXPECT_EQ(reg.segments[1].repeatCount, c.writes);
    const int64_t write = SegmentTicks(reg, 1);
    const int64_t writesEnd = Ticks(reg, 0, 2) + 2;
    EXPECT_EQ(Ticks(w.channels[kLatch], 0, 1), writesEnd);
    if (c.clockWindow) {
      EXPECT_EQ(SegmentTicks(w.channels[kClock], 1), write);
      EXPECT_EQ(Ticks(w.channels[kClock], 0, 2), writesEnd);
    }
    for (int ch : {kLatch, kData, kClock}) {
      const DecodedChannel& d = w.channels[size_t(ch)];
      if (d.empty()) continue;
      EXPECT_EQ(d.segments.back().repeatCount, 64) << ch;
      EXPECT_EQ(SegmentTicks(d, d.segments.size() - 1), 500) << ch;
    }
    EXPECT_EQ(Ticks(w.channels[kData], 0, 1), writesEnd - 2);
    // Channel 0: its lead, then R x S = 8 rows of T0.
    const DecodedChannel& ch0 = w.channels[kCh0];
    EXPECT_EQ(SegmentTicks(ch0, ch0.segments.size() - 1), 1000);
    EXPECT_EQ(Ticks(ch0, 0, ch0.segments.size()) - Play(ch0).loop.front().length, 8000);
    const DecodedChannel& ch8 = w.channels[kCh8];
    if (!ch8.empty()) {
      EXPECT_EQ(Ticks(ch8, 0, 1), Play(ch0).loop.front().length);
      EXPECT_EQ(Ticks(ch8, 1, ch8.segments.size()), 8000);
    }
  }
}

// --- ICN1063 / ICN1065 ------------------------------------------------------

class TwoBlockTest : public PwmChipWavesTest {
 protected:
  WaveGenInput TwoBlock(int icType, bool formB, int rows = 2) {
    WaveGenInput in = Input(icType, rows, 1);
    in.disp.tbl_DriverRegRed[16] = formB ? 1 : 0;
    return in;
  }
  int32_t Refresh(const WaveGenInput& in) {
    StructDispParam d = in.disp;
    return GetRefreshMultiple(in.board, d, in.frameRate);
  }
  // The frame in ticks of a divider at the source frame rate.
  static int32_t Frame(int32_t divider) {
    return static_cast<int32_t>(158333330.0f / Settings().srcFrameRate /
                                static_cast<float>(divider));
  }
};

TEST_F(TwoBlockTest, FormAOpeningBlocksAndRegisterWrite) {
  const DecodedWave w = Wave(TwoBlock(281, false));
  const DecodedChannel& latch = w.channels[kLatch];
  const DecodedChannel& data = w.channels[kData];
  EXPECT_EQ(SegmentText(latch, 0), "L768 H8 L64");
  EXPECT_EQ(SegmentText(data, 0), "L838");
  // Six planes per row, two rows; then eight in the last segment.
  const std::string six = Seq().Times(6, [](Seq& s) { s.L(499).H(1); }).Text();
  EXPECT_EQ(latch.segments[1].repeatCount, 2);
  EXPECT_EQ(SegmentText(latch, 1), six);
  EXPECT_EQ(SegmentText(data, 1), Seq().Times(6, [](Seq& s) { s.L(372).H(128); }).Text());
  EXPECT_EQ(SegmentText(latch, latch.segments.size() - 1),
            Seq().Times(8, [](Seq& s) { s.L(499).H(1); }).Text());
  // The register write: the latch goes high 3 ticks before the register
  // shift ends and stays high 2 ticks after it.
  const size_t command = latch.segments.size() - 2;
  EXPECT_EQ(SegmentText(latch, command), "H3 L64 H14 L64 H11 L64 H14 L159 H5");
  const DecodedChannel& reg = w.channels[kReg];
  ASSERT_FALSE(reg.empty());
  EXPECT_EQ(SegmentText(reg, reg.segments.size() - 1), "H100");
  EXPECT_EQ(Ticks(reg, 0, reg.segments.size()), Ticks(latch, 0, command + 1) - 2);
  // The data window reaches the second block 2 ticks ahead of the latch.
  EXPECT_EQ(Ticks(data, 0, data.segments.size() - 1), Ticks(latch, 0, command + 1) - 2);
}

// The frame of the two-block forms follows the source frame rate, not the
// card's: the second block ends where the frame blank begins.
TEST_F(TwoBlockTest, FormAFrameUsesTheSourceFrameRate) {
  WaveGenInput in = TwoBlock(281, false);
  const int32_t d = DividerByteOfIndex(in.disp.uDclk);
  const int64_t blank = 250 * 158 / d;
  for (float rate : {60.0f, 30.0f}) {
    Settings().srcFrameRate = rate;
    in.frameRate = rate == 60.0f ? 30.0f : 75.0f;
    gen = CWaveformGenerator();
    const DecodedWave w = Wave(in);
    EXPECT_EQ(RunsLength(Play(w.channels[kLatch]).loop), Frame(d) - blank + 100 + 298) << rate;
  }
}

TEST_F(TwoBlockTest, Icn1063CountsChannel0InGreyClockPeriods) {
  WaveGenInput in = TwoBlock(280, false);
  in.disp.uDclk = 2;
  in.disp.uGclk = 9;
  const int32_t d = DividerByteOfIndex(2);
  const int32_t g = DividerByteOfIndex(9);
  const DecodedWave w = Wave(in);
  const DecodedChannel& ch0 = w.channels[kCh0];
  EXPECT_EQ(SegmentText(ch0, 0), Seq().L(840 * d / g).H(6).Text());
  EXPECT_EQ(ch0.segments[1].repeatCount, Refresh(in) * 2);
  EXPECT_EQ(SegmentText(ch0, 1), "H10 L990");

  const DecodedWave w65 = Wave(TwoBlock(281, false));
  EXPECT_EQ(SegmentText(w65.channels[kCh0], 0), "L840");
  EXPECT_EQ(SegmentText(w65.channels[kCh0], 1), "H4 L996");
}

TEST_F(TwoBlockTest, FormBBlocksFollowTheirCommands) {
  const DecodedWave w = Wave(TwoBlock(281, true));
  const DecodedChannel& latch = w.channels[kLatch];
  ASSERT_EQ(latch.segments.size(), 5u);
  EXPECT_EQ(SegmentText(latch, 0), "L64 H3 L16");
  EXPECT_EQ(SegmentText(latch, 1), Seq().Times(8, [](Seq& s) { s.L(127).H(1); }).Text());
  EXPECT_EQ(SegmentText(latch, 2), "L16 H8 L32");
  EXPECT_EQ(SegmentText(latch, 3), Seq().Times(6, [](Seq& s) { s.L(127).H(1); }).Text());
  EXPECT_EQ(SegmentText(latch, 4), "L16 H14 L16 H11 L16 H14 L111 H5");
  const DecodedChannel& data = w.channels[kData];
  EXPECT_EQ(SegmentText(data, 0), "L81");
  EXPECT_EQ(SegmentText(data, 1), "H1024");
  EXPECT_EQ(Ticks(data, 0, 3), Ticks(latch, 0, 3) - 2);
  EXPECT_EQ(Ticks(w.channels[kReg], 0, 9), Ticks(latch, 0, 5) - 2);
}

// Channel 0 of the B forms fits its rows into what the frame leaves: fewer
// rows of T0 when the frame is short, a longer period when rows are few.
TEST_F(TwoBlockTest, FormBRowCountAndPeriod) {
  WaveGenInput in = TwoBlock(281, true, 32);
  // Row lines of long rows would outgrow the card's room; this test is about
  // channel 0, so the board gets a decoder that writes no row lines.
  in.board.mosType = 5;
  const int32_t d = DividerByteOfIndex(in.disp.uDclk);
  const int32_t m = Refresh(in);
  const int32_t f = static_cast<int32_t>(std::ceil(7916666.5f / float(d) / 1000.0f));
  const int64_t lead = 83 + 32 * 8 * 128 + 56;  // M: to the end of the 8-tick command
  in.timing.tbl_subframeTime[0] = 100000;
  const int64_t budget = Frame(d) - f - lead;
  const int64_t rows = budget / 100000;
  ASSERT_LT(rows, m * 32);
  ASSERT_GT(rows, 0);
  DecodedWave w = Wave(in);
  EXPECT_EQ(SegmentText(w.channels[kCh0], 0), "L" + std::to_string(lead));
  EXPECT_EQ(w.channels[kCh0].segments[1].repeatCount, rows);
  // The period is the budget shared by those rows, never below T0.
  EXPECT_EQ(SegmentText(w.channels[kCh0], 1), Seq().H(4).L(budget / rows - 4).Text());
  EXPECT_GE(budget / rows, 100000);

  in.timing.tbl_subframeTime[0] = 10;
  in.board.scanNum = 2;
  const int64_t lead2 = 83 + 2 * 8 * 128 + 56;
  const int64_t budget2 = Frame(d) - f - lead2;
  ASSERT_LT(m * 2, budget2 / 10);
  gen = CWaveformGenerator();
  w = Wave(in);
  const int64_t period = budget2 / (m * 2);
  EXPECT_EQ(w.channels[kCh0].segments[1].repeatCount, m * 2);
  EXPECT_EQ(SegmentText(w.channels[kCh0], 1), Seq().H(4).L(period - 4).Text());
}

// --- hostile records ------------------------------------------------------------

// Extreme and contradictory records must neither trap nor loop nor break the
// record format: every chip code of these generators, both two-block forms.
TEST_F(PwmChipWavesTest, ExtremeRecordsGiveWellFormedWaveData) {
  const int codes[] = {534, 1220, 271, 272, 783, 273,  782,  280, 281,
                       525, 526,  530, 533, 531, 1048, 1049, 1050};
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int32_t small = std::numeric_limits<int32_t>::min();
  for (int code : codes) {
    for (int variant = 0; variant < 4; ++variant) {
      SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(variant));
      WaveGenInput in;
      in.board.icType = static_cast<uint16_t>(code);
      in.disp.tbl_DriverRegRed[16] = variant % 2;
      const int32_t v = variant < 2 ? big : small;
      if (variant == 3) {
        Settings().srcFrameRate = 0.0f;  // all zero but the chip code
      } else {
        in.board.scanNum = 255;
        in.disp.uSubframe_num = 255;
        in.disp.uDclk = static_cast<uint8_t>(variant * 100);
        in.disp.uGclk = 255;
        in.disp.nFrameBlankTimeUs = std::numeric_limits<int16_t>::min();
        in.clock.uBitCount = 255;
        in.clock.uChannels = 255;
        in.clock.uLatchMode = 255;
        in.clock.uDclkLow = in.clock.uDclkHigh = static_cast<uint8_t>(variant == 0 ? 255 : 0);
        in.clock.uGclkLow = in.clock.uGclkHigh = 0;
        in.clock.bDoubleEdge = static_cast<uint8_t>(variant);
        in.regChainTicks = in.dataChainTicks = v;
        in.frameTicks = v;
        in.frameBlankTicks = variant < 2 ? small : big;
        in.timing.nUnit = v;
        in.timing.tbl_subframeTime[0] = variant == 2 ? 0 : v;
        in.timing.tbl_bitWeight[0] = v;
        in.timing.nLineBlankLen = v;
        Settings().srcFrameRate = variant == 0 ? 1e-30f : 120.0f;
      }
      gen = CWaveformGenerator();
      Wave(in);
    }
  }
}

}  // namespace
