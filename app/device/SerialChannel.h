// The serial road of the transport on a termios port. A port is named as
// the settings store it: a listed port's name or device path opens that
// port; any other bare name ("ttyUSB0") opens the port of that name under
// /dev.
#pragma once

#include <QString>

#include "app/device/LinkChannel.h"
#include "app/device/SerialPorts.h"
#include "platform/SerialLink.h"

class SerialChannel final : public LinkChannel {
 public:
  // Opens name at baudRate (8N1); 0, 1112 (no such character device, or it
  // is taken) or 1113 (line settings refused). Whatever was open is closed
  // first. Each exchange's read and write take its request's time-out, so a
  // time-out the settings change reaches an open port at once.
  int open(const QString& name, int baudRate);
  void close();
  bool isOpen();

  // Where open looks names up; the system's list unless a test puts in another.
  void setPortLister(SerialPortLister lister);

 protected:
  int prepare(const ExchangeRequest& request) override;
  void discardStaleInput() override;
  int writeFrame(const ExchangeRequest& request) override;
  int readReply(const ExchangeRequest& request) override;
  DelayPoint delayPoint(const ExchangeRequest&) const override { return DelayPoint::AfterWrite; }

 private:
  SerialLink link;
  SerialPortLister portLister = presentSerialPorts;
};
