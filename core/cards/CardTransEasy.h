// The Easy sending card (types 16 and 256): the base parameter writes with
// its own base-data block, and the frame rate it measures on its input.
#pragma once

#include "core/cards/CardTransBase.h"

class CCardTransEasy : public CCardTransBase {
 public:
  using CCardTransBase::CCardTransBase;

  void ResetFrameRate() override;
  bool BuildBaseData(uint8_t* block, int portCount, const ImageBounds& bounds,
                     const PortArea* rects) override;
};
