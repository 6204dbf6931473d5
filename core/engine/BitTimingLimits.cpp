#include "core/engine/BitTimingLimits.h"

#include <algorithm>

int HorizontalPortCount(const StructDispParam& disp) {
  return disp.bIrregular ? disp.nPortNumH_Irregular : disp.portBreakNum;
}

int MaxPortRows(const StructBoardParam& board, const StructDispParam& disp) {
  const int h = HorizontalPortCount(disp);
  if (h == 0) return 0;
  const int m = disp.nMaxPortCnt;
  if (board.uDataType == 0) return m / h;
  if (board.uDataType == 1) return std::min(m * 3, 72) / h;
  const int rows = m * 3 / h;
  return board.bDoubleClk ? rows * 2 : rows;
}
