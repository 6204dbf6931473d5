#include "app/device/LinkOutcomes.h"

#include <atomic>

namespace {

std::atomic<LinkOutcomeWatcher> watcher{nullptr};

}  // namespace

void setLinkOutcomeWatcher(LinkOutcomeWatcher w) { watcher.store(w); }

void reportLinkOutcome(int code, int missingNow) {
  if (const LinkOutcomeWatcher w = watcher.load()) w(code, missingNow);
}
