// The timing of one receiving card as its records and its sending card give
// it: the clock dividers and chip constants, the bit timing, and the frame
// rate the card runs at. The block builders take it as an argument.
#pragma once

#include "core/engine/BitTiming.h"
#include "core/engine/ClockParam.h"

// The frame rate taken before any card has been prepared.
inline constexpr float kUnpreparedFrameRate = 60.0f;

struct CardTiming {
  StructClockParam clock;
  StructBitTiming bitTiming;
  float frameRate = kUnpreparedFrameRate;

  // The clock a new display starts from, and no bit timing.
  CardTiming() {
    clock.SetDefaults();
    bitTiming.Clear();
  }
};
