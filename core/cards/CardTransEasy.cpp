/*
 * Measures the card's input frame rate from its FPGA's RAM and fills the base-data block in this
 * card's own layout, under the library's current work mode.
 */
#include "core/cards/CardTransEasy.h"

#include "core/base/LibrarySettings.h"
#include "core/cards/SendingBaseData.h"
#include "core/cards/SendingFrameRate.h"
#include "core/protocol/ChunkedAccess.h"

namespace {
constexpr uint32_t kFrameRateRamAddress = 0x100;
}  // namespace

void CCardTransEasy::ResetFrameRate() {
  uint8_t ram[256] = {};
  if (ReadRam(OwnAddress(FrameObject::SendingFpga, true), kFrameRateRamAddress, ram, sizeof ram) !=
      0) {
    return;
  }
  uint8_t major = 0, minor = 0;
  if (GetInfo(nullptr, nullptr, &major, &minor, nullptr, nullptr) != 0) return;
  // FPGA version 2.3 goes in as 2 * 16 + 3 = 35. If either read above fails, frameRate keeps its
  // old value.
  frameRate = MeasureFrameRate(kEasyFrameRateSource, ram, major * 16 + minor, frameRate);
}

bool CCardTransEasy::BuildBaseData(uint8_t* block, int portCount, const ImageBounds& bounds,
                                   const PortArea* rects) {
  return BuildEasyBaseData(*this, Settings().workMode, block, portCount, bounds, rects);
}
