/*
 * Drives the two SoC sending cards by packing small blocks or frames and sending them to frame
 * object SocSendingCard. Init settles the library-wide writeAckEnabled flag, which both classes
 * share through Settings(), so the last card initialised decides it. The usual parameter writes
 * return 0 without sending anything, and the frame rate is copied from the settings instead of
 * being measured.
 */
#include "core/cards/CardTransSoc.h"

#include <cstring>

#include "core/base/LibrarySettings.h"
#include "core/cards/SendingCardTypes.h"
#include "core/protocol/ByteWriter.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"
#include "core/protocol/Frame.h"
#include "core/protocol/Transaction.h"

namespace {

constexpr int kConfigBytes = 8;

// Sets transferMode for its lifetime and puts the old mode back however the
// scope is left.
class TransferModeOverride {
 public:
  // The old mode is captured in the initialiser, before the body overwrites it.
  explicit TransferModeOverride(uint8_t mode) : kept_(Settings().transferMode) {
    Settings().transferMode = mode;
  }
  // Copying is barred because a second object would restore the mode a second time, possibly after
  // someone else had changed it.
  TransferModeOverride(const TransferModeOverride&) = delete;
  TransferModeOverride& operator=(const TransferModeOverride&) = delete;
  ~TransferModeOverride() { Settings().transferMode = kept_; }

 private:
  uint8_t kept_;
};

}  // namespace

void CCardTransSocBase::ResetFrameRate() { frameRate = Settings().srcFrameRate; }

int CCardTransSocBase::WriteParamToRam(PortArea*, ImageLineEntry*, int, int16_t, ChunkCallback,
                                       void*) {
  return 0;
}

int CCardTransSocBase::SaveParamToFlash(PortArea*, ImageLineEntry*, int, int16_t, ChunkCallback,
                                        void*) {
  return 0;
}

int CCardTransSocBase::SetOutputWindow(float frameRate, int x, int y, int width, int height,
                                       int value0, int value1, int value2) {
  uint8_t block[kOutputWindowSize] = {};
  ByteWriter out(block, sizeof block);
  // The cast drops the fraction, so 59.94 is sent as 59.
  out.PutU8(0, static_cast<uint32_t>(static_cast<int>(frameRate)));
  out.PutU16(1, static_cast<uint32_t>(width));
  out.PutU16(3, static_cast<uint32_t>(height));
  out.PutU8(5, static_cast<uint32_t>(value2));
  out.PutU8(6, static_cast<uint32_t>(value0));
  out.PutU8(7, static_cast<uint32_t>(value1));
  out.PutU16(8, static_cast<uint32_t>(x));
  out.PutU16(10, static_cast<uint32_t>(y));
  return SendOutputWindow(OwnAddress(FrameObject::SocSendingCard, false), block);
}

void CCardTransSoc::Init() {
  LibrarySettings& settings = Settings();
  // Acknowledgements start off and stay off when the read fails or bit 0 of the first
  // configuration byte is clear.
  settings.writeAckEnabled = 0;
  uint8_t config[kConfigBytes] = {};
  if (ReadRam(OwnAddress(FrameObject::SocSendingCard, true), 0, config, sizeof config) != 0) return;
  if (!(config[0] & 0x01)) return;
  settings.writeAckEnabled = 1;
  // Bit 1 already set means the card needs no write, and the flag stays at 1.
  if (config[0] & 0x02) return;
  // Switching acknowledgements on is itself acknowledged; they stay on only
  // when that write succeeded.
  config[0] |= 0x02;
  if (WriteRam(OwnAddress(FrameObject::SocSendingCard, false), 0, config, sizeof config) != 0) {
    settings.writeAckEnabled = 0;
  }
}

int CCardTransSoc::WriteLevelTable(const uint8_t* data, int length, int level, int part,
                                   ChunkCallback callback, void* context) {
  // Starting from the refusal lets the callback hear about a rejected table too.
  int result = VANTOR_INVALID_PARAMETER;
  // Null data is accepted only with length 0, which sends just the level and part bytes.
  if (length >= 0 && length <= kLevelTableMaxBytes && (data || length == 0)) {
    Frame frame(OwnAddress(FrameObject::SocSendingCard, false), FrameCommand::SendingLevelTable);
    frame.U8(static_cast<uint32_t>(level)).U8(static_cast<uint32_t>(part));
    frame.Bytes(data, static_cast<size_t>(length));
    result = frame.Finish() ? TransactFrame(frame, nullptr, 0, 0) : VANTOR_INVALID_PARAMETER;
  }
  // The reported size is fixed at 384, the 382-byte maximum plus the level and part bytes, however
  // short the table was.
  if (callback) callback(result, kLevelTableReportedBytes, context);
  return result;
}

int CCardTransSoc::WriteExtConfig(const uint8_t* block, int length) {
  return SendExtConfig(OwnAddress(FrameObject::SocSendingCard, false), block, length);
}

void CCardTransVT_C3TV::Init() { Settings().writeAckEnabled = 1; }

int CCardTransVT_C3TV::GetInfo(char* model, int32_t* typeOut, uint8_t* fpgaMajor,
                               uint8_t* fpgaMinor, uint8_t* mcuMajor, uint8_t* mcuMinor) {
  uint8_t info[kProductInfoBytes] = {};
  // The inner scope ends the override right after the read, so the mode is back before the result
  // is looked at.
  int result = 0;
  {
    const TransferModeOverride open(0);
    result = ReadProductInfo(OwnAddress(FrameObject::SendingFpga, true), info);
  }
  if (result != 0) return result;
  // The high nibble is the major version and the low one the minor: 0x23 reads as 2 and 3.
  if (fpgaMajor) *fpgaMajor = info[8] >> 4;
  if (fpgaMinor) *fpgaMinor = info[8] & 0x0F;
  if (mcuMajor) *mcuMajor = info[9] >> 4;
  if (mcuMinor) *mcuMinor = info[9] & 0x0F;
  // Exactly kModelTextBytes are copied and no terminator is added, so the caller's buffer must
  // hold that many.
  if (model) std::memcpy(model, info, kModelTextBytes);
  if (typeOut) *typeOut = SenderTypeFromProductName(reinterpret_cast<const char*>(info));
  return 0;
}

int CCardTransVT_C3TV::SendRawCommand(const uint8_t* data, int length) {
  // A negative length must be refused before the cast to size_t would turn it into a huge count.
  if (length < 0 || (!data && length > 0)) return VANTOR_INVALID_PARAMETER;
  Frame frame(OwnAddress(FrameObject::SocSendingCard, false), FrameCommand::SendingRawCommand);
  frame.Bytes(data, static_cast<size_t>(length));
  if (!frame.Finish()) return VANTOR_INVALID_PARAMETER;
  return TransactFrame(frame, nullptr, 0, 0);
}
