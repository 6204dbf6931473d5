#include "core/blocks/GammaTablesForCard.h"

#include "core/blocks/CardDataLayout.h"
#include "core/engine/CardFrameRate.h"
#include "core/engine/RegisterDecoders.h"

GammaChipQueries CardGammaQueries() {
  GammaChipQueries chip;
  chip.grayLevelCount = [](StructBoardParam& b, StructDispParam& d) {
    return GetGrayLevelCount(b, d);
  };
  chip.refreshMultiple = [](StructBoardParam& b, StructDispParam& d) {
    return GetRefreshMultiple(b, d);
  };
  chip.lsbAligned = [](const StructBoardParam& b) { return IsGammaLsbAligned(b); };
  chip.cardFrameRate = [] { return CardFrameRate(); };
  return chip;
}

void BuildGammaTables(StructBoardParam& board, StructDispParam& disp, const StructGammaInfo& info,
                      uint16_t* out) {
  BuildGammaTables(board, disp, info, out, CardGammaQueries());
}
