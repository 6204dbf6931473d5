// Where a panel's bound load and save and an editor's field load and store
// meet: what a field's value shows in its widget, and what the widget gives
// back, under each simple coding. The engines read the value from their own
// source first (a panel from a scalar or the red table, an editor from each
// colour's working table) and write what comes back their own way; the
// compound codings, which read other widgets or words too, stay with them.
#pragma once

#include <optional>

#include "chips/engine/ChipDescription.h"

class QWidget;

namespace field_coding {

// What a load does with a combo index past the items.
enum class PastItems {
  // The box shows no item.
  NoItem,
  // The last item: a chip field wider than its list.
  LastItem,
  // The nearest item, at either end: an index-plus-one value out of range
  // still shows, and saves, a valid choice.
  NearestItem,
};

// What each format says beside the coding.
struct Rules {
  // The field's width in bits, for an inverted number.
  int width = 0;
  PastItems pastItems = PastItems::NoItem;
  // A decimal-text load that finds no item selects the first one instead of
  // keeping the selection.
  bool firstItemOnTextMiss = false;
  // A decimal-text save without a selected item leaves the field.
  bool saveOnlyWithItem = false;
};

// The widget's plain value: a combo's index (-1 without an item), a spin
// box's value, 1 for a checked box, -1 for any other widget.
int plainValue(const QWidget* widget);

// Whether widget is a checked button.
bool isChecked(const QWidget* widget);

// The value a double spin box shows, rounded to its decimals; 0 for any
// other widget.
double decimalValue(const QWidget* widget);

// Sets a double spin box's value; other widgets keep theirs.
void showDecimal(QWidget* widget, double value);

// Shows a plain value: selects item value of a combo (past the items as
// pastItems says), sets a spin box's value or a check box's state.
void showPlain(QWidget* widget, int value, PastItems pastItems);

// Shows value, as the field holds it, in widget under coding.
void show(QWidget* widget, chip_desc::Coding coding, const chip_desc::Register& reg, int value,
          const Rules& rules);

// The field value widget gives under coding: -1 where it has none (a combo
// without an item, a code no item carries), which a register field takes as
// "keep the bits"; nothing where the field is not to be written at all.
std::optional<int> stored(const QWidget* widget, chip_desc::Coding coding,
                          const chip_desc::Register& reg, const Rules& rules);

}  // namespace field_coding
