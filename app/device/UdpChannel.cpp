/*
 * Exchanges one datagram for one reply with a UDP peer. exchange stores the peer under the
 * channel's lock, and the steps after it read that copy to connect, to choose plain or text
 * framing and to name the peer in the log. How a reply is judged depends on the frame sent: read
 * replies are copied to the caller, while write replies are checked as acknowledgements or handed
 * over.
 */
#include "app/device/UdpChannel.h"

#include <QString>
#include <QtDebug>
#include <algorithm>
#include <cstdio>

#include "app/device/FrameReplies.h"
#include "app/device/LinkLog.h"

namespace {

// The smallest frame: preamble, head, pad and CRC.
constexpr int kMinFrameLength = 22;

// A log line naming the peer: the text, the IP, then "port: " and the port.
QString withPeer(const QString& text, const UdpChannel::Peer& peer) {
  return text + QString::fromStdString(peer.ip) + QStringLiteral("port: ") +
         QString::number(peer.port);
}

void logWithPeer(const QString& text, const UdpChannel::Peer& peer) {
  qCWarning(lcLink).noquote() << withPeer(text, peer);
}

void copyBounded(const std::vector<uint8_t>& reply, const ExchangeRequest& r) {
  replies::copyBounded(reply.data(), reply.size(), r);
}

template <size_t N>
int checkAck(const std::vector<uint8_t>& reply, const std::array<uint8_t, N>& expected) {
  return replies::checkAck(reply.data(), reply.size(), expected);
}

}  // namespace

const std::array<uint8_t, 22> UdpChannel::kAckFrame = replies::kWriteAck;

const std::array<uint8_t, 5> UdpChannel::kTextAck = {'c', ',', '1', ',', '0'};

std::vector<uint8_t> UdpChannel::textDatagram(const uint8_t* frame, int length) {
  // Drops 8 bytes in front and 4 at the end, so length must be at least 12. A 22-byte frame leaves
  // n = 10 and count = 14: the datagram is "b,14,", the 10 body bytes and 4 zeros, 19 bytes in
  // all.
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

int UdpChannel::exchange(const ExchangeRequest& request, const Peer& to) {
  return locked([&] {
    // Set inside the lock, so that an exchange on another thread cannot change the peer halfway
    // through this one.
    peer = to;
    return exchangeLocked(request);
  });
}

void UdpChannel::close() {
  locked([&] { link.close(); });
}

int UdpChannel::prepare(const ExchangeRequest& r) {
  // The steps that follow rely on this check: textDatagram subtracts 12 from the length, and
  // readReply looks into tx to tell reads from writes.
  if (!r.tx || r.txLength < kMinFrameLength) return linkcode::kBadParameter;
  if (!link.connectTo(peer.ip, peer.port)) {
    logWithPeer(QStringLiteral("data package send failed! ip: "), peer);
    return linkcode::kNotSent;
  }
  return 0;
}

void UdpChannel::discardStaleInput() { link.discardPending(); }

int UdpChannel::writeFrame(const ExchangeRequest& r) {
  int sent = 0;
  if (peer.textFraming) {
    const std::vector<uint8_t> datagram = textDatagram(r.tx, r.txLength);
    sent = link.send(datagram.data(), static_cast<int>(datagram.size()));
  } else {
    sent = link.send(r.tx, r.txLength);
  }
  if (sent <= 0) {
    logWithPeer(QStringLiteral("data package send failed! ip: "), peer);
    return linkcode::kNotSent;
  }
  qCInfo(lcLink).noquote() << "data package send success.";
  return 0;
}

int UdpChannel::readReply(const ExchangeRequest& r) {
  std::vector<uint8_t> reply;
  if (!link.receive(reply, r.timeoutMs)) {
    logNoReply(withPeer(peer.textFraming ? QStringLiteral("data read timeout! ip: ")
                                         : QStringLiteral("data read time out! ip: "),
                        peer));
    return linkcode::kNoReply;
  }
  // Comes before the framing test, so a read's reply is copied without an acknowledgement check
  // under either framing.
  if (replies::isReadCommand(r.tx)) {
    qCInfo(lcLink).noquote() << "data read:  " + replies::hexText(reply.data(), reply.size());
    copyBounded(reply, r);
    return 0;
  }
  if (peer.textFraming) {
    const int code = checkAck(reply, kTextAck);
    // An acknowledged write whose caller expects the acknowledgement frame
    // gets the standard one, so the core's check sees what the device said.
    if (code == 0 && r.reads() && r.rxLength >= static_cast<int>(kAckFrame.size())) {
      std::copy(kAckFrame.begin(), kAckFrame.end(), r.rx);
    }
    return code;
  }
  // A plain write whose caller gave room for a reply gets the bytes as they came and a 0; only
  // without that room is the acknowledgement checked here.
  if (r.rxLength != 0) {
    copyBounded(reply, r);
    return 0;
  }
  return checkAck(reply, kAckFrame);
}

UdpChannel::DelayPoint UdpChannel::delayPoint(const ExchangeRequest& r) const {
  return replies::isReadCommand(r.tx) ? DelayPoint::None : DelayPoint::AfterReply;
}
