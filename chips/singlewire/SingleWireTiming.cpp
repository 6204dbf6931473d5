#include "chips/singlewire/SingleWireTiming.h"

namespace single_wire {

TimingTexts timingTexts(int rateKbps, int high0Ns, int high1Ns) {
  if (rateKbps == 0) {
    const QString none = QStringLiteral("-");
    return {none, none, none};
  }
  // The period in single precision, as the technician's figures are; the
  // nanosecond period by integer division, dropping the remainder.
  const float periodUs = 1000.0f / static_cast<float>(rateKbps);
  const int periodNs = 1000000 / rateKbps;
  return {QString::number(periodUs, 'f', 1), QString::number(periodNs - high0Ns),
          QString::number(periodNs - high1Ns)};
}

}  // namespace single_wire
