// The outcome of every frame the transports carry goes to one watcher, the
// device link, so that whatever sent the frame (a job on its own thread, a
// short command on the GUI thread) tells whether the device is still there.
//
// A frame that goes unanswered proves nothing by itself: a scan asks past
// the last card, and a search probes ports where no card stands. So the
// frames one command sends (a core call, or a whole job) are weighed
// together: a command that got no answer at all and went unanswered at least
// once has lost the device, and that outcome reaches the watcher when the
// command ends.
#pragma once

// code: a frame's or a command's result; missingNow: the transport's
// missing-device code once it ended (0 while its device is there).
using LinkOutcomeWatcher = void (*)(int code, int missingNow);

// Any thread; nullptr stops the reports. Returns the watcher it replaces.
LinkOutcomeWatcher setLinkOutcomeWatcher(LinkOutcomeWatcher watcher);

// Any thread: one frame's outcome. answered: the device itself answered the
// frame (its reply, or a write the road confirms it took). A failure for
// want of an answer counts towards the command the thread is running, and
// alone towards nothing; every other failure, and an answered frame, goes
// to the watcher at once.
void reportLinkOutcome(int code, int missingNow, bool answered);

// The results that mean no reply came in time: USB, serial and socket reads.
bool isNoAnswer(int code);

// While one lives, the frames this thread sends form one command; nested
// ones join the outermost, which weighs them when it ends.
class LinkCommand {
 public:
  LinkCommand();
  ~LinkCommand();
  LinkCommand(const LinkCommand&) = delete;
  LinkCommand& operator=(const LinkCommand&) = delete;
};
