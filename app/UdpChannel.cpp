/*
 * Carries one request frame to a peer over UDP and turns what comes back into a result code.
 * prepare turns down a bad frame and connects, discardStaleInput drops old input, writeFrame sends
 * the frame raw or wrapped as text, and readReply waits for the answer. Bit 7 of frame byte 10
 * marks a read, whose reply goes to the caller's buffer; other frames are writes, whose reply may
 * be checked as an acknowledgement.
 */
#include "app/UdpChannel.h"

#include <QByteArray>
#include <QString>
#include <QtDebug>
#include <algorithm>
#include <cstdio>

namespace {

// The smallest frame: preamble, head, pad and CRC.
constexpr int kMinFrameLength = 22;

// Relies on prepare's length check: a frame of at least 22 bytes has a byte 10.
bool isReadCommand(const ExchangeRequest& r) { return r.tx[10] & 0x80; }

QString hexText(const std::vector<uint8_t>& bytes) {
  return QString::fromLatin1(
      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()))
          .toHex(' '));
}

// A log line naming the peer: the text, the IP, then "port: " and the port.
void logWithPeer(const QString& text, const ExchangeRequest& r) {
  qInfo().noquote() << text + QString::fromStdString(r.peerIp) + QStringLiteral("port: ") +
                           QString::number(r.peerPort);
}

void copyBounded(const std::vector<uint8_t>& reply, const ExchangeRequest& r) {
  if (!r.reads()) return;
  // The smaller size wins: a 30-byte reply for a 22-byte buffer is cut to 22, and a 10-byte reply
  // leaves the buffer's last 12 bytes as they were.
  const size_t n = std::min(reply.size(), static_cast<size_t>(r.rxLength));
  std::copy(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(n), r.rx);
}

template <size_t N>
int checkAck(const std::vector<uint8_t>& reply, const std::array<uint8_t, N>& expected) {
  if (reply.size() != N) {
    qInfo().noquote() << "ack data size error!  " + hexText(reply);
    return linkcode::kAckMismatch;
  }
  if (!std::equal(expected.begin(), expected.end(), reply.begin())) {
    qInfo().noquote() << "ack data error!  " + hexText(reply);
    return linkcode::kAckMismatch;
  }
  return 0;
}

}  // namespace

const std::array<uint8_t, 22> UdpChannel::kAckFrame = {
    0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0xD5, 0x55, 0xAA, 0x00,
    0x00, 0xC0, 0x00, 0x05, 0x00, 0x00, 0x00, 0x8E, 0xC3, 0x0B, 0xEB};

// Single characters rather than a string literal, whose closing zero would make six bytes and fail
// checkAck's exact size test.
const std::array<uint8_t, 5> UdpChannel::kTextAck = {'c', ',', '1', ',', '0'};

std::vector<uint8_t> UdpChannel::textDatagram(const uint8_t* frame, int length) {
  // Leaves out the first 8 bytes and the last 4, then pads with zeros to at least 14. A 22-byte
  // frame keeps 10 bytes and becomes "b,14,", those 10 and four zeros, 19 bytes in all.
  const int n = length - 12;
  const int count = std::max(n, 14);
  char head[16];
  const int headLength = std::snprintf(head, sizeof head, "b,%d,", count);
  // Sized from the frame, so no frame can outgrow it.
  std::vector<uint8_t> datagram(static_cast<size_t>(headLength + count), 0);
  std::copy(head, head + headLength, datagram.begin());
  std::copy(frame + 8, frame + 8 + n, datagram.begin() + headLength);
  return datagram;
}

void UdpChannel::close() {
  locked([&] { link.close(); });
}

int UdpChannel::prepare(const ExchangeRequest& r) {
  if (!r.tx || r.txLength < kMinFrameLength) return linkcode::kBadParameter;
  if (!link.connectTo(r.peerIp, r.peerPort)) {
    logWithPeer(QStringLiteral("data package send failed! ip: "), r);
    return linkcode::kNotSent;
  }
  return 0;
}

// readReply does not match an answer to its request, so a late reply to an earlier frame would
// otherwise pass for this one's.
void UdpChannel::discardStaleInput() { link.discardPending(); }

int UdpChannel::writeFrame(const ExchangeRequest& r) {
  int sent = 0;
  if (r.textFraming) {
    const std::vector<uint8_t> datagram = textDatagram(r.tx, r.txLength);
    sent = link.send(datagram.data(), static_cast<int>(datagram.size()));
  } else {
    sent = link.send(r.tx, r.txLength);
  }
  if (sent <= 0) {
    logWithPeer(QStringLiteral("data package send failed! ip: "), r);
    return linkcode::kNotSent;
  }
  qInfo().noquote() << "data package send success.";
  return 0;
}

int UdpChannel::readReply(const ExchangeRequest& r) {
  std::vector<uint8_t> reply;
  if (!link.receive(reply, r.timeoutMs)) {
    logWithPeer(r.textFraming ? QStringLiteral("data read timeout! ip: ")
                              : QStringLiteral("data read time out! ip: "),
                r);
    return linkcode::kNoReply;
  }
  if (isReadCommand(r)) {
    qInfo().noquote() << "data read:  " + hexText(reply);
    copyBounded(reply, r);
    return 0;
  }
  if (r.textFraming) {
    const int code = checkAck(reply, kTextAck);
    // An acknowledged write whose caller expects the acknowledgement frame
    // gets the standard one, so the core's check sees what the device said.
    if (code == 0 && r.reads() && r.rxLength >= static_cast<int>(kAckFrame.size())) {
      std::copy(kAckFrame.begin(), kAckFrame.end(), r.rx);
    }
    return code;
  }
  // A write with a reply length gets the raw answer unchecked, for the caller to judge; with
  // rxLength 0 the check happens here.
  if (r.rxLength != 0) {
    copyBounded(reply, r);
    return 0;
  }
  return checkAck(reply, kAckFrame);
}

UdpChannel::DelayPoint UdpChannel::delayPoint(const ExchangeRequest& r) const {
  return isReadCommand(r) ? DelayPoint::None : DelayPoint::AfterReply;
}
