/*
 * Turns udev events into one plug-in or plug-out signal per burst. The socket notifier wakes
 * readMonitor, which passes each queued event to onDeviceEvent; that classifies it, notes it in
 * the debouncer and restarts the quiet timer. When the timer fires, deliverIfQuiet takes the
 * merged event and emits it.
 */
#include "app/device/UsbListener.h"

#include <QtDebug>

#include "app/settings/AppSettings.h"
#include "app/settings/ProgramClock.h"
#include "platform/UdevMonitor.h"

PlugEvent classifyPlugEvent(const QString& action, const QString& subsystem, const QString& devtype,
                            int connectionType) {
  if (connectionType == 1) return PlugEvent::None;
  const bool controllerKind =
      (subsystem == QLatin1String("usb") && devtype == QLatin1String("usb_device")) ||
      subsystem == QLatin1String("tty");
  if (!controllerKind) return PlugEvent::None;
  if (action == QLatin1String("add")) return PlugEvent::In;
  if (action == QLatin1String("remove")) return PlugEvent::Out;
  return PlugEvent::None;
}

void PlugDebouncer::note(PlugEvent event, uint64_t nowMs) {
  if (event == PlugEvent::None) return;
  // Only the latest event counts: an unplug followed by a plug within the quiet time comes out as
  // a single In.
  last = event;
  lastAt = nowMs;
}

std::optional<PlugEvent> PlugDebouncer::take(uint64_t nowMs) {
  // With quietMs 500 and the last event at 1000, a take at 1499 gives nothing and one at 1500
  // gives the event.
  if (last == PlugEvent::None || nowMs < lastAt + static_cast<uint64_t>(quietMs)) {
    return std::nullopt;
  }
  const PlugEvent event = last;
  // Cleared so that the same burst is not delivered twice.
  last = PlugEvent::None;
  return event;
}

UsbListener::UsbListener(std::function<int()> type, bool listen, QObject* parent)
    : QObject(parent), connectionType(std::move(type)) {
  if (!connectionType) {
    connectionType = [] { return AppSettings::instance().snapshot()->Connection.Type; };
  }
  quietTimer.setSingleShot(true);
  connect(&quietTimer, &QTimer::timeout, this, &UsbListener::deliverIfQuiet);
  if (!listen) return;
  monitor = std::make_unique<UdevMonitor>();
  if (monitor->fd() < 0) {
    qWarning() << "udev device events unavailable: plugging is not noticed";
    return;
  }
  notifier = new QSocketNotifier(monitor->fd(), QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, &UsbListener::readMonitor);
}

// Defined here because the header only declares UdevMonitor, and unique_ptr needs the complete
// type to delete it.
UsbListener::~UsbListener() = default;

void UsbListener::readMonitor() {
  // One wake-up may stand for several queued events, so it reads until next has none left.
  while (const std::optional<UdevMonitor::Event> e = monitor->next()) {
    onDeviceEvent(QString::fromStdString(e->action), QString::fromStdString(e->subsystem),
                  QString::fromStdString(e->devtype));
  }
}

void UsbListener::onDeviceEvent(const QString& action, const QString& subsystem,
                                const QString& devtype) {
  const PlugEvent event = classifyPlugEvent(action, subsystem, devtype, connectionType());
  if (event == PlugEvent::None) return;
  debouncer.note(event, ProgramClock::current().nowMs());
  // Starting a running timer again resets it, so each new event puts the signal off by another
  // kQuietMs.
  quietTimer.start(kQuietMs);
}

void UsbListener::deliverIfQuiet() {
  const std::optional<PlugEvent> event = debouncer.take(ProgramClock::current().nowMs());
  if (!event) {
    // The timer woke early against the clock: look again when it may be due.
    if (debouncer.pending()) quietTimer.start(kQuietMs);
    return;
  }
  if (*event == PlugEvent::In) {
    emit devicePlugIn();
  } else {
    emit devicePlugOut();
  }
}
