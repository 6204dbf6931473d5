// The outcome of every frame the transports carry goes to one watcher, the
// device link, so that whatever sent the frame (a job on its own thread, a
// short command on the GUI thread) tells whether the device is still there.
#pragma once

// code: the frame's result; missingNow: the transport's missing-device
// code once the frame has ended (0 while its device is there).
using LinkOutcomeWatcher = void (*)(int code, int missingNow);

// Any thread; nullptr stops the reports.
void setLinkOutcomeWatcher(LinkOutcomeWatcher watcher);
// Any thread: hands one frame's outcome to the watcher, if there is one.
void reportLinkOutcome(int code, int missingNow);
