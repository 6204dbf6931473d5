/*
 * Binds the gamma builder to one frame rate: CardGammaQueries wraps the register decoders in
 * callbacks, and BuildGammaTables hands them to the engine's overload.
 */
#include "core/blocks/GammaTablesForCard.h"

#include "core/blocks/CardDataLayout.h"
#include "core/engine/RegisterDecoders.h"

GammaChipQueries CardGammaQueries(float frameRate) {
  GammaChipQueries chip;
  // Captured by value, so the callbacks stay valid after this function returns.
  chip.grayLevelCount = [frameRate](StructBoardParam& board, StructDispParam& disp) {
    return GetGrayLevelCount(board, disp, frameRate);
  };
  chip.refreshMultiple = [frameRate](StructBoardParam& board, StructDispParam& disp) {
    return GetRefreshMultiple(board, disp, frameRate);
  };
  chip.lsbAligned = [](const StructBoardParam& board) { return IsGammaLsbAligned(board); };
  chip.cardFrameRate = [frameRate] { return frameRate; };
  return chip;
}

void BuildGammaTables(StructBoardParam& board, StructDispParam& disp, const StructGammaInfo& info,
                      uint16_t* out, float frameRate) {
  // The last argument's type selects the engine's overload, so this does not recurse.
  BuildGammaTables(board, disp, info, out, CardGammaQueries(frameRate));
}
