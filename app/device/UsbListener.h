// Watches udev for USB devices and serial ports coming and going and emits
// devicePlugIn / devicePlugOut. A single plug produces several udev events,
// so they are debounced into one signal after a quiet spell. Nothing is
// emitted on a network connection, where local plugs are irrelevant.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class UdevMonitor;

enum class PlugEvent { None, In, Out };

// What one device event means: an added or removed USB device or serial
// port is a plug in or out, unless the connection type is 1 (network).
PlugEvent classifyPlugEvent(const QString& action, const QString& subsystem, const QString& devtype,
                            int connectionType);

// Merges a burst of plug events: the last event of a burst is due once no
// other has come for quietMs.
class PlugDebouncer {
 public:
  explicit PlugDebouncer(int quietMs) : quietMs(quietMs) {}
  void note(PlugEvent event, uint64_t nowMs);
  // The merged event when the burst is over, once; nothing before.
  std::optional<PlugEvent> take(uint64_t nowMs);
  bool pending() const { return last != PlugEvent::None; }

 private:
  int quietMs;
  PlugEvent last = PlugEvent::None;
  uint64_t lastAt = 0;
};

class UsbListener : public QObject {
  Q_OBJECT

 public:
  static constexpr int kQuietMs = 500;

  // connectionType reads the current connection type; the default reads the
  // program's settings. listen false leaves udev alone (tests).
  explicit UsbListener(std::function<int()> connectionType = {}, bool listen = true,
                       QObject* parent = nullptr);
  ~UsbListener() override;

  // One device event as udev reported it.
  void onDeviceEvent(const QString& action, const QString& subsystem, const QString& devtype);
  // Emits the merged event when its burst is over; the quiet timer calls it.
  void deliverIfQuiet();

 signals:
  void devicePlugIn();
  void devicePlugOut();

 private:
  void readMonitor();

  std::function<int()> connectionType;
  std::unique_ptr<UdevMonitor> monitor;
  QSocketNotifier* notifier = nullptr;
  QTimer quietTimer;
  PlugDebouncer debouncer{kQuietMs};
};
