// The raw receiving-card exports. Each reaches a single card through its
// sending card, port, screen and address; address generation reaches all.
#include "core/base/ExportGuard.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"
#include "core/protocol/Frame.h"
#include "core/protocol/Transaction.h"

namespace {

// Builds the address the single-card exports send to. The read flag must match the direction of
// the command that uses it. The sending card, screen and card are cut to their low 8 bits, so 256
// would address 0; callers should stay within 0 to 255.
FrameAddress OneCard(int sendingCard, int netPort, int screen, int card, bool read) {
  FrameAddress a;
  FillFrameAddress(a, static_cast<uint8_t>(sendingCard), netPort, static_cast<uint8_t>(card),
                   static_cast<uint8_t>(screen), read, AddressMode::OneCard);
  return a;
}

// What every export of this file shares: 7 for a null handle, and the
// communication road's codes for an exception.
template <typename Body>
int Export(CoreContext* ctx, Body&& body) {
  if (!ctx) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kCommunicationRoad, std::forward<Body>(body));
}

// Broadcasts the address generation twice. The first result is dropped, so a failure there does
// not stop the second round, whose code is the one returned.
int GenerateAddressesTwice() {
  FrameAddress all = FrameAddress::Make(kBroadcastObjectByte);
  SendGenAddrCommand(all);
  return SendGenAddrCommand(all);
}

}  // namespace

VANTOR_API int Vantor_RevAddrGenerate(CoreContext* ctx) {
  return Export(ctx, [] { return GenerateAddressesTwice(); });
}

VANTOR_API int Vantor_RevReset(CoreContext* ctx, int sendingCard, int netPort, int screen,
                               int card) {
  return Export(
      ctx, [&] { return SendResetCommand(OneCard(sendingCard, netPort, screen, card, false)); });
}

// A separate step for the caller: the usual order, as in CoreContext::SaveParams, is protection
// off, erase, write, protection on.
VANTOR_API int Vantor_RevFlashProtectOff(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                         int card) {
  return Export(
      ctx, [&] { return FlashProtectOff(OneCard(sendingCard, netPort, screen, card, false)); });
}

// The closing step of a flash change. A caller should also reach it after a failed erase or write,
// as CoreContext::SaveParams does, or the card stays unprotected.
VANTOR_API int Vantor_RevFlashProtectOn(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                        int card) {
  return Export(ctx,
                [&] { return FlashProtectOn(OneCard(sendingCard, netPort, screen, card, false)); });
}

VANTOR_API int Vantor_RevFlashErase(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                    int card, uint32_t flashAddress, char kind) {
  return Export(ctx, [&] {
    // The kind decides how much is cleared. SaveRoad.cpp uses 'B' for a block of 0x10000 bytes, so
    // 'B' at 0x20000 clears up to 0x2FFFF, and kEraseKindSector for 0x1000 bytes.
    return EraseFlash(OneCard(sendingCard, netPort, screen, card, false), flashAddress, kind, true);
  });
}

VANTOR_API int Vantor_RevFlashWrite(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                    int card, uint32_t flashAddress, const uint8_t* data,
                                    int length) {
  return Export(ctx, [&] {
    // Programming flash can only clear bits, so the range normally has to be erased first. The two
    // nulls mean no progress is reported.
    return WriteFlash(OneCard(sendingCard, netPort, screen, card, false), flashAddress, data,
                      length, nullptr, nullptr);
  });
}

VANTOR_API int Vantor_RevFlashRead(CoreContext* ctx, int sendingCard, int netPort, int screen,
                                   int card, uint32_t flashAddress, uint8_t* buffer, int length) {
  return Export(ctx, [&] {
    // The address is built with the read flag set, unlike the erase and write above. The buffer
    // must have room for length bytes.
    return ReadFlash(OneCard(sendingCard, netPort, screen, card, true), flashAddress, buffer,
                     length);
  });
}

VANTOR_API int Vantor_RevRamWrite(CoreContext* ctx, int sendingCard, int netPort, int card,
                                  uint32_t ramAddress, const uint8_t* data, int length) {
  return Export(ctx, [&] {
    // This export has no screen parameter, so the address is left open to all screens; the sending
    // card, port and card number still pick the card.
    return WriteRam(OneCard(sendingCard, netPort, kAllScreens, card, false), ramAddress, data,
                    length);
  });
}

VANTOR_API int Vantor_RevRamRead(CoreContext* ctx, int sendingCard, int netPort, int card,
                                 uint32_t ramAddress, uint8_t* buffer, int length) {
  return Export(ctx, [&] {
    return ReadRam(OneCard(sendingCard, netPort, kAllScreens, card, true), ramAddress, buffer,
                   length);
  });
}

VANTOR_API int Vantor_RevPsramWrite(CoreContext* ctx, int sendingCard, int netPort, int card,
                                    int bank, int row, int column, const uint8_t* data, int length,
                                    int rowLength) {
  return Export(ctx, [&] {
    // The data starts at the given bank, row and column, and the caller chooses the row length. No
    // progress is reported.
    return WritePsram(OneCard(sendingCard, netPort, kAllScreens, card, false), bank, row, column,
                      data, length, 1, rowLength, nullptr, nullptr);
  });
}

VANTOR_API int Vantor_RevPsramRead(CoreContext* ctx, int sendingCard, int netPort, int card,
                                   int bank, int row, int column, uint8_t* buffer, int length,
                                   int rowLength) {
  return Export(ctx, [&] {
    return ReadPsram(OneCard(sendingCard, netPort, kAllScreens, card, true), bank, row, column,
                     buffer, length, rowLength);
  });
}

VANTOR_API int Vantor_RevWaveCodeWrite(CoreContext* ctx, int sendingCard, int netPort, int card,
                                       int bank, const uint8_t* data, int length) {
  return Export(ctx, [&] {
    return WriteWaveCodeData(OneCard(sendingCard, netPort, kAllScreens, card, false), bank, data,
                             length, nullptr, nullptr);
  });
}

VANTOR_API int Vantor_RevWaveCodeEnd(CoreContext* ctx, int sendingCard, int netPort, int card) {
  return Export(ctx, [&] {
    // Carries no bank and no data, so it is not tied to one particular Vantor_RevWaveCodeWrite
    // call.
    return SendWaveCodeEnd(OneCard(sendingCard, netPort, kAllScreens, card, false));
  });
}

VANTOR_API int Vantor_RevWaveCodeRead(CoreContext* ctx, int sendingCard, int netPort, int card,
                                      int bank, uint8_t* buffer, int length) {
  return Export(ctx, [&] {
    // Wave code is read back as ordinary PSRAM: from row 0 and column kWaveCodeBase of the bank,
    // with a fixed row length of 64 instead of one chosen by the caller.
    return ReadPsram(OneCard(sendingCard, netPort, kAllScreens, card, true), bank, 0, kWaveCodeBase,
                     buffer, length, 64);
  });
}

VANTOR_API int Vantor_GetRevInfo(CoreContext* ctx, int sendingCard, int netPort, int card,
                                 char* model, uint8_t* firstDigit, uint8_t* secondDigit) {
  return Export(ctx, [&] {
    // Goes to every card, not only the one being asked. A failure returns here, before any output
    // has been written.
    if (const int r = GenerateAddressesTwice()) return r;
    uint8_t block[CardFlash::kProductInfoSize] = {};
    // Takes 63 for the screen, the value SaveRoad.cpp names kEveryScreen, because the caller gives
    // none.
    const FrameAddress a = OneCard(sendingCard, netPort, 63, card, true);
    if (const int r = ReadFlash(a, CardFlash::kProductInfo, block, sizeof block)) return r;
    // The digits are nibbles: each fits the caller's byte.
    int first = 0;
    int second = 0;
    // The digits go into locals first, so either output pointer may be null. The size of model is
    // not passed on, so the caller has to provide enough room.
    CCardRecASIC::DecodeProductInfo(block, sizeof block, model, &first, &second);
    if (firstDigit) *firstDigit = static_cast<uint8_t>(first);
    if (secondDigit) *secondDigit = static_cast<uint8_t>(second);
    return static_cast<int>(VANTOR_OK);
  });
}

VANTOR_API int Vantor_PatternCmdGenerate(CoreContext* ctx, const uint8_t* data, int length) {
  return Export(ctx, [&] {
    // Checked before the cast to size_t below, which would turn a negative length into a huge one.
    // Null data is accepted only with a length of 0, which sends an empty pattern.
    if (length < 0 || length > static_cast<int>(kFrameMaxData) || (!data && length > 0)) {
      return static_cast<int>(VANTOR_INVALID_PARAMETER);
    }
    Frame f(FrameAddress::Make(static_cast<uint8_t>(FrameObject::SocSendingCard), 0x00, 0x00, 0x00),
            FrameCommand::SocPattern);
    f.Bytes(data, static_cast<size_t>(length));
    // The frame has to be finished before it is sent; one that cannot be completed is reported as
    // a bad parameter and nothing goes out.
    if (!f.Finish()) return static_cast<int>(VANTOR_INVALID_PARAMETER);
    return TransactFrame(f, nullptr, 0, 0);
  });
}
