// "Easy" sending card, types 16 and 256. Differs from the base in its
// base-data block layout and in reporting a measured input frame rate.
#pragma once

#include "core/cards/CardTransBase.h"

class CCardTransEasy : public CCardTransBase {
 public:
  using CCardTransBase::CCardTransBase;

  void ResetFrameRate() override;
  bool BuildBaseData(uint8_t* block, int portCount, const ImageBounds& bounds,
                     const PortArea* rects) override;
};
