// The receiving card the library creates for every card slot of a display:
// CCardRecBase plus its port count, the port geometry builders, the card's
// size and the mapping of its ports to the card's outputs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/cards/CardRecBase.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FrameLayout.h"
#include "vantor/VantorRecords.h"

inline constexpr int kMaxCardPorts = 128;
// The size an active card without ports reports in both directions; it
// wraps to -32767 as a signed 16-bit value, and the write roads refuse the
// card.
inline constexpr int kSpanWithoutPorts = 32769;
// The model name of a card whose product block is blank flash.
inline constexpr const char* kBlankFlashModel = "qel7720-L32";

class CCardRecASIC : public CCardRecBase {
 public:
  // Four ports {portNo i, x 0, y 32 i, 96 x 32} for i = 0..3.
  CCardRecASIC();

  // Sets portNum to count held within 0..128 and makes that many reset ports
  // {portNo 0, portClk 0, x 0, y 0, 96 x 32}.
  void ResizePortTable(int count);

  // The card's size: widthUser for a virtual card, 0 for an empty slot,
  // kSpanWithoutPorts for an active card without ports, else the extent of
  // its ports, raised to a multiple of the module width when moduleAligned
  // and the chip is not a single-wire chip.
  int16_t GetSpanWidth(bool moduleAligned, const StructBoardParam& board) const;
  int16_t GetSpanHeight() const;

  // The widest port; 0 without ports.
  int16_t MaxPortWidth() const;

  // Renumbers, in disp's port tables, every entry whose (port number, clock)
  // pair repeats an earlier one, then rebuilds tbl_port for a card of
  // width x height from the regular or irregular layout of disp.
  void BuildPortGeometry(int width, int height, const StructBoardParam& board,
                         StructDispParam& disp, uint8_t originFlag);

  // Where picture line `line` of the card lies in an irregular port layout.
  int MapIrregularLine(const StructDispParam& disp, int line) const;

  // Looks the port number up in one of the fixed output tables, picked by
  // the work mode, data type 0 or not, and the port capacity; 0 past the end
  // of the table.
  int MapOutputBit(int workMode, bool dataTypeZero, int portCapacity, int portNo) const override;

  // The three 32-bit output masks of the card's ports (red, green, blue,
  // little endian) as written to card RAM kPortColorMasks.
  void BuildPortColorMasks(int workMode, const StructBoardParam& board, const StructDispParam& disp,
                           uint8_t out[12]) const;

  // Decodes the card's product block: the version nibbles of byte 0 and the
  // 32-byte model name at offset 16 (copied unterminated; blank flash gives
  // kBlankFlashModel with its terminator). Each output is optional.
  static void DecodeProductInfo(const uint8_t* block, size_t size, char* model, int* highVersion,
                                int* lowVersion);

  // The first step of BuildPortGeometry on its own.
  static void NormalisePortNumbers(StructDispParam& disp);

  int16_t portNum = 4;
};

// Erases a flash sector (kind ' ') or block (any other kind) of one card, or
// of the cards the broadcast mode selects.
int EraseCardFlash(int sendingCard, int netPort, int screen, int cardAddress, AddressMode mode,
                   uint32_t flashAddress, int kind, bool wait);
