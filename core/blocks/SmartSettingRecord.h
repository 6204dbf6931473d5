// The smart-setting trial of one receiving card.
#pragma once

#include <cstdint>

class CCardRecASIC;
class DisplayObject;

// How a trial searches for a chip's timing: a shift chip by its class's
// steps (a register-shift chip from its own start clock, where it has one),
// a single-wire chip takes its code timing without a search, and any other
// chip runs the clock search from its own starting values or the common ones.
enum class SmartSearch : uint8_t {
  PlainShift,
  RegisterShift,
  RegisterShiftOwnClock,
  Wire,
  OwnStart,
  CommonStart,
};
SmartSearch SmartSearchOf(int icType);

// Fills in the display record that fits the card's board: port tables,
// dimensions, chip defaults, then searches for a working timing, all at
// lastPreparedCardRate, the rate of the card prepared last.
void ComputeSmartSetting(CCardRecASIC& card, uint8_t activePort, int width, DisplayObject& display,
                         float lastPreparedCardRate);
