// What the row-decoder setting knows of each decoder chip it serves: the
// page of its form, its one or two widgets with their items and defaults,
// and where each widget's value sits in the decoder's configuration word.
// The dialog reads nothing else about a decoder, so a decoder added here
// needs no code of its own.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "chips/engine/ChipDescription.h"
#include "chips/engine/ChipKernels.h"

namespace mos_chip {

// The pages of the form's stack, in stack order.
enum class Page { ICN2018 = 0, SM5368 = 1, SM5366 = 2 };

enum class Control { Combo, Check };

// One widget. Value: current index for a combo box, 1/0 for a check box
// (checked/unchecked); its bits fill the word's runs starting with the low
// run.
struct Field {
  const char* widget = nullptr;
  Control control = Control::Combo;
  // A combo box's items: texts shown as written (voltages) or, translated,
  // translated in the dialog's class context when made; or the decimal
  // texts of a range. A check box has none.
  chip_desc::Items items;
  chip_kernels::BitRuns bits;
  int defaultValue = 0;
};

struct Decoder {
  uint16_t code = 0;
  Page page = Page::ICN2018;
  std::array<Field, 2> fields;
  int fieldCount = 0;

  std::span<const Field> usedFields() const { return {fields.data(), size_t(fieldCount)}; }
};

// The decoder of a board's decoder-chip code; null for a code this setting
// does not serve.
const Decoder* decoder(uint16_t code);

// A field's value in a configuration word; every bit outside the field is
// ignored, so any word, a negative one included, gives a value in range.
int loadValue(const Field& field, int32_t word);

// The word Apply stores: every field's value in its bits and every other bit
// 0. A negative value (a box without a current item) keeps that field's
// bits of the stored word instead.
int32_t applyWord(const Decoder& decoder, std::span<const int> values, int32_t stored);

}  // namespace mos_chip
