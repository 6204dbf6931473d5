// Type-1 "General" sending card. It has a base-data block at a flash
// address of its own and no look-up table; its input resolution is chosen
// by loading one of a fixed set of receiver scripts.
#pragma once

#include "core/cards/CardTransBase.h"

class CCardTransGeneral : public CCardTransBase {
 public:
  using CCardTransBase::CCardTransBase;

  // Sizes without a script are refused with 7 before anything is sent.
  int SetCardResolution(int width, int height, int rate) override;
  int GetCardResolution(int* width, int* height, int* rate) override;
  int EnImageData(int enable) override;
  int UpdatePortAreaFlag(int keep) override;
  int GetParamDataSize(int forSave, const PortArea* rects, int16_t rotation,
                       const ImageLineEntry* lines, int lineCount) const override;
  int WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                      ChunkCallback callback, void* context) override;
  int SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                       ChunkCallback callback, void* context) override;
  bool BuildBaseData(uint8_t* block, int portCount, const ImageBounds& bounds,
                     const PortArea* rects) override;

 private:
  // Normalises for the card's two ports and builds the block; false when the
  // layout does not fit it.
  bool BuildGeneralBlock(uint8_t* block, PortArea* rects, ImageLineEntry* lines, int lineCount,
                         int16_t rotation);
};
