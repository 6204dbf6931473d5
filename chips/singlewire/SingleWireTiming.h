// Timing of a return-to-zero bit on a one-wire line: the line rate gives the
// length of a bit, and whatever of it the high pulse does not take is spent
// low. QtCore only, for panels and editors alike.
#pragma once

#include <QString>

namespace single_wire {

// The three figures as shown: the bit period in microseconds with one
// decimal, and the low-level lengths of a logic 0 and a logic 1 bit in
// whole nanoseconds (negative when the high pulse outlasts the period).
struct TimingTexts {
  QString bitPeriodUs;
  QString lowLevel0Ns;
  QString lowLevel1Ns;
};

// The figures of a line at rateKbps whose bits hold their high level for
// high0Ns (logic 0) and high1Ns (logic 1). A rate of 0 has no period: each
// figure is then "-".
TimingTexts timingTexts(int rateKbps, int high0Ns, int high1Ns);

}  // namespace single_wire
