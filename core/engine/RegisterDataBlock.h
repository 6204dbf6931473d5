// The driver-register block of a card's parameters: the display's three
// colour tables laid out word by word the way the board's chip is loaded.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// The longest block any chip has.
inline constexpr int kMaxDriverRegBlockSize = 1536;

// Clears `size` bytes of out, patches the register fields that follow the
// board and display (scan lines, refresh count, grey depth) into disp itself,
// touching only those bits, so the caller's record shows what was sent, and
// writes the block. The refresh count and grey depth are those at frameRate.
// Returns its length; 0 for a chip that has no register block, and 0 with
// disp left alone when the block would not fit.
int BuildDriverRegData(const StructBoardParam& board, StructDispParam& disp, uint8_t* out, int size,
                       float frameRate);
