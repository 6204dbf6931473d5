// The receiving card's own transfers: product block, port colour masks and
// the control word. Each returns the transfer's result code unchanged.
#include "core/blocks/CardRecTransfers.h"

#include "core/base/LibrarySettings.h"
#include "core/cards/CardAddress.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/model/DisplayObject.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FixedCommands.h"

int ReadCardProductInfo(const CCardRecASIC& card, char* model, int* highVersion, int* lowVersion) {
  uint8_t block[CardFlash::kProductInfoSize] = {};
  // Reads address exactly one card, whereas the two writes below leave the broadcast mode to the
  // caller.
  const int rc = ReadFlash(CardFrameAddress(card, AddressMode::OneCard, true),
                           CardFlash::kProductInfo, block, sizeof block);
  if (rc != 0) return rc;
  CCardRecASIC::DecodeProductInfo(block, sizeof block, model, highVersion, lowVersion);
  return 0;
}

int WritePortColorMasks(const CCardRecASIC& card, const DisplayObject& display, AddressMode mode) {
  // Not initialised here, and the whole array is sent, so BuildPortColorMasks has to set every one
  // of its bytes.
  uint8_t masks[CardRam::kPortColorMasksSize];
  // The masks depend on the card's board and display records as they stand now; after a change to
  // either they must be written again to take effect.
  card.BuildPortColorMasks(Settings().workMode, display.BoardParamOf(card),
                           display.DispParamOf(card), masks);
  return WriteRam(CardFrameAddress(card, mode, false), CardRam::kPortColorMasks, masks,
                  sizeof masks);
}

int WriteRamWord(const CCardRecASIC& card, int enable, AddressMode mode) {
  const uint16_t word = enable ? CardRam::kControlWordOn : CardRam::kControlWordOff;
  // The low byte goes first whatever the host's byte order: a word 0x1234 is sent as 0x34, 0x12.
  const uint8_t bytes[2] = {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
  return WriteRam(CardFrameAddress(card, mode, false), CardRam::kControlWord, bytes, sizeof bytes);
}
