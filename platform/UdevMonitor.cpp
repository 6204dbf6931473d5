/*
 * Listens to udev for events of USB devices and terminals and hands out each one as text copies;
 * when set-up fails, fd() gives -1 and next() gives nothing.
 */
#include "platform/UdevMonitor.h"

#include <libudev.h>

namespace {

std::string text(const char* value) { return value ? std::string(value) : std::string(); }

}  // namespace

UdevMonitor::UdevMonitor() {
  context = udev_new();
  if (!context) return;
  monitor = udev_monitor_new_from_netlink(context, "udev");
  if (!monitor) return;
  // An event matching either filter passes; both are set before receiving starts, so no others
  // queue up.
  udev_monitor_filter_add_match_subsystem_devtype(monitor, "usb", "usb_device");
  udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr);
  if (udev_monitor_enable_receiving(monitor) != 0) {
    udev_monitor_unref(monitor);
    monitor = nullptr;
  }
}

UdevMonitor::~UdevMonitor() {
  if (monitor) udev_monitor_unref(monitor);
  if (context) udev_unref(context);
}

int UdevMonitor::fd() const { return monitor ? udev_monitor_get_fd(monitor) : -1; }

std::optional<UdevMonitor::Event> UdevMonitor::next() {
  if (!monitor) return std::nullopt;
  udev_device* device = udev_monitor_receive_device(monitor);
  if (!device) return std::nullopt;
  // The strings belong to the device, so they are copied before it is released.
  Event event{text(udev_device_get_action(device)), text(udev_device_get_subsystem(device)),
              text(udev_device_get_devtype(device))};
  udev_device_unref(device);
  return event;
}
