// Device work that the GUI thread does itself. It never waits at the device
// gate: a job that holds it may be waiting for the GUI thread, so while one
// runs the work is skipped with a debug line and the caller says so or
// falls back.
#pragma once

#include <QDebug>

#include "app/jobs/DeviceGate.h"

// Runs work holding the gate when the gate is free at once; answers whether
// it ran.
template <typename Work>
bool runIfDeviceFree(const char* what, Work&& work) {
  DeviceGate& gate = DeviceGate::instance();
  if (!gate.tryAcquire()) {
    qDebug() << what << "skipped: a device job holds the gate";
    return false;
  }
  work();
  gate.release();
  return true;
}
