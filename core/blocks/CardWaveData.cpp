// Timing set-up and wave-code build for one receiving card: picks the frame
// rate, computes the clock and bit timing, and fills the wave generator's
// input from them.
#include "core/blocks/CardWaveData.h"

#include <algorithm>

#include "core/base/LibrarySettings.h"
#include "core/blocks/CardDataLayout.h"
#include "core/blocks/CardGeometry.h"
#include "core/cards/CardMemoryMap.h"
#include "core/cards/CardRecASIC.h"
#include "core/cards/SendingCardList.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/FrameCycles.h"
#include "core/model/DisplayObject.h"

CardTiming PrepareTiming(const CCardRecASIC& card, DisplayObject& display,
                         float& lastPreparedCardRate) {
  const CCardTransBase* sender = FindSendingCard(card.transCardID);
  CardTiming timing;
  timing.frameRate = sender ? sender->frameRate : Settings().srcFrameRate;
  lastPreparedCardRate = timing.frameRate;
  StructBoardParam& board = display.BoardParamOf(card);
  StructDispParam& disp = display.DispParamOf(card);
  timing.clock = display.carriedClock;
  ComputeClockParam(board, disp, timing.clock, Settings().sysJumpOption);
  display.carriedClock = timing.clock;
  ComputeBitTiming(board, disp, timing.clock, timing.bitTiming, {}, timing.frameRate);
  return timing;
}

CardTiming CarriedTiming(const DisplayObject& display, float lastPreparedCardRate) {
  CardTiming timing;
  timing.clock = display.carriedClock;
  timing.frameRate = lastPreparedCardRate;
  return timing;
}

void FillWaveGenInput(const CCardRecASIC& card, const DisplayObject& display,
                      const CardTiming& timing, WaveGenInput& in) {
  const LibrarySettings& settings = Settings();
  in.board = display.BoardParamOf(card);
  in.disp = display.DispParamOf(card);
  in.clock = timing.clock;
  in.timing = timing.bitTiming;
  in.regChainTicks = MaxPortChainLength(card, in.board, in.clock, false);
  in.dataChainTicks = MaxPortChainLength(card, in.board, in.clock, true);
  in.chainUnits = MaxPortChainUnits(display, timing.clock);
  // The frame in single precision at the card frame rate, over the DCLK
  // divider byte, as the card counts it.
  in.frameTicks = CyclesPerFrame(1, in.disp, timing.frameRate);
  in.frameBlankTicks = FrameBlankCycles(1, in.disp);
  in.frameRate = timing.frameRate;
  in.sysJumpOption = settings.sysJumpOption;
  in.sysClockOption = settings.sysClockOption;
  in.sysPwmWeightOption = settings.sysPwmWeightOption;
  in.sysWaveOption = settings.sysWaveOption;
  in.simuDataToFile = settings.simuDataToFile;
}

int GenerateWaveData(const WaveGenInput& in, uint8_t* buffer, uint16_t* blockOffsets,
                     int32_t* blockSizes, uint8_t* loopCounts) {
  CWaveformGenerator generator;
  constexpr int32_t kCapacity = static_cast<int32_t>(CardFlash::kWaveDataMaxSize);
  const int32_t length =
      generator.Generate(in, buffer, kCapacity, blockOffsets, blockSizes, loopCounts);
  if (length <= kCapacity) return length;
  // Only the layout was asked for, of data that could never be written: the
  // layout is that of no data, as a write would give.
  if (blockOffsets) std::fill_n(blockOffsets, kWaveChannelCount, uint16_t{0});
  if (blockSizes) std::fill_n(blockSizes, kWaveChannelCount, 0);
  if (loopCounts) std::fill_n(loopCounts, kWaveChannelCount, uint8_t{0});
  return 0;
}

int BuildWaveData(const CCardRecASIC& card, const DisplayObject& display, const CardTiming& timing,
                  uint8_t* buffer, uint16_t* blockOffsets, int32_t* blockSizes,
                  uint8_t* loopCounts) {
  WaveGenInput in;
  FillWaveGenInput(card, display, timing, in);
  return GenerateWaveData(in, buffer, blockOffsets, blockSizes, loopCounts);
}
