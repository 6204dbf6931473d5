// Built into the program tests' copy of the core library only: from load
// time on, every wait of the library advances a virtual clock instead of
// sleeping, so that a save (seconds of erase waits) runs at once while the
// program's tests drive it through the exported interface alone.
#include <atomic>

#include "core/base/Clock.h"

namespace {

class AdvancingClock final : public Clock {
 public:
  uint32_t NowMs() override { return now_.load(); }
  void SleepMs(uint32_t ms) override { now_ += ms; }

 private:
  std::atomic<uint32_t> now_{1000};
};

AdvancingClock clock;

__attribute__((constructor)) void InstallAdvancingClock() { SetClock(&clock); }

}  // namespace
