// The two system-on-chip sending cards (CCardTransSoc, card type 100, and
// CCardTransVT_C3TV, card type 128), reached through frame object 8. Nothing
// of the usual base data or look-up tables applies to them: the write road
// gives them their own blocks (levels, extended settings, window, raw bytes).
#pragma once

#include "core/cards/CardTransBase.h"

inline constexpr int kLevelTableMaxBytes = 382;
inline constexpr int kLevelTableReportedBytes = 384;

// What both SoC classes share.
class CCardTransSocBase : public CCardTransBase {
 public:
  using CCardTransBase::CCardTransBase;

  // The rate of the picture source the library was told.
  void ResetFrameRate() override;
  int WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                      ChunkCallback callback, void* context) override;
  int SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                       ChunkCallback callback, void* context) override;
  // value0: scan count, value1: break count, value2: light-order flag. The
  // block also carries the whole frames per second of frameRate.
  int SetOutputWindow(float frameRate, int x, int y, int width, int height, int value0, int value1,
                      int value2) override;
};

class CCardTransSoc : public CCardTransSocBase {
 public:
  using CCardTransSocBase::CCardTransSocBase;

  // Acknowledgements as the SoC's own configuration asks.
  void Init() override;
  // More than 382 bytes are refused with 7; the callback hears 384 bytes
  // for every table.
  int WriteLevelTable(const uint8_t* data, int length, int level, int part, ChunkCallback callback,
                      void* context) override;
  int WriteExtConfig(const uint8_t* block, int length) override;
};

class CCardTransVT_C3TV : public CCardTransSocBase {
 public:
  using CCardTransSocBase::CCardTransSocBase;

  void Init() override;
  // Reaches the card's FPGA whatever transferMode drops; the mode is put
  // back before it returns.
  int GetInfo(char* model, int32_t* typeOut, uint8_t* fpgaMajor, uint8_t* fpgaMinor,
              uint8_t* mcuMajor, uint8_t* mcuMinor) override;
  // Data beyond what one frame carries is refused with 7.
  int SendRawCommand(const uint8_t* data, int length) override;
};
