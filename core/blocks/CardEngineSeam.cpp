// TEMPORARY SEAM (see CardEngineSeam.h): the preparation is the real one;
// the two builders yield no wave code and a zero control block.
#include "core/blocks/CardEngineSeam.h"

#include "core/base/LibrarySettings.h"
#include "core/cards/CardRecASIC.h"
#include "core/cards/SendingCardList.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/CardFrameRate.h"
#include "core/engine/ClockComputation.h"
#include "core/model/DisplayObject.h"

void PrepareCardTiming(const CCardRecASIC& card, DisplayObject& display) {
  const CCardTransBase* sender = FindSendingCard(card.transCardID);
  SetCardFrameRate(sender ? sender->frameRate : Settings().srcFrameRate);
  StructBoardParam& board = const_cast<StructBoardParam&>(display.BoardParamOf(card));
  StructDispParam& disp = display.DispParamOf(card);
  ComputeClockParam(board, disp, display.clockParam, Settings().sysJumpOption);
  ComputeBitTiming(board, disp, display.clockParam, display.bitTiming, {});
}

int BuildCardWaveData(const CCardRecASIC&, const DisplayObject&, uint8_t*, uint16_t*, int32_t*,
                      uint8_t*) {
  return 0;
}

void BuildCardControlData(const CCardRecASIC&, uint8_t*, DisplayObject&, const DisplayList&) {}
