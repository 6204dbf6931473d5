// A stretch of one picture line of a sending card, where it lies and the net
// ports that need it. The display layout builds the list per sending card;
// the sending-card classes read it to build their look-up tables.
#pragma once

#include <cstdint>

struct ImageLineEntry {
  uint8_t senderId = 0;
  uint32_t portMask = 0;  // bit p: net port p takes this segment
  uint8_t displayIndex = 0;
  uint8_t cardAddress = 0;
  int16_t lineX = 0;
  int16_t lineY = 0;  // y of this line in the sender's source picture
  int16_t lineInPort = 0;
  int16_t lineWidth = 0;
  int16_t lineTag = 0;  // merged grid lines: the card's line offset; 0 in the other forms
  uint8_t firstLine = 0;
  uint8_t gridForm = 0;
  uint16_t consumedCount = 0;
};
