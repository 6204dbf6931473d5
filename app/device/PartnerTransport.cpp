#include "app/device/PartnerTransport.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

#include "app/device/LinkChannel.h"
#include "app/device/LinkOutcomes.h"
#include "app/settings/ProgramClock.h"

namespace {

// Frames hold the lock shared for the whole hand-over, so a forwarder is
// never withdrawn (and its page never destroyed) while a frame is with it.
std::shared_mutex partnerLock;
PartnerForwarder* partner = nullptr;

}  // namespace

void setPartnerForwarder(PartnerForwarder* forwarder) {
  std::unique_lock<std::shared_mutex> hold(partnerLock);
  partner = forwarder;
}

bool partnerDevicePresent() {
  std::shared_lock<std::shared_mutex> hold(partnerLock, std::try_to_lock);
  // A frame being handed over holds the lock only shared, so a failed try
  // means the forwarder is being changed: nothing to send to yet.
  return hold.owns_lock() && partner && partner->hasDevice();
}

void withdrawPartnerForwarder(PartnerForwarder* forwarder) {
  std::unique_lock<std::shared_mutex> hold(partnerLock);
  if (partner == forwarder) partner = nullptr;
}

int corvanelTransportCallback(const uint8_t* tx, int txLength, uint8_t* rx, int rxLength, int kind,
                              int delayMs, void*) {
  if (kind == kReceivingCardKind) {
    ProgramClock::current().sleepMs(std::max(delayMs, kMinReceivingCardGapMs));
  }
  int code = kNoPartnerDevice;
  {
    std::shared_lock<std::shared_mutex> hold(partnerLock);
    if (partner) code = partner->forward(tx, txLength, rx, rxLength);
  }
  // The partner road answers 7 exactly when no device can take the frame;
  // a partner device acknowledges every frame it takes.
  reportLinkOutcome(code, code == kNoPartnerDevice ? kNoPartnerDevice : 0, code == 0);
  return code;
}
