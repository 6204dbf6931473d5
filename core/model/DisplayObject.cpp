/*
 * Holds one display's cards and the board and display parameter records they use. Cards live in a
 * grid of rows or in a single irregular row, and a target value chooses which of the two the
 * sizing methods change. Each card names its records by index, and several cards may share one
 * record, so removing or merging records has to keep those indices in step. Sizes and positions
 * are computed from the cards on request: summed over rows and columns for a grid, read from each
 * card's own coordinates otherwise.
 */
#include "core/model/DisplayObject.h"

#include "core/base/DebugLog.h"

namespace {
// Matches by address, not by content. When the card is not found, row and column keep the values
// the caller gave them.
bool FindInList(const CardRowList& list, const CCardRecASIC* card, int& row, int& column) {
  for (int r = 0; r < list.count(); ++r) {
    for (int c = 0; c < list.rows[r]->count(); ++c) {
      if (list.rows[r]->cards[c].get() == card) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}
}  // namespace

// Both tables start with one default record, because the lookups below fall back to record 0 and
// need it to exist.
DisplayObject::DisplayObject() {
  revDefaults.SetDefaults();
  gammaInfo.SetDefaults();
  auto board = std::make_unique<StructBoardParam>();
  board->SetDefaults();
  boardParams.push_back(std::move(board));
  auto disp = std::make_unique<StructDispParam>();
  disp->SetDefaults();
  dispParams.push_back(std::move(disp));
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::SetName(const std::u16string& text) {
  size_t units = 0;
  for (int chars = 0; chars < kMaxDisplayNameChars && units < text.size(); ++chars) {
    // A surrogate pair counts as one character and is kept whole, so the cut never leaves half a
    // pair at the end. A letter followed by a pair is 3 units but 2 characters. A lone surrogate
    // counts as one.
    const bool pair = text[units] >= 0xD800 && text[units] <= 0xDBFF && units + 1 < text.size() &&
                      text[units + 1] >= 0xDC00 && text[units + 1] <= 0xDFFF;
    units += pair ? 2 : 1;
  }
  name = text.substr(0, units);
}

CardRowList& DisplayObject::Container(int target) {
  // Any target other than these two values means the current container.
  if (target == kTargetGrid) return grid;
  if (target == kTargetIrregular) return irregular;
  return CurrentContainer();
}

const CardRowList& DisplayObject::Container(int target) const {
  if (target == kTargetGrid) return grid;
  if (target == kTargetIrregular) return irregular;
  return CurrentContainer();
}

std::unique_ptr<CCardRecASIC> DisplayObject::NewCard() const {
  auto card = std::make_unique<CCardRecASIC>();
  card->uScreenID = index;
  return card;
}

void DisplayObject::SetRowCount(int rows, int target) {
  CardRowList& list = Container(target);
  // Negative counts (a damaged file can carry one) mean no rows.
  int limit = std::clamp(rows, 0, kMaxCardRows);
  // The irregular container is a single row, so larger counts are cut to 1.
  if (&list == &irregular) limit = std::min(limit, 1);
  const int columns = list.columns();
  // The division rounds down, so rows times columns stays within kMaxGridCards.
  if (columns > 0 && limit * columns > kMaxGridCards) limit = kMaxGridCards / columns;
  while (list.count() > limit) list.rows.pop_back();
  while (list.count() < limit) {
    auto row = std::make_unique<CardRow>();
    // A new row gets as many cards as the list had columns on entry, which keeps the grid
    // rectangular.
    for (int c = 0; c < columns; ++c) row->cards.push_back(NewCard());
    list.rows.push_back(std::move(row));
  }
}

void DisplayObject::SetColumnCount(int columns, int target) {
  CardRowList& list = Container(target);
  int limit = std::clamp(columns, 0, kMaxCardsPerRow);
  const int rows = list.count();
  if (rows > 0 && limit * rows > kMaxGridCards) limit = kMaxGridCards / rows;
  // Columns exist only as cards inside rows, so an empty list gets its first row here. This
  // happens even when the requested column count is 0.
  if (list.count() == 0) SetRowCount(1, target);
  for (auto& row : list.rows) {
    while (row->count() > limit) row->cards.pop_back();
    while (row->count() < limit) row->cards.push_back(NewCard());
  }
}

// Switching to the irregular type fills the irregular row with copies of the active grid cards,
// but only while that row has no cards, so a later switch keeps the existing layout. The grid
// cards stay where they are, and the copies are independent of them.
void DisplayObject::SetType(int newType) {
  type = static_cast<uint8_t>(newType);
  if (type != kDisplayTypeIrregular) return;
  if (irregular.count() > 0 && irregular.rows[0]->count() > 0) return;
  if (irregular.count() == 0) irregular.rows.push_back(std::make_unique<CardRow>());
  CardRow& target = *irregular.rows[0];
  for (const auto& row : grid.rows) {
    for (const auto& gridCard : row->cards) {
      if (gridCard->state != kCardActive || target.count() >= kMaxCardsPerRow) continue;
      auto card = std::make_unique<CCardRecASIC>();
      card->ID = gridCard->ID;
      card->uScreenID = gridCard->uScreenID;
      card->transCardID = gridCard->transCardID;
      card->netPort = gridCard->netPort;
      card->uBoardParamIndex = gridCard->uBoardParamIndex;
      card->uDispParamIndex = gridCard->uDispParamIndex;
      card->widthUser = gridCard->widthUser;
      card->heightUser = gridCard->heightUser;
      card->state = gridCard->state;
      // The card keeps the place it had in the grid.
      card->left = static_cast<int16_t>(GridCardX(*gridCard, true));
      // GridCardY is called directly because type has already changed, and GetCardY would return
      // the card's stored top instead of its place in the grid.
      card->top = static_cast<int16_t>(GridCardY(*gridCard, true));
      target.cards.push_back(std::move(card));
    }
  }
}

// Only cards and rows go; the parameter records and the type remain.
void DisplayObject::DeleteAllCards() {
  rotationList.clear();
  grid.rows.clear();
  irregular.rows.clear();
}

bool DisplayObject::FindCard(const CCardRecASIC* card, int& row, int& column) const {
  return FindInList(CurrentContainer(), card, row, column);
}

CCardRecASIC* DisplayObject::FirstActiveCard() const {
  constexpr int kUnassignedId = 255;
  CCardRecASIC* first = nullptr;
  ForEachCard(CardFilter::Active, [&](CCardRecASIC& card) {
    // Active cards with IDs 7, 3 and 255 give the one with ID 3. On equal IDs the card visited
    // first wins.
    if (card.ID < kUnassignedId && (!first || card.ID < first->ID)) first = &card;
  });
  return first;
}

int DisplayObject::ActiveCardCount() const {
  int n = 0;
  ForEachCard(CardFilter::Active, [&](CCardRecASIC&) { ++n; });
  return n;
}

bool DisplayObject::HasCardsOnSendingCard(int sendingCardId) const {
  bool found = false;
  ForEachCard(CardFilter::All, [&](CCardRecASIC& card) {
    if (card.transCardID == sendingCardId) found = true;
  });
  return found;
}

// Returns the column of the new card. A full row returns kMaxCardsPerRow, one past the last valid
// column, and a missing row returns 0; neither adds a card.
int DisplayObject::RevCardAdd() {
  if (irregular.count() == 0) return 0;
  CardRow& row = *irregular.rows[0];
  if (row.count() >= kMaxCardsPerRow) return kMaxCardsPerRow;
  row.cards.push_back(NewCard());
  return row.count() - 1;
}

void DisplayObject::RevCardDelete(int column) {
  if (irregular.count() == 0) return;
  CardRow& row = *irregular.rows[0];
  if (column < 0 || column >= row.count()) return;
  // Cards behind the deleted one move down by one column, so column numbers obtained earlier no
  // longer match them.
  row.cards.erase(row.cards.begin() + column);
}

int DisplayObject::AddBoardParam(StructBoardParam& record, bool replace) {
  // Zero values are corrected in the caller's record as well, and before the search, so that a
  // record with scanNum 0 matches a stored one that already holds 4.
  if (record.scanNum == 0) record.scanNum = 4;
  if (record.breakNum == 0) record.breakNum = 1;
  if (record.width == 0) record.width = 64;
  if (replace) {
    // Cards that still carry a higher index need no update, because BoardParamOf sends any index
    // past the table to record 0.
    boardParams.resize(1);
    *boardParams[0] = record;
    return 0;
  }
  for (int i = 0; i < BoardParamCount(); ++i) {
    if (*boardParams[i] == record) return i;
  }
  if (BoardParamCount() >= kMaxParamRecords) return kRecordTableFull;
  boardParams.push_back(std::make_unique<StructBoardParam>(record));
  return BoardParamCount() - 1;
}

// Returns the index of an equal record if there is one, so repeated calls with the same settings
// do not grow the table. Unlike AddBoardParam it stores the values unchanged.
int DisplayObject::AddDispParam(const StructDispParam& record, bool replace) {
  if (replace) {
    dispParams.resize(1);
    *dispParams[0] = record;
    return 0;
  }
  for (int i = 0; i < DispParamCount(); ++i) {
    if (*dispParams[i] == record) return i;
  }
  if (DispParamCount() >= kMaxParamRecords) return kRecordTableFull;
  dispParams.push_back(std::make_unique<StructDispParam>(record));
  return DispParamCount() - 1;
}

// Record 0 always stays: every card falls back to it.
void DisplayObject::RemoveBoardParam(int i) {
  // Only the last remaining record is refused. Removing record 0 while others exist moves the next
  // one into its place.
  if (i < 0 || i >= BoardParamCount() || BoardParamCount() == 1) return;
  boardParams.erase(boardParams.begin() + i);
}

void DisplayObject::RemoveDispParam(int i) {
  if (i < 0 || i >= DispParamCount() || DispParamCount() == 1) return;
  dispParams.erase(dispParams.begin() + i);
}

// Shrinks one table in two passes, first dropping records no active card uses, then merging equal
// ones. The member pointer selects which index field of the card belongs to the table, so the same
// code serves both tables.
template <typename Record>
void DisplayObject::CompactRecords(std::vector<std::unique_ptr<Record>>& records,
                                   uint8_t CCardRecBase::*recordIndex) {
  int i = 0;
  // One record must survive. With no active card, position 0 is erased repeatedly until only the
  // last record is left.
  while (i < static_cast<int>(records.size()) && records.size() > 1) {
    // A card whose index is past the table uses record 0, and keeps doing so
    // after the compaction: removing records below an index never brings it
    // back into the table.
    const int count = static_cast<int>(records.size());
    bool used = false;
    ForEachCard(CardFilter::Active, [&](CCardRecASIC& card) {
      used |= (card.*recordIndex < count ? card.*recordIndex : 0) == i;
    });
    if (used) {
      ++i;
      continue;
    }
    // The next record slides into position i, so i is not advanced. With records 0 to 2 and active
    // cards on 0 and 2, record 1 goes and the cards on 2 now say 1.
    records.erase(records.begin() + i);
    ForEachCard(CardFilter::All, [&](CCardRecASIC& card) {
      if (card.*recordIndex > i) --(card.*recordIndex);
    });
  }
  for (int j = 0; j < static_cast<int>(records.size()); ++j) {
    int k = j + 1;
    while (k < static_cast<int>(records.size())) {
      if (!(*records[j] == *records[k])) {
        ++k;
        continue;
      }
      records.erase(records.begin() + k);
      // The lower copy is kept. For records A, B, A, C the second A goes: cards on 2 switch to 0
      // and cards on 3 to 2. k stays put to test the record that moved in.
      ForEachCard(CardFilter::All, [&](CCardRecASIC& card) {
        if (card.*recordIndex == k) {
          card.*recordIndex = static_cast<uint8_t>(j);
        } else if (card.*recordIndex > k) {
          --(card.*recordIndex);
        }
      });
    }
  }
}

void DisplayObject::CompactParamRecords() {
  CompactRecords(dispParams, &CCardRecBase::uDispParamIndex);
  CompactRecords(boardParams, &CCardRecBase::uBoardParamIndex);
  DebugLog("disp param cout:%d, board param cnt:%d...\n", DispParamCount(), BoardParamCount());
}

// Each record is its own heap object, so the reference survives growth of the table but not
// removal of the record.
const StructBoardParam& DisplayObject::BoardParamOf(const CCardRecBase& card) const {
  const int i = card.uBoardParamIndex < BoardParamCount() ? card.uBoardParamIndex : 0;
  return *boardParams[i];
}

// Writing through this reference changes the settings of every card that shares the record.
StructBoardParam& DisplayObject::BoardParamOf(const CCardRecBase& card) {
  const int i = card.uBoardParamIndex < BoardParamCount() ? card.uBoardParamIndex : 0;
  return *boardParams[i];
}

const StructDispParam& DisplayObject::DispParamOf(const CCardRecBase& card) const {
  const int i = card.uDispParamIndex < DispParamCount() ? card.uDispParamIndex : 0;
  return *dispParams[i];
}

StructDispParam& DisplayObject::DispParamOf(const CCardRecBase& card) {
  const int i = card.uDispParamIndex < DispParamCount() ? card.uDispParamIndex : 0;
  return *dispParams[i];
}

void DisplayObject::SetAllCardsBoardIndex(uint8_t i) {
  ForEachCard(CardFilter::All, [&](CCardRecASIC& card) { card.uBoardParamIndex = i; });
}

void DisplayObject::SetAllCardsDispIndex(uint8_t i) {
  ForEachCard(CardFilter::All, [&](CCardRecASIC& card) { card.uDispParamIndex = i; });
}

// Each card's geometry is built from its own records. The size is then stored as int16_t, so width
// and height must not exceed 32767.
void DisplayObject::SetAllCardsSize(int width, int height) {
  ForEachCard(CardFilter::All, [&](CCardRecASIC& card) {
    card.BuildPortGeometry(width, height, BoardParamOf(card), DispParamOf(card), 0);
    card.widthUser = static_cast<int16_t>(width);
    card.heightUser = static_cast<int16_t>(height);
  });
}

void DisplayObject::SetCardSize(int row, int column, int width, int height) {
  CCardRecASIC* card = Card(row, column);
  if (!card) return;
  card->BuildPortGeometry(width, height, BoardParamOf(*card), DispParamOf(*card), 0);
  card->widthUser = static_cast<int16_t>(width);
  card->heightUser = static_cast<int16_t>(height);
}

void DisplayObject::RebuildPortGeometry(bool useRecordSize) {
  ForEachCard(CardFilter::All, [&](CCardRecASIC& card) {
    StructDispParam& disp = DispParamOf(card);
    // The size comes either from the card's display record, shared with other cards, or from the
    // size last stored on the card itself.
    const int w = useRecordSize ? disp.nCardWidth : card.widthUser;
    const int h = useRecordSize ? disp.nCardHeight : card.heightUser;
    card.BuildPortGeometry(w, h, BoardParamOf(card), disp, 0);
  });
}

// A grid is as wide as its widest row, counting active cards only: rows of 128 and of 128 plus 64
// give 192. Other types use the rightmost edge, so an active card at left 100 with width 128 gives
// 228.
int DisplayObject::GetDisplayWidth() const {
  int widest = 0;
  if (type == kDisplayTypeGrid) {
    const int columns = grid.columns();
    for (const auto& row : grid.rows) {
      int sum = 0;
      for (int c = 0; c < std::min(columns, row->count()); ++c) {
        if (row->cards[c]->state == kCardActive) sum += row->cards[c]->widthUser;
      }
      widest = std::max(widest, sum);
    }
    return widest;
  }
  ForEachCard(CardFilter::Active,
              [&](CCardRecASIC& card) { widest = std::max(widest, card.left + card.widthUser); });
  return widest;
}

// Unlike the width, the height counts every card of a column whatever its
// state: empty and virtual slots reserve their space.
int DisplayObject::GetDisplayHeight() const {
  int highest = 0;
  if (type == kDisplayTypeGrid) {
    for (int c = 0; c < grid.columns(); ++c) {
      int sum = 0;
      for (const auto& row : grid.rows) {
        // A row too short to have this column gives null and adds nothing.
        if (const CCardRecASIC* card = row->at(c)) sum += card->heightUser;
      }
      highest = std::max(highest, sum);
    }
    return highest;
  }
  ForEachCard(CardFilter::All,
              [&](CCardRecASIC& card) { highest = std::max(highest, card.top + card.heightUser); });
  return highest;
}

int DisplayObject::GetCardX(const CCardRecASIC& card, bool useUserSize) const {
  // Outside the grid type the stored coordinate is returned and useUserSize has no effect.
  if (type != kDisplayTypeGrid) return card.left;
  return GridCardX(card, useUserSize);
}

int DisplayObject::GetCardY(const CCardRecASIC& card, bool useUserSize) const {
  if (type != kDisplayTypeGrid) return card.top;
  return GridCardY(card, useUserSize);
}

// Adds up one width for each column to the left of the card. A card that is not in the grid gives
// 0, the same as one in the first column.
int DisplayObject::GridCardX(const CCardRecASIC& card, bool useUserSize) const {
  int row = 0;
  int column = 0;
  if (!FindInList(grid, &card, row, column)) return 0;
  int x = 0;
  for (int c = 0; c < column; ++c) {
    for (const auto& r : grid.rows) {
      const CCardRecASIC* topmost = r->at(c);
      // The topmost card not in the kCardInit state sets the column's width, even if a lower one
      // is wider. If the top card is kCardInit and the one below is 128 wide, the column adds 128;
      // a column with none adds 0.
      if (!topmost || topmost->state == kCardInit) continue;
      x += useUserSize ? topmost->widthUser : SpanWidthOf(*topmost);
      break;
    }
  }
  return x;
}

int DisplayObject::GridCardY(const CCardRecASIC& card, bool useUserSize) const {
  int row = 0;
  int column = 0;
  if (!FindInList(grid, &card, row, column)) return 0;
  int y = 0;
  for (int r = 0; r < row; ++r) {
    // Mirrors GridCardX: the leftmost card not in the kCardInit state sets the row's height. Rows
    // of 64 and 32 above the card give y = 96.
    for (const auto& leftmost : grid.rows[r]->cards) {
      if (leftmost->state == kCardInit) continue;
      y += useUserSize ? leftmost->heightUser : leftmost->GetSpanHeight();
      break;
    }
  }
  return y;
}
