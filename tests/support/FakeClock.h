// A virtual millisecond clock: sleeping advances time at once and is recorded,
// so protocol waits cost nothing and can be checked.
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Clock.h"

class FakeClock final : public Clock {
 public:
  uint32_t NowMs() override { return now_; }
  void SleepMs(uint32_t ms) override {
    sleeps_.push_back(ms);
    now_ += ms;
  }
  void Advance(uint32_t ms) { now_ += ms; }
  void Set(uint32_t now) { now_ = now; }
  const std::vector<uint32_t>& Sleeps() const { return sleeps_; }
  uint64_t TotalSleptMs() const {
    uint64_t sum = 0;
    for (uint32_t s : sleeps_) sum += s;
    return sum;
  }
  void ClearSleeps() { sleeps_.clear(); }

 private:
  uint32_t now_ = 1000;
  std::vector<uint32_t> sleeps_;
};
