// The codings both description formats share: a field value shown in its
// widget comes back as the same value, and a value past a combo's items
// shows as each format's rule says.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <functional>
#include <memory>

#include "chips/engine/FieldCoding.h"
#include "chips/engine/RegisterCodecs.h"

using chip_desc::CodeTable;
using chip_desc::Coding;
using chip_desc::Register;
using field_coding::PastItems;
using field_coding::Rules;

namespace {

// Adding items to an empty combo makes Qt select the first, so a combo from here starts at index
// 0, not -1. Tests that need another starting selection set it themselves.
std::unique_ptr<QComboBox> comboOf(const QStringList& items) {
  auto combo = std::make_unique<QComboBox>();
  combo->addItems(items);
  return combo;
}

// The range has to cover the value a case expects, since a spin box clamps what it is given. With
// 1 to 64 it also starts at 1 rather than 0.
std::unique_ptr<QWidget> spinOf(int low, int high) {
  auto spin = std::make_unique<QSpinBox>();
  spin->setRange(low, high);
  return spin;
}

// The position is the combo index and the entry is the stored code. The codes run downwards and
// equal none of their indexes, so mixing up the two shows at once.
constexpr int kCodes[] = {8, 4, 2};
constexpr CodeTable kTable = {.codes = chip_desc::listOf(kCodes)};

TEST(FieldCoding, AValueShownComesBackAsTheSameValue) {
  const QStringList four{"a", "b", "c", "d"};
  const struct {
    const char* title;
    Coding coding;
    // A factory, because the cases need different widget classes and each must start from a fresh
    // one. The lambdas that capture the list by reference run while it is still in scope.
    std::function<std::unique_ptr<QWidget>()> make;
    Register reg;
    Rules rules;
    // The value on the register's side. With offset 1, a field of 5 shows as 6; index plus one
    // turns 3 into index 2; inverted over 5 bits, 24 shows as 31 - 24 = 7.
    int field;
    // What the widget shows: its plain value, or a double spin box's value.
    double shown;
  } cases[] = {
      {"combo index", Coding::Plain, [&] { return comboOf(four); }, {}, {}, 2, 2},
      {"count stored less one",
       Coding::Plain,
       [] { return spinOf(1, 64); },
       {.offset = 1},
       {},
       5,
       6},
      {"check state", Coding::Plain, [] { return std::make_unique<QCheckBox>(); }, {}, {}, 1, 1},
      {"code table",
       Coding::CodeTable,
       [&] {
         // One item per entry of the code table: code 4 is its second entry, hence index 1.
         return comboOf({"x", "y", "z"});
       },
       {.codes = &kTable},
       {},
       4,
       1},
      {"index plus one", Coding::IndexPlusOne, [&] { return comboOf(four); }, {}, {}, 3, 2},
      {"decimal text",
       Coding::DecimalText,
       [] {
         // Matched by text, not by position: 10 is found as the second item, index 1.
         return comboOf({"8", "10", "12"});
       },
       {},
       {},
       10,
       1},
      {"inverted check",
       Coding::InvertedCheck,
       [] { return std::make_unique<QCheckBox>(); },
       {},
       {},
       0,
       1},
      {"inverted number",
       Coding::InvertedNumber,
       [] { return spinOf(0, 31); },
       {},
       {.width = 5},
       24,
       7},
      {"gamma level",
       Coding::GammaSplit,
       [] { return spinOf(0, 32); },
       {},
       {},
       static_cast<int>(register_codecs::gammaCode(12)),
       12},
      {"coefficient",
       Coding::CoefficientTable,
       [] {
         // One decimal is enough to hold 1.5 exactly as shown; the code comes from 15, the same
         // figure in tenths.
         auto spin = std::make_unique<QDoubleSpinBox>();
         spin->setDecimals(1);
         spin->setRange(0, 10);
         return spin;
       },
       {},
       {},
       register_codecs::coefficientCode(15),
       1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::unique_ptr<QWidget> widget = c.make();
    field_coding::show(widget.get(), c.coding, c.reg, c.field, c.rules);
    // The expected figure is kept as a double for all cases, and cast to int where the widget
    // holds a whole number, index or check state.
    if (qobject_cast<QDoubleSpinBox*>(widget.get()))
      EXPECT_DOUBLE_EQ(field_coding::decimalValue(widget.get()), c.shown);
    else
      EXPECT_EQ(field_coding::plainValue(widget.get()), static_cast<int>(c.shown));
    // Reads back from the widget alone, with the same coding, register and rules that filled it,
    // so a mismatch between the two directions fails here.
    EXPECT_EQ(field_coding::stored(widget.get(), c.coding, c.reg, c.rules),
              std::optional<int>(c.field));
  }
}

// Three items give indexes 0 to 2. Plain 5 lies above them; with index plus one, 0 would mean
// index -1 and 9 index 8, so the nearest items are 0 and 2.
TEST(FieldCoding, AValuePastTheItemsShowsAsItsRuleSays) {
  const struct {
    Coding coding;
    PastItems pastItems;
    int field;
    int index;
  } cases[] = {
      {Coding::Plain, PastItems::NoItem, 5, -1},
      {Coding::Plain, PastItems::LastItem, 5, 2},
      {Coding::Plain, PastItems::NearestItem, 5, 2},
      {Coding::IndexPlusOne, PastItems::NoItem, 0, -1},
      {Coding::IndexPlusOne, PastItems::NearestItem, 0, 0},
      {Coding::IndexPlusOne, PastItems::NearestItem, 9, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.coding) << " past "
                                    << static_cast<int>(c.pastItems) << " field " << c.field);
    const std::unique_ptr<QComboBox> combo = comboOf({"a", "b", "c"});
    // No case expects index 1, so a call that left the selection untouched would fail.
    combo->setCurrentIndex(1);
    field_coding::show(combo.get(), c.coding, {}, c.field, {.pastItems = c.pastItems});
    EXPECT_EQ(combo->currentIndex(), c.index);
  }
}

// A number no item shows keeps the selection or selects the first item; a
// box without an item saves its empty text or, where the field says so,
// nothing.
TEST(FieldCoding, ADecimalTextNoItemShowsAndABoxWithoutAnItem) {
  for (const bool firstItem : {false, true}) {
    const std::unique_ptr<QComboBox> combo = comboOf({"8", "10", "12"});
    // Starts on the last item, so keeping the selection (2) and falling back to the first item (0)
    // give different results.
    combo->setCurrentIndex(2);
    field_coding::show(combo.get(), Coding::DecimalText, {}, 9, {.firstItemOnTextMiss = firstItem});
    EXPECT_EQ(combo->currentIndex(), firstItem ? 0 : 2);
  }
  const std::unique_ptr<QComboBox> combo = comboOf({"8", "10"});
  // The items stay; only the selection is cleared, which leaves the current text empty.
  combo->setCurrentIndex(-1);
  // Checks only that some value is stored, not which number the empty text gives.
  EXPECT_TRUE(field_coding::stored(combo.get(), Coding::DecimalText, {}, {}).has_value());
  EXPECT_EQ(field_coding::stored(combo.get(), Coding::DecimalText, {}, {.saveOnlyWithItem = true}),
            std::nullopt);
  // A code table field without an item keeps its bits.
  EXPECT_EQ(field_coding::stored(combo.get(), Coding::CodeTable, {.codes = &kTable}, {}),
            std::optional<int>(-1));
}

}  // namespace
