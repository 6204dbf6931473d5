/*
 * Lets one holder at a time use the device, either by waiting in acquire or by trying again on a
 * timer through GatedRetry.
 */
#include "app/jobs/DeviceGate.h"

DeviceGate& DeviceGate::instance() {
  static DeviceGate gate;
  return gate;
}

void DeviceGate::acquire() {
  std::unique_lock<std::mutex> hold(mutex);
  // The condition is checked again after each wake-up, since a tryAcquire may have got in first.
  freed.wait(hold, [&] { return !busy; });
  busy = true;
}

bool DeviceGate::tryAcquire() {
  std::lock_guard<std::mutex> hold(mutex);
  if (busy) return false;
  busy = true;
  return true;
}

void DeviceGate::release() {
  {
    std::lock_guard<std::mutex> hold(mutex);
    busy = false;
  }
  freed.notify_one();
}

GatedRetry::GatedRetry(DeviceGate& gate, std::function<void()> work, int retryMs, QObject* parent)
    : QObject(parent), gate(gate), work(std::move(work)) {
  retry.setInterval(retryMs);
  retry.setSingleShot(true);
  connect(&retry, &QTimer::timeout, this, &GatedRetry::attempt);
}

void GatedRetry::request() {
  // Requests made while a retry is waiting share its single run.
  if (!retry.isActive()) attempt();
}

void GatedRetry::attempt() {
  if (!gate.tryAcquire()) {
    retry.start();
    return;
  }
  work();
  gate.release();
}
