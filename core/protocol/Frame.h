// The one builder of request frames: head and addressing block, command,
// fields, then the length field, pad and CRC. Every command's frame is built
// here, whatever sends it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/protocol/ByteWriter.h"
#include "core/protocol/FrameCommands.h"
#include "core/protocol/FrameLayout.h"

class Frame {
 public:
  Frame(const FrameAddress& address, uint8_t command);
  Frame(const FrameAddress& address, FrameCommand command)
      : Frame(address, static_cast<uint8_t>(command)) {}
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // Fields after byte 16, little endian.
  Frame& U8(uint32_t v);
  Frame& U16(uint32_t v);
  Frame& U24(uint32_t v);
  Frame& U32(uint32_t v);
  // n bytes from data; zeros when data is null.
  Frame& Bytes(const void* data, size_t n);
  Frame& Zeros(size_t n);

  // Writes the length field (the field bytes, less the command's quirk),
  // pads and appends the CRC. False when the fields overran the buffer.
  bool Finish();

  const uint8_t* data() const { return buf_.data(); }
  int size() const { return size_; }
  const FrameAddress& address() const { return address_; }

 private:
  FrameAddress address_;
  uint8_t command_;
  std::array<uint8_t, kFrameCapacity> buf_{};
  ByteWriter w_;
  int size_ = 0;
};
