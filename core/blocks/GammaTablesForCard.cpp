#include "core/blocks/GammaTablesForCard.h"

#include "core/blocks/CardDataLayout.h"
#include "core/engine/CardFrameRate.h"
#include "core/engine/RegisterDecoders.h"

GammaChipQueries CardGammaQueries() {
  GammaChipQueries chip;
  chip.grayLevelCount = [](StructBoardParam& board, StructDispParam& disp) {
    return GetGrayLevelCount(board, disp);
  };
  chip.refreshMultiple = [](StructBoardParam& board, StructDispParam& disp) {
    return GetRefreshMultiple(board, disp);
  };
  chip.lsbAligned = [](const StructBoardParam& board) { return IsGammaLsbAligned(board); };
  chip.cardFrameRate = [] { return CardFrameRate(); };
  return chip;
}

void BuildGammaTables(StructBoardParam& board, StructDispParam& disp, const StructGammaInfo& info,
                      uint16_t* out) {
  BuildGammaTables(board, disp, info, out, CardGammaQueries());
}
