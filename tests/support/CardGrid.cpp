/*
 * Lays out a display through the exported calls, then walks its active cards to register emulated
 * ones under matching numbers.
 */
#include "tests/support/CardGrid.h"

#include "vantor/Vantor.h"

DisplayObject* AddActiveGrid(CoreContext* ctx, int rows, int columns, const CellNumber& id,
                             const CellNumber& port) {
  DisplayObject* d = Vantor_CreateDisplay(ctx);
  Vantor_SetRevNumV(d, rows);
  Vantor_SetRevNumH(d, columns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      Vantor_RevEnterActive(d, r, c);
      // With RowMajor(4) as id, card (1, 2) gets 1 * 4 + 2 = 6.
      Vantor_RevSetID(d, r, c, id(r, c));
      Vantor_RevSetTransID(d, r, c, 0);
      Vantor_RevSetNetport(d, r, c, port(r, c));
    }
  }
  return d;
}

void AddEmulatedCards(emu::EmulatedController& controller, const DisplayObject& d, EmulatedAt at) {
  d.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
    // Sending card 0 must agree with the Vantor_RevSetTransID value in AddActiveGrid.
    controller.AddReceivingCard(0, card.netPort, at == EmulatedAt::ID ? card.ID : card.cardAddress,
                                d.index);
  });
}
