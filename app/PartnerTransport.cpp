/*
 * Hands the core library's frames to the partner forwarder set last, or answers 7 when there is
 * none.
 */
#include "app/PartnerTransport.h"

#include <algorithm>
#include <atomic>

#include "app/LinkChannel.h"
#include "app/ProgramClock.h"

namespace {

// Atomic, so that one thread may set the forwarder while another runs the callback. The pointer is
// not owned here.
std::atomic<PartnerForwarder*> partner{nullptr};

constexpr int kNoDevice = 7;

}  // namespace

void setPartnerForwarder(PartnerForwarder* forwarder) { partner.store(forwarder); }

int corvanelTransportCallback(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                              int delayMs, void*) {
  // Only receiving-card frames wait; a shorter delay is raised to the minimum gap, a longer one is
  // kept. For other kinds delayMs has no effect.
  if (kind == kReceivingCardKind) {
    ProgramClock::current().sleepMs(std::max(delayMs, kMinReceivingCardGapMs));
  }
  // Loaded once, so the null test and the call see the same pointer.
  PartnerForwarder* forwarder = partner.load();
  return forwarder ? forwarder->forward(tx, txLength, rx, rxLength) : kNoDevice;
}
