// A scanned sending card: type, id, the core's per-card settings, and a
// virtual operation set that hardware-specific subclasses override where
// they differ.
#pragma once

#include <cstdint>
#include <vector>

#include "core/cards/CardTransFields.h"
#include "core/cards/ImageLineEntry.h"
#include "core/cards/PortAreas.h"
#include "core/protocol/ChunkedAccess.h"
#include "core/protocol/FrameLayout.h"

inline constexpr int kModelTextBytes = 8;

class CCardTransBase : public CardTransFields {
 public:
  CCardTransBase(int32_t cardType, uint8_t cardId);
  CCardTransBase(const CCardTransBase&) = delete;
  CCardTransBase& operator=(const CCardTransBase&) = delete;
  virtual ~CCardTransBase() = default;

  // Reads the configuration and sets the acknowledgement switch; the types
  // that can say so also tell where they keep the look-up table.
  virtual void Init();
  virtual int FwUpgradeCtrl(int value);
  // Every out is optional. model gets exactly 8 bytes, not terminated when
  // the card's name fills them.
  virtual int GetInfo(char* model, int32_t* typeOut, uint8_t* fpgaMajor, uint8_t* fpgaMinor,
                      uint8_t* mcuMajor, uint8_t* mcuMinor);
  virtual int SetCardResolution(int width, int height, int rate);
  // Outs untouched unless the card reports a value.
  virtual int GetCardResolution(int* width, int* height, int* rate);
  virtual int GetConf(uint16_t* word0, uint16_t* word1, uint16_t* word2, uint16_t* word3,
                      int32_t* imageEnableOut);
  virtual int EnImageData(int enable);
  virtual int UpdatePortAreaFlag(int keep);
  virtual void ResetFrameRate();
  // toMcu non-zero addresses the card's MCU, else its FPGA.
  virtual int FlashRead(uint32_t flashAddress, uint8_t* buffer, int length, int toMcu);
  virtual int FlashWrite(uint32_t flashAddress, const uint8_t* data, int length, int toMcu);
  virtual int FlashErase(uint32_t flashAddress, char kind);
  virtual int FlashProtectOff();
  virtual int FlashProtectOn();
  // The wire net port and port group of a net port index.
  virtual uint8_t MapNetPort(int port) const;
  virtual uint8_t GetPortGroupBits(int port) const;
  virtual int GetParamDataSize(int forSave, const PortArea* rects, int16_t rotation,
                               const ImageLineEntry* lines, int lineCount) const;
  // rects holds kPortAreaCount entries and is normalised in place.
  virtual int WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount,
                              int16_t rotation, ChunkCallback callback, void* context);
  virtual int SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount,
                               int16_t rotation, ChunkCallback callback, void* context);
  virtual int WritePortLayout(int width, int height, ImageLineEntry* lines, int lineCount);
  // The base card has none of these; they succeed without sending.
  virtual int WriteLevelTable(const uint8_t* data, int length, int level, int part,
                              ChunkCallback callback, void* context);
  virtual int WriteExtConfig(const uint8_t* block, int length);
  virtual int SetOutputWindow(float frameRate, int x, int y, int width, int height, int value0,
                              int value1, int value2);
  virtual int SendRawCommand(const uint8_t* data, int length);
  // Fills a zeroed block. False when the layout does not fit the block
  // (a port needing more than five segments); the base block stays zero.
  virtual bool BuildBaseData(uint8_t* block, int portCount, const ImageBounds& bounds,
                             const PortArea* rects);

  // Net ports of this card, from its type.
  int PortCount() const;

 protected:
  // Bytes 8-13 of a frame to this card's own object (1 FPGA, 2 MCU, 8 SoC).
  FrameAddress OwnAddress(FrameObject object, bool read) const;

  // The base block and look-up table of the parameter writes.
  struct ParamImage {
    uint8_t block[512] = {};
    uint32_t table[kLookupTableMaxEntries] = {};
    int tableBytes = 0;
  };
  // False when the layout does not fit the base-data block.
  bool BuildParamImage(ParamImage& image, PortArea* rects, ImageLineEntry* lines, int lineCount,
                       int16_t rotation);
  // Always re-enables write protection, even when the save failed. Returns
  // result if it is an error, otherwise whatever re-protecting returned.
  int FinishFlashSave(int result);
};

// The plain normalisation with this card's settings and the library's work
// mode: bounds out, the first n entries changed in place.
ImageBounds NormalizePortAreas(const CCardTransBase& card, int n, PortArea* rects,
                               int16_t rotation);

// Aligned variant; additionally reports picture size, sets imageWidth4 and
// frameStride4 on the card, and fills the kPortAreaCount-entry port order.
ImageBounds NormalizePortAreasAligned(CCardTransBase& card, int n, PortArea* rects,
                                      int16_t rotation, int32_t* pictureWidth,
                                      int32_t* pictureHeight, int32_t* portOrder);

// The look-up table with this card's settings and net-port map.
int BuildCardLookupTable(const CCardTransBase& card, uint32_t* out, const ImageBounds& bounds,
                         const PortArea* rects, const int32_t* portOrder, int n,
                         ImageLineEntry* lines, int lineCount);

// The look-up table's entries as the little-endian bytes the card keeps.
std::vector<uint8_t> LookupTableBytes(const uint32_t* table, int tableBytes);

// Sector erases, with their waits, of every 4 KiB sector from flashAddress
// up to flashAddress + bytes; the first failure ends them.
int EraseFlashSectors(const FrameAddress& address, uint32_t flashAddress, uint32_t bytes);
