/*
 * Converts times and frame rates into clock cycles through the divider byte of a clock. The frame
 * budget combines the others: cycles per frame, less blanking, less a caller's reserve.
 */
#include "core/engine/FrameCycles.h"

#include <algorithm>

#include "core/engine/ClockTable.h"
#include "core/engine/EngineMath.h"

// 1000 ns at 13,194,444 Hz has divider 12, so 13.19 cycles round up to 14.
int32_t NsToDclk(int32_t timeNs, int32_t clockHz) {
  const int32_t n = DividerOfClock(clockHz) & 0xFF;
  const float cycles =
      static_cast<float>(timeNs) * 158.33333f / static_cast<float>(n == 0 ? 1 : n) / 1000.0f;
  return std::max(1, CeilToInt(cycles));
}

int32_t CyclesPerFrame(int which, const StructDispParam& disp, float frameRate) {
  const int32_t n = DividerByteOfIndex(which != 0 ? disp.uDclk : disp.uGclk);
  return TruncToInt(158333330.0f / frameRate / static_cast<float>(n == 0 ? 1 : n));
}

int32_t FrameBlankCycles(int which, const StructDispParam& disp) {
  const int32_t n = DividerByteOfIndex(which != 0 ? disp.uDclk : disp.uGclk);
  return DivOr1(disp.nFrameBlankTimeUs * 158, n);
}

int32_t FrameBudget(const StructDispParam& disp, int32_t k, bool inDclk, float frameRate) {
  const int which = inDclk ? 1 : 0;
  // Subtracting in 64 bits lets an extreme k saturate instead of overflowing; the budget can be
  // negative.
  return Sat(int64_t(CyclesPerFrame(which, disp, frameRate)) - FrameBlankCycles(which, disp) - k);
}
