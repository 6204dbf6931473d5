/*
 * Composes fixed commands as a Frame on the stack, finishes it and hands it to TransactFrame.
 * Commands without fields share SendBare and sending-card blocks share SendBlock, while the others
 * lay out their own fields. When a Frame cannot be finished, the sending functions return
 * VANTOR_INVALID_PARAMETER and nothing goes out. The two Build functions stop before sending: they
 * copy the encoded bytes to the caller and return 0 on failure.
 */
#include "core/protocol/FixedCommands.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/base/Clock.h"
#include "core/protocol/Frame.h"
#include "core/protocol/Transaction.h"
#include "vantor/Vantor.h"

namespace {

// A frame without fields is 22 bytes: the 17-byte head, one pad byte and the CRC. That is exactly
// the minimum TransactFrame accepts.
int SendBare(const FrameAddress& address, FrameCommand command, int delayMs) {
  Frame f(address, command);
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  return TransactFrame(f, nullptr, 0, delayMs);
}

int SendBlock(const FrameAddress& address, FrameCommand command, const uint8_t* data, int length) {
  // Checked before the cast to size_t, where a negative length would turn into a huge one. Null
  // data passes with length 0 only, since Frame::Bytes would otherwise send zeros in place of the
  // missing block.
  if (length < 0 || length > static_cast<int>(kFrameMaxData) || (!data && length > 0)) {
    return VANTOR_INVALID_PARAMETER;
  }
  Frame f(address, command);
  f.Bytes(data, static_cast<size_t>(length));
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  return TransactFrame(f, nullptr, 0, 0);
}

int CopyOut(const Frame& f, uint8_t* out) {
  if (!out) return 0;
  std::memcpy(out, f.data(), static_cast<size_t>(f.size()));
  return f.size();
}

}  // namespace

int SendResetCommand(const FrameAddress& address) {
  return SendBare(address, FrameCommand::Reset, 0);
}

int SendGenAddrCommand(FrameAddress& address) {
  // Written into the caller's address, so the change stays there even when sending fails. It must
  // precede the Frame, which copies the address.
  address.bytes[4] = 0xFF;
  address.bytes[5] = 0xFF;
  Frame f(address, FrameCommand::GenAddr);
  f.U16(0);
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  return TransactFrame(f, nullptr, 0, 0);
}

int ReadProductInfo(const FrameAddress& address, uint8_t out[kProductInfoSize]) {
  Frame f(address, FrameCommand::GetProductInfo);
  f.U16(kProductInfoSize);
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  std::array<uint8_t, kReplyOverhead + kProductInfoSize> reply{};
  int result = TransactFrame(f, reply.data(), static_cast<int>(reply.size()), 0);
  // The finished frame is reused for the one retry after any error. TransactFrame zeroes the reply
  // buffer first, so nothing of the failed attempt remains.
  if (result != VANTOR_OK)
    result = TransactFrame(f, reply.data(), static_cast<int>(reply.size()), 0);
  if (result == VANTOR_OK && out) std::memcpy(out, reply.data() + kFrameHeadSize, kProductInfoSize);
  return result;
}

int EraseFlash(const FrameAddress& address, uint32_t flashAddress, int kind, bool wait) {
  const bool sector = kind == kEraseKindSector;
  Frame f(address, sector ? FrameCommand::FlashEraseSector : FrameCommand::FlashEraseBlock);
  f.U24(flashAddress);
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  // A delay of 0 is not an immediate return after a live transfer: TransactFrame still applies its
  // own minimum wait.
  const int delay = wait ? (sector ? kEraseSectorWaitMs : kEraseBlockWaitMs) : 0;
  return TransactFrame(f, nullptr, 0, delay);
}

int FlashProtectOff(const FrameAddress& address) {
  return SendBare(address, FrameCommand::FlashProtectOff, kFlashProtectWaitMs);
}

int FlashProtectOn(const FrameAddress& address) {
  return SendBare(address, FrameCommand::FlashProtectOn, kFlashProtectWaitMs);
}

int SendWaveCodeEnd(const FrameAddress& address) {
  return SendBare(address, FrameCommand::WaveCodeEnd, 0);
}

int SendTimingBlock(const FrameAddress& address, const uint8_t* data, int length) {
  return SendBlock(address, FrameCommand::SendingTimingBlock, data, length);
}

int SendExtConfig(const FrameAddress& address, const uint8_t* data, int length) {
  return SendBlock(address, FrameCommand::SendingExtConfig, data, length);
}

int SendUpgradeControl(const FrameAddress& address, uint8_t value) {
  Frame f(address, FrameCommand::SendingUpgradeControl);
  f.U8(value);
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  return TransactFrame(f, nullptr, 0, 0);
}

int SendOutputWindow(const FrameAddress& address, const uint8_t block[kOutputWindowSize]) {
  if (!block) return VANTOR_INVALID_PARAMETER;
  return SendBlock(address, FrameCommand::SendingOutputWindow, block, kOutputWindowSize);
}

int BroadcastCtrlBlock() {
  std::array<uint8_t, 19> block{};
  block[15] = 0x40;
  block[16] = 0x7F;
  block[17] = 0x1F;
  Frame f(FrameAddress::Make(kBroadcastObjectByte), FrameCommand::RamWrite);
  f.U16(0).Bytes(block.data(), block.size());
  if (!f.Finish()) return VANTOR_INVALID_PARAMETER;
  const int result = TransactFrame(f, nullptr, 0, 0);
  if (result != VANTOR_OK) return result;
  // Adds to the wait inside TransactFrame, because the start time is taken after that call has
  // returned.
  WaitSinceMs(GetClock().NowMs(), kCtrlBlockWaitMs);
  return VANTOR_OK;
}

int BuildDriverRegFrame(const FrameAddress& address, const uint8_t* data, int length,
                        uint8_t* out) {
  constexpr size_t kChunk = 64;
  std::array<uint8_t, kChunk> chunk{};
  // Data beyond 64 bytes is ignored, and shorter data keeps the zeros of chunk: 10 bytes in leave
  // 54 zeros behind them.
  if (data && length > 0) std::memcpy(chunk.data(), data, std::min<size_t>(length, kChunk));
  Frame f(address, FrameCommand::PsramWrite);
  f.U24(0x1E03C0).Bytes(chunk.data(), chunk.size());
  if (!f.Finish()) return 0;
  return CopyOut(f, out);
}

int BuildRamWriteFrame(const FrameAddress& address, uint32_t ramAddress, const uint8_t block[256],
                       uint8_t* out) {
  Frame f(address, FrameCommand::RamWrite);
  // 17 head bytes, 2 address bytes and 256 of data make 275; one pad byte and the CRC bring the
  // frame to 280. A null block is encoded as zeros.
  f.U16(ramAddress).Bytes(block, 256);
  if (!f.Finish()) return 0;
  return CopyOut(f, out);
}
