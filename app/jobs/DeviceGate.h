// The one process-wide gate of device work. A job holds it from its first
// device call to its last, so a plug event cannot close and reopen the
// device or rebuild the sending-card list underneath it. The GUI thread never
// waits at the gate: a job may itself be waiting for something queued to the
// GUI thread, so the plug path only tries and comes back from a timer.
#pragma once

#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "app/device/LinkOutcomes.h"

class DeviceGate {
 public:
  static DeviceGate& instance();

  // Worker threads: waits until the gate is free, then holds it.
  void acquire();
  // Takes the gate only when it is free at once.
  bool tryAcquire();
  void release();

  // Holds the gate for one scope (a job's whole run). The job's frames are
  // one command to the device: a search that asks past the last card still
  // found the others.
  class Hold {
   public:
    explicit Hold(DeviceGate& gate) : gate(gate) { gate.acquire(); }
    ~Hold() { gate.release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    DeviceGate& gate;
    LinkCommand command;
  };

 private:
  std::mutex mutex;
  std::condition_variable freed;
  bool busy = false;
};

// Runs work on the GUI thread, holding the gate, as soon as the gate is
// free: a request while a job holds it is tried again every retryMs from a
// timer. Requests that come while one is pending run once.
class GatedRetry : public QObject {
  Q_OBJECT

 public:
  GatedRetry(DeviceGate& gate, std::function<void()> work, int retryMs, QObject* parent = nullptr);

  void request();
  bool pending() const { return retry.isActive(); }

 private:
  void attempt();

  DeviceGate& gate;
  std::function<void()> work;
  QTimer retry;
};
