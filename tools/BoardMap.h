// The numbered map of a module's pixels: which cells of the map get an
// output-order number, worked out from the module description alone. The
// module information dialog only paints what this gives.
#pragma once

#include <vector>

#include "vantor/Vantor.h"

// The map stays within this many cells (512 x 256, say); a larger module
// shows no map at all.
constexpr long long kBoardMapCellCap = 131072;

struct BoardMapSize {
  int rows = 0;     // scanNum x breakNum
  int columns = 0;  // width
  // False when the record names no columns or more cells than the cap.
  bool drawn = false;
};

BoardMapSize boardMapSize(const StructBoardParam& board);

struct NumberedCell {
  int row = 0;
  int column = 0;
  int number = 0;
};

// In each break region the top row carries the output order of its pixels,
// from 1, leaving null positions blank, and the left cell of every other
// row there carries the highest order number plus that row's scan-order
// entry. Places past the end of the order list stay blank, no more than the
// light-order table's 1024 entries are read, scan lines from 128 on are not
// numbered, and a record of width 0 gives no cells at all.
std::vector<NumberedCell> numberBoardMap(const StructBoardParam& board);
