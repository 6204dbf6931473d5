// The sending-card exports: the scan, the card count and the virtual card,
// then the operations that look one card up by its id and run on it.
#include "core/base/ExportGuard.h"
#include "core/cards/SendingCardList.h"
#include "core/cards/SendingCardTypes.h"
#include "core/protocol/FixedCommands.h"
#include "vantor/Vantor.h"

namespace {

// Runs op on the card with this id: 7 for a null handle, 150 without a card,
// the communication road's codes for an exception.
template <typename Op>
int WithCard(CoreContext* ctx, int id, Op&& op) {
  // The handle check and the lookup run inside the guard too, so an exception thrown by the lookup
  // becomes a result code just like one thrown by op.
  return GuardedResult(kCommunicationRoad, [&]() -> int {
    if (!ctx) return VANTOR_INVALID_PARAMETER;
    CCardTransBase* card = FindSendingCard(id);
    if (!card) return VANTOR_NO_SENDING_CARD;
    return op(*card);
  });
}

// A null buffer passes only together with length 0; a negative length is refused even when the
// buffer is there.
bool BufferUsable(const void* buffer, int length) { return length >= 0 && (buffer || !length); }

}  // namespace

VANTOR_API int Vantor_ScanLedSystem(CoreContext* ctx) {
  // Only the low byte of the count is returned, so 256 cards would read as 0. A null handle also
  // gives 0, which a caller cannot tell from a scan that found nothing.
  return Guarded(0, [&] { return ctx ? ScanSendingCards() & 0xFF : 0; });
}

VANTOR_API int Vantor_GetTransCardCnt(CoreContext* ctx) {
  // Reads the list as it stands without scanning, and cuts the count to its low byte as the scan
  // does.
  return Guarded(0, [&] { return ctx ? static_cast<int>(SendingCards().size()) & 0xFF : 0; });
}

VANTOR_API void Vantor_AddVirtualTransSoc(CoreContext* ctx) {
  GuardedVoid([&] {
    if (ctx) AddVirtualSocCard();
  });
}

VANTOR_API int Vantor_TransGetInfo(CoreContext* ctx, int card, char* model, uint8_t* fpgaMajor,
                                   uint8_t* fpgaMinor, uint8_t* mcuMajor, uint8_t* mcuMinor,
                                   uint8_t* portCount) {
  return WithCard(ctx, card, [&](CCardTransBase& c) {
    // Stored before GetInfo is called, so the caller has the port count even when GetInfo then
    // returns an error.
    if (portCount) *portCount = static_cast<uint8_t>(c.PortCount());
    return c.GetInfo(model, nullptr, fpgaMajor, fpgaMinor, mcuMajor, mcuMinor);
  });
}

VANTOR_API int Vantor_TransGetConf(CoreContext* ctx, int card, uint16_t* word0, uint16_t* word1,
                                   uint16_t* word2, uint16_t* word3) {
  return WithCard(
      ctx, card, [&](CCardTransBase& c) { return c.GetConf(word0, word1, word2, word3, nullptr); });
}

VANTOR_API int Vantor_TransSetCardResolution(CoreContext* ctx, int card, int width, int height,
                                             int rate) {
  return WithCard(ctx, card, [&](CCardTransBase& c) {
    // The timing block divides by both; such a request never reaches a card.
    if (rate < 1 || rate > 240 || height < 1) return static_cast<int>(VANTOR_INVALID_PARAMETER);
    // Here rate lies in 1 to 240 and height is at least 1; width is passed on unchecked.
    return c.SetCardResolution(width, height, rate);
  });
}

VANTOR_API int Vantor_TransGetCardResolution(CoreContext* ctx, int card, int* width, int* height,
                                             int* rate) {
  return WithCard(ctx, card,
                  [&](CCardTransBase& c) { return c.GetCardResolution(width, height, rate); });
}

VANTOR_API int Vantor_TransFlashProtectOff(CoreContext* ctx, int card) {
  return WithCard(ctx, card, [](CCardTransBase& c) { return c.FlashProtectOff(); });
}

VANTOR_API int Vantor_TransFlashProtectOn(CoreContext* ctx, int card) {
  return WithCard(ctx, card, [](CCardTransBase& c) { return c.FlashProtectOn(); });
}

VANTOR_API int Vantor_TransFlashErase(CoreContext* ctx, int card, uint32_t flashAddress,
                                      char kind) {
  return WithCard(ctx, card, [&](CCardTransBase& c) { return c.FlashErase(flashAddress, kind); });
}

VANTOR_API int Vantor_TransFlashWrite(CoreContext* ctx, int card, uint32_t flashAddress,
                                      const uint8_t* data, int length, int toMcu) {
  return WithCard(ctx, card, [&](CCardTransBase& c) {
    // Tested after the card lookup, so a missing card gives 150 even when the buffer is unusable
    // as well. Length 0 with a null pointer goes on to the card.
    if (!BufferUsable(data, length)) return static_cast<int>(VANTOR_INVALID_PARAMETER);
    return c.FlashWrite(flashAddress, data, length, toMcu);
  });
}

VANTOR_API int Vantor_TransFlashRead(CoreContext* ctx, int card, uint32_t flashAddress,
                                     uint8_t* buffer, int length, int toMcu) {
  return WithCard(ctx, card, [&](CCardTransBase& c) {
    // The same rule as for writing. The pointer is all that can be tested, so the caller must
    // provide room for length bytes.
    if (!BufferUsable(buffer, length)) return static_cast<int>(VANTOR_INVALID_PARAMETER);
    return c.FlashRead(flashAddress, buffer, length, toMcu);
  });
}

VANTOR_API int Vantor_TransFwUpgradeCtrl(CoreContext* ctx, int card, int value) {
  return WithCard(ctx, card, [&](CCardTransBase& c) { return c.FwUpgradeCtrl(value); });
}

VANTOR_API int Vantor_TransReset(CoreContext* ctx, int card) {
  return WithCard(ctx, card, [](CCardTransBase& c) {
    // The reset goes out as a fixed command and not through a method of the card. The lookup still
    // matters: an unknown id ends with 150 and nothing is sent. The address takes the low four
    // bits of the card's id, so id 5 gives 5 and id 17 would give 1.
    return SendResetCommand(FrameAddress::Make(0x81, static_cast<uint8_t>(c.id & 0x0F), 0, 0));
  });
}

VANTOR_API int Vantor_TransEnImageData(CoreContext* ctx, int card, int enable) {
  return WithCard(ctx, card, [&](CCardTransBase& c) { return c.EnImageData(enable); });
}
