// Computes a display's clock record. All LED timing on the card is derived
// by integer division of one 158,333,333 Hz source.
#pragma once

#include <cstdint>
#include <optional>

#include "core/engine/ClockParam.h"
#include "vantor/VantorRecords.h"

// Which step of the clock computation a chip's own row takes; each group
// reads its own columns of the row.
enum class ClockGroup : uint8_t {
  Qel3352,
  PlainShift,
  RegisterShift,
  Channel18,
  Icn2076,
  PwmP1,
  PwmP2,
  PwmP3,
  PwmP4,
  Db8023,
  SingleWire,
};

// The group of the chip's clock step, or none: a code without a row keeps
// the common start and end alone.
std::optional<ClockGroup> ClockGroupOf(int icType);

// Computes the clock record of a board and display pair. Some chip steps also
// change the records (534 its line times, 1280 the jump and chip count, the
// single-wire chips the sub-frame count), and any uDataType but 0 rewrites
// uPhaseDCLK_2.
void ComputeClockParam(StructBoardParam& board, StructDispParam& disp, StructClockParam& clk,
                       int jumpFlag);
