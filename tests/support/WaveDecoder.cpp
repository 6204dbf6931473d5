/*
 * Turns serialised wave records, or live generator channels, into the same DecodedChannel form and
 * then into runs of constant level. DecodeWaveData checks the layout as it goes and collects
 * format errors as text instead of stopping at the first. Play expands repeats and splits a
 * channel at its loop start, and the run helpers measure or print the result. Because neighbouring
 * runs of one level are merged, two channels cut into different steps compare equal when they play
 * alike.
 */
#include "tests/support/WaveDecoder.h"

#include <sstream>

namespace {

// Extends the last run when the level is unchanged, otherwise starts a new one. Empty lengths are
// dropped first, so they cannot split a run: L3, H0, L2 becomes L5.
void Append(std::vector<PlayedRun>& runs, int32_t level, int64_t length) {
  if (length <= 0) return;
  if (!runs.empty() && runs.back().level == level) {
    runs.back().length += length;
  } else {
    runs.push_back({level, length});
  }
}

// Plays segments [begin, end), counting a fine step's units once and a normal step's units
// fineClock times. A normal step of 3 units at fineClock 4 adds 12.
void PlaySegments(const DecodedChannel& channel, size_t begin, size_t end, int32_t fineClock,
                  std::vector<PlayedRun>& runs) {
  for (size_t i = begin; i < end; ++i) {
    const DecodedSegment& segment = channel.segments[i];
    for (int32_t r = 0; r < segment.repeatCount; ++r) {
      for (const WaveStep& step : segment.steps)
        Append(runs, step.level, int64_t{step.Units()} * (step.fineTime ? 1 : fineClock));
    }
  }
}

std::string Where(int ch, size_t record) {
  return "channel " + std::to_string(ch) + " record " + std::to_string(record) + ": ";
}

// One 128-byte record; what breaks the format is added to `problems`.
DecodedSegment DecodeRecord(const uint8_t* r, int ch, size_t index, bool last,
                            std::vector<std::string>& problems) {
  // Byte 0 holds the step count in its low six bits, and byte 1 the repeat count less one. At most
  // 63 steps of two bytes follow from byte 2, which ends exactly at byte 128.
  DecodedSegment segment;
  const int32_t count = r[0] & 0x3F;
  segment.endMark = (r[0] & 0x40) != 0;
  segment.repeatCount = r[1] + 1;
  if (r[0] & 0x80) problems.push_back(Where(ch, index) + "bit 7 of byte 0 set");
  if (last && !segment.endMark) problems.push_back(Where(ch, index) + "last record not marked");
  for (int32_t j = 0; j < count; ++j) {
    const uint8_t flags = r[3 + 2 * j];
    WaveStep step;
    step.duration = r[2 + 2 * j] + 1;
    // Scale is stored less one in bits 1 and 2. Flags 0x4B, for example, give scale 2, a fine
    // step, level 1 and the last-step mark.
    step.scale = ((flags >> 1) & 0x03) + 1;
    step.fineTime = (flags >> 3) & 1;
    step.level = (flags >> 6) & 1;
    segment.steps.push_back(step);
    // Bit 0 must be set on the final step and clear on all earlier ones, so both a missing and a
    // stray mark are reported.
    if ((flags & 1) != (j + 1 == count))
      problems.push_back(Where(ch, index) + "last-step bit wrong at step " + std::to_string(j));
    if (flags & 0xB0) problems.push_back(Where(ch, index) + "reserved step bits set");
  }
  // Bytes after the last step must be zero; one report per record is enough, hence the break.
  for (int32_t b = 2 + 2 * count; b < kWaveRecordBytes; ++b) {
    if (r[b] != 0) {
      problems.push_back(Where(ch, index) + "padding not zero");
      break;
    }
  }
  return segment;
}

}  // namespace

std::string DecodedWave::Problems() const {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

// Walks the channels in order, with expected carrying the end of the last accepted block. A block
// rejected for its size or extent leaves its channel empty and expected unmoved, so later blocks
// may be reported as misplaced too.
DecodedWave DecodeWaveData(const uint8_t* data, int32_t length, const uint16_t* blockOffsets,
                           const int32_t* blockSizes, const uint8_t* loopCounts) {
  DecodedWave wave;
  auto& problems = wave.problems;
  int64_t expected = 0;  // where the next block must start
  for (int ch = 0; ch < kWaveChannelCount; ++ch) {
    const std::string name = "channel " + std::to_string(ch) + ": ";
    const int32_t size = blockSizes[ch];
    if (size == 0) {
      if (blockOffsets[ch] != 0 || loopCounts[ch] != 0)
        problems.push_back(name + "arrays not 0 without a block");
      continue;
    }
    // Offsets count 64-byte units, so a 128-byte record moves the next block's offset by 2.
    const int64_t offset = int64_t{blockOffsets[ch]} * 64;
    if (size < 0 || size % kWaveRecordBytes != 0 || size > kMaxWaveSegments * kWaveRecordBytes) {
      problems.push_back(name + "block size " + std::to_string(size));
      continue;
    }
    if (offset != expected) problems.push_back(name + "block not where the previous one ends");
    // This must precede decoding, since DecodeRecord reads a full record without knowing the
    // buffer's length.
    if (offset + size > length) {
      problems.push_back(name + "block beyond the data");
      continue;
    }
    expected = offset + size;
    const size_t records = static_cast<size_t>(size / kWaveRecordBytes);
    DecodedChannel& channel = wave.channels[static_cast<size_t>(ch)];
    for (size_t i = 0; i < records; ++i)
      channel.segments.push_back(
          DecodeRecord(data + offset + i * kWaveRecordBytes, ch, i, i + 1 == records, problems));
    // loopCounts holds (segments - loopStart) mod 256; 0 only for 256.
    const int32_t loops = loopCounts[ch] == 0 ? kMaxWaveSegments : loopCounts[ch];
    // Five records with a loop count of 2 give loopStart 3: segments 0 to 2 play once, 3 and 4
    // repeat.
    channel.loopStart = static_cast<int32_t>(records) - loops;
    if (channel.loopStart < 0) {
      problems.push_back(name + "loop count beyond the segments");
      // Play turns loopStart into an unsigned index, so a negative value is reported and then held
      // at 0.
      channel.loopStart = 0;
    }
  }
  if (expected != length) problems.push_back("the blocks do not fill the data");
  return wave;
}

DecodedChannel DecodeChannel(const CWaveformChannel& live) {
  DecodedChannel channel;
  channel.loopStart = live.loopStart();
  for (int32_t i = 0; i < live.segmentCount(); ++i) {
    const WaveSegment& s = live.segment(i);
    // The final segment is marked even without its own end flag, matching the mark that
    // DecodeRecord demands of a last record.
    channel.segments.push_back(
        {s.repeatCount(), i + 1 == live.segmentCount() || s.endFlag() != 0, s.steps()});
  }
  return channel;
}

DecodedWave DecodeGenerator(const CWaveformGenerator& generator) {
  DecodedWave wave;
  for (int ch = 0; ch < kWaveChannelCount; ++ch)
    wave.channels[static_cast<size_t>(ch)] = DecodeChannel(generator.Channel(ch));
  return wave;
}

std::vector<PlayedRun> PlayedWave::Once() const {
  std::vector<PlayedRun> runs = lead;
  // Going through Append merges the seam: lead L5 with loop L3 H2 gives L8 H2.
  for (const PlayedRun& run : loop) Append(runs, run.level, run.length);
  return runs;
}

// Expects loopStart between 0 and the segment count; at 0 the lead stays empty and the whole
// channel loops.
PlayedWave Play(const DecodedChannel& channel, int32_t fineClock) {
  PlayedWave played;
  const size_t loopStart = static_cast<size_t>(channel.loopStart);
  PlaySegments(channel, 0, loopStart, fineClock, played.lead);
  PlaySegments(channel, loopStart, channel.segments.size(), fineClock, played.loop);
  return played;
}

int64_t RunsLength(const std::vector<PlayedRun>& runs) {
  int64_t total = 0;
  for (const PlayedRun& run : runs) total += run.length;
  return total;
}

int64_t Ticks(const DecodedChannel& channel, size_t first, size_t end, int32_t fineDivisor) {
  // Divisors below 1 count as 1, which also rules out a division by zero.
  const int64_t divisor = fineDivisor < 1 ? 1 : fineDivisor;
  int64_t total = 0;
  for (size_t i = first; i < end && i < channel.segments.size(); ++i) {
    const DecodedSegment& segment = channel.segments[i];
    int64_t ticks = 0;
    // Each fine step is rounded up on its own before summing: with divisor 4, two steps of 5 units
    // take 2 ticks each, 4 in total, not 3.
    for (const WaveStep& step : segment.steps)
      ticks += step.fineTime ? (step.Units() + divisor - 1) / divisor : step.Units();
    total += ticks * segment.repeatCount;
  }
  return total;
}

std::string RunsText(const std::vector<PlayedRun>& runs) {
  std::ostringstream text;
  for (size_t i = 0; i < runs.size(); ++i)
    text << (i ? " " : "") << (runs[i].level ? 'H' : 'L') << runs[i].length;
  return text.str();
}

// A run starting at time 0 counts as an edge. For L3 H2 L4 H1 and level 1 the result is 3 and 9.
std::vector<int64_t> EdgesTo(const std::vector<PlayedRun>& runs, int32_t level) {
  std::vector<int64_t> edges;
  int64_t t = 0;
  for (const PlayedRun& run : runs) {
    if (run.level == level) edges.push_back(t);
    t += run.length;
  }
  return edges;
}
