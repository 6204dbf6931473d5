// The serial ports present, as a user knows them: the port's name
// ("ttyUSB0") with what the system says the device is, and the device path
// that opens it. A stored port may be either the name or the path (older
// settings and start arguments hold paths), so both find the same port.
#pragma once

#include <QList>
#include <QString>
#include <functional>

struct SerialPortEntry {
  QString name;
  QString description;
  QString location;  // the device path, such as "/dev/ttyUSB0"
};

using SerialPortList = QList<SerialPortEntry>;
// Where a port list comes from; tests put in a fixed list.
using SerialPortLister = std::function<SerialPortList()>;

// The ports the system reports now.
SerialPortList presentSerialPorts();

// The index of the port a stored value stands for, by name or by device
// path; -1 when no listed port matches.
int findSerialPort(const SerialPortList& ports, const QString& stored);

// The port's name, followed by its description when the system gives one.
QString serialPortLabel(const SerialPortEntry& port);
