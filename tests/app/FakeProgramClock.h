// A virtual program clock: sleeping moves time on at once and is recorded.
#pragma once

#include <mutex>
#include <vector>

#include "app/settings/ProgramClock.h"

// Time stands still until sleepMs or advance moves it, and one mutex guards the clock and the list
// of sleeps across threads.
class FakeProgramClock final : public ProgramClock {
 public:
  uint64_t nowMs() override {
    std::lock_guard<std::mutex> hold(mutex);
    return now;
  }
  void sleepMs(int ms) override {
    std::lock_guard<std::mutex> hold(mutex);
    sleeps.push_back(ms);
    // A sleep of zero or less is recorded too, but cast to unsigned, -1 would set the clock back
    // by 1.
    if (ms > 0) now += static_cast<uint64_t>(ms);
  }
  void advance(uint64_t ms) {
    std::lock_guard<std::mutex> hold(mutex);
    now += ms;
  }
  std::vector<int> takeSleeps() {
    std::lock_guard<std::mutex> hold(mutex);
    return std::exchange(sleeps, {});
  }

 private:
  std::mutex mutex;
  uint64_t now = 1000;
  std::vector<int> sleeps;
};
