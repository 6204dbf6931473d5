/*
 * Holds a waveform as segments of level steps, cuts long runs into scaled steps and packs the
 * result into fixed-size records. AppendCycles hands its steps to AddStep, which puts them into
 * the segments from openBegin_ to the end, the group set by the latest OpenSegment. A segment
 * therefore has to be opened before a run can be placed.
 */
#include "core/wave/WaveformChannel.h"

#include <algorithm>

#include "core/engine/EngineMath.h"

namespace {

int32_t FactorOfScale(int32_t scale) {
  switch (scale) {
    case 2:
      return 4;
    case 3:
      return 8;
    case 4:
      return 16;
    default:
      return 1;
  }
}

// Step chunk: 256 ticks; a fine run uses the biggest multiple of clockTicks
// not above 256 (clockTicks alone when twice it is more). The chunk becomes
// a step duration, so it is held to 1..256.
int32_t ChunkOf(int32_t fineTime, int32_t clockTicks) {
  if (fineTime == 0) return kMaxStepDuration;
  const int32_t c = std::clamp(clockTicks, 1, kMaxStepDuration);
  // The division drops the remainder: clockTicks 100 gives 200 and 150 stays 150. The clamp also
  // keeps a clockTicks of 0 from dividing by zero.
  return kMaxStepDuration / c * c;
}

}  // namespace

// --- WaveStep / WaveSegment -------------------------------------------------

int32_t WaveStep::Units() const { return duration * FactorOfScale(scale); }

WaveSegment::WaveSegment(int32_t repeatCount, int32_t endFlag)
    : repeatCount_(std::clamp(repeatCount, 1, kMaxSegmentRepeat)), endFlag_(endFlag != 0) {}

int WaveSegment::AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime) {
  if (full()) return 0;
  WaveStep step;
  step.duration = std::clamp(duration, 1, kMaxStepDuration);
  step.scale = scale >= 1 && scale <= 4 ? scale : 1;
  step.level = level != 0;
  step.fineTime = fineTime != 0;
  steps_.push_back(step);
  return 1;
}

// Fine steps are rounded up one by one, not as a sum: two steps of 3 units with divisor 2 count 2
// + 2 = 4 ticks.
int32_t WaveSegment::Length(int32_t withRepeat, int32_t fineDivisor) const {
  int64_t ticks = 0;
  for (const WaveStep& s : steps_)
    ticks += s.fineTime ? CeilDiv(s.Units(), fineDivisor) : s.Units();
  if (withRepeat) ticks *= repeatCount_;
  return Sat(ticks);
}

// --- CWaveformChannel -------------------------------------------------------

void CWaveformChannel::Clear() { *this = CWaveformChannel{}; }

int CWaveformChannel::OpenSegment(int32_t repeatCount, int32_t endFlag, int32_t setLoopStart) {
  if (repeatCount < 1) {
    discarding_ = true;
    return 0;
  }
  discarding_ = false;
  if (segmentCount() >= kMaxWaveSegments) {
    // The open group shrinks to the last segment, so later appends no longer reach the earlier
    // blocks of a split repeat.
    openBegin_ = segments_.size() - 1;
    return 0;
  }
  openBegin_ = segments_.size();
  // A repeat of 600 opens blocks of 256, 256 and 88. If the channel fills up on the way, the
  // blocks left over are dropped and the result is still 1.
  for (int32_t left = repeatCount; left > 0 && segmentCount() < kMaxWaveSegments;
       left -= kMaxSegmentRepeat)
    segments_.emplace_back(std::min(left, kMaxSegmentRepeat), 0);
  // A split segment ends with its last block.
  segments_.back().endFlag_ = endFlag != 0;
  if (setLoopStart) loopStart_ = static_cast<int32_t>(openBegin_);
  return 1;
}

int CWaveformChannel::AddStep(int32_t duration, int32_t scale, int32_t level, int32_t fineTime) {
  if (discarding_) return 1;
  if (segments_.empty()) return 0;
  int placed = 0;
  // The segments of a group get the same steps from the start and fill up together, so the last
  // result stands for all of them.
  for (size_t i = openBegin_; i < segments_.size(); ++i)
    placed = segments_[i].AddStep(duration, scale, level, fineTime);
  return placed;
}

int32_t CWaveformChannel::AppendCycles(int32_t ticks, int32_t level, int32_t fineTime,
                                       int32_t clockTicks, int32_t autoOpen) {
  if (ticks < 1) return ticks;
  // A zero-repeat segment is open: the run plays never, so it is done.
  if (discarding_) return 0;
  if (segments_.empty()) return ticks;
  const int32_t g = ChunkOf(fineTime, clockTicks);
  // With g = 256, 5000 ticks become one step of 4096, three of 256 and one of 136.
  int32_t remaining = ticks;
  while (remaining > 0) {
    // Strict comparisons: exactly 16g is 8g + 4g + g + g + g + g.
    int32_t scale = 1;
    int32_t duration = g;
    if (remaining > 16 * g) {
      scale = 4;
    } else if (remaining > 8 * g) {
      scale = 3;
    } else if (remaining > 4 * g) {
      scale = 2;
    } else if (remaining <= g) {
      duration = remaining;
    }
    if (!AddStep(duration, scale, level, fineTime)) {
      // The same chunk is tried again in the new segment, as remaining has not changed yet. That
      // segment has repeat 1, so the rest plays once even after a repeated segment.
      if (!autoOpen || !OpenSegment(1)) return remaining;
      continue;
    }
    remaining -= duration * FactorOfScale(scale);
  }
  return 0;
}

// dest has to be another channel, because it is cleared before the segments are read.
void CWaveformChannel::CopyTo(CWaveformChannel& dest, int32_t firstStepExtra) const {
  dest.Clear();
  bool first = true;
  for (const WaveSegment& segment : segments_) {
    dest.OpenSegment(segment.repeatCount());
    for (const WaveStep& s : segment.steps()) {
      const int32_t extra = first ? firstStepExtra : 0;
      first = false;
      // The extra is added before scaling: 2 more on a scale 4 step lengthens it by 32 units.
      dest.AddStep(Sat(int64_t{s.duration} + extra), s.scale, s.level, s.fineTime);
    }
  }
}

int32_t CWaveformChannel::SerializeBlock(uint8_t* buffer) const {
  const int32_t size = segmentCount() * kWaveRecordBytes;
  if (buffer == nullptr) return size;
  for (size_t i = 0; i < segments_.size(); ++i) {
    const WaveSegment& segment = segments_[i];
    uint8_t* record = buffer + i * kWaveRecordBytes;
    std::fill(record, record + kWaveRecordBytes, uint8_t{0});
    const bool last = i + 1 == segments_.size();
    record[0] = static_cast<uint8_t>((segment.stepCount() & 0x3F) |
                                     ((last || segment.endFlag()) ? 0x40 : 0));
    record[1] = static_cast<uint8_t>((segment.repeatCount() - 1) & 0xFF);
    const auto& steps = segment.steps();
    for (size_t j = 0; j < steps.size(); ++j) {
      const WaveStep& s = steps[j];
      // The 63rd step lands in bytes 126 and 127, which just fills the record.
      record[2 + 2 * j] = static_cast<uint8_t>((s.duration - 1) & 0xFF);
      record[3 + 2 * j] =
          static_cast<uint8_t>((j + 1 == steps.size() ? 0x01 : 0) | (((s.scale - 1) & 0x03) << 1) |
                               (s.fineTime ? 0x08 : 0) | (s.level ? 0x40 : 0));
    }
  }
  return size;
}

int32_t CWaveformChannel::Length(int32_t fineDivisor) const {
  // One segment can reach 63 * 256 * 16 * 256 = 66060288 ticks, so a sum over 256 of them needs 64
  // bits.
  int64_t ticks = 0;
  for (const WaveSegment& segment : segments_) ticks += segment.Length(1, fineDivisor);
  return Sat(ticks);
}

bool CWaveformChannel::Saturated() const {
  // The count is tested first, so back() is not reached on an empty channel.
  return segmentCount() >= kMaxWaveSegments && segments_.back().full();
}
