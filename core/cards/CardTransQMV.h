// The QMV sending cards (types 257 to 262, 4 to 16 ports): a base-data block
// of their own with the picture bounds and one record per port, and nothing
// else; the frame rate only as the byte the card reports.
#pragma once

#include "core/cards/CardTransBase.h"

inline constexpr int kQmvBlockBytes = 512;

class CCardTransQMV : public CCardTransBase {
 public:
  using CCardTransBase::CCardTransBase;

  void Init() override;
  int GetConf(uint16_t* word0, uint16_t* word1, uint16_t* word2, uint16_t* word3,
              int32_t* imageEnableOut) override;
  void ResetFrameRate() override;
  int GetParamDataSize(int forSave, const PortArea* rects, int16_t rotation,
                       const ImageLineEntry* lines, int lineCount) const override;
  int WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                      ChunkCallback callback, void* context) override;
  int SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                       ChunkCallback callback, void* context) override;
};

// The QMV normalisation of the first n areas: the bounds as found, no turn,
// no cap and no rounding; the areas moved to the bounds' corner.
ImageBounds QmvNormalizePortAreas(const CCardTransBase& card, int n, PortArea* rects);

// Fills the zeroed block (kQmvBlockBytes) for n ports.
void BuildQmvBaseData(const CCardTransBase& card, uint8_t* block, int n, const ImageBounds& bounds,
                      const PortArea* rects);
