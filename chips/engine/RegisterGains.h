// What every driver chip's current gain is made of: which word holds it, how
// a slider position is coded into that word and read back, and the
// percentage shown beside the slider. Each chip's codec stands in its
// family's folder (`<Chip>Gain`). Each chip's arithmetic keeps the precision
// its gain curve was defined in (single or double), because the two-decimal
// texts a technician compares with the datasheet depend on it.
#pragma once

#include <QString>
#include <cstdint>

namespace register_gains {

struct GainCodec {
  // The word of each colour's table that holds the gain.
  int word = 0;
  // The slider's range.
  int minimum = 0;
  int maximum = 0;
  // The slider position the word's gain bits stand for, before the slider
  // holds it to its range.
  int (*decode)(uint32_t word) = nullptr;
  // word with the gain bits set for a slider position; bits 16-31 come out
  // 0 and the word's other bits stay.
  uint32_t (*encode)(uint32_t word, int value) = nullptr;
  // The percentage shown for a slider position, without the "%".
  QString (*text)(int value) = nullptr;
};

// The slider position a word shows: its gain held to the slider's range.
int shownValue(const GainCodec& codec, uint32_t word);

// The word after a store of slider position value. A gain nobody moved
// keeps its bits, even those no slider position codes (a store must not
// change a chip's gain behind the technician's back); a moved one is coded.
// Either way bits 16-31 come out 0, as in every word a store writes.
uint32_t storeGain(const GainCodec& codec, uint32_t word, int value);

// Pieces several chips' codecs share. A percentage with two decimals:
QString percent(float value);
// A gain held in the six low bits of its word: the bits as the position,
// and the word with them set, bits 6-15 kept.
int sixBitsDecode(uint32_t word);
uint32_t sixBitsEncode(uint32_t word, int value);

}  // namespace register_gains
