/*
 * Turns chained open and run calls into segment opens and AppendCycles calls on one borrowed
 * channel, which has to outlive the builder.
 */
#include "core/wave/WaveBuilder.h"

WaveBuilder::WaveBuilder(CWaveformChannel& channel, int32_t idleLevel, int32_t litLevel,
                         int32_t fineClock)
    : channel_(&channel), idle_(idleLevel), lit_(litLevel), fineClock_(fineClock) {}

WaveBuilder& WaveBuilder::open(int32_t repeat) {
  channel_->OpenSegment(repeat);
  return *this;
}

WaveBuilder& WaveBuilder::openLoop(int32_t loopFlag) {
  channel_->OpenSegment(1, 0, loopFlag != 0);
  return *this;
}

WaveBuilder& WaveBuilder::openEnd(int32_t repeat) {
  channel_->OpenSegment(repeat, 1);
  return *this;
}

WaveBuilder& WaveBuilder::at(int32_t level, int32_t ticks) { return append(level, ticks, 0); }

WaveBuilder& WaveBuilder::fine(int32_t level, int32_t units) { return append(level, units, 1); }

WaveBuilder& WaveBuilder::append(int32_t level, int32_t ticks, int32_t fineTime) {
  const int32_t clockTicks = fineTime ? fineClock_ : 1;
  // A leftover above 0 means the run was cut. A run of 0 or -5 ticks comes back unchanged, so it
  // leaves complete_ alone.
  if (channel_->AppendCycles(ticks, level, fineTime, clockTicks, auto_) > 0) complete_ = false;
  return *this;
}
