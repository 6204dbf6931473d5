/*
 * Derives the largest load width and height from the port layout, the breaks, the scans and a
 * width base.
 */
#include "core/engine/BitTimingLimits.h"

#include <algorithm>

#include "core/engine/EngineMath.h"

namespace {
constexpr int32_t kMaxChainWidth = 256;
}  // namespace

int HorizontalPortCount(const StructDispParam& disp) {
  return disp.bIrregular ? disp.nPortNumH_Irregular : disp.portBreakNum;
}

// Data type 1 caps the tripled count at 72: 32 ports with 2 side by side give 36 rows.
int MaxPortRows(const StructBoardParam& board, const StructDispParam& disp) {
  const int h = HorizontalPortCount(disp);
  if (h == 0) return 0;
  const int m = disp.nMaxPortCnt;
  if (board.uDataType == 0) return m / h;
  if (board.uDataType == 1) return std::min(m * 3, 72) / h;
  const int rows = m * 3 / h;
  return board.bDoubleClk ? rows * 2 : rows;
}

// breakNum must not be 0. A base of 300 with 4 breaks and 2 ports gives 256 / 4 * 2 = 128; 8 scans
// of another data type make it 341.
void WriteLoadLimits(const StructBoardParam& board, const StructDispParam& disp, int32_t widthBase,
                     const DispLimitOutputs& out) {
  const int32_t scans = board.scanNum;
  if (out.maxLoadWidth) {
    int64_t w =
        int64_t(std::min(widthBase, kMaxChainWidth)) / board.breakNum * HorizontalPortCount(disp);
    if (board.uDataType != 0) w = w * scans / 3;
    *out.maxLoadWidth = Sat(std::min<int64_t>(w, kMaxLoadWidth));
  }
  if (out.maxLoadHeight) {
    int32_t h = MaxPortRows(board, disp) * board.breakNum;
    if (board.uDataType == 0) h *= scans;
    *out.maxLoadHeight = h;
  }
}
