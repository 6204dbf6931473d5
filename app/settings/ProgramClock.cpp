/*
 * Supplies the program's time and sleeping through one atomic pointer, with a steady clock behind
 * it when that is null.
 */
#include "app/settings/ProgramClock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class SteadyProgramClock final : public ProgramClock {
 public:
  // Only differences between two readings are meaningful.
  uint64_t nowMs() override {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  }
  void sleepMs(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

SteadyProgramClock steadyClock;
std::atomic<ProgramClock*> replacement{nullptr};

}  // namespace

ProgramClock& ProgramClock::current() {
  // Loaded once, so the test and the dereference use the same pointer.
  ProgramClock* clock = replacement.load();
  return clock ? *clock : steadyClock;
}

// Stores the pointer without taking ownership.
void ProgramClock::replace(ProgramClock* clock) { replacement.store(clock); }
