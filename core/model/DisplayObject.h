// One display of the model. Type 1 keeps its receiving cards in a grid;
// type 2 keeps a flat list with per-card coordinates. Cards refer to board
// and display records by index, so many cards can share one record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cards/CardRecASIC.h"
#include "core/engine/CardTiming.h"
#include "core/model/RevDefaults.h"
#include "vantor/Vantor.h"
#include "vantor/VantorRecords.h"

inline constexpr int kMaxCardsPerRow = 256;
inline constexpr int kMaxCardRows = 256;
inline constexpr int kMaxGridCards = 2048;
inline constexpr int kMaxParamRecords = 32;
inline constexpr int kMaxDisplayNameChars = 63;
// AddBoardParam/AddDispParam: no equal record and no room for another.
inline constexpr int kRecordTableFull = -1;

inline constexpr int kDisplayTypeGrid = 1;
inline constexpr int kDisplayTypeIrregular = 2;
// Container selectors of the resize operations; any other value selects the
// container of the display's current type.
inline constexpr int kTargetCurrent = 0;
inline constexpr int kTargetGrid = 1;
inline constexpr int kTargetIrregular = 2;

struct CardRow {
  std::vector<std::unique_ptr<CCardRecASIC>> cards;

  int count() const { return static_cast<int>(cards.size()); }
  // The card at column, null outside the row.
  CCardRecASIC* at(int column) const {
    return column >= 0 && column < count() ? cards[column].get() : nullptr;
  }
};

struct CardRowList {
  std::vector<std::unique_ptr<CardRow>> rows;

  int count() const { return static_cast<int>(rows.size()); }
  // Cards in row 0, which a grid keeps in every row.
  int columns() const { return rows.empty() ? 0 : rows[0]->count(); }
  CCardRecASIC* at(int row, int column) const {
    return row >= 0 && row < count() ? rows[row]->at(column) : nullptr;
  }
};

// Which cards a visit reaches.
enum class CardFilter {
  All,
  Placed,  // state not 0: active or virtual
  Active,  // state 1
};

class DisplayObject {
 public:
  // Default records and work records, no rows.
  DisplayObject();
  ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  std::u16string name;
  // The screen number of the display's cards.
  uint8_t index = 0;
  uint8_t type = kDisplayTypeGrid;
  int32_t left = 0;
  int32_t top = 0;
  // Non-zero: the display's left and top are ignored when cards are placed.
  int32_t resetCoordinates = 0;
  StructRevDefaults revDefaults;
  StructGammaInfo gammaInfo;
  // The clock the last preparation of one of the display's cards left
  // (PrepareTiming). The next preparation starts from it, because a chip's
  // clock steps leave the fields they do not set as they were; and a block
  // of the whole display sent without preparing a card (its gamma, its light
  // order) is built at it. Frames depend on both, so it is kept with the
  // display from one operation to the next.
  StructClockParam carriedClock = CardTiming().clock;
  // The chips on one data line of the last shift or PWM card whose control
  // data was built. A single-wire card's control data names this number too,
  // as the cards have always been sent it.
  uint8_t carriedChipsPerLine = 1;
  CardRowList grid;
  CardRowList irregular;
  // Borrowed: the grid's cards while a 90/270-degree remap is in force.
  std::vector<CCardRecASIC*> rotationList;
  int32_t twoBankFlag = 0;
  // 1..32 records each; a card's index at or beyond the count selects 0.
  std::vector<std::unique_ptr<StructBoardParam>> boardParams;
  std::vector<std::unique_ptr<StructDispParam>> dispParams;

  // At most 63 characters; a longer name is cut, never inside a character.
  void SetName(const std::u16string& text);

  // grid when type is 1, irregular for any other value.
  CardRowList& CurrentContainer() { return type == kDisplayTypeGrid ? grid : irregular; }
  const CardRowList& CurrentContainer() const {
    return type == kDisplayTypeGrid ? grid : irregular;
  }
  CardRowList& Container(int target);
  const CardRowList& Container(int target) const;

  // The card at (row, column) of the current container, null outside it.
  CCardRecASIC* Card(int row, int column) const { return CurrentContainer().at(row, column); }

  // Calls fn for each filtered card of the active container, row by row,
  // taking as many columns as row 0 has.
  template <typename Fn>
  void ForEachCard(CardFilter filter, Fn&& fn) const {
    const CardRowList& list = CurrentContainer();
    const int columns = list.columns();
    for (const auto& row : list.rows) {
      const int n = std::min(columns, row->count());
      for (int c = 0; c < n; ++c) {
        CCardRecASIC& card = *row->cards[c];
        if (filter == CardFilter::All || (filter == CardFilter::Placed && card.state != 0) ||
            (filter == CardFilter::Active && card.state == kCardActive)) {
          fn(card);
        }
      }
    }
  }

  // The type switch: type 2 fills an irregular list without cards from the
  // grid's active cards.
  void SetType(int newType);
  void SetRowCount(int rows, int target);
  void SetColumnCount(int columns, int target);
  int GetRowCount(int target) const { return Container(target).count(); }
  int GetColumnCount(int target) const { return Container(target).columns(); }
  void DeleteAllCards();

  bool FindCard(const CCardRecASIC* card, int& row, int& column) const;
  // The active card with the smallest ID below 255, the first of equals.
  CCardRecASIC* FirstActiveCard() const;
  int ActiveCardCount() const;
  bool HasCardsOnSendingCard(int sendingCardId) const;

  // A new card of this display (state 0, screen number index).
  std::unique_ptr<CCardRecASIC> NewCard() const;
  // Appends a card to the irregular list's row: its column, 256 when the row
  // is full, 0 without a row.
  int RevCardAdd();
  void RevCardDelete(int column);

  // Reuses an equal record when there is one, else appends; the answer is the
  // record's index. replace leaves the record as the table's only entry
  // (index 0). A full table of 32 without an equal record stays unchanged and
  // the answer is kRecordTableFull. A board record is normalised in place
  // before the search (scanNum 0 -> 4, breakNum 0 -> 1, width 0 -> 64).
  int AddBoardParam(StructBoardParam& record, bool replace);
  int AddDispParam(const StructDispParam& record, bool replace);
  void RemoveBoardParam(int i);
  void RemoveDispParam(int i);
  // Removes unreferenced records and deduplicates equal ones, renumbering
  // the cards' record indexes; each record list keeps at least one entry.
  void CompactParamRecords();
  int BoardParamCount() const { return static_cast<int>(boardParams.size()); }
  int DispParamCount() const { return static_cast<int>(dispParams.size()); }

  const StructBoardParam& BoardParamOf(const CCardRecBase& card) const;
  StructBoardParam& BoardParamOf(const CCardRecBase& card);
  // The card's span in pixels under the board record it uses.
  int16_t SpanWidthOf(const CCardRecASIC& card, bool moduleAligned = false) const {
    return card.GetSpanWidth(moduleAligned, BoardParamOf(card));
  }
  const StructDispParam& DispParamOf(const CCardRecBase& card) const;
  StructDispParam& DispParamOf(const CCardRecBase& card);

  void SetAllCardsBoardIndex(uint8_t i);
  void SetAllCardsDispIndex(uint8_t i);
  void SetAllCardsSize(int width, int height);
  void SetCardSize(int row, int column, int width, int height);
  void RebuildPortGeometry(bool useRecordSize);

  int GetDisplayWidth() const;
  int GetDisplayHeight() const;

  // Position of a card inside the display: left/top in an irregular display;
  // in a grid the widths of the columns to its left (heights of the rows
  // above), each the topmost (leftmost) placed card's widthUser (heightUser)
  // when useUserSize, else its span.
  int GetCardX(const CCardRecASIC& card, bool useUserSize) const;
  int GetCardY(const CCardRecASIC& card, bool useUserSize) const;

 private:
  int GridCardX(const CCardRecASIC& card, bool useUserSize) const;
  int GridCardY(const CCardRecASIC& card, bool useUserSize) const;
  template <typename Record>
  void CompactRecords(std::vector<std::unique_ptr<Record>>& records,
                      uint8_t CCardRecBase::*recordIndex);
};
