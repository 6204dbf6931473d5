#include "app/device/LinkOutcomes.h"

#include <atomic>

#include "app/device/LinkChannel.h"

namespace {

std::atomic<LinkOutcomeWatcher> watcher{nullptr};

void tellWatcher(int code, int missingNow) {
  if (const LinkOutcomeWatcher w = watcher.load()) w(code, missingNow);
}

// The command this thread is running, if any.
struct CommandFrames {
  int depth = 0;
  bool answered = false;
  int unanswered = 0;  // the first failure for want of an answer
};
thread_local CommandFrames command;

}  // namespace

LinkOutcomeWatcher setLinkOutcomeWatcher(LinkOutcomeWatcher w) { return watcher.exchange(w); }

bool isNoAnswer(int code) {
  return code == linkcode::kUsbReadFailed || code == linkcode::kSerialReadShort ||
         code == linkcode::kNoReply;
}

void reportLinkOutcome(int code, int missingNow, bool answered) {
  if (isNoAnswer(code) && missingNow == 0) {
    if (command.depth > 0 && command.unanswered == 0) command.unanswered = code;
    return;
  }
  if (answered) command.answered = true;
  // A write no one confirmed taking says nothing either way.
  if (code != 0 || answered) tellWatcher(code, missingNow);
}

LinkCommand::LinkCommand() {
  if (command.depth++ == 0) command = CommandFrames{1, false, 0};
}

LinkCommand::~LinkCommand() {
  if (--command.depth > 0) return;
  if (!command.answered && command.unanswered != 0) tellWatcher(command.unanswered, 0);
}
