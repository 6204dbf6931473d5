/*
 * Carries one finished frame through the registered transfer callback and judges the outcome.
 * TransactFrame checks the frame, skips targets the transfer mode drops and checks the reply
 * arguments; then it either passes the frame on in send-only mode or makes a live exchange. A live
 * exchange logs the sent frame, verifies the reply if one is due, and ends with a wait. Mode,
 * callback and acknowledgement switch come from the shared settings.
 */
#include "core/protocol/Transaction.h"

#include <algorithm>
#include <cstring>

#include "core/base/Clock.h"
#include "core/base/DebugLog.h"
#include "core/base/LibrarySettings.h"
#include "core/protocol/CommandLog.h"
#include "core/protocol/Frame.h"
#include "core/protocol/FrameCrc.h"
#include "vantor/Vantor.h"

namespace {

// The kinds are FrameObject codes; others, such as 0 for Pc, are not dropped.
bool IsDropped(uint8_t transferMode, int kind) {
  switch (kind) {
    case 1:
      return transferMode & kDropSendingFpga;
    case 2:
      return transferMode & kDropSendingMcu;
    case 3:
      return transferMode & kDropReceivingCard;
    case 4:
      return transferMode & kDropReceivingMcu;
    case 8:
      return transferMode & kDropSocSendingCard;
    default:
      return false;
  }
}

bool PreambleIsGood(const uint8_t* reply) {
  for (size_t i = 0; i < kFramePreambleSize; ++i) {
    if (reply[i] != kFramePreambleByte) return false;
  }
  return reply[kFramePreambleSize] == kFrameStartByte;
}

// Checks a complete reply as the device's answer and logs it when good.
int CheckReply(const uint8_t* reply, int replyLength) {
  uint32_t computed = 0;
  uint32_t received = 0;
  // The CRC says nothing about bytes 0-7, hence the separate preamble check. A reply must pass
  // both to be counted and logged.
  if (!ReplyCrcMatches(reply, replyLength, &computed, &received)) {
    DebugLog("********************checksum err: pc=0x%08x, read=0x%08x..********************\n",
             computed, received);
    return VANTOR_COMM_CHECKSUM;
  }
  if (!PreambleIsGood(reply)) {
    DebugLog("********************read data error(header data error)********************\n");
    return VANTOR_COMM_DATA_ERROR;
  }
  CountReceivedFrame();
  LogFrameToCommandLog(0, reply, replyLength);
  return VANTOR_OK;
}

}  // namespace

int TransactFrame(const FrameAddress& address, const uint8_t* frame, int length, uint8_t* reply,
                  int replyLength, int delayMs) {
  // A Frame whose Finish failed has size 0 and stops here.
  if (!frame || length < kAckLength || length > static_cast<int>(kFrameCapacity)) {
    return VANTOR_INVALID_PARAMETER;
  }
  if (reply && replyLength > 0) std::memset(reply, 0, static_cast<size_t>(replyLength));

  LibrarySettings& s = Settings();
  const int kind = address.object();
  // Placed after the clearing and before the reply checks: a dropped read returns VANTOR_OK with a
  // zeroed buffer, and unusable reply arguments go unreported.
  if (IsDropped(s.transferMode, kind)) return VANTOR_OK;
  // A reply shorter than head and CRC cannot be checked; one without a
  // buffer cannot be stored.
  if (replyLength < 0 || (replyLength > 0 && (replyLength < kReplyOverhead || !reply))) {
    return VANTOR_COMM_INVALID_PARAMETER;
  }

  if (s.transferMode & kSendOnlyMode) {
    if (replyLength > 0) return VANTOR_COMM_INVALID_PARAMETER;
    if (!s.transferCallback) return VANTOR_OK;
    // A recording that failed must not pass for a complete one.
    return s.transferCallback(frame, length, reply, 0, kind, delayMs, s.transferUser);
  }

  // Without a transport a write is simply not sent, but a read has no answer.
  if (!s.transferCallback) return replyLength > 0 ? VANTOR_COMM_INVALID_PARAMETER : VANTOR_OK;

  uint8_t ack[kAckLength] = {};
  uint8_t* rx = reply;
  int rxLength = replyLength;
  // An acknowledged write becomes a 22-byte read into a local buffer, so CheckReply can fail a
  // write for which the caller asked no reply.
  if (s.writeAckEnabled && replyLength == 0) {
    rx = ack;
    rxLength = kAckLength;
  }

  int result = s.transferCallback(frame, length, rx, rxLength, kind, 0, s.transferUser);
  if (result == VANTOR_OK) {
    CountSentFrame();
    LogFrameToCommandLog(1, frame, length);
    if (rxLength > 0) result = CheckReply(rx, rxLength);
  }

  // The wait also follows a failed transfer or a bad reply. The larger of the two delays applies,
  // not their sum, so a caller can lengthen the minimum but not shorten it.
  const int minimum = rxLength > 0 ? kWaitAfterReplyMs : kWaitAfterWriteMs;
  WaitSinceMs(GetClock().NowMs(), static_cast<uint32_t>(std::max(delayMs, minimum)));
  return result;
}

int TransactFrame(const Frame& frame, uint8_t* reply, int replyLength, int delayMs) {
  return TransactFrame(frame.address(), frame.data(), frame.size(), reply, replyLength, delayMs);
}
