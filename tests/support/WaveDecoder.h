// Reads wave data back the way a card plays it, so that tests assert on the
// played waveform (lengths, edges, equal periods across channels) rather
// than on how it happens to be cut into steps and segments.
//
//   const DecodedWave wave = DecodeWaveData(buffer, length, offsets, sizes, loops);
//   ASSERT_TRUE(wave.ok()) << wave.Problems();
//   const PlayedWave latch = Play(wave.channels[1]);
//   EXPECT_EQ(RunsText(latch.lead), "L768");
//   EXPECT_EQ(RunsLength(latch.loop), RunsLength(Play(wave.channels[10]).loop));
//
// A live channel decodes too (DecodeChannel), so the fitting and the
// unrolled forms of a waveform can be compared by what they play.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/wave/WaveformGenerator.h"

struct DecodedSegment {
  int32_t repeatCount = 1;
  // Bit 6 of the record's first byte: the last segment or an end flag.
  bool endMark = false;
  std::vector<WaveStep> steps;
  bool operator==(const DecodedSegment&) const = default;
};

struct DecodedChannel {
  std::vector<DecodedSegment> segments;
  int32_t loopStart = 0;
  bool empty() const { return segments.empty(); }
  bool operator==(const DecodedChannel&) const = default;
};

struct DecodedWave {
  std::array<DecodedChannel, kWaveChannelCount> channels;
  // Every way in which the bytes break the record format, one line each.
  std::vector<std::string> problems;
  bool ok() const { return problems.empty(); }
  std::string Problems() const;
};

// The blocks of the wave data, found by the three output arrays. Checks the
// record format (flags, zero padding, step count), that the blocks follow
// one another in channel order without gaps and fill `length`, and that
// every array agrees with its block.
DecodedWave DecodeWaveData(const uint8_t* data, int32_t length, const uint16_t* blockOffsets,
                           const int32_t* blockSizes, const uint8_t* loopCounts);
// A live channel as its serialised form would decode.
DecodedChannel DecodeChannel(const CWaveformChannel& channel);
// All 16 live channels.
DecodedWave DecodeGenerator(const CWaveformGenerator& generator);

// A stretch of one level; length in fine units (a tick counts fineClock).
struct PlayedRun {
  int32_t level = 0;
  int64_t length = 0;
  bool operator==(const PlayedRun&) const = default;
};

// The played sequence: `lead` once, then `loop` (the segments from the loop
// segment on; the whole channel when it has none) over and over. Repeats
// are expanded and neighbouring stretches of one level merged.
struct PlayedWave {
  std::vector<PlayedRun> lead;
  std::vector<PlayedRun> loop;
  // lead then loop once, merged at the seam.
  std::vector<PlayedRun> Once() const;
};

// fineClock: fine units per tick; with the default 1 a fine step counts as
// many ticks as it has units.
PlayedWave Play(const DecodedChannel& channel, int32_t fineClock = 1);

int64_t RunsLength(const std::vector<PlayedRun>& runs);
// Ticks of the segments [first, end) of a channel (end held to its size),
// repeats counted; a fine step takes the whole ticks of fineDivisor units it
// reaches into, rounded up, which is how the generator measures its channels.
int64_t Ticks(const DecodedChannel& channel, size_t first, size_t end, int32_t fineDivisor = 1);
// "L768 H100 L5": level and length of each run.
std::string RunsText(const std::vector<PlayedRun>& runs);
// Start times of the runs at `level`.
std::vector<int64_t> EdgesTo(const std::vector<PlayedRun>& runs, int32_t level);
