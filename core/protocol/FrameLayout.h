// Frame layout on the wire: fixed header, address block, command code, byte
// count, command fields, padding to an even size, and a trailing CRC-32.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Byte offsets and sizes of a request frame.
inline constexpr size_t kFramePreambleSize = 7;  // bytes 0-6 are 0x55
inline constexpr uint8_t kFramePreambleByte = 0x55;
inline constexpr uint8_t kFrameStartByte = 0xD5;  // byte 7
inline constexpr size_t kFrameAddressOffset = 8;  // bytes 8-13
inline constexpr size_t kFrameObjectOffset = 10;
inline constexpr size_t kFrameSenderOffset = 11;
inline constexpr size_t kFrameScreenOffset = 12;
inline constexpr size_t kFrameCardOffset = 13;
inline constexpr size_t kFrameCommandOffset = 14;
inline constexpr size_t kFrameLengthOffset = 15;  // uint16
inline constexpr size_t kFrameHeadSize = 17;      // fields start here
inline constexpr size_t kFrameCrcSize = 4;
// The buffer each frame is built in. Head, fields, pad and CRC always fit,
// which bounds a command's own data to kFrameMaxData bytes.
inline constexpr size_t kFrameCapacity = 1280;
inline constexpr size_t kFrameMaxData = kFrameCapacity - kFrameHeadSize - kFrameCrcSize;
// A reply is the 17-byte head, the data and the CRC (no pad); an
// acknowledgement is a 22-byte reply without data.
inline constexpr int kReplyOverhead = static_cast<int>(kFrameHeadSize + kFrameCrcSize);
inline constexpr int kAckLength = 22;

// Low nibble of the object byte.
enum class FrameObject : uint8_t {
  Pc = 0,
  SendingFpga = 1,
  SendingMcu = 2,
  ReceivingCard = 3,
  ReceivingMcu = 4,
  SocSendingCard = 8,
};

enum class AddressMode : int {
  OneCard = 0,         // a single card behind a given sending card and port
  OneScreen = 1,       // the cards of a screen
  AllCards = 2,        // all receiving cards at once
  SenderAllPorts = 3,  // the same card address on each port of a sending card
};

// Object byte bits.
inline constexpr uint8_t kObjectMask = 0x0F;
inline constexpr uint8_t kReadFlag = 0x80;
// The broadcast presets: receiving cards in port group 7 behind every
// sending card, and one card before FillFrameAddress runs.
inline constexpr uint8_t kBroadcastObjectByte = 0x73;
inline constexpr uint8_t kOneCardObjectByte = 0x03;
inline constexpr uint8_t kAllScreens = 0xFF;  // only its low six bits reach the wire

// The six address bytes at offset 8 of every frame (two sync bytes, then
// object, sender, screen and card). A target's address is built once and
// copied into each frame sent to it.
struct FrameAddress {
  std::array<uint8_t, 6> bytes{0x55, 0xAA, kOneCardObjectByte, 0xFF, 0xFF, 0xFF};

  static FrameAddress Make(uint8_t objectByte, uint8_t sender = 0xFF, uint8_t screen = 0xFF,
                           uint8_t card = 0xFF) {
    FrameAddress a;
    a.bytes = {0x55, 0xAA, objectByte, sender, screen, card};
    return a;
  }
  uint8_t objectByte() const { return bytes[2]; }
  uint8_t senderByte() const { return bytes[3]; }
  uint8_t screenByte() const { return bytes[4]; }
  uint8_t cardAddress() const { return bytes[5]; }
  int object() const { return bytes[2] & kObjectMask; }
  bool operator==(const FrameAddress&) const = default;
};

// Fills the object, sender, screen and card bytes for the mode and leaves
// the sync bytes alone. The object is always the receiving
// card. OneCard asks the sending-card lookup for the wire net port and the
// port group of the first card with this id.
void FillFrameAddress(FrameAddress& address, uint8_t sendingCard, int netPort, uint8_t cardAddress,
                      uint8_t screen, bool read, AddressMode mode);
