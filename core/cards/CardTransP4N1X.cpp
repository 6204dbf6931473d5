/*
 * Sends flash operations to the card's FPGA and, when the card has more than one sub-sender,
 * repeats them on sub-sender 1 so that both copies stay alike. OnBothFpgas carries the writes,
 * erases and protection switches, while reads are compared through VerifyOnGroupOne. Operations on
 * the MCU are not mirrored.
 */
#include "core/cards/CardTransP4N1X.h"

#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

CCardTrans_P4N1X::CCardTrans_P4N1X(int32_t cardType, uint8_t cardId)
    : CCardTransTiled(cardType, cardId, TiledFamily::P4N1X) {}

bool CCardTrans_P4N1X::MirrorsFlash() const { return SubSenderCount() > 1; }

template <typename Op>
int CCardTrans_P4N1X::OnBothFpgas(Op&& op) {
  const int result = op(SubSenderAddress(0, false));
  // A failure on the first FPGA ends the operation with the second one untouched, so the two can
  // differ until it is repeated successfully.
  if (result != 0 || !MirrorsFlash()) return result;
  return op(SubSenderAddress(1, false));
}

int CCardTrans_P4N1X::FlashRead(uint32_t flashAddress, uint8_t* buffer, int length, int toMcu) {
  const int result = CCardTransBase::FlashRead(flashAddress, buffer, length, toMcu);
  // The buffer already holds the first FPGA's bytes and serves as the reference for the second
  // read.
  if (result != 0 || toMcu || !MirrorsFlash()) return result;
  return VerifyOnGroupOne(FrameObject::SendingFpga, flashAddress, buffer, length);
}

int CCardTrans_P4N1X::FlashWrite(uint32_t flashAddress, const uint8_t* data, int length,
                                 int toMcu) {
  if (toMcu) return CCardTransBase::FlashWrite(flashAddress, data, length, toMcu);
  return OnBothFpgas([&](const FrameAddress& address) {
    return WriteFlash(address, flashAddress, data, length, nullptr, nullptr);
  });
}

int CCardTrans_P4N1X::FlashErase(uint32_t flashAddress, char kind) {
  return OnBothFpgas(
      [&](const FrameAddress& address) { return EraseFlash(address, flashAddress, kind, true); });
}

int CCardTrans_P4N1X::FlashProtectOff() {
  // The :: picks the free function; the member of the same name would hide it.
  return OnBothFpgas([](const FrameAddress& address) { return ::FlashProtectOff(address); });
}

int CCardTrans_P4N1X::FlashProtectOn() {
  return OnBothFpgas([](const FrameAddress& address) { return ::FlashProtectOn(address); });
}

int CCardTrans_P4N1X::WriteExtConfig(const uint8_t* block, int length) {
  // Other types report success without sending.
  if (type != kSenderBraZbq) return 0;
  return SendExtConfig(OwnAddress(FrameObject::SendingMcu, false), block, length);
}

int CCardTrans_P4N1X::GetLookupTableFlag() const { return lookupTableInPsram; }
