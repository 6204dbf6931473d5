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

class DisplayObject;
struct RoadProgress;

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

  // Reads the card's 128-byte product block from its flash and decodes it as
  // DecodeProductInfo does; the outputs stay untouched when the read fails.
  int ReadProductInfo(char* model, int* highVersion, int* lowVersion) const;

  // Writes the card's port colour masks (BuildPortColorMasks with the
  // library-wide work mode) to card RAM with the given broadcast mode.
  int WritePortColorMasks(const DisplayObject& display, AddressMode mode) const;

  // Writes the control word: kControlWordOn when enable is non-zero, else
  // kControlWordOff.
  int WriteRamWord(const DisplayObject& display, int enable, AddressMode mode) const;

  // ---- Card block writers (core/blocks/CardBlockWriters.cpp) ----
  // Each writes a single parameter block, to this card or, with a broadcast
  // AddressMode, to the cards that mode reaches; a disabled data-write flag
  // skips it. Result: 0 or the first failed transfer's code. A memo on
  // context supplies a cached block. Progress is reported via callback
  // (ChunkProgress on the roads), except that the scan-order and bit-order
  // writers report to context directly. Timing must be prepared beforehand.
  int WriteCtrlDataToRam(DisplayObject& display, AddressMode mode, int bank, ChunkCallback callback,
                         RoadProgress* context) const;
  int WriteBufWriteDataToRam(DisplayObject& display, AddressMode mode, ChunkCallback callback,
                             RoadProgress* context) const;
  int WritePsramAddrDataToRam(DisplayObject& display, AddressMode mode, ChunkCallback callback,
                              RoadProgress* context) const;
  int WriteScanOrderToRam(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                          RoadProgress* context) const;
  int WriteBitOrderToRam(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                         RoadProgress* context) const;
  int WriteGammaToRam(DisplayObject& display, AddressMode mode, ChunkCallback callback,
                      RoadProgress* context) const;
  int WriteLightOrderToRam(DisplayObject& display, AddressMode mode, ChunkCallback callback,
                           RoadProgress* context) const;
  int WriteDriverRegToPsram(DisplayObject& display, AddressMode mode, ChunkCallback callback,
                            RoadProgress* context) const;
  int WriteWaveCode(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                    RoadProgress* context) const;
  // Flash savers: a disabled one sends nothing and answers 0.
  int SaveCtrlDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                          RoadProgress* context) const;
  int SaveScanOrderDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                               RoadProgress* context) const;
  int SaveGammaDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback callback,
                           RoadProgress* context) const;
  int SaveBufWriteDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                              RoadProgress* context) const;
  int SaveBitOrderDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                              RoadProgress* context) const;
  int SavePsramAddrDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                               RoadProgress* context) const;
  int SaveLightOrderDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                                RoadProgress* context) const;
  int SaveDriverRegDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                               RoadProgress* context) const;
  int SaveWaveDataToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                          RoadProgress* context) const;

  // The RAM-write frame of one sixth of the card's gamma tables at another
  // brightness, contrast and colour temperature, addressed to every card of
  // its screen, built without sending into out (at least
  // kRamWriteFrameLength bytes); answers the frame length.
  int BuildBrightnessFrame(const DisplayObject& display, int brightness, int contrast,
                           int colourTemperature, int part, uint8_t* out) const;

  // ---- Records in flash (core/blocks/ParamImage.cpp) ----
  // Persists the board and display records, together with the global frame
  // rate and light-order flag, as two images (parameters at 0xE000, tables
  // at 0xF000) that read-back later restores. Progress is reported to
  // context; the ChunkCallback parameter is ignored.
  int SaveParamImageToFlash(DisplayObject& display, AddressMode mode, ChunkCallback ignored,
                            RoadProgress* context) const;

  // ---- Smart setting (core/blocks/SmartSettingRecord.cpp) ----
  // Fills in the display record that fits the card's board: port tables,
  // dimensions, chip defaults, then searches for a working timing.
  void ComputeSmartSetting(uint8_t activePort, int width, DisplayObject& display);

  // The first step of BuildPortGeometry on its own.
  static void NormalisePortNumbers(StructDispParam& disp);

  int16_t portNum = 4;
};

// Erases a flash sector (kind ' ') or block (any other kind) of one card, or
// of the cards the broadcast mode selects.
int EraseCardFlash(int sendingCard, int netPort, int screen, int cardAddress, AddressMode mode,
                   uint32_t flashAddress, int kind, bool wait);
