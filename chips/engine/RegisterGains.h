// The current gain of each driver chip: which word holds it, how a slider
// position is coded into that word and read back, and the percentage shown
// beside the slider. Each chip's arithmetic keeps the precision its gain
// curve was defined in (single or double), because the two-decimal texts a
// technician compares with the datasheet depend on it.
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

// Six bits in word 0, the sum (v + 17) / 80 as a percentage in single
// precision.
const GainCodec& c8365();
// Six bits in word 0, the half-step curve of the high five bits and the
// lowest bit, divided in double and scaled in single precision.
const GainCodec& cfd455c();
// A byte of word 6 in four segments of ever wider steps.
const GainCodec& dp3153();
// A byte of word 6 as range and mantissa of a gain from 0.2 to 2.0, in
// single precision; the text in tenths of a percent.
const GainCodec& dp3264();
// Nine bits in word 1 (bits 1-9): two ranges of 256 and 192 steps.
const GainCodec& fm6363();
// A byte of word 2: two ranges, the upper one offset by 86.
const GainCodec& hx8863();

}  // namespace register_gains
