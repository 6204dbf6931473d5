// The kernel's device events as udev passes them on, for USB devices and
// serial ports. The owner watches fd() and calls next() when it is readable.
#pragma once

#include <optional>
#include <string>

struct udev;
struct udev_monitor;

class UdevMonitor {
 public:
  struct Event {
    std::string action;  // "add", "remove", ...
    std::string subsystem;
    std::string devtype;
  };

  // Starts listening; fd() is -1 when udev cannot be reached.
  UdevMonitor();
  ~UdevMonitor();
  UdevMonitor(const UdevMonitor&) = delete;
  UdevMonitor& operator=(const UdevMonitor&) = delete;

  int fd() const;
  // The next pending event; nothing when none is pending.
  std::optional<Event> next();

 private:
  struct udev* context = nullptr;
  struct udev_monitor* monitor = nullptr;
};
