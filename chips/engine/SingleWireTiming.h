// The bit timing of the single-wire, return-to-zero driver chips: each bit
// is a high pulse followed by a low level within one bit period, so the
// period follows from the line's data rate and each low level from the
// period less its high pulse. QtCore only, for panels and editors alike.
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
