#include "app/device/UsbListener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <thread>

#include "app/jobs/DeviceGate.h"
#include "tests/app/FakeProgramClock.h"

TEST(UsbListener, EventFilter) {
  struct Row {
    const char* action;
    const char* subsystem;
    const char* devtype;
    int type;
    PlugEvent expected;
  };
  const Row rows[] = {
      {"add", "usb", "usb_device", 0, PlugEvent::In},
      {"remove", "usb", "usb_device", 0, PlugEvent::Out},
      {"add", "tty", "", 2, PlugEvent::In},
      {"remove", "tty", "", 2, PlugEvent::Out},
      {"add", "usb", "usb_device", 1, PlugEvent::None},  // network: silent
      {"remove", "tty", "", 1, PlugEvent::None},
      {"add", "usb", "usb_interface", 0, PlugEvent::None},  // one device, many interfaces
      {"change", "usb", "usb_device", 0, PlugEvent::None},
      {"bind", "usb", "usb_device", 0, PlugEvent::None},
      {"add", "block", "disk", 0, PlugEvent::None},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(classifyPlugEvent(r.action, r.subsystem, r.devtype, r.type), r.expected)
        << r.action << " " << r.subsystem << " " << r.devtype << " " << r.type;
  }
}

TEST(UsbListener, DebouncerMergesABurstIntoOne) {
  PlugDebouncer debouncer(500);
  EXPECT_FALSE(debouncer.take(0).has_value());
  debouncer.note(PlugEvent::In, 1000);
  debouncer.note(PlugEvent::None, 1100);  // no event: changes nothing
  debouncer.note(PlugEvent::In, 1200);
  EXPECT_FALSE(debouncer.take(1699).has_value());  // quiet since 1200 only
  EXPECT_EQ(debouncer.take(1700), PlugEvent::In);
  EXPECT_FALSE(debouncer.take(5000).has_value());  // delivered once
  // A burst that ends with a removal says the device is gone.
  debouncer.note(PlugEvent::In, 6000);
  debouncer.note(PlugEvent::Out, 6010);
  EXPECT_EQ(debouncer.take(6510), PlugEvent::Out);
}

TEST(UsbListener, OneSignalPerBurstAndNoneOnTheNetwork) {
  FakeProgramClock clock;
  ScopedProgramClock useClock(clock);
  int type = 0;
  UsbListener listener([&] { return type; }, false);
  QSignalSpy in(&listener, &UsbListener::devicePlugIn);
  QSignalSpy out(&listener, &UsbListener::devicePlugOut);

  listener.onDeviceEvent("add", "usb", "usb_device");
  listener.onDeviceEvent("add", "tty", "");
  listener.deliverIfQuiet();  // too early on the clock
  EXPECT_EQ(in.count(), 0);
  clock.advance(UsbListener::kQuietMs);
  listener.deliverIfQuiet();
  EXPECT_EQ(in.count(), 1);
  listener.deliverIfQuiet();
  EXPECT_EQ(in.count(), 1);

  listener.onDeviceEvent("remove", "usb", "usb_device");
  clock.advance(UsbListener::kQuietMs);
  listener.deliverIfQuiet();
  EXPECT_EQ(out.count(), 1);

  type = 1;
  listener.onDeviceEvent("add", "usb", "usb_device");
  clock.advance(UsbListener::kQuietMs);
  listener.deliverIfQuiet();
  EXPECT_EQ(in.count(), 1);
}

TEST(DeviceGate, PlugWorkWaitsForTheJobWithoutBlocking) {
  DeviceGate gate;
  int runs = 0;
  GatedRetry plug(
      gate, [&] { ++runs; }, 0);

  // A job on another thread holds the gate.
  std::thread job([&] { gate.acquire(); });
  job.join();
  plug.request();
  plug.request();  // merged with the pending one
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(plug.pending());
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);  // still busy: tried again later, never waited
  EXPECT_FALSE(gate.tryAcquire());

  gate.release();
  for (int i = 0; i < 10 && plug.pending(); ++i) QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(plug.pending());
  // The plug work held the gate while it ran and let it go after.
  EXPECT_TRUE(gate.tryAcquire());
  gate.release();

  plug.request();  // a free gate: runs at once
  EXPECT_EQ(runs, 2);
}

TEST(DeviceGate, AJobWaitsUntilTheGateIsFree) {
  DeviceGate gate;
  ASSERT_TRUE(gate.tryAcquire());
  bool jobRan = false;
  std::thread job([&] {
    DeviceGate::Hold hold(gate);
    jobRan = true;
  });
  gate.release();
  job.join();
  EXPECT_TRUE(jobRan);
  EXPECT_TRUE(gate.tryAcquire());
  gate.release();
}
