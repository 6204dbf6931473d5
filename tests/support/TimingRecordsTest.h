// Fixture of the timing tests: default board, display, clock and bit-timing
// records, and one run of the clock and bit-timing computations for a chip.
#pragma once

#include <cstdint>

#include "core/engine/BitTiming.h"
#include "core/engine/BitTimingComputation.h"
#include "core/engine/ChipCatalogue.h"
#include "core/engine/ClockComputation.h"
#include "core/engine/ClockParam.h"
#include "tests/support/CoreTest.h"
#include "vantor/VantorRecords.h"

class TimingRecordsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Reset();
  }
  void Reset() {
    board.SetDefaults();
    disp.SetDefaults();
    clk.SetDefaults();
    timing.Clear();
    width = height = lsb = -1;
    ratio = -1.0f;
  }
  // With registers set, the display record first gets the chip's defaults.
  void Run(int icType, bool registers) {
    board.icType = static_cast<uint16_t>(icType);
    if (registers) SetDefaultDriverRegisters(board, disp, 60.0f);
    ComputeClockParam(board, disp, clk, 0);
    ComputeBitTiming(board, disp, clk, timing, {&width, &height, &ratio, &lsb}, 60.0f);
  }
  StructBoardParam board{};
  StructDispParam disp{};
  StructClockParam clk{};
  StructBitTiming timing{};
  int32_t width = -1, height = -1, lsb = -1;
  float ratio = -1.0f;
};
