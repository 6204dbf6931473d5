// What the wave-family tests share: expected played sequences written run by
// run, the wave data of one generation decoded back, what a single segment
// plays, and a fixture that holds a generator beside the timing records.
//
//   const DecodedWave w = Wave(InputWith(timing, 100, 128));
//   EXPECT_EQ(RunsText(Play(w.channels[kLatch]).lead), Seq().L(768).H(3).Text());
//   EXPECT_EQ(SegmentText(w.channels[kData], 1), "L372 H128");
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/wave/WaveformGenerator.h"
#include "tests/support/TimingRecordsTest.h"
#include "tests/support/WaveDecoder.h"

inline constexpr int kOE = WaveChannel::kOutputEnable;
inline constexpr int kLatch = WaveChannel::kLatch;
inline constexpr int kData = WaveChannel::kDataWindow;
inline constexpr int kClock = WaveChannel::kClockWindow;
inline constexpr int kReg = WaveChannel::kRegisterWindow;

// An expected played sequence, written the way a hand derivation reads it:
// neighbouring runs of one level merge and runs below one tick vanish, as
// they do when the card plays them.
struct Seq {
  std::vector<PlayedRun> runs;

  Seq() = default;
  // Runs given as text, "L768 H3 L64 L95".
  explicit Seq(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) At(word[0] == 'H' ? 1 : 0, std::stoll(word.substr(1)));
  }
  Seq& At(int32_t level, int64_t n) {
    if (n <= 0) return *this;
    if (!runs.empty() && runs.back().level == level) {
      runs.back().length += n;
    } else {
      runs.push_back({level, n});
    }
    return *this;
  }
  Seq& L(int64_t n) { return At(0, n); }
  Seq& H(int64_t n) { return At(1, n); }
  Seq& Times(int64_t n, const std::function<void(Seq&)>& part) {
    for (int64_t i = 0; i < n; ++i) part(*this);
    return *this;
  }
  std::string Text() const { return RunsText(runs); }
  int64_t Length() const { return RunsLength(runs); }
};

// Runs given as text, merged the same way: "L768 H3 L64 L95" reads
// "L768 H3 L159".
inline std::string Merged(const std::string& text) { return Seq(text).Text(); }

// One segment of a channel on its own, played once.
inline DecodedChannel SegmentAlone(const DecodedChannel& ch, size_t index) {
  DecodedChannel one;
  one.segments.push_back(ch.segments.at(index));
  one.segments[0].repeatCount = 1;
  return one;
}

// What one segment plays once (fineClock as for Play).
inline std::string SegmentText(const DecodedChannel& ch, size_t index, int32_t fineClock = 1) {
  return RunsText(Play(SegmentAlone(ch, index), fineClock).loop);
}

inline int64_t SegmentTicks(const DecodedChannel& ch, size_t index) {
  return RunsLength(Play(SegmentAlone(ch, index)).loop);
}

inline std::vector<int32_t> Repeats(const DecodedChannel& ch) {
  std::vector<int32_t> r;
  for (const DecodedSegment& s : ch.segments) r.push_back(s.repeatCount);
  return r;
}

// The wave data of one generation, in room for every segment 16 channels can
// hold, with the arrays that locate its blocks and what it decodes to.
struct WaveData {
  std::vector<uint8_t> bytes;
  int32_t length = 0;
  uint16_t offsets[kWaveChannelCount] = {};
  int32_t sizes[kWaveChannelCount] = {};
  uint8_t loops[kWaveChannelCount] = {};
  DecodedWave wave;
};

inline WaveData GenerateWaveData(CWaveformGenerator& gen, const WaveGenInput& in) {
  WaveData data;
  data.bytes.assign(size_t{kWaveChannelCount} * kMaxWaveSegments * kWaveRecordBytes, 0);
  data.length = gen.Generate(in, data.bytes.data(), static_cast<int32_t>(data.bytes.size()),
                             data.offsets, data.sizes, data.loops);
  data.wave = DecodeWaveData(data.bytes.data(), data.length, data.offsets, data.sizes, data.loops);
  return data;
}

class WaveFamilyTest : public TimingRecordsTest {
 protected:
  // Generates, serialises and decodes into `data`; the wave data must decode
  // cleanly.
  DecodedWave Wave(const WaveGenInput& in) {
    data = GenerateWaveData(gen, in);
    EXPECT_TRUE(data.wave.ok()) << data.wave.Problems();
    return data.wave;
  }
  // The fixture's board, display and clock records with a bit timing made by
  // hand and the shift ticks of the register and data chains.
  WaveGenInput InputWith(const StructBitTiming& t, int32_t regTicks, int32_t dataTicks) const {
    WaveGenInput in;
    in.board = board;
    in.disp = disp;
    in.clock = clk;
    in.timing = t;
    in.regChainTicks = regTicks;
    in.dataChainTicks = dataTicks;
    return in;
  }

  CWaveformGenerator gen;
  WaveData data;
};
