// What the program knows of the device behind the core's transport: whether
// a device job has a device to talk to before it starts, and whether the
// way a job or a frame ended means the device has gone or is back. Every
// device job asks here when it starts and reports here when it ends, and the
// transports report every frame here, and every command that got no answer,
// so a short command run on the GUI thread counts as well; the main window
// hears a lost device and its return from here.
#pragma once

#include <QObject>
#include <atomic>

class DeviceLink : public QObject {
  Q_OBJECT

 public:
  static DeviceLink& instance();

  // 0 when the transport the core holds can reach a device; otherwise the
  // code its frames would answer: the core's 1101 without any transport,
  // 1107 when no USB device or serial port is open, 7 without a partner
  // device. A transport of another kind (a recording, a test's) counts as
  // present.
  static int missingDeviceCode();

  // GUI thread, before a device job starts: 0 when it may start, else
  // RyxCoreAPI::kNoDeviceConnected, which the job's caller reports as its
  // failure. The transport's own code goes to the log.
  static int checkBeforeJob(const char* job, int missing = missingDeviceCode());

  // A failure of the link itself rather than of the cards behind it: no
  // device open, the partner's socket refused, or a failure after which the
  // transport finds its device gone (missingNow: a USB device unplugged, a
  // serial port that hung up).
  static bool isLinkFailure(int code, int missingNow);

  // A device job, a command or an answered frame ended with code (any
  // thread): a link failure, or a failure for want of an answer, emits lost
  // each time (the log says it once until the link is back), and a success
  // after one emits restored, once.
  void jobEnded(int code, int missingNow = missingDeviceCode());

 signals:
  void lost(int code);
  void restored();

 private:
  // Takes the transports' frame reports for as long as the process runs.
  DeviceLink();

  std::atomic<bool> down{false};
};
