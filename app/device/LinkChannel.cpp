#include "app/device/LinkChannel.h"

#include <cstring>

#include "app/device/LinkLog.h"
#include "app/settings/ProgramClock.h"

int LinkChannel::exchange(const ExchangeRequest& request) {
  return locked([&] { return exchangeLocked(request); });
}

int LinkChannel::exchangeLocked(const ExchangeRequest& request) {
  // Zeros first: whatever path fails or falls short, no byte of an earlier
  // reply stays behind for the core's check to accept.
  if (request.reads()) std::memset(request.rx, 0, static_cast<size_t>(request.rxLength));
  if (const int code = prepare(request)) return code;
  discardStaleInput();
  const DelayPoint point = delayPoint(request);
  const bool delays = request.delayMs > 0;
  if (request.writes()) {
    if (const int code = writeFrame(request)) return code;
    if (delays && point == DelayPoint::AfterWrite) ProgramClock::current().sleepMs(request.delayMs);
  }
  const int code = readReply(request);
  if (code == 0) logReplied();
  if (code == 0 && delays && point == DelayPoint::AfterReply) {
    ProgramClock::current().sleepMs(request.delayMs);
  }
  return code;
}
