// The single-wire bit timing: the period in single precision with one
// decimal, the low levels as the nanosecond period cut to an integer less
// each high pulse, and no division at a rate of 0.
#include <gtest/gtest.h>

#include "chips/singlewire/SingleWireTiming.h"

namespace {

TEST(SingleWireTiming, PeriodAndLowLevelsFollowTheRateAndHighPulses) {
  struct Case {
    int rate;
    int high0;
    int high1;
    const char* period;
    const char* low0;
    const char* low1;
  };
  const Case cases[] = {
      {500, 300, 900, "2.0", "1700", "1100"},
      // 3.333.. us; 1,000,000 / 300 drops its remainder to 3333.
      {300, 300, 900, "3.3", "3033", "2433"},
      {3000, 300, 300, "0.3", "33", "33"},
      // A high pulse longer than the period keeps its sign.
      {5000, 2000, 100, "0.2", "-1800", "100"},
      // A rate below any the spin box offers is still worked out.
      {7, 100, 2000, "142.9", "142757", "140857"},
      // A negative rate from a damaged record neither crashes nor clamps.
      {-500, 300, 900, "-2.0", "-2300", "-2900"},
      {0, 300, 900, "-", "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    const single_wire::TimingTexts t = single_wire::timingTexts(c.rate, c.high0, c.high1);
    EXPECT_EQ(t.bitPeriodUs, QLatin1String(c.period));
    EXPECT_EQ(t.lowLevel0Ns, QLatin1String(c.low0));
    EXPECT_EQ(t.lowLevel1Ns, QLatin1String(c.low1));
  }
}

}  // namespace
