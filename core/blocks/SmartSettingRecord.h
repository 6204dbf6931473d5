// The smart-setting trial of one receiving card.
#pragma once

#include <cstdint>

class CCardRecASIC;
class DisplayObject;

// Fills in the display record that fits the card's board: port tables,
// dimensions, chip defaults, then searches for a working timing, all at
// lastPreparedCardRate, the rate of the card prepared last.
void ComputeSmartSetting(CCardRecASIC& card, uint8_t activePort, int width, DisplayObject& display,
                         float lastPreparedCardRate);
