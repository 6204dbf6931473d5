// The waveform model, its primitives and the wave data format. Expected
// steps and bytes are worked out by hand from the encoding rules: a run is cut
// into steps of 16, 8, 4 and 1 chunks with strict comparisons, and a record is
// [steps | last<<6][repeat-1] then (duration-1, flags) per step.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/wave/WaveBuilder.h"
#include "core/wave/WaveformGenerator.h"
#include "tests/support/WaveDecoder.h"

namespace {

using Steps = std::vector<std::pair<int32_t, int32_t>>;  // (duration, scale)

// Flattens the steps of all segments into one list and leaves out level, fine flag and repeat
// count, so a segment repeated 256 times still lists its steps once.
Steps StepsOf(const CWaveformChannel& channel) {
  Steps steps;
  for (const WaveSegment& segment : channel.segments())
    for (const WaveStep& s : segment.steps()) steps.emplace_back(s.duration, s.scale);
  return steps;
}

// Goes through the decoded form, so repeats are expanded and neighbouring runs of one level merge:
// a segment of low 3 repeated twice reads "L6". With a fine clock above 1, the lengths come out in
// fine units.
std::string Played(const CWaveformChannel& channel, int32_t fineClock = 1) {
  return RunsText(Play(DecodeChannel(channel), fineClock).Once());
}

// --- AppendCycles -----------------------------------------------------------

struct RunCase {
  const char* name;
  int32_t ticks;
  // Non-zero marks the run as counted in fine units; every step cut from it must carry the same
  // flag.
  int32_t fineTime;
  // For a fine run this sets the chunk: the largest multiple of it that fits in 256, as 21 x 12 =
  // 252, and 256 itself when the clock is longer than that. The plain runs here pass 1 and use
  // chunks of 256.
  int32_t clockTicks;
  Steps steps;
};

class AppendCyclesEncoding : public ::testing::TestWithParam<RunCase> {};

TEST_P(AppendCyclesEncoding, CutsTheRunIntoTheExpectedSteps) {
  const RunCase& c = GetParam();
  CWaveformChannel channel;
  channel.OpenSegment(1);
  // The return value is the part of the run that found no room, so 0 means it was placed whole.
  // The last argument is the auto-open switch, off here so that the steps must fit the one open
  // segment.
  EXPECT_EQ(channel.AppendCycles(c.ticks, 1, c.fineTime, c.clockTicks, 0), 0);
  EXPECT_EQ(StepsOf(channel), c.steps);
  for (const WaveStep& s : channel.segment(0).steps()) {
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.fineTime, c.fineTime);
  }
}

// Scales: 1 = x1, 2 = x4, 3 = x8, 4 = x16.
INSTANTIATE_TEST_SUITE_P(
    Runs, AppendCyclesEncoding,
    ::testing::Values(RunCase{"OneTick", 1, 0, 1, {{1, 1}}},
                      RunCase{"OneChunk", 256, 0, 1, {{256, 1}}},
                      RunCase{"ChunkAndOne", 257, 0, 1, {{256, 1}, {1, 1}}},
                      // Exactly 16 chunks is not above 16: 8 + 4 + 1 + 1 + 1 + 1.
                      RunCase{"Exactly16Chunks",
                              4096,
                              0,
                              1,
                              {{256, 3}, {256, 2}, {256, 1}, {256, 1}, {256, 1}, {256, 1}}},
                      RunCase{"JustAbove16Chunks", 4097, 0, 1, {{256, 4}, {1, 1}}},
                      RunCase{"FineChunkOf12Is252", 253, 1, 12, {{252, 1}, {1, 1}}},
                      RunCase{"FineChunkOf200Is200", 201, 1, 200, {{200, 1}, {1, 1}}},
                      RunCase{"FineChunkFor300IsHeldTo256", 257, 1, 300, {{256, 1}, {1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero and negative runs are handed back unchanged rather than clamped, and they use up no step.
TEST(AppendCycles, RunsBelowOneTickAppendNothingAndComeBack) {
  CWaveformChannel channel;
  channel.OpenSegment(1);
  EXPECT_EQ(channel.AppendCycles(0, 1, 0, 1, 1), 0);
  EXPECT_EQ(channel.AppendCycles(-7, 1, 0, 1, 1), -7);
  EXPECT_EQ(channel.segment(0).stepCount(), 0);
  // Without a segment nothing can be placed.
  CWaveformChannel none;
  // Auto-open only continues a segment that has filled up; it does not create the first one, so
  // all 10 ticks come back.
  EXPECT_EQ(none.AppendCycles(10, 1, 0, 1, 1), 10);
  EXPECT_TRUE(none.empty());
}

TEST(AppendCycles, AFullSegmentCutsTheRunUnlessAutoOpenContinuesIt) {
  CWaveformChannel channel;
  channel.OpenSegment(5);
  // AddStep returns 1 when the step went in and 0 when the segment is full. Filling 62 of the 63
  // places leaves room for exactly one more.
  for (int i = 0; i < 62; ++i) ASSERT_EQ(channel.AddStep(1, 1, 0, 0), 1);
  // 257 needs two steps; one is left.
  EXPECT_EQ(channel.AppendCycles(257, 1, 0, 1, 0), 1);
  EXPECT_EQ(channel.segment(0).stepCount(), kMaxWaveSteps);
  EXPECT_EQ(channel.AddStep(1, 1, 0, 0), 0);

  CWaveformChannel automatic;
  automatic.OpenSegment(5);
  for (int i = 0; i < 62; ++i) automatic.AddStep(1, 1, 0, 0);
  // The same run now loses nothing: the 256-tick step takes the last place and the remaining tick
  // goes to a new segment. That one has repeat 1, not the 5 of the segment it continues, so the
  // tail plays once.
  EXPECT_EQ(automatic.AppendCycles(257, 1, 0, 1, 1), 0);
  ASSERT_EQ(automatic.segmentCount(), 2);
  EXPECT_EQ(automatic.segment(1).repeatCount(), 1);
  EXPECT_EQ(StepsOf(automatic).back(), std::make_pair(1, 1));
}

TEST(AppendCycles, AutoOpenStopsAt256SegmentsAndReturnsTheRest) {
  CWaveformChannel channel;
  channel.OpenSegment(1);
  // The longest step is 256 x 16 = 4096 ticks, so a channel holds at most 256 x 63 x 4096 =
  // 66,060,288 ticks, which still fits an int32_t.
  const int32_t capacity = kMaxWaveSegments * kMaxWaveSteps * 4096;
  // The extra 5 ticks matter. Since a x16 step needs strictly more than 16 chunks left, a run of
  // exactly the capacity would have its last 4096 ticks cut into several shorter steps that no
  // longer fit.
  EXPECT_EQ(channel.AppendCycles(capacity + 5, 0, 0, 1, 1), 5);
  EXPECT_EQ(channel.segmentCount(), kMaxWaveSegments);
  EXPECT_EQ(channel.Length(), capacity);
  EXPECT_TRUE(channel.Saturated());
  // A full channel refuses further segments with 0 and keeps the ones it has.
  EXPECT_EQ(channel.OpenSegment(1), 0);
  EXPECT_EQ(channel.segmentCount(), kMaxWaveSegments);
}

// --- Segments ---------------------------------------------------------------

TEST(WaveSegment, LengthCountsFactorsFineUnitsRoundedUpAndRepeats) {
  WaveSegment segment(3);
  segment.AddStep(10, 2, 0, 0);   // 40 ticks
  segment.AddStep(101, 1, 1, 1);  // 101 fine units: 9 ticks of 12
  segment.AddStep(5, 7, 0, 0);    // an unknown scale counts x1
  // The first argument chooses whether the repeat count is applied, the second is the number of
  // fine units per tick. Here 40 + 9 + 5 = 54, and 54 x 3 = 162 with repeats; with a divisor of 1
  // the fine step counts in full, 40 + 101 + 5 = 146.
  EXPECT_EQ(segment.Length(0, 12), 54);
  EXPECT_EQ(segment.Length(1, 12), 162);
  EXPECT_EQ(segment.Length(0, 1), 146);
}

TEST(OpenSegment, ARepeatBelowOneDropsWhatFollowsUntilTheNextOpen) {
  CWaveformChannel channel;
  WaveBuilder wave(channel);
  wave.open(2).low(3);
  // The second value runs on the channel as the first one left it, so a refused open is also tried
  // while the channel is already discarding.
  for (const int32_t repeat : {0, -4}) {
    EXPECT_EQ(channel.OpenSegment(repeat), 0);
    EXPECT_TRUE(channel.discarding());
    // Neither the previous segment nor a new automatic one takes the run.
    wave.autoOpen(true).high(100000).autoOpen(false).high(7);
    // Runs dropped by a refused open are not counted as cut, so the builder still reports the wave
    // as complete.
    EXPECT_TRUE(wave.complete());
    ASSERT_EQ(channel.segmentCount(), 1);
    EXPECT_EQ(Played(channel), "L6");
  }
  // The next valid open ends the discarding, and only what is written from here on is added.
  wave.open(1).high(5);
  EXPECT_EQ(channel.segmentCount(), 2);
  EXPECT_EQ(Played(channel), "L6 H5");
}

TEST(OpenSegment, RepeatsAbove256BecomeBlocksOf256AndTheRemainder) {
  struct Case {
    int32_t repeat;
    std::vector<int32_t> blocks;
  };
  for (const Case& c :
       {Case{256, {256}}, Case{300, {256, 44}}, Case{600, {256, 256, 88}}, Case{512, {256, 256}}}) {
    SCOPED_TRACE(c.repeat);
    CWaveformChannel channel;
    channel.OpenSegment(1);
    channel.AppendCycles(9, 1, 0, 1, 0);
    // The arguments are repeat, end flag and loop flag. One call may create several segments but
    // still returns 1.
    EXPECT_EQ(channel.OpenSegment(c.repeat, 1, 1), 1);
    // Steps written after a split open must land in every block it made, not just the last one;
    // otherwise the first 256 repeats would play nothing.
    WaveBuilder(channel).low(10).high(5);
    std::vector<int32_t> blocks;
    for (int32_t i = 1; i < channel.segmentCount(); ++i) {
      const WaveSegment& s = channel.segment(i);
      blocks.push_back(s.repeatCount());
      EXPECT_EQ(s.endFlag() != 0, i + 1 == channel.segmentCount()) << "end on the last block only";
    }
    EXPECT_EQ(blocks, c.blocks);
    // One step of the lead-in plus a low and a high step per block; a repeat of 600 gives 1 + 2 x
    // 3 = 7.
    EXPECT_EQ(StepsOf(channel).size(), 1 + 2 * blocks.size());
    // The loop begins at the first block of the split, while the end flag sits on the last one.
    EXPECT_EQ(channel.loopStart(), 1);
    const PlayedWave played = Play(DecodeChannel(channel));
    EXPECT_EQ(RunsText(played.lead), "H9");
    // Each repeat lasts 10 + 5 ticks, so 300 repeats in blocks of 256 and 44 play 4500 ticks.
    // Counting the rising edges as well shows that no repeat was merged or lost at a block
    // boundary.
    EXPECT_EQ(RunsLength(played.loop), 15 * c.repeat);
    EXPECT_EQ(EdgesTo(played.loop, 1).size(), static_cast<size_t>(c.repeat));
  }
}

TEST(OpenSegment, TheLoopFlagMovesTheLoopStartAndARefusedOpenKeepsIt) {
  CWaveformChannel channel;
  channel.OpenSegment(1, 0, 1);
  channel.OpenSegment(1);
  channel.OpenSegment(1, 0, 1);
  EXPECT_EQ(channel.loopStart(), 2);
  // The open is refused because of its repeat of 0, so its loop flag must have no effect either.
  channel.OpenSegment(0, 0, 1);
  EXPECT_EQ(channel.loopStart(), 2);
}

TEST(CopyTo, CopiesSegmentsAndStepsButNoFlagsAndLengthensTheFirstStep) {
  CWaveformChannel source;
  source.OpenSegment(1);
  source.OpenSegment(4, 1, 1);
  source.AddStep(10, 2, 1, 0);
  source.AddStep(20, 1, 0, 1);
  CWaveformChannel dest;
  // The copy replaces what the destination held, so this segment with repeat 9 must be gone
  // afterwards.
  dest.OpenSegment(9);
  // The second argument is added to the duration field, not to the ticks: 10 becomes 13, which at
  // scale x4 is 52 ticks instead of 40. The first step is found in segment 1 because the source's
  // segment 0 is empty.
  source.CopyTo(dest, 3);
  ASSERT_EQ(dest.segmentCount(), 2);
  EXPECT_EQ(dest.loopStart(), 0);
  EXPECT_EQ(dest.segment(1).repeatCount(), 4);
  EXPECT_EQ(dest.segment(1).endFlag(), 0);
  EXPECT_EQ(StepsOf(dest), (Steps{{13, 2}, {20, 1}}));
  // The flags that are left behind belong to the segments; the fine flag of a step is copied with
  // it.
  EXPECT_EQ(dest.segment(1).steps()[1].fineTime, 1);
}

// --- Square wave fit test ---------------------------------------------------

TEST(SquareWaveFits, FitsWhileTheWaveTakesAtMost63Steps) {
  struct Case {
    int32_t units, unitTicks, halfPeriod;
    bool fits;
  };
  // The units are spread over alternating halves of halfPeriod units each, and the last half may
  // be cut short. A half of 4 x 300 = 1200 ticks costs a x4 step of 1024 and a step of 176, so 31
  // halves take 62 steps and 32 take 64.
  const CWaveformGenerator gen;
  for (const Case& c : {
           Case{63, 100, 1, true},    // 31 periods and a low half: 63 steps
           Case{64, 100, 1, false},   // 64 steps
           Case{3, 100, 2, true},     // low 200, high 100
           Case{124, 300, 4, true},   // halves of 1200 ticks take 2 steps: 31 halves
           Case{128, 300, 4, false},  // 32 halves
           Case{10, 0, 1, true},      // runs of no ticks place nothing
           Case{1000, 100, 0, false}  // a zero half-period counts as 1
       }) {
    EXPECT_EQ(gen.SquareWaveFits(c.units, c.unitTicks, c.halfPeriod), c.fits)
        << c.units << " x " << c.unitTicks << " / " << c.halfPeriod;
  }
}

// --- Wave data --------------------------------------------------------------

// Channel 0: two segments; channel 7: three, the second being the loop one.
class WaveData : public ::testing::Test {
 protected:
  void SetUp() override {
    gen.Wave(0).open(3).low(10).high(5).open().low(1);
    WaveBuilder seven = gen.Wave(7);
    seven.open().high(2).openLoop(1).low(4).open(2).high(6);
    // The fill value differs from both zero and the expected results, so a byte or entry that was
    // left untouched can be told from one that was written.
    std::memset(buffer, 0xEE, sizeof buffer);
    std::memset(offsets, 0xEE, sizeof offsets);
    std::memset(sizes, 0xEE, sizeof sizes);
    std::memset(loops, 0xEE, sizeof loops);
  }
  int32_t Serialize(int32_t capacity) {
    return gen.Serialize(buffer, capacity, offsets, sizes, loops);
  }
  CWaveformGenerator gen;
  uint8_t buffer[2048];
  uint16_t offsets[16];
  int32_t sizes[16];
  uint8_t loops[16];
};

TEST_F(WaveData, BlocksFollowInChannelOrderWithOffsetsSizesAndLoopCounts) {
  // Five segments of one 128-byte record each. A record is 2 header bytes plus 63 steps of 2
  // bytes.
  ASSERT_EQ(Serialize(sizeof buffer), 640);
  for (int ch = 0; ch < 16; ++ch) {
    SCOPED_TRACE(ch);
    // Offsets are in units of 64 bytes: channel 7 follows the 256 bytes of channel 0, hence 4.
    // Channels without segments get 0 in all three arrays.
    EXPECT_EQ(offsets[ch], ch == 7 ? 4 : 0);
    EXPECT_EQ(sizes[ch], ch == 0 ? 256 : ch == 7 ? 384 : 0);
    // Channel 0 loops over both its segments; channel 7 has three, with the loop starting at the
    // second, so two remain.
    EXPECT_EQ(loops[ch], ch == 0 ? 2 : ch == 7 ? 2 : 0);
  }
  // Two steps and not the last record, repeat 3 - 1, then low for 10 and high for 5. In a step's
  // flags 0x01 marks the last step and 0x40 the high level, so the closing high step carries 0x41.
  const uint8_t firstRecord[6] = {0x02, 0x02, 9, 0x00, 4, 0x41};
  EXPECT_EQ(std::memcmp(buffer, firstRecord, 6), 0);
  // The unused step places of a record are zero-filled; the decoder treats anything else there as
  // a problem.
  for (int b = 6; b < 128; ++b) ASSERT_EQ(buffer[b], 0) << b;
  const uint8_t lastOfBlock0[4] = {0x41, 0x00, 0, 0x01};
  EXPECT_EQ(std::memcmp(buffer + 128, lastOfBlock0, 4), 0);
  const uint8_t records7[3][4] = {{0x01, 0, 1, 0x41}, {0x01, 0, 3, 0x01}, {0x41, 1, 5, 0x41}};
  for (int r = 0; r < 3; ++r) EXPECT_EQ(std::memcmp(buffer + 256 + 128 * r, records7[r], 4), 0);
  EXPECT_EQ(buffer[640], 0xEE) << "nothing past the data";
}

TEST_F(WaveData, AFullSegmentFillsItsRecordAndStepFlagsCarryScaleFineAndLevel) {
  CWaveformChannel& three = gen.Channel(3);
  three.OpenSegment(256);
  three.AddStep(256, 4, 1, 1);
  for (int i = 1; i < kMaxWaveSteps; ++i) three.AddStep(2, 2, 0, 0);
  // The new record of channel 3 goes between the blocks of channels 0 and 7, which moves channel 7
  // from byte 256 to 384 and its offset from 4 to 6.
  ASSERT_EQ(Serialize(sizeof buffer), 768);
  EXPECT_EQ(offsets[3], 4);
  EXPECT_EQ(offsets[7], 6);
  const uint8_t* record = buffer + 256;
  // 63 steps, the only record; repeat 256; (256, x16, fine, high).
  const uint8_t head[4] = {0x7F, 0xFF, 0xFF, 0x4E};
  EXPECT_EQ(std::memcmp(record, head, 4), 0);
  for (int j = 1; j < kMaxWaveSteps; ++j) {
    EXPECT_EQ(record[2 + 2 * j], 1) << j;
    EXPECT_EQ(record[3 + 2 * j], j == kMaxWaveSteps - 1 ? 0x03 : 0x02) << j;
  }
}

TEST_F(WaveData, TheSizeOnlyPassGivesTheLengthAndArraysOfTheWrittenData) {
  uint16_t offsetsOnly[16];
  int32_t sizesOnly[16];
  uint8_t loopsOnly[16];
  // With a null buffer the capacity is not checked, so a caller can measure first and allocate
  // after. Each output array may be null as well.
  const int32_t length = gen.Serialize(nullptr, 0, offsetsOnly, sizesOnly, loopsOnly);
  EXPECT_EQ(length, 640);
  EXPECT_EQ(Serialize(length), length);
  EXPECT_EQ(std::memcmp(offsets, offsetsOnly, sizeof offsets), 0);
  EXPECT_EQ(std::memcmp(sizes, sizesOnly, sizeof sizes), 0);
  EXPECT_EQ(std::memcmp(loops, loopsOnly, sizeof loops), 0);
  EXPECT_EQ(gen.Serialize(nullptr, 0, nullptr, nullptr, nullptr), 640);
}

TEST_F(WaveData, DataBeyondTheCapacityIsNotWrittenAndGivesZero) {
  // Writing is all or nothing: a capacity of 128 would hold the first record, yet not one byte is
  // written, and the arrays are zeroed so that no offset points at missing data.
  for (const int32_t capacity : {639, 128, 0, -1}) {
    SCOPED_TRACE(capacity);
    EXPECT_EQ(Serialize(capacity), 0);
    for (const uint8_t b : buffer) ASSERT_EQ(b, 0xEE);
    for (int ch = 0; ch < 16; ++ch) {
      EXPECT_EQ(offsets[ch], 0);
      EXPECT_EQ(sizes[ch], 0);
      EXPECT_EQ(loops[ch], 0);
    }
  }
}

TEST_F(WaveData, DecodesBackToTheLiveChannels) {
  // Add a split repeat, a fine step and an end flag to what the fixture has.
  WaveBuilder five = gen.Wave(5, 0, 1, 12);
  // A repeat of 700 becomes blocks of 256, 256 and 188, so this channel has five segments and adds
  // five records.
  five.open().litFine(300).openEnd(2).low(1).open(700).high(3);
  const int32_t length = Serialize(sizeof buffer);
  ASSERT_EQ(length, 640 + 5 * 128);
  const DecodedWave decoded = DecodeWaveData(buffer, length, offsets, sizes, loops);
  ASSERT_TRUE(decoded.ok()) << decoded.Problems();
  for (int ch = 0; ch < 16; ++ch)
    EXPECT_EQ(decoded.channels[ch], DecodeChannel(gen.Channel(ch))) << ch;
  // Lengths are in fine units of 12 per tick: the fine run stays 300, the low is 2 x 1 x 12 = 24
  // and the high 700 x 3 x 12 = 25200.
  EXPECT_EQ(RunsText(Play(decoded.channels[5], 12).Once()), "H300 L24 H25200");
  const PlayedWave seven = Play(decoded.channels[7]);
  EXPECT_EQ(RunsText(seven.lead), "H2");
  EXPECT_EQ(RunsText(seven.loop), "L4 H12");
}

TEST_F(WaveData, TheDecoderReportsBrokenRecords) {
  const int32_t length = Serialize(sizeof buffer);
  buffer[100] = 1;         // padding of channel 0's first record
  buffer[256 + 3] = 0x40;  // channel 7's only step of record 0 lost its last-step bit
  // Clears the last-record bit in the header of channel 7's final record. Each of the three
  // changes must be reported once.
  buffer[640 - 128] &= 0xBF;
  const DecodedWave decoded = DecodeWaveData(buffer, length, offsets, sizes, loops);
  EXPECT_EQ(decoded.problems.size(), 3u) << decoded.Problems();
  // Channel 7's block starts at byte 256, which is offset 4, so 5 points into the middle of a
  // record.
  offsets[7] = 5;
  EXPECT_FALSE(DecodeWaveData(buffer, length, offsets, sizes, loops).ok());
}

// Whatever repeats, run lengths and clocks a record leads to, the wave data
// stays within its format: the decoder finds every record well formed and
// equal to the live channel it came from.
TEST(WaveDataFormat, ArbitraryOperationsGiveWellFormedData) {
  // The fixed seed makes a failing round come back when the same build is run again.
  std::mt19937 random(12);
  const auto pick = [&random](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(random);
  };
  for (int round = 0; round < 20; ++round) {
    CWaveformGenerator gen;
    for (int op = 0; op < 400; ++op) {
      CWaveformChannel& channel = gen.Channel(pick(0, 15));
      // About one operation in four opens a segment. The ranges reach past each limit: repeats
      // below 1 and above 256, runs below one tick, and clocks below 1 and above 256.
      if (pick(0, 3) == 0) {
        channel.OpenSegment(pick(-2, 700), pick(0, 1), pick(0, 1));
      } else {
        channel.AppendCycles(pick(-5, 100000), pick(0, 1), pick(0, 1), pick(-1, 300), pick(0, 1));
      }
    }
    std::vector<uint8_t> data(
        static_cast<size_t>(gen.Serialize(nullptr, 0, nullptr, nullptr, nullptr)));
    uint16_t offsets[16];
    int32_t sizes[16];
    uint8_t loops[16];
    const int32_t length =
        gen.Serialize(data.data(), static_cast<int32_t>(data.size()), offsets, sizes, loops);
    // The buffer has exactly the measured size, so the measuring and the writing pass must agree
    // to the byte.
    ASSERT_EQ(length, static_cast<int32_t>(data.size()));
    const DecodedWave decoded = DecodeWaveData(data.data(), length, offsets, sizes, loops);
    ASSERT_TRUE(decoded.ok()) << decoded.Problems();
    for (int ch = 0; ch < 16; ++ch)
      ASSERT_EQ(decoded.channels[ch], DecodeChannel(gen.Channel(ch))) << round << " " << ch;
  }
}

TEST(WaveDataLoops, LoopCountsAreSegmentsFromTheLoopSegmentModulo256) {
  struct Case {
    int32_t segments, loopAt;
    uint8_t count;
  };
  for (const Case& c : {Case{5, 1, 4}, Case{5, -1, 5}, Case{256, -1, 0}, Case{256, 255, 1}}) {
    CWaveformGenerator gen;
    // A loopAt of -1 matches no segment, so the loop start stays at 0 and all segments count. For
    // 256 segments the count no longer fits the byte and becomes 0.
    for (int32_t i = 0; i < c.segments; ++i) gen.Channel(2).OpenSegment(1, 0, i == c.loopAt);
    uint8_t loops[16];
    gen.Serialize(nullptr, 0, nullptr, nullptr, loops);
    EXPECT_EQ(loops[2], c.count) << c.segments << " segments, loop at " << c.loopAt;
  }
}

// --- Signal exchange --------------------------------------------------------

// Channel i holds "H(i+1)", and channel 4 has a loop segment and an end flag.
class SignalExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    // The exchange test calls SetUp again for every case, so leftovers of the previous case have
    // to go first. Resetting the board likewise removes its pairs.
    for (int ch = 0; ch < kWaveChannelCount; ++ch) gen.Channel(ch).Clear();
    board.SetDefaults();
    // A different length per channel makes each waveform unique, which lets Origins tell where it
    // came from.
    for (int ch = 0; ch <= 8; ++ch) gen.Wave(ch).open().high(ch + 1);
    gen.Wave(4).openEnd(2).low(7).openLoop(1).high(1);
  }
  void Pairs(std::vector<std::pair<int, int>> pairs) {
    // Only the listed pairs are written; the other table entries keep the board's defaults.
    for (size_t i = 0; i < pairs.size(); ++i) {
      board.tbl_sig_exchange_left[i] = static_cast<uint8_t>(pairs[i].first);
      board.tbl_sig_exchange_right[i] = static_cast<uint8_t>(pairs[i].second);
    }
  }
  // For each channel 0..8, the channel whose waveform it now carries.
  std::vector<int> Origins() {
    std::vector<int> origins;
    for (int ch = 0; ch <= 8; ++ch) {
      // Stays -1 when the channel matches none of the waveforms saved by Keep, which has to run
      // before the exchange.
      int origin = -1;
      for (int from = 0; from <= 8; ++from)
        if (DecodeChannel(gen.Channel(ch)) == original[from]) origin = from;
      origins.push_back(origin);
    }
    return origins;
  }
  void Keep() {
    for (int ch = 0; ch <= 8; ++ch) original[ch] = DecodeChannel(gen.Channel(ch));
  }
  StructBoardParam board{};
  CWaveformGenerator gen;
  DecodedChannel original[9];
};

TEST_F(SignalExchange, PairsSwapSignalsZeroToSixInOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> origins;
  };
  const std::vector<Case> cases = {
      {"NoPairs", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"ZeroZero", {{0, 0}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"OneThree", {{1, 3}}, {0, 3, 2, 1, 4, 5, 6, 7, 8}},
      {"ZeroAndThree", {{0, 3}}, {3, 1, 2, 0, 4, 5, 6, 7, 8}},
      {"SevenIsNoSignal", {{7, 1}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"SameTwice", {{2, 2}}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"MovesTwice", {{1, 3}, {3, 5}}, {0, 3, 2, 5, 4, 1, 6, 7, 8}},
      {"SixthPair", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {6, 4}}, {0, 1, 2, 3, 6, 5, 4, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Keep();
    Pairs(c.pairs);
    // Pairs are applied one after another to the current state: after {1, 3}, channel 3 holds
    // waveform 1, and {3, 5} then passes it on to channel 5. Pairs naming 7 are ignored, since
    // only signals 0 to 6 can be exchanged.
    gen.ExchangeSignals(board);
    EXPECT_EQ(Origins(), c.origins);
  }
}

TEST_F(SignalExchange, TheLoopSegmentAndEndFlagsTravelWithTheWaveform) {
  Pairs({{4, 1}});
  gen.ExchangeSignals(board);
  // Channel 4's loop segment was its third, so channel 1 now loops from index 2, and its loop
  // count is 3 - 2 = 1. Channel 4 receives a plain single segment in return.
  EXPECT_EQ(gen.Channel(1).loopStart(), 2);
  EXPECT_EQ(gen.Channel(1).segment(1).endFlag(), 1);
  EXPECT_EQ(gen.Channel(4).loopStart(), 0);
  uint8_t loops[16];
  gen.Serialize(nullptr, 0, nullptr, nullptr, loops);
  EXPECT_EQ(loops[1], 1);
  EXPECT_EQ(loops[4], 1);
  const PlayedWave one = Play(DecodeChannel(gen.Channel(1)));
  EXPECT_EQ(RunsText(one.lead), "H5 L14");
  EXPECT_EQ(RunsText(one.loop), "H1");
}

// --- Generate ---------------------------------------------------------------

class Generate : public ::testing::Test {
 protected:
  void SetUp() override {
    input.board.SetDefaults();
    input.disp.SetDefaults();
    input.clock.SetDefaults();
    input.dataChainTicks = 100;
    std::memset(offsets, 0xEE, sizeof offsets);
    std::memset(sizes, 0xEE, sizeof sizes);
    std::memset(loops, 0xEE, sizeof loops);
  }
  // Without a buffer this is the measuring pass, which still builds the channels and fills the
  // three arrays.
  int32_t Run(int icType, uint8_t* buffer = nullptr, int32_t capacity = 0) {
    input.board.icType = static_cast<uint16_t>(icType);
    return gen.Generate(input, buffer, capacity, offsets, sizes, loops);
  }
  WaveGenInput input;
  CWaveformGenerator gen;
  uint16_t offsets[16];
  int32_t sizes[16];
  uint8_t loops[16];
};

TEST_F(Generate, ChipZeroGivesNoDataAndZeroArraysEvenAfterAnotherChip) {
  // Leaves a waveform in the generator, so the next call shows that generating starts by clearing
  // the channels.
  ASSERT_GT(Run(1794), 0);
  uint8_t buffer[64];
  std::memset(buffer, 0xEE, sizeof buffer);
  EXPECT_EQ(Run(0, buffer, sizeof buffer), 0);
  for (const uint8_t b : buffer) ASSERT_EQ(b, 0xEE);
  for (int ch = 0; ch < 16; ++ch) {
    EXPECT_EQ(offsets[ch], 0);
    EXPECT_EQ(sizes[ch], 0);
    EXPECT_EQ(loops[ch], 0);
    EXPECT_TRUE(gen.Channel(ch).empty());
  }
}

// The window is a reset pause at the data clock, then high for the data.
// The default data rate 500 with 16 code slots asks for 8 MHz; the nearest
// clock is 158,333,333 / 20 = 7,916,666 Hz. Data: 3 x 8 bits x 100 x 16.
TEST_F(Generate, TheSingleWireDataWindowIsAResetThenTheData) {
  struct Case {
    int icType;
    const char* played;
  };
  for (const Case& c :
       {Case{1794, "L2216 H38400"}, Case{1798, "L2216 H38400"}, Case{1796, "L7916 H38400"}}) {
    SCOPED_TRACE(c.icType);
    uint8_t buffer[512];
    const int32_t length = Run(c.icType, buffer, sizeof buffer);
    // Two records: one for the reset pause and one for the data, whose 38400 ticks are 150 chunks
    // and take nine x16 steps, one x4 and two x1. At this clock 2216 ticks are about 280
    // microseconds and 7916 about 1 millisecond.
    ASSERT_EQ(length, 256);
    const DecodedWave wave = DecodeWaveData(buffer, length, offsets, sizes, loops);
    ASSERT_TRUE(wave.ok()) << wave.Problems();
    EXPECT_EQ(RunsText(Play(wave.channels[7]).Once()), c.played);
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(wave.channels[ch].empty(), ch != 7);
  }
}

TEST_F(Generate, AHugeChainFillsTheWindowTo256SegmentsAndStops) {
  // This asks for 3 x 8 x 1,000,000 x 16 = 384,000,000 ticks, several times what a channel can
  // hold.
  input.dataChainTicks = 1000000;
  EXPECT_EQ(Run(1794), kMaxWaveSegments * kWaveRecordBytes);
  const CWaveformChannel& window = gen.Channel(WaveChannel::kDataWindow);
  EXPECT_EQ(window.segmentCount(), kMaxWaveSegments);
  // The reset occupies one segment, so 255 are left for the data, each filled with 63 steps of
  // 4096 ticks.
  EXPECT_EQ(Played(window), "L2216 H" + std::to_string(255 * 63 * 4096));
}

// --- Builder ----------------------------------------------------------------

TEST(WaveBuilder, RowBlocksRepeatAUnitOverAnyCount) {
  for (const int32_t rows : {1, 44, 256, 300, 1000}) {
    CWaveformChannel channel;
    WaveBuilder wave(channel);
    wave.open().low(5).rowBlocks(rows, [](WaveBuilder& b) { b.high(3).low(2); });
    const std::vector<PlayedRun> runs = Play(DecodeChannel(channel)).Once();
    EXPECT_EQ(RunsLength(runs), 5 + 5 * rows) << rows;
    // The lead-in and each row end low, so every row adds exactly one rising edge, also across a
    // block boundary.
    EXPECT_EQ(EdgesTo(runs, 1).size(), static_cast<size_t>(rows)) << rows;
    // The opening segment plus the row count divided by 256, rounded up: 300 rows need 2 blocks
    // and 1000 need 4.
    EXPECT_EQ(channel.segmentCount(), 1 + (rows + 255) / 256) << rows;
  }
}

TEST(WaveBuilder, ScanRepeatPlaysTheSameWhetherThePatternFitsOrNot) {
  // Pulses of 2 ticks: 20 take 40 steps and fit, 40 take 80 and do not.
  for (const int32_t pulses : {20, 40}) {
    SCOPED_TRACE(pulses);
    const auto pattern = [pulses](WaveBuilder& b) {
      b.times(pulses, [](WaveBuilder& p) { p.low(1).high(1); });
    };
    CWaveformChannel channel;
    WaveBuilder wave(channel);
    EXPECT_EQ(wave.fits(pattern), pulses == 20);
    EXPECT_TRUE(channel.empty()) << "the fit test uses a scratch channel";
    wave.scanRepeat(3, pattern);
    // A pattern that fits becomes one segment with repeat 3. Otherwise it is written out three
    // times, each pass starting a new segment: 80 steps take 2 segments, so 6 in all, where 240
    // steps in one go would need only 4.
    EXPECT_EQ(channel.segmentCount(), pulses == 20 ? 1 : 6);
    std::string expected;
    for (int i = 0; i < 3 * pulses; ++i) expected += std::string(i ? " " : "") + "L1 H1";
    EXPECT_EQ(Played(channel), expected);
    EXPECT_TRUE(wave.complete());
  }
}

TEST(WaveBuilder, LevelsFineTimeLowToAndTheCutRunFlag) {
  CWaveformChannel channel;
  // The arguments after the channel are the idle level, the lit level and the fine clock, so this
  // output is high when idle and low when lit.
  WaveBuilder oe(channel, 1, 0, 12);
  // length() takes fine divisor 1: the 101 fine units count 101.
  oe.open().idle(200).litFine(101).idle(199).lowTo(600).lowTo(450);
  EXPECT_EQ(oe.length(), 600);
  EXPECT_EQ(Played(channel, 12), "H2400 L101 H2388 L1200");
  EXPECT_TRUE(oe.complete());
  // These 160 steps do not fit the places left in the segment, and without auto-open the excess is
  // cut, which complete() then reports.
  oe.times(80, [](WaveBuilder& b) { b.high(1).low(1); });
  EXPECT_FALSE(oe.complete());
}

TEST(WaveBuilder, TheOutputEnableTakesItsLevelsAndFineClockFromTheClockRecord) {
  StructClockParam clock{};
  clock.SetDefaults();
  clock.uDclkLow = 5;
  clock.uDclkHigh = 7;
  for (const uint8_t optC : {0, 1, 3}) {
    // Any non-zero value selects lit high, not just 1, so 3 must behave the same.
    clock.uOptC = optC;
    CWaveformGenerator gen;
    WaveBuilder oe = gen.OutputEnableWave(clock);
    EXPECT_EQ(&oe.channel(), &gen.Channel(0));
    EXPECT_EQ(oe.litLevel(), optC ? 1 : 0);
    EXPECT_EQ(oe.idleLevel(), optC ? 0 : 1);
    // The fine clock is the sum of the low and high parts of the data clock, 5 + 7.
    EXPECT_EQ(oe.fineClock(), 12);
  }
}

}  // namespace
