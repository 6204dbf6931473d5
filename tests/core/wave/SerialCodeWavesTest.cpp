// The DB8023, single-wire, serial-code and 18-channel waveforms as played.
// Inputs are made by hand (default records, chosen chain ticks) so that the
// expected sequences below can be worked out on paper from the chip's
// timing diagram.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/ClockTable.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/support/WaveDecoder.h"
#include "tests/support/WaveFamilyTest.h"

namespace {

WaveGenInput Defaults(int icType) {
  WaveGenInput in;
  in.board.SetDefaults();
  in.disp.SetDefaults();
  in.clock.SetDefaults();
  in.board.icType = static_cast<uint16_t>(icType);
  return in;
}

std::string OnceText(const CWaveformGenerator& gen, int channel) {
  return RunsText(Play(DecodeChannel(gen.Channel(channel))).Once());
}

int64_t OnceLength(const CWaveformGenerator& gen, int channel) {
  return RunsLength(Play(DecodeChannel(gen.Channel(channel))).Once());
}

// The ticks of one segment, played once.
int32_t SegmentTicks(const CWaveformGenerator& gen, int channel, int index) {
  return gen.Channel(channel).segment(index).Length(0, 1);
}

// ---- DB8023 --------------------------------------------------------------

struct DbCase {
  int divider;  // uDclkLow + uDclkHigh
  int32_t a, t;
};

class DB8023Test : public ::testing::TestWithParam<DbCase> {};

// P = divider x 1e9 / 158,333,333 ns: 75 ns for 12 (a 3, t 4), 25 ns for 4
// (a 8, t 12). The leading items: latch high e + 6 / low 16, gap high e /
// low 16, twice high e + 1 / low 16; the clock window low a, high p, low
// t + 16 for an item and low e + 16 for the gap.
TEST_P(DB8023Test, LeadingItemsFollowTheMinimumTimes) {
  const DbCase c = GetParam();
  WaveGenInput in = Defaults(1280);
  in.clock.uDclkLow = static_cast<uint8_t>(c.divider / 2);
  in.clock.uDclkHigh = static_cast<uint8_t>(c.divider - c.divider / 2);
  in.chainUnits = 8;
  CWaveformGenerator gen;
  const DecodedWave wave = GenerateWaveData(gen, in).wave;
  ASSERT_TRUE(wave.ok()) << wave.Problems();
  const int32_t e = c.a + c.t, f = c.t + 16;

  const std::string latch = RunsText(Play(wave.channels[kLatch]).Once());
  const Seq latchHead = Seq().L(768).H(e + 6).L(16).H(e).L(16).H(e + 1).L(16).H(e + 1);
  EXPECT_EQ(latch.rfind(latchHead.Text(), 0), 0u) << latch;
  const std::string clock = RunsText(Play(wave.channels[kClock]).Once());
  const Seq clockHead = Seq().L(768 + c.a).H(6).L(f + e + 16 + c.a).H(1).L(f + c.a).H(1).L(f);
  EXPECT_EQ(clock.rfind(clockHead.Text(), 0), 0u) << clock;

  // Up to the register and data windows both lines hold 768 + 4e + 72.
  EXPECT_EQ(SegmentTicks(gen, kLatch, 0), 768 + 4 * e + 72);
  EXPECT_EQ(SegmentTicks(gen, kClock, 0), 768 + 4 * e + 72);
  // The windows start with the clock window's length then (2 earlier for G).
  EXPECT_EQ(SegmentTicks(gen, kData, 0), 768 + 4 * e + 72);
  EXPECT_EQ(SegmentTicks(gen, kReg, 0), 768 + 4 * e + 70);

  // Latch and clock window grow together segment by segment.
  EXPECT_EQ(OnceLength(gen, kLatch), OnceLength(gen, kClock));
  // Channel 0 is the latch; channel 14 the clock window, 2 ticks earlier.
  EXPECT_EQ(wave.channels[kOE].segments, wave.channels[kLatch].segments);
  const std::string copy = RunsText(Play(wave.channels[14]).Once());
  EXPECT_EQ(copy.rfind("L" + std::to_string(766 + c.a) + " H6", 0), 0u) << copy;
  EXPECT_EQ(OnceLength(gen, 14), OnceLength(gen, kClock) - 2);
}

INSTANTIATE_TEST_SUITE_P(Dividers, DB8023Test,
                         ::testing::Values(DbCase{12, 3, 4}, DbCase{4, 8, 12}));

TEST(DB8023, RepeatedRegisterWritesKeepTheirCounts) {
  WaveGenInput in = Defaults(1280);
  in.chainUnits = 8;
  CWaveformGenerator gen;
  gen.GenDB8023(in);
  // Segments: lead, x4 writes, x1 frame, then four times (x16, x1).
  std::vector<int32_t> repeats;
  for (const WaveSegment& s : gen.Channel(kClock).segments()) repeats.push_back(s.repeatCount());
  EXPECT_EQ(repeats, (std::vector<int32_t>{1, 4, 1, 16, 1, 16, 1, 16, 1, 16, 1}));
  // A write of the x4 segment: high cd - 2 = 78, low a + 16, high 2, low f.
  EXPECT_NE(OnceText(gen, kClock).find("H78 L19 H2 L20"), std::string::npos);
}

// ---- Single-wire framing -------------------------------------------------

int32_t Reset(const WaveGenInput& in, int per100k = 28) {
  return static_cast<int32_t>(
      int64_t{NearestClock(int64_t{in.disp.dataRate_of_zeroChip} * in.clock.uCodeSlots * 1000)} *
      per100k / 100000);
}

// S 16 and the default patterns 15 / 4095: a 0 bit is H4 L12, a 1 bit H12 L4.
void Bits(Seq& s, std::initializer_list<int> bits, int32_t z0 = 4, int32_t z1 = 12,
          int32_t slots = 16) {
  for (int b : bits) {
    const int32_t z = b ? z1 : z0;
    s.H(z).L(slots - z);
  }
}

TEST(SingleWire, GW6606ConfigurationGroupsInTheDefaultCode) {
  WaveGenInput in = Defaults(1795);
  in.regChainTicks = 3;
  in.dataChainTicks = 2;
  CWaveformGenerator gen;
  gen.GenGW6606(in);
  const int32_t r = Reset(in), S = 16, cc = 3 * 2 * 16, data = 3 * 8 * 2 * 16;
  Seq code;
  code.L(r);
  Bits(code, {0, 0, 0, 0, 0, 0, 1, 0});
  code.L(cc);
  Bits(code, {0});
  code.L(r);
  Bits(code, {0, 0, 0, 0, 0, 0, 0, 0});
  code.L(data);
  Bits(code, {0});
  EXPECT_EQ(OnceText(gen, 12), code.Text());
  EXPECT_EQ(OnceText(gen, 11), Seq().H(r + 8 * S).L(cc).H(S + r + 8 * S).L(data).H(S).Text());
  EXPECT_EQ(OnceText(gen, kData), Seq().L(r + 1 + 8 * S + cc + S + r + 8 * S).H(data).L(S).Text());
  EXPECT_EQ(OnceText(gen, kReg), Seq().L(r + 1 + 8 * S).H(cc).L(S).Text());
  EXPECT_EQ(OnceLength(gen, 11), OnceLength(gen, 12));
}

TEST(SingleWire, CodePatternsCountTheirFirstSlotsModulo32) {
  struct Case {
    int slots;
    uint16_t p0, p1;
    int32_t z0, z1;
  } cases[] = {{16, 15, 4095, 4, 12}, {20, 0x0003, 0xFFFF, 2, 16}, {40, 0x0001, 0xFFFF, 2, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    WaveGenInput in = Defaults(1850);
    in.clock.uCodeSlots = static_cast<uint8_t>(c.slots);
    in.clock.uCode0Pattern = c.p0;
    in.clock.uCode1Pattern = c.p1;
    in.disp.tbl_DriverRegRed[0] = 1;
    CWaveformGenerator gen;
    gen.GenChip1850(in);
    // A first register word of 1 goes out as 31 zeros, then a one.
    Seq head;
    head.L(Reset(in));
    for (int i = 0; i < 31; ++i) Bits(head, {0}, c.z0, c.z1, c.slots);
    Bits(head, {1}, c.z0, c.z1, c.slots);
    head.L(Reset(in));
    const std::string played = OnceText(gen, 12);
    EXPECT_EQ(played.rfind(head.Text(), 0), 0u) << played;
  }
}

TEST(SingleWire, Chip1850SendsItsFixedConfigurationAfterTheData) {
  WaveGenInput in = Defaults(1850);
  in.dataChainTicks = 1;
  CWaveformGenerator gen;
  gen.GenChip1850(in);
  const int32_t r = Reset(in), S = 16, data = 3 * 8 * 1 * 16;
  // Four register groups (all zero words here), a reset, the data, then the
  // twelve configuration words in four groups of three.
  Seq code;
  for (int k = 0; k < 4; ++k) {
    code.L(r);
    for (int i = 0; i < 32; ++i) Bits(code, {0});
  }
  code.L(r + data);
  const uint16_t config[12] = {0x0000, 0xEFFE, 0xEFFE, 0x0000, 0xFEEF, 0xFEAA,
                               0x0000, 0x0000, 0x0080, 0x0000, 0x0000, 0x0000};
  for (int g = 0; g < 4; ++g) {
    code.L(r);
    for (int w = 0; w < 3; ++w) {
      for (int b = 15; b >= 0; --b) Bits(code, {(config[3 * g + w] >> b) & 1});
    }
  }
  EXPECT_EQ(OnceText(gen, 12), code.Text());
  Seq frame;
  frame.Times(4, [&](Seq& s) { s.L(r).H(32 * S); }).L(r + data).Times(4, [&](Seq& s) {
    s.L(r).H(48 * S);
  });
  EXPECT_EQ(OnceText(gen, 11), frame.Text());
  EXPECT_EQ(OnceText(gen, kData), Seq().L(4 * (r + 32 * S) + r + 1).H(data).Text());
}

TEST(SingleWire, WindowsOfTheAAndSK9818Chips) {
  for (int code : {1792, 1797}) {
    SCOPED_TRACE(code);
    WaveGenInput in = Defaults(code);
    in.regChainTicks = 5;
    in.dataChainTicks = 3;
    CWaveformGenerator gen;
    const DecodedWave wave = GenerateWaveData(gen, in).wave;
    ASSERT_TRUE(wave.ok()) << wave.Problems();
    const int32_t r = Reset(in), reg = 5 * 16, data = 3 * 8 * 3 * 16;
    const std::string window = RunsText(Play(wave.channels[kData]).Once());
    const std::string regWindow = RunsText(Play(wave.channels[kReg]).Once());
    if (code == 1792) {
      EXPECT_EQ(window, Seq().L(r).H(data).L(reg + r).Text());
      EXPECT_EQ(regWindow, Seq().L(r + data).H(reg).L(r).Text());
    } else {
      EXPECT_EQ(window, Seq().L(r).H(data).L(reg).Text());
      EXPECT_EQ(regWindow, Seq().L(r + data).H(reg).Text());
    }
  }
}

// A chain too long for 256 segments: the fill stops on the last segment that
// can be opened instead of spinning on a full channel.
TEST(SingleWire, AFillEndsWhenNoSegmentCanBeOpened) {
  WaveGenInput in = Defaults(1792);
  in.dataChainTicks = 1000000;
  in.regChainTicks = 10;
  CWaveformGenerator gen;
  gen.GenSingleWireA(in);
  for (int ch : {kData, kReg}) {
    EXPECT_EQ(gen.Channel(ch).segmentCount(), kMaxWaveSegments) << ch;
    EXPECT_TRUE(gen.Channel(ch).Saturated()) << ch;
  }
  const DecodedWave wave = GenerateWaveData(gen, in).wave;
  EXPECT_TRUE(wave.ok()) << wave.Problems();
}

// 2,000 kHz x 16 slots is 31,666,666 Hz: one millisecond of it is 31,666
// ticks, beyond what a 32-bit f x 100 holds.
TEST(SingleWire, TheLongResetOf1796DoesNotOverflow) {
  WaveGenInput in = Defaults(1796);
  in.disp.dataRate_of_zeroChip = 2000;
  in.clock.uCodeSlots = 16;
  in.dataChainTicks = 1;
  CWaveformGenerator gen;
  const DecodedWave wave = GenerateWaveData(gen, in).wave;
  ASSERT_TRUE(wave.ok()) << wave.Problems();
  EXPECT_EQ(RunsText(Play(wave.channels[kData]).Once()), Seq().L(31666).H(3 * 8 * 16).Text());
}

// ---- ICN2110 -------------------------------------------------------------

TEST(SerialCode, ICN2110StrobesPerChainDivisor) {
  for (int divisor : {4, 2}) {
    SCOPED_TRACE(divisor);
    WaveGenInput in = Defaults(310);
    in.clock.uChainDivisor = static_cast<uint8_t>(divisor);
    in.dataChainTicks = 256;
    const int32_t w = in.clock.uClocksPerChip;
    CWaveformGenerator gen;
    gen.GenICN2110(in);
    // 256 / 4 = 64 segments of two strobes, or 128 of one: 128 either way.
    Seq strobe;
    strobe.L(16).H(144).L(w).H(16).Times(128, [](Seq& s) { s.L(96).H(16); }).H(145);
    EXPECT_EQ(OnceText(gen, 11), strobe.Text());
    Seq enable;
    enable.L(16).H(128).L(16 + w + 16 + 128 * 112).H(145);
    EXPECT_EQ(OnceText(gen, 12), enable.Text());
    Seq window;
    window.L(176 + w).Times(128, [](Seq& s) { s.H(96).L(16); }).L(145);
    EXPECT_EQ(OnceText(gen, kData), window.Text());
    EXPECT_EQ(OnceText(gen, kReg), Seq().L(161).H(w).Text());
    EXPECT_EQ(gen.Channel(11).segment(1).repeatCount(), 256 / divisor);
  }
}

// ---- 18-channel register chips -------------------------------------------

// Two slices per sub-frame of 1000 ticks, h = 50, R = 40; bits 2k and 2k + 1
// shown in sub-frame k with weights 10, 20, 40, 80.
WaveGenInput Channel18(int icType, int slices = 2) {
  WaveGenInput in = Defaults(icType);
  in.regChainTicks = 40;
  in.dataChainTicks = 50;
  in.board.scanNum = 4;
  in.disp.uSubframe_num = 2;
  in.disp.ufresh_num = 3;
  in.disp.nLineBlankLen = 20;
  const int32_t weights[4] = {10, 20, 40, 80};
  for (int b = 0; b < 4; ++b) in.timing.tbl_bitWeight[b] = weights[b];
  for (int s = 0; s < 128; ++s) {
    in.timing.tbl_subframeTime[s] = 1000;
    in.timing.tbl_sliceCount[s] = static_cast<int16_t>(slices);
    in.timing.tbl_sliceBit[2 * s] = static_cast<uint8_t>((2 * s) % 4);
    in.timing.tbl_sliceBit[2 * s + 1] = static_cast<uint8_t>((2 * s + 1) % 4);
  }
  return in;
}

TEST(Channel18, PreambleAndRegisterWrite) {
  WaveGenInput in = Channel18(780);
  in.sysClockOption = 1;  // the preamble is then the lead-in before the loop
  const int32_t R = 40;
  CWaveformGenerator gen;
  gen.GenChannel18(in);
  EXPECT_EQ(RunsText(Play(DecodeChannel(gen.Channel(11))).lead),
            Seq().L(768).H(19).L(64 + R - 1).H(12).L(1).Text());
  Seq pulses;
  pulses.L(771).Times(7, [](Seq& s) { s.H(1).L(1); }).L(66 + R + 3).Times(3, [](Seq& s) {
    s.H(1).L(1);
  });
  pulses.L(3);
  EXPECT_EQ(RunsText(Play(DecodeChannel(gen.Channel(12))).lead), pulses.Text());
  EXPECT_EQ(SegmentTicks(gen, kLatch, 0), 865 + R);
  EXPECT_EQ(SegmentTicks(gen, kClock, 0), 865 + R);
  EXPECT_EQ(SegmentTicks(gen, 11, 0), 863 + R);
  EXPECT_EQ(SegmentTicks(gen, 12, 0), 863 + R);
  EXPECT_EQ(RunsText(Play(DecodeChannel(gen.Channel(kClock))).lead),
            Seq().L(853).H(R).L(12).Text());
  EXPECT_EQ(RunsText(Play(DecodeChannel(gen.Channel(kReg))).lead), Seq().L(851).H(R).Text());
  EXPECT_EQ(SegmentTicks(gen, kData, 0), 865 + R);
}

// Q 2: half-lines of 500 (h 50 + D 450); Q 3: D1 = 333 - 50 = 283,
// D2 = 1000 - 150 - 283 = 567, a unit of 950 = T0 - h.
TEST(Channel18, LinePairsPerSliceCount) {
  struct Case {
    int slices;
    int32_t d1, d2;
  } cases[] = {{2, 450, 450}, {3, 283, 567}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slices);
    WaveGenInput in = Channel18(1032, c.slices);
    in.sysClockOption = 1;
    CWaveformGenerator gen;
    gen.GenChannel18(in);
    const CWaveformChannel& clock = gen.Channel(kClock);
    ASSERT_EQ(clock.segmentCount(), 3);
    EXPECT_EQ(clock.loopStart(), 1);
    // One refresh: 2 sub-frames x 4 rows.
    EXPECT_EQ(clock.segment(2).repeatCount(), 8);
    const int32_t unit = 50 + c.d1 + 50 + c.d2;
    EXPECT_EQ(unit, 1000 - (c.slices - 2) * 50);
    const auto pair = [&](Seq& q) { q.H(50).L(c.d1).H(50).L(c.d2); };
    EXPECT_EQ(RunsText(Play(DecodeChannel(clock)).loop), Seq().L(512).Times(8, pair).Text());
    // The latch pulses 12 ticks from h - 1 into each half-line.
    const auto pulse = [&](Seq& q) { q.L(49).H(12).L(c.d1 - 11).L(49).H(12).L(c.d2 - 11); };
    EXPECT_EQ(RunsText(Play(DecodeChannel(gen.Channel(kLatch))).loop),
              Seq().L(512).Times(8, pulse).Text());
    // Every pulse line plays the same loop length as the clock window.
    for (int ch : {kLatch, 11, 12}) {
      EXPECT_EQ(RunsLength(Play(DecodeChannel(gen.Channel(ch))).loop), 512 + 8 * unit) << ch;
    }
    EXPECT_EQ(RunsLength(Play(DecodeChannel(gen.Channel(kData))).loop), 510 + 8 * unit);
  }
}

TEST(Channel18, OutputEnableRepeatsPerLoopOption) {
  for (int loop : {0, 1}) {
    SCOPED_TRACE(loop);
    WaveGenInput in = Channel18(1537);
    in.sysClockOption = loop;
    in.clock.uOptC = 0;  // lit low
    CWaveformGenerator gen;
    gen.GenChannel18(in);
    const CWaveformChannel& oe = gen.Channel(kOE);
    const int reps = loop ? 1 : 3;
    ASSERT_EQ(oe.segmentCount(), 2 + 2 * reps);
    EXPECT_EQ(oe.loopStart(), loop ? 1 : 0);
    // Sub-frame 0 shows weights 10 and 20, sub-frame 1 40 and 80;
    // V = 1000 - 20 = 980.
    for (int i = 0; i < 2 * reps; ++i) {
      const WaveSegment& s = oe.segment(2 + i);
      EXPECT_EQ(s.repeatCount(), 4);
      DecodedChannel one;
      one.segments.push_back({1, false, s.steps()});
      const std::string want = i % 2 == 0 ? Seq().L(10).H(950).L(20).H(20).Text()
                                          : Seq().L(40).H(860).L(80).H(20).Text();
      EXPECT_EQ(RunsText(Play(one).loop), want) << i;
    }
    EXPECT_EQ(oe.segment(0).Length(0, 1), 865 + 40);
    EXPECT_EQ(oe.segment(1).Length(0, 1), 50 + 524);
    // The line pairs follow the same repetition count.
    EXPECT_EQ(gen.Channel(kClock).segment(2).repeatCount(), 2 * 4 * reps);
  }
}

TEST(Channel18, JumpCopiesTheRegisterWindow) {
  WaveGenInput in = Channel18(780);
  in.board.bJump = 1;
  in.sysJumpOption = 1;
  CWaveformGenerator gen;
  gen.GenChannel18(in);
  const CWaveformChannel& copy = gen.Channel(14);
  ASSERT_EQ(copy.segmentCount(), 3);
  EXPECT_EQ(copy.segment(0).steps(), gen.Channel(kReg).segment(0).steps());
  EXPECT_EQ(copy.segment(1).Length(0, 1), 512);
  EXPECT_EQ(copy.segment(2).repeatCount(), 2 * 4 * 3);
  EXPECT_EQ(copy.segment(2).stepCount(), 0);
  // Without the board's jump flag channel 14 stays empty.
  in.board.bJump = 0;
  CWaveformGenerator plain;
  plain.GenChannel18(in);
  EXPECT_TRUE(plain.Channel(14).empty());
}

}  // namespace
