/*
 * Sends flash, protection and upgrade commands for the Tovani cards with a single group address,
 * so there is no loop over sub-senders here, and decodes the input resolution from a block of FPGA
 * RAM. Writing, erasing and protecting pass that address straight to shared helpers. Reading
 * differs: the base class fills the buffer first, and one card type then has the same range
 * checked on another group.
 */
#include "core/cards/CardTransTovani.h"

#include "core/cards/SendingCardMath.h"
#include "core/cards/SendingFrameRate.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

namespace {

constexpr int kAllGroups = 7;

int32_t SizeOrZero(uint32_t value) {
  // Both ends are accepted: 3840 stays 3840, while 200 or 4000 becomes 0, so a caller gets 0 for
  // an out-of-range reading and not the raw value.
  return value >= 256 && value <= 3840 ? static_cast<int32_t>(value) : 0;
}

}  // namespace

CCardTransTovani::CCardTransTovani(int32_t cardType, uint8_t cardId)
    : CCardTransTiled(cardType, cardId, TiledFamily::Tovani) {}

int CCardTransTovani::FwUpgradeCtrl(int value) {
  return SendUpgradeControl(GroupAddress(kAllGroups, FrameObject::SendingMcu, false),
                            static_cast<uint8_t>(value));
}

int CCardTransTovani::GetCardResolution(int* width, int* height, int* rate) {
  uint8_t ram[256] = {};
  int version = 0;
  const int result = ReadRateSource(ram, &version);
  // A failed read leaves before rate, width or height is touched.
  if (result != 0) return result;
  if (rate) {
    // The measured rate, whole: 60 when it is out of range; the old value
    // stays when an older card's rate byte is out of range.
    const float measured = MeasureFrameRate(kTiledFrameRateSource, ram, version, -1.0f);
    if (measured >= 0.0f) *rate = FloatToInt32(measured);
  }
  ByteReader in(ram, sizeof ram);
  if (width) *width = SizeOrZero(in.U16(22));
  if (height) *height = SizeOrZero(in.U16(24));
  return 0;
}

int CCardTransTovani::FlashRead(uint32_t flashAddress, uint8_t* buffer, int length, int toMcu) {
  const int result = CCardTransBase::FlashRead(flashAddress, buffer, length, toMcu);
  // The check needs a successful first read, because buffer then holds the data to compare with.
  if (result != 0 || type != kSenderTovani8) return result;
  return VerifyOnGroupOne(toMcu ? FrameObject::SendingMcu : FrameObject::SendingFpga, flashAddress,
                          buffer, length);
}

int CCardTransTovani::FlashWrite(uint32_t flashAddress, const uint8_t* data, int length,
                                 int toMcu) {
  const FrameObject object = toMcu ? FrameObject::SendingMcu : FrameObject::SendingFpga;
  return WriteFlash(GroupAddress(kAllGroups, object, false), flashAddress, data, length, nullptr,
                    nullptr);
}

int CCardTransTovani::FlashErase(uint32_t flashAddress, char kind) {
  // Erasing and protection have no toMcu choice: they address the FPGA object, unlike FlashRead
  // and FlashWrite.
  return EraseFlash(GroupAddress(kAllGroups, FrameObject::SendingFpga, false), flashAddress, kind,
                    true);
}

int CCardTransTovani::FlashProtectOff() {
  return ::FlashProtectOff(GroupAddress(kAllGroups, FrameObject::SendingFpga, false));
}

int CCardTransTovani::FlashProtectOn() {
  return ::FlashProtectOn(GroupAddress(kAllGroups, FrameObject::SendingFpga, false));
}
