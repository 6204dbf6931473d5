// Writes one waveform as a sequence of runs, so that a family generator reads
// like its timing diagram:
//
//   WaveBuilder latch = gen.Wave(WaveChannel::kLatch);
//   latch.open().low(768).openLoop(loopFlag).low(256);
//   latch.rowBlocks(rows, [&](WaveBuilder& b) { b.low(shift - 1).high(1).low(rest); });
//   // the same rows written out, for a row too long for one segment:
//   latch.open().withAutoOpen([&](WaveBuilder& b) { b.times(rows, row); });
//
// Every run is CWaveformChannel::AppendCycles on the builder's channel:
// without autoOpen unless autoOpen(true) is set (what does not fit in the
// open segment is dropped, and complete() turns false); runs below 1 tick
// append nothing. Repeat counts outside 1..256 are handled by the channel
// (see CWaveformChannel), so open(r) takes any r.
#pragma once

#include <cstdint>
#include <utility>

#include "core/wave/WaveformChannel.h"

class WaveBuilder {
 public:
  // idleLevel / litLevel are the output-enable levels of idle() and lit();
  // fineClock is the fine units per tick of the fine-time runs.
  explicit WaveBuilder(CWaveformChannel& channel, int32_t idleLevel = 0, int32_t litLevel = 1,
                       int32_t fineClock = 1);

  // Segments.
  WaveBuilder& open(int32_t repeat = 1);
  // Repeat 1; the new segment is the loop segment when loopFlag is non-zero.
  WaveBuilder& openLoop(int32_t loopFlag);
  // A segment marked as an end in the wave data.
  WaveBuilder& openEnd(int32_t repeat = 1);

  // Runs of ticks.
  WaveBuilder& low(int32_t ticks) { return at(0, ticks); }
  WaveBuilder& high(int32_t ticks) { return at(1, ticks); }
  WaveBuilder& idle(int32_t ticks) { return at(idle_, ticks); }
  WaveBuilder& lit(int32_t ticks) { return at(lit_, ticks); }
  WaveBuilder& at(int32_t level, int32_t ticks);
  // Runs of fine units (fineClock of them make one tick).
  WaveBuilder& fine(int32_t level, int32_t units);
  WaveBuilder& litFine(int32_t units) { return fine(lit_, units); }
  // Low until the channel is `length` ticks long (nothing when it is longer).
  WaveBuilder& lowTo(int32_t length) { return low(length - this->length()); }

  // With autoOpen on, a full segment is followed by a new one of repeat 1.
  WaveBuilder& autoOpen(bool on) {
    auto_ = on;
    return *this;
  }
  // `runs(builder)` with autoOpen on; the mode is restored afterwards.
  template <class Runs>
  WaveBuilder& withAutoOpen(Runs&& runs) {
    const bool saved = auto_;
    auto_ = true;
    runs(*this);
    auto_ = saved;
    return *this;
  }

  // `unit(builder)` n times (stops early once the channel cannot change).
  template <class Unit>
  WaveBuilder& times(int32_t n, Unit&& unit) {
    for (int32_t i = 0; i < n && !channel_->Saturated(); ++i) unit(*this);
    return *this;
  }
  // Emits unit once inside a segment repeated n times. n > 256 is split by
  // the channel into 256-blocks plus a remainder; n < 1 emits nothing. Runs
  // inside the unit never use autoOpen.
  template <class Unit>
  WaveBuilder& rowBlocks(int32_t n, Unit&& unit) {
    open(n);
    const bool saved = auto_;
    auto_ = false;
    unit(*this);
    auto_ = saved;
    return *this;
  }
  // A pattern played `scans` times: as a block repeat when one pattern fits
  // in a segment, else written out once per scan (open x1, runs with
  // autoOpen).
  template <class Pattern>
  WaveBuilder& scanRepeat(int32_t scans, Pattern&& pattern) {
    if (fits(pattern)) return rowBlocks(scans, pattern);
    for (int32_t s = 0; s < scans && !channel_->Saturated(); ++s) open(1).withAutoOpen(pattern);
    return *this;
  }
  // Whether the pattern's runs all fit in one empty segment, tried on a
  // scratch channel with this builder's levels; changes nothing here.
  template <class Pattern>
  bool fits(Pattern&& pattern) const {
    CWaveformChannel scratch;
    scratch.OpenSegment(1);
    WaveBuilder trial(scratch, idle_, lit_, fineClock_);
    pattern(trial);
    return trial.complete();
  }

  // The channel's length with repeats and fine divisor 1 (a fine unit
  // counts as a tick), the measure families compare channels by.
  int32_t length() const { return channel_->Length(1); }
  // False once a run was cut because its segment was full.
  bool complete() const { return complete_; }
  CWaveformChannel& channel() const { return *channel_; }
  int32_t idleLevel() const { return idle_; }
  int32_t litLevel() const { return lit_; }
  int32_t fineClock() const { return fineClock_; }

 private:
  WaveBuilder& append(int32_t level, int32_t ticks, int32_t fineTime);

  CWaveformChannel* channel_;
  int32_t idle_;
  int32_t lit_;
  int32_t fineClock_;
  bool auto_ = false;
  bool complete_ = true;
};
