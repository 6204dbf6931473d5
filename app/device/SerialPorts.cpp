/*
 * Lists the system's serial ports, finds a stored one among them and builds its label.
 */
#include "app/device/SerialPorts.h"

#include <QSerialPortInfo>

SerialPortList presentSerialPorts() {
  SerialPortList ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    ports.append({info.portName(), info.description(), info.systemLocation()});
  return ports;
}

int findSerialPort(const SerialPortList& ports, const QString& stored) {
  if (stored.isEmpty()) return -1;
  for (int i = 0; i < ports.size(); ++i) {
    if (ports[i].name == stored || ports[i].location == stored) return i;
  }
  return -1;
}

QString serialPortLabel(const SerialPortEntry& port) {
  if (port.description.isEmpty()) return port.name;
  // Both values go in with one arg call, so a "%1" inside a port's name is not replaced.
  return QStringLiteral("%1 (%2)").arg(port.name, port.description);
}
