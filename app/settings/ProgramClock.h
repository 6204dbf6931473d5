// The program's own clock and sleeper. Every wait the program makes on
// purpose (the minimum gap between receiving-card frames, a caller's delay,
// the settling time after opening a device, the job runner's pauses) goes
// through it, so that tests put a virtual clock in place and check the waits
// instead of spending them. Waits on a real socket or port stay real.
#pragma once

#include <cstdint>

class ProgramClock {
 public:
  virtual ~ProgramClock() = default;
  virtual uint64_t nowMs() = 0;
  virtual void sleepMs(int ms) = 0;

  // The clock in use: the steady clock unless a test put another in place.
  static ProgramClock& current();
  // A test's clock, until replaced again; nullptr restores the steady one.
  // Set while no exchange runs.
  static void replace(ProgramClock* clock);
};

// Puts a clock in place for one scope.
class ScopedProgramClock {
 public:
  explicit ScopedProgramClock(ProgramClock& clock) { ProgramClock::replace(&clock); }
  ~ScopedProgramClock() { ProgramClock::replace(nullptr); }
  ScopedProgramClock(const ScopedProgramClock&) = delete;
  ScopedProgramClock& operator=(const ScopedProgramClock&) = delete;
};
