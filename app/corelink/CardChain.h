// Chain numbering shared by the grid and free-position stores. Cards that
// hang off the same sending card and port form one chain, numbered from 0
// in cable order. The store decides membership: a grid counts only its
// active cards, a free list counts them all.
#pragma once

#include <QString>
#include <vector>

class DisplayRef;

struct CardPlace {
  int row, column;
  bool operator==(const CardPlace& other) const {
    return row == other.row && column == other.column;
  }
};

class CardStore {
 public:
  virtual ~CardStore() = default;
  virtual int rowCount() const = 0;
  virtual int columnCount() const = 0;
  virtual bool inChain(int row, int column) const = 0;
  virtual int sending(int row, int column) const = 0;
  virtual int port(int row, int column) const = 0;
  virtual int id(int row, int column) const = 0;
  virtual void setId(int row, int column, int id) = 0;
};

namespace cardchain {

// The highest ID a card-list entry can address is 255.
constexpr int kMaxChainCards = 256;

// One more than the highest ID of the chain, 0 for an empty chain.
int nextId(const CardStore& store, int sending, int port);
// The members of the chain whose ID is `fromId` or more, in store order:
// what a truncation at `fromId` removes.
std::vector<CardPlace> membersFrom(const CardStore& store, int sending, int port, int fromId);
// Closes the gap a card of ID `removedId` leaves: every member above it
// moves down by one. Returns the cards it renumbered.
std::vector<CardPlace> closeUp(CardStore& store, int sending, int port, int removedId);
// The key of a chain by its 1-based sending-card and port numbers.
QString key(int sendingNumber, int portNumber);

}  // namespace cardchain

// A plain card table, for whatever holds its cards itself.
class MemoryCardStore : public CardStore {
 public:
  struct Card {
    bool member = false;
    int sending = 0, port = 0, id = 0;
  };
  MemoryCardStore(int rows, int columns)
      : rows(rows), columns(columns), cards(size_t(rows) * size_t(columns)) {}

  Card& at(int row, int column) { return cards[size_t(row) * size_t(columns) + size_t(column)]; }
  const Card& at(int row, int column) const {
    return cards[size_t(row) * size_t(columns) + size_t(column)];
  }

  int rowCount() const override { return rows; }
  int columnCount() const override { return columns; }
  bool inChain(int row, int column) const override { return at(row, column).member; }
  int sending(int row, int column) const override { return at(row, column).sending; }
  int port(int row, int column) const override { return at(row, column).port; }
  int id(int row, int column) const override { return at(row, column).id; }
  void setId(int row, int column, int value) override { at(row, column).id = value; }

 private:
  int rows, columns;
  std::vector<Card> cards;
};

// The cards of the display a DisplayRef names, in the layout it uses now: a
// grid chains its active cards, a free list all of its cards.
class DisplayCardStore : public CardStore {
 public:
  explicit DisplayCardStore(DisplayRef& display) : display(display) {}

  int rowCount() const override;
  int columnCount() const override;
  bool inChain(int row, int column) const override;
  int sending(int row, int column) const override;
  int port(int row, int column) const override;
  int id(int row, int column) const override;
  void setId(int row, int column, int value) override;

 private:
  DisplayRef& display;
};
