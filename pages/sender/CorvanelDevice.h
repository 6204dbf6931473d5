// One partner network sending device and its TCP connection. The connection
// opens on the first transfer, stays open while transfers succeed and is
// dropped by any failure, so that the next transfer starts afresh; one the
// device closed while it sat idle is opened again before the next frame
// goes. Used only on the thread the device lives in (the partner worker's).
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "app/device/LinkChannel.h"
#include "platform/PartnerAddress.h"

class QTcpSocket;

class CorvanelDevice : public QObject, private LinkChannel {
  Q_OBJECT

 public:
  // The bound of every wait of a transfer, read at each one.
  using TimeoutSource = std::function<int()>;

  CorvanelDevice(const QString& ip, const QString& serialNum, int port, TimeoutSource timeoutMs,
                 QObject* parent = nullptr);
  ~CorvanelDevice() override;

  // 0 when connected (or already so), 7 for an IP that is no address,
  // 1117 when no connection came within the time-out, 1118 when the wait
  // ended without the socket connected.
  int connectDevice();
  // Sends one frame and waits for what comes back. A read's reply is copied
  // into rx, never more than rxLength bytes; a write must be answered by
  // the exact acknowledgement, which also lands in rx when the caller gave
  // one. Answers 0, 7, 1106, 1117, 1118, 1119 or 1120.
  int transfer(const quint8* tx, int txLength, quint8* rx, int rxLength);

  const QString strIp;
  const QString strSerialNum;
  const int port;
  QTcpSocket* const tcpSocket;

 private:
  int prepare(const ExchangeRequest& request) override;
  void discardStaleInput() override;
  int writeFrame(const ExchangeRequest& request) override;
  int readReply(const ExchangeRequest& request) override;
  DelayPoint delayPoint(const ExchangeRequest& request) const override;

  // Reads until `size` bytes are in `reply` or the deadline has passed.
  void readUpTo(QByteArray& reply, int size, const QDeadlineTimer& deadline);

  TimeoutSource timeoutMs;
};

// The devices of a search, in the order they were found.
using Corvanel_Device_List = QList<CorvanelDevice*>;
