/*
 * Saves the arrangement of the effective displays as two sealed flash records and restores it from
 * them. The connection record holds a section for each display with its type, position, grid sizes
 * and the cards its parameter records can be read from; the card table holds one entry for each
 * card slot. Loading has a fixed order: parse the connection record, shape a display from each
 * section, then lay the card table over the displays. Table entries name no display, so they find
 * their slots by order alone, and both directions must walk displays and cards alike.
 */
#include "core/blocks/ConnRecords.h"

#include <algorithm>
#include <cstring>

#include "core/model/DisplayList.h"
#include "core/protocol/ByteWriter.h"

namespace {

constexpr int kSectionsAt = 2;
constexpr uint8_t kNoCard = 0xFF;
constexpr int kTripleSize = 3;

// The next display in the order both records keep: the effective ones.
template <typename Fn>
void ForEachEffectiveDisplay(const DisplayList& displays, Fn&& fn) {
  for (int i = 0; i < displays.EffectiveCount(); ++i) {
    if (const DisplayObject* d = displays.Effective(i)) fn(*d);
  }
}

// Two boards and one display record add 3 * 6 = 18 bytes to the head.
int SectionSize(int boards, int disps) {
  return kConnSectionHead + kRecordSourceSize * (boards + disps);
}

// The first active cards of ID 0 and of ID 1 that use record `index`, one
// after the other from at; the rest of the 6 bytes stays 0xFF.
void PutSource(ByteWriter& w, size_t at, const DisplayObject& d, int index,
               uint8_t CCardRecBase::*recordIndex) {
  w.Fill(at, kNoCard, kRecordSourceSize);
  size_t next = at;
  for (uint8_t id = 0; id < 2; ++id) {
    const CCardRecASIC* found = nullptr;
    d.ForEachCard(CardFilter::Active, [&](const CCardRecASIC& card) {
      // The walk goes on after a match, so the test of found is what keeps the first card rather
      // than the last.
      if (!found && card.ID == id && card.*recordIndex == index) found = &card;
    });
    // A missing ID leaves no gap: if only a card of ID 1 uses the record, its triple takes the
    // first place, so the place does not tell the ID.
    if (!found) continue;
    w.PutU8(next, found->transCardID);
    w.PutU8(next + 1, found->netPort);
    w.PutU8(next + 2, found->cardAddress);
    next += kTripleSize;
  }
}

CardTriple TripleAt(ByteReader& r, size_t at) {
  return CardTriple{static_cast<uint8_t>(r.U8(at)), static_cast<uint8_t>(r.U8(at + 1)),
                    static_cast<uint8_t>(r.U8(at + 2))};
}

std::vector<RecordSource> SourcesAt(ByteReader& r, size_t at, int count) {
  std::vector<RecordSource> sources;
  // Sources past the limit are not returned, but they still occupy the record; the caller steps
  // over them by the announced count.
  for (int k = 0; k < std::min(count, kMaxSectionSources); ++k) {
    const size_t s = at + static_cast<size_t>(k) * kRecordSourceSize;
    sources.push_back(RecordSource{TripleAt(r, s), TripleAt(r, s + kTripleSize)});
  }
  return sources;
}

// Whether the model's setters would take the section's counts as they are:
// a record a save wrote always holds such counts, and anything larger would
// be cut to another layout than the card table describes.
bool WithinModelLimits(const LayoutSection& s) {
  // The limits are tested before the product is formed: two counts of 65535 would overflow an int.
  // Zero rows count as one, so 0 rows of 10 columns are checked as 10 cards.
  const auto fits = [](int rows, int columns, int maxRows) {
    return rows <= maxRows && columns <= kMaxCardsPerRow &&
           std::max(rows, 1) * columns <= kMaxGridCards;
  };
  return fits(s.gridRows, s.gridColumns, kMaxCardRows) &&
         fits(s.irregularRows, s.irregularColumns, 1);
}

// The card slots the section's current container will hold: a container
// made with columns has at least one row. The counts are within the model's
// limits, so the product stays small.
int SlotsOf(const LayoutSection& s) {
  // Every type other than the grid is counted by its irregular container.
  const bool grid = s.type == kDisplayTypeGrid;
  const int rows = grid ? s.gridRows : s.irregularRows;
  const int columns = grid ? s.gridColumns : s.irregularColumns;
  return std::max(rows, 1) * columns;
}

// Inactive cards count too, because the table has an entry for each slot whatever its state.
int CardSlots(const DisplayObject& d) {
  int n = 0;
  d.ForEachCard(CardFilter::All, [&](const CCardRecASIC&) { ++n; });
  return n;
}

}  // namespace

bool BuildConnRecord(const DisplayList& displays, uint8_t* out) {
  std::memset(out, 0, kFlashRecordSize);
  ByteWriter w(out, kFlashRecordData);
  w.PutU8(1, static_cast<uint32_t>(displays.EffectiveCount()));
  size_t at = kSectionsAt;
  bool fits = true;
  ForEachEffectiveDisplay(displays, [&](const DisplayObject& d) {
    const int boards = d.BoardParamCount();
    const int disps = d.DispParamCount();
    // Once a section does not fit, fits stays false and later displays are passed over even if
    // they are smaller, so no section is written after a gap.
    fits = fits && at + SectionSize(boards, disps) <= kFlashRecordData;
    if (!fits) return;
    w.PutU8(at, d.type);
    w.PutU16(at + 1, static_cast<uint32_t>(d.left));
    w.PutU16(at + 3, static_cast<uint32_t>(d.top));
    // The sizes of both containers are stored, whatever the current type, so that the one not in
    // use is restored too.
    w.PutU16(at + 5, static_cast<uint32_t>(d.GetRowCount(kTargetGrid)));
    w.PutU16(at + 7, static_cast<uint32_t>(d.GetColumnCount(kTargetGrid)));
    w.PutU16(at + 9, static_cast<uint32_t>(d.GetRowCount(kTargetIrregular)));
    w.PutU16(at + 11, static_cast<uint32_t>(d.GetColumnCount(kTargetIrregular)));
    w.PutU8(at + 13, static_cast<uint32_t>(boards));
    w.PutU8(at + 14, static_cast<uint32_t>(disps));
    size_t source = at + kConnSectionHead;
    // Board sources come first, then display sources; ParseConnRecord finds the second group from
    // the number of boards.
    for (int b = 0; b < boards; ++b, source += kRecordSourceSize) {
      PutSource(w, source, d, b, &CCardRecBase::uBoardParamIndex);
    }
    for (int i = 0; i < disps; ++i, source += kRecordSourceSize) {
      PutSource(w, source, d, i, &CCardRecBase::uDispParamIndex);
    }
    at = source;
  });
  // A record that is not complete is left unsealed, and out then holds whatever was written before
  // the failure.
  if (!fits || !w.ok()) return false;
  SealFlashRecord(out);
  return true;
}

bool BuildCardTable(const DisplayList& displays, uint8_t* out) {
  std::memset(out, 0, kFlashRecordSize);
  int cards = 0;
  ForEachEffectiveDisplay(displays, [&](const DisplayObject& d) { cards += CardSlots(d); });
  // Tested before anything is written, so a refused table is all zeros and unsealed.
  if (cards > kCardTableCapacity) return false;
  ByteWriter w(out, kFlashRecordData);
  ForEachEffectiveDisplay(displays, [&](const DisplayObject& d) {
    d.ForEachCard(CardFilter::All, [&](const CCardRecASIC& card) {
      // Fourteen bytes an entry; the order and widths must match the offsets LayCardTable reads,
      // and kCardTableEntrySize must equal their sum.
      w.AppendU8(card.ID);
      // Only the low byte of the state is kept, so higher bits are gone after a reload.
      w.AppendU8(card.state & 0xFF);
      w.AppendU8(card.transCardID);
      w.AppendU8(card.netPort);
      w.AppendU8(card.uBoardParamIndex);
      w.AppendU8(card.uDispParamIndex);
      w.AppendU16(static_cast<uint16_t>(card.left));
      w.AppendU16(static_cast<uint16_t>(card.top));
      w.AppendU16(static_cast<uint16_t>(card.widthUser));
      w.AppendU16(static_cast<uint16_t>(card.heightUser));
    });
  });
  SealFlashRecord(out);
  return w.ok();
}

int ParseConnRecord(const uint8_t* record, std::vector<LayoutSection>& sections) {
  if (!FlashRecordIntact(record)) return VANTOR_CARD_DATA_CRC;
  ByteReader r(record, kFlashRecordData);
  const int n = std::min<int>(static_cast<int>(r.U8(1)), kMaxDisplays);
  // Filled on the side and moved out at the very end, so sections keeps its old content on every
  // error return.
  std::vector<LayoutSection> parsed;
  size_t at = kSectionsAt;
  int slots = 0;
  for (int i = 0; i < n; ++i) {
    // Room for the head first, then for the sources the head announces.
    if (at + kConnSectionHead > kFlashRecordData) return VANTOR_CARD_DATA_CRC;
    const int boards = static_cast<int>(r.U8(at + 13));
    const int disps = static_cast<int>(r.U8(at + 14));
    // Has to come before the sources are read, since the two counts are taken straight from the
    // record.
    if (at + SectionSize(boards, disps) > kFlashRecordData) return VANTOR_CARD_DATA_CRC;
    LayoutSection s;
    s.type = static_cast<uint8_t>(r.U8(at));
    // The cast brings back the sign: a left of -5 is stored as 0xFFFB and read as -5.
    s.left = static_cast<int16_t>(r.U16(at + 1));
    s.top = static_cast<int16_t>(r.U16(at + 3));
    s.gridRows = static_cast<int>(r.U16(at + 5));
    s.gridColumns = static_cast<int>(r.U16(at + 7));
    s.irregularRows = static_cast<int>(r.U16(at + 9));
    s.irregularColumns = static_cast<int>(r.U16(at + 11));
    s.boards = SourcesAt(r, at + kConnSectionHead, boards);
    // With 2 boards the display sources start 12 bytes after the head.
    s.disps = SourcesAt(r, at + kConnSectionHead + static_cast<size_t>(boards) * kRecordSourceSize,
                        disps);
    if (!WithinModelLimits(s)) return VANTOR_CARD_DATA_CRC;
    // The card table must have an entry for every slot.
    slots += SlotsOf(s);
    if (slots > kCardTableCapacity) return VANTOR_CARD_DATA_CRC;
    parsed.push_back(std::move(s));
    // Steps by the announced counts, as the writer did, and not by the number of sources kept.
    at += SectionSize(boards, disps);
  }
  if (!r.ok()) return VANTOR_CARD_DATA_CRC;
  sections = std::move(parsed);
  return VANTOR_OK;
}

// Creates the card slots that LayCardTable then fills, so it must have run on every display before
// the table is laid.
void ShapeDisplay(const LayoutSection& s, DisplayObject& d) {
  d.SetType(s.type);
  d.left = s.left;
  d.top = s.top;
  d.SetRowCount(s.gridRows, kTargetGrid);
  d.SetColumnCount(s.gridColumns, kTargetGrid);
  d.SetRowCount(s.irregularRows, kTargetIrregular);
  d.SetColumnCount(s.irregularColumns, kTargetIrregular);
}

// The displays must come in the order of the parsed sections and with their shapes: one slot more
// or less in a display would shift the entries of all that follow. Both checks stand before the
// first assignment, so an error leaves the cards as they were.
int LayCardTable(const uint8_t* table,
                 const std::vector<std::unique_ptr<DisplayObject>>& displays) {
  if (!FlashRecordIntact(table)) return VANTOR_CARD_DATA_CRC;
  int slots = 0;
  for (const auto& d : displays) slots += CardSlots(*d);
  if (slots > kCardTableCapacity) return VANTOR_CARD_DATA_CRC;
  ByteReader r(table, kFlashRecordData);
  // Runs on across displays and is not reset for each one.
  size_t at = 0;
  for (const auto& d : displays) {
    d->ForEachCard(CardFilter::All, [&](CCardRecASIC& card) {
      card.ID = static_cast<uint8_t>(r.U8(at));
      card.state = r.U8(at + 1);
      card.transCardID = static_cast<uint8_t>(r.U8(at + 2));
      card.netPort = static_cast<uint8_t>(r.U8(at + 3));
      card.uBoardParamIndex = static_cast<uint8_t>(r.U8(at + 4));
      card.uDispParamIndex = static_cast<uint8_t>(r.U8(at + 5));
      card.left = static_cast<int16_t>(r.U16(at + 6));
      card.top = static_cast<int16_t>(r.U16(at + 8));
      card.widthUser = static_cast<int16_t>(r.U16(at + 10));
      card.heightUser = static_cast<int16_t>(r.U16(at + 12));
      at += kCardTableEntrySize;
    });
  }
  return VANTOR_OK;
}
