// The driver-register data block: the words a receiving card loads into the
// configuration registers of its driver chips, laid out as the board's chip
// expects them, built from the three register tables of a display record.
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
