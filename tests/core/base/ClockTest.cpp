/*
 * Checks that WaitSinceMs counts its wait from a given start time, against a fixture clock that is
 * moved by hand and records each sleep.
 */
#include "core/base/Clock.h"

#include <gtest/gtest.h>

#include "tests/support/CoreTest.h"

namespace {

class Waits : public CoreTest {};

TEST_F(Waits, WaitKeepsTheSpacingFromTheStart) {
  const uint32_t start = clock.NowMs();
  clock.Advance(1);  // the frame itself took a millisecond
  WaitSinceMs(start, 4);
  EXPECT_EQ(clock.NowMs() - start, 4u);
  EXPECT_EQ(clock.Sleeps(), (std::vector<uint32_t>{3}));
}

TEST_F(Waits, NoSleepWhenTheTimeHasPassed) {
  const uint32_t start = clock.NowMs();
  clock.Advance(10);
  WaitSinceMs(start, 4);
  EXPECT_TRUE(clock.Sleeps().empty());
}

TEST_F(Waits, WrapAroundOfTheMillisecondCounter) {
  clock.Set(0xFFFFFFFEu);
  const uint32_t start = clock.NowMs();
  // Five milliseconds on from 0xFFFFFFFE passes zero and ends at 3, so the elapsed time has to
  // come out as an unsigned difference.
  WaitSinceMs(start, 5);
  EXPECT_EQ(clock.NowMs(), 3u);
  EXPECT_EQ(clock.TotalSleptMs(), 5u);
}

}  // namespace
