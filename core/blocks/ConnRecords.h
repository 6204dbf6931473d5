// The layout of the whole screen model as two records in every receiving
// card's flash, so that a technician can rebuild the model from any card:
// the connection record (display sections with the cards that hold each
// parameter record) and the card table (one entry per card slot).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/blocks/FlashRecord.h"

class DisplayList;
class DisplayObject;

inline constexpr int kCardTableEntrySize = 14;
// Entries the card table has room for before its CRC.
inline constexpr int kCardTableCapacity = kFlashRecordData / kCardTableEntrySize;
inline constexpr int kConnSectionHead = 15;
// Two card triples per parameter record.
inline constexpr int kRecordSourceSize = 6;
// Sources of each kind a read-back takes from one section.
inline constexpr int kMaxSectionSources = 32;

// The connection record of the effective displays into kFlashRecordSize
// bytes, sealed; false when their sections do not fit the data bytes.
bool BuildConnRecord(const DisplayList& displays, uint8_t* out);
// The card table of the effective displays, sealed; false for more cards
// than kCardTableCapacity.
bool BuildCardTable(const DisplayList& displays, uint8_t* out);

// A card that holds a parameter record: sending card, net port, address.
struct CardTriple {
  uint8_t sendingCard = 0xFF;
  uint8_t netPort = 0xFF;
  uint8_t cardAddress = 0xFF;
};
// The cards of ID 0 and 1 that use one record (0xFF where there is none).
struct RecordSource {
  CardTriple first;
  CardTriple second;
};

struct LayoutSection {
  uint8_t type = 0;
  int16_t left = 0;
  int16_t top = 0;
  int gridRows = 0;
  int gridColumns = 0;
  int irregularRows = 0;
  int irregularColumns = 0;
  // The first kMaxSectionSources of each kind.
  std::vector<RecordSource> boards;
  std::vector<RecordSource> disps;
};

// Reads a connection record from a card: 55 when it fails its check, when a
// section runs past the data bytes, when a section's row or column counts
// are beyond what a display holds, or when its displays would need more
// card-table entries than the table holds. At most kMaxDisplays sections
// are taken.
int ParseConnRecord(const uint8_t* record, std::vector<LayoutSection>& sections);

// Gives a new display the section's type, place and container sizes.
void ShapeDisplay(const LayoutSection& section, DisplayObject& display);

// Lays the card table's entries over the displays' current containers in
// order (rows, then columns up to row 0's count, every state): 55 when the
// table fails its check or the displays hold more cards than it has room
// for, with no card changed.
int LayCardTable(const uint8_t* table, const std::vector<std::unique_ptr<DisplayObject>>& displays);
