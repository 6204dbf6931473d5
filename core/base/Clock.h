// The millisecond clock behind every wait of the library. Tests replace it
// with a virtual clock so that no test sleeps for a protocol wait.
#pragma once

#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a monotonic scale; wraps around at 2^32.
  virtual uint32_t NowMs() = 0;
  // Blocks for at least ms milliseconds (sleeps; never spins).
  virtual void SleepMs(uint32_t ms) = 0;
};

// The clock in force: the steady clock unless a test installed another.
Clock& GetClock();

// Installs a clock (not owned); null restores the steady clock.
void SetClock(Clock* clock);

// Waits until at least ms milliseconds have passed since startMs (a NowMs
// reading). Free of wrap-around: compares elapsed time, not deadlines.
void WaitSinceMs(uint32_t startMs, uint32_t ms);
