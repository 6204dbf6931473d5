/*
 * Numbers the cards of a chain by scanning a whole CardStore, row by row, for cards with the same
 * sending card and port. The functions keep no list of their own: the IDs live in the store, and
 * each call reads them afresh. DisplayCardStore lets the same code work on a real display by
 * passing the calls on to its DisplayRef.
 */
#include "app/corelink/CardChain.h"

#include <algorithm>

#include "app/corelink/DisplayRef.h"

namespace {

template <typename Visit>
void forEachMember(const CardStore& store, int sending, int port, Visit visit) {
  const int rows = store.rowCount();
  const int columns = store.columnCount();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      if (store.inChain(r, c) && store.sending(r, c) == sending && store.port(r, c) == port)
        visit(CardPlace{r, c});
}

}  // namespace

namespace cardchain {

int nextId(const CardStore& store, int sending, int port) {
  int next = 0;
  // Gaps are not filled: IDs 0, 1 and 4 give 5.
  forEachMember(store, sending, port,
                [&](CardPlace p) { next = std::max(next, store.id(p.row, p.column) + 1); });
  return next;
}

std::vector<CardPlace> membersFrom(const CardStore& store, int sending, int port, int fromId) {
  std::vector<CardPlace> found;
  forEachMember(store, sending, port, [&](CardPlace p) {
    if (store.id(p.row, p.column) >= fromId) found.push_back(p);
  });
  return found;
}

std::vector<CardPlace> closeUp(CardStore& store, int sending, int port, int removedId) {
  // The members are gathered before an ID changes. Removing ID 1 from 0, 1, 2, 3 turns 2 into 1
  // and 3 into 2, and returns those two places.
  std::vector<CardPlace> moved = membersFrom(store, sending, port, removedId + 1);
  for (const CardPlace& p : moved) store.setId(p.row, p.column, store.id(p.row, p.column) - 1);
  return moved;
}

QString key(int sendingNumber, int portNumber) {
  return QStringLiteral("%1_%2").arg(sendingNumber).arg(portNumber);
}

}  // namespace cardchain

int DisplayCardStore::rowCount() const { return display.getRevNumV(); }
int DisplayCardStore::columnCount() const { return display.getRevNumH(); }

bool DisplayCardStore::inChain(int row, int column) const {
  // Display type 1 is the grid; for other types the active flag is not even asked.
  return display.getDisplayType() != 1 || display.revIsActive(row, column);
}

int DisplayCardStore::sending(int row, int column) const {
  return display.revGetTransID(row, column);
}
int DisplayCardStore::port(int row, int column) const { return display.revGetNetport(row, column); }
int DisplayCardStore::id(int row, int column) const { return display.revGetID(row, column); }
void DisplayCardStore::setId(int row, int column, int value) {
  display.revSetID(row, column, value);
}
