/*
 * Keeps one replaceable clock behind a pointer, by default the steady one, and builds the
 * library's timed wait on it.
 */
#include "core/base/Clock.h"

#include <chrono>
#include <thread>

#include "core/base/LibraryState.h"

namespace {

class SteadyClock final : public Clock {
 public:
  uint32_t NowMs() override {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
  void SleepMs(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

SteadyClock g_steady;
Clock* g_clock = &g_steady;

const bool g_registered = RegisterStateReset([] { g_clock = &g_steady; });

}  // namespace

Clock& GetClock() {
  (void)g_registered;
  return *g_clock;
}

void SetClock(Clock* clock) { g_clock = clock ? clock : &g_steady; }

void WaitSinceMs(uint32_t startMs, uint32_t ms) {
  Clock& clock = GetClock();
  for (;;) {
    // Unsigned subtraction survives the wrap: a start of 0xFFFFFFF0 and a reading of 0x10 give 32
    // ms elapsed. The loop measures again after each sleep.
    const uint32_t elapsed = clock.NowMs() - startMs;
    if (elapsed >= ms) return;
    clock.SleepMs(ms - elapsed);
  }
}
