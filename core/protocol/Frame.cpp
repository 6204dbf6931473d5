/*
 * Builds a request frame in a fixed buffer: the constructor writes the head with a zero length
 * field, the chained calls append fields behind it, and Finish sets the length and adds pad and
 * CRC. An overrun is not reported by the field calls but by Finish, and size() stays 0 until that
 * succeeds.
 */
#include "core/protocol/Frame.h"

#include "core/protocol/FrameCrc.h"

Frame::Frame(const FrameAddress& address, uint8_t command)
    : address_(address), command_(command), w_(buf_.data(), buf_.size()) {
  w_.AppendFill(kFramePreambleByte, kFramePreambleSize);
  w_.AppendU8(kFrameStartByte);
  w_.AppendBytes(address.bytes.data(), address.bytes.size());
  w_.AppendU8(command);
  w_.AppendU16(0);  // the length field, set by Finish
}

Frame& Frame::U8(uint32_t v) {
  w_.AppendU8(v);
  return *this;
}
Frame& Frame::U16(uint32_t v) {
  w_.AppendU16(v);
  return *this;
}
Frame& Frame::U24(uint32_t v) {
  w_.AppendU24(v);
  return *this;
}
Frame& Frame::U32(uint32_t v) {
  w_.AppendU32(v);
  return *this;
}
Frame& Frame::Bytes(const void* data, size_t n) {
  if (data) {
    w_.AppendBytes(data, n);
  } else {
    w_.AppendFill(0, n);
  }
  return *this;
}
Frame& Frame::Zeros(size_t n) {
  w_.AppendFill(0, n);
  return *this;
}

bool Frame::Finish() {
  if (!w_.ok()) return false;
  const size_t fields = w_.position() - kFrameHeadSize;
  const size_t quirk = LookupCommand(command_).lengthFieldShortBy;
  // Must come before the CRC, which covers the length field. A 256-byte RAM write stores 258, as
  // its 2 address bytes count too.
  w_.PutU16(kFrameLengthOffset, static_cast<uint32_t>(fields >= quirk ? fields - quirk : 0));
  int length = static_cast<int>(w_.position());
  if (!AppendFrameCrc(buf_.data(), length, buf_.size())) return false;
  size_ = length;
  return true;
}
