/*
 * Passes each per-display and per-card call on to the core library's C function, with the stored
 * handle in front. Nothing is cached or checked on the way, so a getter asks the core again on
 * each call, and two copies of a DisplayRef with the same handle work on the same display. The
 * handle starts as null and goes out as it is, so setHandle comes before the other calls.
 */
#include "app/DisplayRef.h"

// ---- The display ----

int DisplayRef::getDisplayType() const { return Vantor_GetDisplayType(handle); }
void DisplayRef::setDisplayType(int type) { Vantor_SetDisplayType(handle, type); }
int DisplayRef::getDisplayLeft() const { return Vantor_GetDisplayLeft(handle); }
void DisplayRef::setDisplayLeft(int left) { Vantor_SetDisplayLeft(handle, left); }
int DisplayRef::getDisplayTop() const { return Vantor_GetDisplayTop(handle); }
void DisplayRef::setDisplayTop(int top) { Vantor_SetDisplayTop(handle, top); }
// V counts the rows and H the columns: a display 2 cards high and 3 cards wide has V = 2 and H =
// 3.
int DisplayRef::getRevNumV() const { return Vantor_GetRevNumV(handle); }
void DisplayRef::setRevNumV(int rows) { Vantor_SetRevNumV(handle, rows); }
int DisplayRef::getRevNumH() const { return Vantor_GetRevNumH(handle); }
void DisplayRef::setRevNumH(int columns) { Vantor_SetRevNumH(handle, columns); }

// ---- Its cards, by row and column ----

bool DisplayRef::revIsInit(int row, int column) const {
  // The core answers with a number; any nonzero value counts as true, here and in the two queries
  // below.
  return Vantor_RevIsInit(handle, row, column) != 0;
}
bool DisplayRef::revIsActive(int row, int column) const {
  return Vantor_RevIsActive(handle, row, column) != 0;
}
bool DisplayRef::revIsVirtual(int row, int column) const {
  return Vantor_RevIsVirtual(handle, row, column) != 0;
}
void DisplayRef::revEnterInit(int row, int column) { Vantor_RevEnterInit(handle, row, column); }
void DisplayRef::revEnterActive(int row, int column) { Vantor_RevEnterActive(handle, row, column); }
void DisplayRef::revEnterVirtual(int row, int column) {
  Vantor_RevEnterVirtual(handle, row, column);
}

// Row goes before column in each per-card call. Both are plain ints, so a swapped pair still
// compiles but names another card: (1, 2) is row 1, column 2.
int DisplayRef::revGetWidthUser(int row, int column) const {
  return Vantor_RevGetWidthUser(handle, row, column);
}
void DisplayRef::revSetWidthUser(int row, int column, int width) {
  Vantor_RevSetWidthUser(handle, row, column, width);
}
int DisplayRef::revGetHeightUser(int row, int column) const {
  return Vantor_RevGetHeightUser(handle, row, column);
}
void DisplayRef::revSetHeightUser(int row, int column, int height) {
  Vantor_RevSetHeightUser(handle, row, column, height);
}
int DisplayRef::revGetLeft(int row, int column) const {
  return Vantor_RevGetLeft(handle, row, column);
}
void DisplayRef::revSetLeft(int row, int column, int left) {
  Vantor_RevSetLeft(handle, row, column, left);
}
int DisplayRef::revGetTop(int row, int column) const {
  return Vantor_RevGetTop(handle, row, column);
}
void DisplayRef::revSetTop(int row, int column, int top) {
  Vantor_RevSetTop(handle, row, column, top);
}
int DisplayRef::revGetID(int row, int column) const { return Vantor_RevGetID(handle, row, column); }
void DisplayRef::revSetID(int row, int column, int id) { Vantor_RevSetID(handle, row, column, id); }
int DisplayRef::revGetTransID(int row, int column) const {
  return Vantor_RevGetTransID(handle, row, column);
}
// The core's TransID is the number of the sending card that the receiving card at this place
// belongs to.
void DisplayRef::revSetTransID(int row, int column, int sendingCard) {
  Vantor_RevSetTransID(handle, row, column, sendingCard);
}
int DisplayRef::revGetNetport(int row, int column) const {
  return Vantor_RevGetNetport(handle, row, column);
}
void DisplayRef::revSetNetport(int row, int column, int netPort) {
  Vantor_RevSetNetport(handle, row, column, netPort);
}

// These two work on the free card list, so a card is named by its position there and not by row
// and column.
int DisplayRef::revCardAdd() { return Vantor_RevCardAdd(handle); }
void DisplayRef::revCardDelete(int position) { Vantor_RevCardDelete(handle, position); }
