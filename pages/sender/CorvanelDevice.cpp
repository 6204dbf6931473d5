#include "pages/sender/CorvanelDevice.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtDebug>

#include "app/device/FrameReplies.h"
#include "app/device/LinkLog.h"
#include "app/settings/AppSettings.h"

namespace {

constexpr int kInvalidParameter = 7;

}  // namespace

CorvanelDevice::CorvanelDevice(const QString& ip, const QString& serialNum, int port,
                               TimeoutSource timeoutMs, QObject* parent)
    : QObject(parent),
      strIp(ip),
      strSerialNum(serialNum),
      port(port),
      tcpSocket(new QTcpSocket(this)),
      timeoutMs(std::move(timeoutMs)) {}

CorvanelDevice::~CorvanelDevice() {
  if (tcpSocket->state() != QAbstractSocket::UnconnectedState) tcpSocket->abort();
}

int CorvanelDevice::connectDevice() {
  if (tcpSocket->state() == QAbstractSocket::ConnectedState) return 0;
  int result = 0;
  QHostAddress address;
  if (!address.setAddress(strIp)) {
    qCWarning(lcLink) << "IP is invalid!!";
    result = kInvalidParameter;
  } else {
    tcpSocket->connectToHost(address, static_cast<quint16>(port), QIODevice::ReadWrite);
    if (!tcpSocket->waitForConnected(clampTimeout(timeoutMs()))) {
      qCWarning(lcLink) << "socket connect failed!!";
      result = linkcode::kSocketConnectFailed;
    } else if (tcpSocket->state() != QAbstractSocket::ConnectedState) {
      qCWarning(lcLink) << "socket state error!!" << static_cast<int>(tcpSocket->state());
      result = linkcode::kSocketStateError;
    } else {
      qCInfo(lcLink) << "socket connect sucess.";
      return 0;
    }
  }
  // Aborted rather than closed: a connect still pending would refuse the
  // next attempt, and nothing queued for the device is worth sending.
  tcpSocket->abort();
  return result;
}

int CorvanelDevice::transfer(const quint8* tx, int txLength, quint8* rx, int rxLength) {
  ExchangeRequest request;
  request.tx = tx;
  request.txLength = txLength;
  request.rx = rx;
  request.rxLength = rxLength;
  request.timeoutMs = clampTimeout(timeoutMs());
  const int result = exchange(request);
  // After any failure the stream may hold half an answer: only a new
  // connection is certain to start at the next frame's answer.
  if (result != 0) tcpSocket->abort();
  return result;
}

int CorvanelDevice::prepare(const ExchangeRequest& r) {
  // The read flag and the acknowledgement need a whole frame to look at.
  if (!r.tx || r.txLength < static_cast<int>(replies::kWriteAck.size())) return kInvalidParameter;
  const bool wasOpen = tcpSocket->state() == QAbstractSocket::ConnectedState;
  if (const int code = connectDevice()) return code;
  if (!wasOpen) return 0;
  // A device may close a connection that sat idle, and the socket learns of
  // it only when it reads the end of the stream, here while it throws away
  // stale input. The frame then goes out on a new connection instead of
  // failing on the closed one.
  discardStaleInput();
  if (tcpSocket->state() == QAbstractSocket::ConnectedState) return 0;
  qCInfo(lcLink) << "socket closed by the device, connecting again.";
  tcpSocket->abort();
  return connectDevice();
}

void CorvanelDevice::discardStaleInput() {
  // Bytes that came after the last answer (a late or doubled one) would be
  // taken for the start of this frame's answer.
  while (tcpSocket->waitForReadyRead(0)) tcpSocket->readAll();
  tcpSocket->readAll();
}

int CorvanelDevice::writeFrame(const ExchangeRequest& r) {
  const QDeadlineTimer deadline(r.timeoutMs);
  bool sent = tcpSocket->write(reinterpret_cast<const char*>(r.tx), r.txLength) == r.txLength;
  while (sent && tcpSocket->bytesToWrite() > 0) {
    const qint64 left = deadline.remainingTime();
    sent = left > 0 && tcpSocket->waitForBytesWritten(static_cast<int>(left));
  }
  if (!sent) {
    qCWarning(lcLink) << "socket write data timeout!!";
    return linkcode::kNotSent;
  }
  qCInfo(lcLink) << "data package send success.";
  return 0;
}

void CorvanelDevice::readUpTo(QByteArray& reply, int size, const QDeadlineTimer& deadline) {
  while (reply.size() < size) {
    if (tcpSocket->bytesAvailable() == 0) {
      const qint64 left = deadline.remainingTime();
      if (left <= 0 || !tcpSocket->waitForReadyRead(static_cast<int>(left))) return;
    }
    reply += tcpSocket->read(size - reply.size());
  }
}

int CorvanelDevice::readReply(const ExchangeRequest& r) {
  // TCP delivers a stream, not messages: the answer is gathered until it is
  // whole, its size known from the acknowledgement or from the reply's head.
  const QDeadlineTimer deadline(r.timeoutMs);
  const bool reads = replies::isReadCommand(r.tx);
  int expected = reads ? replies::kHeadLength : static_cast<int>(replies::kWriteAck.size());
  QByteArray reply;
  readUpTo(reply, expected, deadline);
  if (reads && reply.size() == expected) {
    expected = replies::replyLength(reinterpret_cast<const uint8_t*>(reply.constData()));
    readUpTo(reply, expected, deadline);
  }
  if (reply.isEmpty() || (reads && reply.size() < expected)) {
    logNoReply(QStringLiteral("socket data read timeout!!"));
    return linkcode::kNoReply;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(reply.constData());
  const size_t size = static_cast<size_t>(reply.size());
  if (!reads) {
    const int result = replies::checkAck(bytes, size, replies::kWriteAck);
    // A caller that asked for the acknowledgement checks it itself, so it
    // gets the one the device sent.
    if (result == 0) replies::copyBounded(bytes, size, r);
    return result;
  }
  qCInfo(lcLink).noquote() << "data read:  " + replies::hexText(bytes, size);
  replies::copyBounded(bytes, size, r);
  return 0;
}

CorvanelDevice::DelayPoint CorvanelDevice::delayPoint(const ExchangeRequest&) const {
  // The transport callback keeps the gap between frames itself.
  return DelayPoint::None;
}
