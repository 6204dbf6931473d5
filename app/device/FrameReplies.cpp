/*
 * Measures, copies and compares reply bytes that the caller has already received, keeping no state
 * between calls.
 */
#include "app/device/FrameReplies.h"

#include <QByteArray>
#include <QtDebug>
#include <algorithm>

#include "app/device/LinkLog.h"

namespace replies {

int replyLength(const uint8_t* head) {
  // The length is little-endian: bytes 0x02, 0x01 mean 258 data bytes, 279 in all.
  return kHeadLength + (head[15] | (head[16] << 8)) + kCrcLength;
}

QString hexText(const uint8_t* bytes, size_t size) {
  return QString::fromLatin1(
      QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(size)).toHex(' '));
}

void copyBounded(const uint8_t* reply, size_t size, const ExchangeRequest& r) {
  if (!r.reads()) return;
  // A shorter reply leaves the rest of rx untouched.
  std::copy_n(reply, std::min(size, static_cast<size_t>(r.rxLength)), r.rx);
}

int checkAck(const uint8_t* reply, size_t size, const uint8_t* expected, size_t expectedSize) {
  // Sizes must match first, because std::equal reads expectedSize bytes from reply.
  if (size != expectedSize) {
    qCWarning(lcLink).noquote() << "ack data size error!  " + hexText(reply, size);
    return linkcode::kAckMismatch;
  }
  if (!std::equal(expected, expected + expectedSize, reply)) {
    qCWarning(lcLink).noquote() << "ack data error!  " + hexText(reply, size);
    return linkcode::kAckMismatch;
  }
  return 0;
}

}  // namespace replies
