// Displays laid out as a grid of active cards, and the emulated cards that
// answer for them.
#pragma once

#include <functional>

#include "core/model/DisplayObject.h"
#include "tests/support/emulator/EmulatedController.h"

struct CoreContext;

// A number the grid gives the card in row r, column c.
using CellNumber = std::function<int(int row, int column)>;

// Card (r, c) numbered along the rows of a grid `columns` wide.
inline CellNumber RowMajor(int columns) {
  return [columns](int r, int c) { return r * columns + c; };
}

// A new display of rows x columns active cards on sending card 0; card
// (r, c) gets the ID id(r, c) and the net port port(r, c).
DisplayObject* AddActiveGrid(CoreContext* ctx, int rows, int columns, const CellNumber& id,
                             const CellNumber& port);

// Which number of a model card its emulated card is addressed by.
enum class EmulatedAt { CardAddress, ID };

// An emulated card of d's screen behind every active card of d, in the
// order the display walks them, on sending card 0 at the card's net port.
void AddEmulatedCards(emu::EmulatedController& controller, const DisplayObject& d,
                      EmulatedAt at = EmulatedAt::CardAddress);
