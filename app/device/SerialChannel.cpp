/*
 * Runs the transport's exchange steps on one serial port. The public calls go through locked,
 * while the exchange steps take no lock themselves and work on the port that open left in link.
 */
#include "app/device/SerialChannel.h"

int SerialChannel::open(const QString& name, int baudRate) {
  return locked([&] {
    const SerialPortList ports = portLister ? portLister() : SerialPortList();
    const int listed = findSerialPort(ports, name);
    // A name that is not listed goes to the link unchanged.
    const QString port = listed >= 0 ? ports[listed].location : name;
    switch (link.open(port.toStdString(), baudRate)) {
      case SerialLink::OpenResult::Opened:
        return 0;
      case SerialLink::OpenResult::ConfigureFailed:
        return linkcode::kSerialConfigureFailed;
      case SerialLink::OpenResult::OpenFailed:
        break;
    }
    return linkcode::kSerialOpenFailed;
  });
}

void SerialChannel::close() {
  locked([&] { link.close(); });
}

bool SerialChannel::isOpen() {
  return locked([&] { return link.isOpen(); });
}

void SerialChannel::setPortLister(SerialPortLister lister) {
  locked([&] { portLister = std::move(lister); });
}

int SerialChannel::prepare(const ExchangeRequest&) {
  return link.isOpen() ? 0 : linkcode::kNoDevice;
}

void SerialChannel::discardStaleInput() { link.discardInput(); }

int SerialChannel::writeFrame(const ExchangeRequest& r) {
  // A partial write fails too: 20 of 22 bytes gives kSerialWriteFailed, yet the port stays open
  // unless it hung up.
  if (link.write(r.tx, r.txLength, r.timeoutMs) == r.txLength) return 0;
  // A slow port is only slow; a port that hung up is gone.
  if (link.hungUp()) link.close();
  return linkcode::kSerialWriteFailed;
}

int SerialChannel::readReply(const ExchangeRequest& r) {
  if (!r.reads()) return 0;
  const SerialLink::ReadResult got = link.read(r.rx, r.rxLength, r.timeoutMs);
  if (got.callFailed) {
    // The port reported an error or hung up: it is closed, and the next
    // search opens it again.
    link.close();
    return linkcode::kSerialReadCallFailed;
  }
  // Too few bytes leave the port open: 10 of 20 gives kSerialReadShort, which isNoAnswer counts as
  // silence.
  return got.count < r.rxLength ? linkcode::kSerialReadShort : 0;
}
