// Builds the block of register words the receiving card programs into its
// driver chips, in the order the board's chip needs, from the display
// record's red, green and blue register tables.
#pragma once

#include <cstdint>

#include "vantor/VantorRecords.h"

// The longest block any chip has.
inline constexpr int kMaxDriverRegBlockSize = 1536;

// Brings the scan, refresh and grey fields of the register tables in line
// with the board and display (in disp, where they stay; each write replaces
// exactly its field), then writes the chip's block into out. Clears `size`
// bytes first. Returns the block length: 0 for a chip without register data,
// and 0 with nothing written or prepared when the block would not fit size.
int BuildDriverRegData(const StructBoardParam& board, StructDispParam& disp, uint8_t* out,
                       int size);
