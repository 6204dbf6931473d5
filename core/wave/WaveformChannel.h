// One waveform of the wave code: a list of segments, each a run of level
// steps played a number of times, and its serialised 128-byte records. The
// generator and the builder both work on it; it knows neither.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What the record format can hold: 6 bits of step count, one byte each for
// a repeat count and a step duration (both stored less one).
inline constexpr int32_t kMaxWaveSegments = 256;
inline constexpr int32_t kMaxWaveSteps = 63;
inline constexpr int32_t kMaxSegmentRepeat = 256;
inline constexpr int32_t kMaxStepDuration = 256;
inline constexpr int32_t kWaveRecordBytes = 128;

// One level held for duration x factor units (ticks, or fine units when
// fineTime is 1). Factors by scale: 1 -> x1, 2 -> x4, 3 -> x8, 4 -> x16.
struct WaveStep {
  int32_t duration = 1;
  int32_t scale = 1;
  int32_t level = 0;
  int32_t fineTime = 0;

  int32_t Units() const;
  bool operator==(const WaveStep&) const = default;
};

// Up to 63 steps played repeatCount (1..256) times.
class WaveSegment {
 public:
  explicit WaveSegment(int32_t repeatCount = 1, int32_t endFlag = 0);

  // 0 once the segment is full (63 steps), else 1; the step is clamped to what
  // a record stores: duration 1..256, scale 1..4 (others read as 1, which
  // counts x1 anyway), level and fineTime 0 or 1.
  int AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime);
  // Sum of the steps' ticks (a fine step is divided by fineDivisor, rounding
  // up), times repeatCount if withRepeat is set.
  int32_t Length(int32_t withRepeat, int32_t fineDivisor) const;

  int32_t stepCount() const { return static_cast<int32_t>(steps_.size()); }
  bool full() const { return stepCount() >= kMaxWaveSteps; }
  int32_t repeatCount() const { return repeatCount_; }
  int32_t endFlag() const { return endFlag_; }
  const std::vector<WaveStep>& steps() const { return steps_; }

 private:
  friend class CWaveformChannel;
  std::vector<WaveStep> steps_;
  int32_t repeatCount_;
  int32_t endFlag_;
};

// A channel's whole waveform: at most 256 segments, one of which may be
// marked as where the loop starts.
//
// Appends go to the "open" segment, normally the last one. Two repeat counts
// that the format cannot hold are made sound here, so that no family has to
// check them:
// - a repeat below 1 opens nothing, and what is appended until the next open
//   is dropped (it would play zero times);
// - a repeat above 256 opens blocks of 256 and a remainder; the open
//   segment is then that whole group, and every append goes into each of its
//   segments, so the group plays its content exactly repeatCount times.
class CWaveformChannel {
 public:
  // Frees every segment; no segment, loop start 0.
  void Clear();
  // 1 when a segment (or a group of them, see above) was opened; 0 when the
  // repeat is below 1 or the channel already holds 256 segments (appends
  // then go on into the last segment). setLoopStart non-zero makes the first
  // new segment the loop segment.
  int OpenSegment(int32_t repeatCount, int32_t endFlag = 0, int32_t setLoopStart = 0);
  // Adds a step to the open segment(s): 1 when placed (or dropped because a
  // zero repeat is open), 0 when the segment is full or none is open.
  int AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime);
  // Puts `ticks` at `level` into the open segment as steps of up to 16
  // chunks each; returns what did not fit (0 for all placed, the ticks
  // themselves below 1). With autoOpen a full segment is followed by a
  // new one of repeat 1 until the channel holds 256. clockTicks is the fine
  // units per tick; the chunk of a fine run is its largest multiple <= 256.
  int32_t AppendCycles(int32_t ticks, int32_t level, int32_t fineTime, int32_t clockTicks,
                       int32_t autoOpen);
  // dest becomes a copy of the segments and steps (end flags 0, loop start
  // 0); firstStepExtra lengthens the very first step (held to 1..256).
  void CopyTo(CWaveformChannel& dest, int32_t firstStepExtra) const;
  // Writes segmentCount x 128 bytes of records (nothing with a null buffer)
  // and returns that size; the caller provides the room.
  int32_t SerializeBlock(uint8_t* buffer) const;

  // The sum of the segments' lengths with repeats.
  int32_t Length(int32_t fineDivisor = 1) const;
  int32_t segmentCount() const { return static_cast<int32_t>(segments_.size()); }
  bool empty() const { return segments_.empty(); }
  const WaveSegment& segment(int32_t index) const {
    return segments_[static_cast<std::size_t>(index)];
  }
  const std::vector<WaveSegment>& segments() const { return segments_; }
  int32_t loopStart() const { return loopStart_; }
  // True between an open with a repeat below 1 and the next open.
  bool discarding() const { return discarding_; }
  // True when no further append or open can change the channel: 256
  // segments and the last one full; loops driven by record values exit on it.
  bool Saturated() const;

 private:
  std::vector<WaveSegment> segments_;
  int32_t loopStart_ = 0;
  std::size_t openBegin_ = 0;  // the open group is [openBegin_, end)
  bool discarding_ = false;
};
