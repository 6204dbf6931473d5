// The one road of every frame to the device: the program's transport
// callback, the drop bits and send-only mode, the acknowledgement, the reply
// checks, the command log and the minimum spacing between frames.
#pragma once

#include <cstdint>

#include "core/protocol/FrameLayout.h"

class Frame;

// transferMode bits: one drop bit per object, and send-only mode.
inline constexpr uint8_t kDropSendingFpga = 0x01;
inline constexpr uint8_t kDropSendingMcu = 0x02;
inline constexpr uint8_t kDropReceivingCard = 0x04;
inline constexpr uint8_t kDropReceivingMcu = 0x08;
inline constexpr uint8_t kDropSocSendingCard = 0x10;
inline constexpr uint8_t kSendOnlyMode = 0x80;

// Minimum spacing after a frame that expected a reply or acknowledgement,
// and after one that expected none.
inline constexpr int kWaitAfterReplyMs = 2;
inline constexpr int kWaitAfterWriteMs = 4;

// Sends length bytes of frame to the object of address and, when replyLength
// is above 0, collects and checks exactly that many reply bytes (17-byte
// head, data, CRC). The reply buffer is zeroed first. Returns 0, 1101 (reply
// in send-only mode, no transport for a read, or a reply length of 1-20),
// 1104 (reply CRC), 1105 (reply preamble), 7 (a frame that is no frame) or
// the transport's own code. Frames to a dropped object return 0 at once.
int TransactFrame(const FrameAddress& address, const uint8_t* frame, int length, uint8_t* reply,
                  int replyLength, int delayMs);

// The same for a finished frame, addressed by the block it was built with.
int TransactFrame(const Frame& frame, uint8_t* reply, int replyLength, int delayMs);
