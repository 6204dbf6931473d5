// Processor-class sending cards (types 2, 25, 27, 129, 130). They scale the
// input to fit an output window and can rotate the output; their extended
// base-data block, look-up table, rotation data and scaler coefficients are
// stored together in flash from 0xC00000.
#pragma once

#include "core/cards/CardTransBase.h"

inline constexpr int kProcessorBlockBytes = 512;

// Result of fitting the picture to the scaler window: bounds, scaled size,
// and the scaled size once rotated.
struct ScalerWindow {
  ImageBounds bounds;
  int32_t fitWidth = 0;
  int32_t fitHeight = 0;
  int32_t rotatedWidth = 0;
  int32_t rotatedHeight = 0;
};

class CCardTransProcessor : public CCardTransBase {
 public:
  CCardTransProcessor(int32_t cardType, uint8_t cardId);

  int GetConf(uint16_t* word0, uint16_t* word1, uint16_t* word2, uint16_t* word3,
              int32_t* imageEnableOut) override;
  void ResetFrameRate() override;
  int GetParamDataSize(int forSave, const PortArea* rects, int16_t rotation,
                       const ImageLineEntry* lines, int lineCount) const override;
  int WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                      ChunkCallback callback, void* context) override;
  int SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                       ChunkCallback callback, void* context) override;

  int32_t pixelUnit = 256;
  int32_t columnUnit = 512;
  int32_t scalerOutX = 0;
  int32_t scalerOutY = 0;
  int32_t scalerOutWidth = 1920;
  int32_t scalerOutHeight = 1080;
  int32_t rotationTileWidth = 240;
  int32_t rotationTileHeight = 240;
  int32_t scalerEnable = 1;
  int32_t scalerMode = 0;

 private:
  struct Image;
  // False when the layout does not fit the blocks (a port needing more than
  // five segments, or more tiles than the rotation data holds).
  bool BuildImage(Image& image, PortArea* rects, ImageLineEntry* lines, int lineCount,
                  int16_t rotation);
};

// Normalises the first n areas for the scaler and fits the picture into the
// card's output window.
ScalerWindow FitScalerWindow(const CCardTransProcessor& card, int n, PortArea* rects,
                             int16_t rotation);

// Fills the zeroed 512-byte block. False when a port needs more than five
// segments.
bool BuildProcessorBaseData(CCardTransProcessor& card, int workMode, uint8_t* block, int portCount,
                            const ScalerWindow& window, const PortArea* rects, int16_t rotation);

// GetConf of the classes that also take option bits from FPGA RAM byte 127.
int GetConfWithOptions(CCardTransBase& card, uint16_t* word0, uint16_t* word1, uint16_t* word2,
                       uint16_t* word3, int32_t* imageEnableOut);
