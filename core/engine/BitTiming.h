// The bit-timing result of a display: PWM bit weights, slices and sub-frames.
#pragma once

#include <cstdint>

struct StructBitTiming {
  int32_t tbl_bitWeight[16];
  int16_t tbl_sliceCount[128];
  int16_t tbl_sliceRepeat[256];
  uint8_t tbl_sliceBit[256];
  int32_t tbl_subframeTime[128];
  int32_t nUnit;
  int32_t nLineBlankLen;
  int32_t nLightEndTime;
  int32_t nCrTime;

  void Clear() { *this = StructBitTiming{}; }

  bool operator==(const StructBitTiming&) const = default;
};
