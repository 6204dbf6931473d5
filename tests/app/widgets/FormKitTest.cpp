/*
 * Checks the layout helpers of the form namespace: rows put into a grid, items put into a box, and
 * widgets made with a name, a size or a range. Each test builds an owner widget on the stack,
 * calls the helpers on it and reads the outcome back through Qt's own getters. Nothing is shown,
 * so the tests compare hints, limits and layout items, not laid-out geometry. The owner deletes
 * its children and layout when the test ends.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QWidget>

#include "app/widgets/FormKit.h"

namespace {

// The cell a widget occupies: row, column, column span.
struct Place {
  // The defaults stand for a widget the grid does not hold. No real cell has row or column -1, so
  // a missing widget fails the comparison.
  int row = -1, column = -1, span = 0;
  bool operator==(const Place& o) const {
    return row == o.row && column == o.column && span == o.span;
  }
};

Place placeOf(QGridLayout* grid, QWidget* widget) {
  const int index = grid->indexOf(widget);
  if (index < 0) return {};
  int row, column, rowSpan, columnSpan;
  grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  // Place has no row span, so it is checked here. The check is not fatal: the cell is still
  // returned and compared.
  EXPECT_EQ(rowSpan, 1);
  return {row, column, columnSpan};
}

}  // namespace

TEST(FormKit, GridRowsPlaceCellsLeftToRightWithSpansAndGaps) {
  QWidget owner;
  auto* grid = new QGridLayout(&owner);
  QLabel* a = form::make<QLabel>(&owner, "a");
  QLabel* b = form::make<QLabel>(&owner, "b");
  QLabel* c = form::make<QLabel>(&owner, "c");
  QLabel* d = form::make<QLabel>(&owner, "d");
  QLabel* e = form::make<QLabel>(&owner, "e");
  // Row 2: a, b over three columns, a gap, c. Row 3: a gap, then d. Row 4: e alone.
  form::gridRows(grid, {{a, {b, 3}, nullptr, c}, {nullptr, d}, {e}}, 2);
  // The two null gaps add no item to the grid, they only move the next cell along.
  EXPECT_EQ(grid->count(), 5);
  EXPECT_EQ(placeOf(grid, a), (Place{2, 0, 1}));
  EXPECT_EQ(placeOf(grid, b), (Place{2, 1, 3}));
  // a takes column 0, b columns 1 to 3 and the gap column 4, which leaves column 5 for c.
  EXPECT_EQ(placeOf(grid, c), (Place{2, 5, 1}));
  EXPECT_EQ(placeOf(grid, d), (Place{3, 1, 1}));
  EXPECT_EQ(placeOf(grid, e), (Place{4, 0, 1}));
  EXPECT_EQ(grid->itemAtPosition(2, 4), nullptr);
  EXPECT_EQ(grid->itemAtPosition(3, 0), nullptr);
}

TEST(FormKit, FillAddsWidgetsStretchesAndSpacesInOrderAndSkipsAbsentWidgets) {
  QWidget owner;
  QHBoxLayout* row = form::hbox(&owner, {1, 2, 3, 4}, 7);
  EXPECT_EQ(row->contentsMargins(), QMargins(1, 2, 3, 4));
  EXPECT_EQ(row->spacing(), 7);
  QLabel* first = form::make<QLabel>(&owner, "first");
  QLabel* second = form::make<QLabel>(&owner, "second");
  QWidget* absent = nullptr;
  // The typed null takes no place in the row, so six entries give five items and second stands at
  // index 2, not 3.
  form::fill(row, {first, form::Space{10}, absent, {second, 2}, form::Stretch{}, form::Stretch{3}});
  ASSERT_EQ(row->count(), 5);
  EXPECT_EQ(row->itemAt(0)->widget(), first);
  ASSERT_NE(row->itemAt(1)->spacerItem(), nullptr);
  EXPECT_EQ(row->itemAt(1)->sizeHint().width(), 10);
  EXPECT_EQ(row->itemAt(2)->widget(), second);
  EXPECT_EQ(row->stretch(2), 2);
  ASSERT_NE(row->itemAt(3)->spacerItem(), nullptr);
  EXPECT_EQ(row->stretch(3), 0);  // as addStretch() without a factor
  EXPECT_EQ(row->stretch(4), 3);
}

TEST(FormKit, SpacersKeepTheSizeHintAndPoliciesTheyAreGiven) {
  QWidget owner;
  QHBoxLayout* row = form::hbox(&owner);
  form::fill(row, {form::Spacer{}, form::Spacer{14, 19, QSizePolicy::Fixed}, form::kColumnSpacer});
  struct Expected {
    QSize hint;
    QSizePolicy::Policy horizontal, vertical;
  };
  // In the order of the fill above. The second spacer names only its horizontal policy and so
  // keeps Minimum for the vertical one.
  const Expected expected[] = {{{40, 20}, QSizePolicy::Expanding, QSizePolicy::Minimum},
                               {{14, 19}, QSizePolicy::Fixed, QSizePolicy::Minimum},
                               {{20, 40}, QSizePolicy::Minimum, QSizePolicy::Expanding}};
  ASSERT_EQ(row->count(), 3);
  for (int i = 0; i < 3; ++i) {
    QSpacerItem* spacer = row->itemAt(i)->spacerItem();
    // Stops the test before a null spacer is dereferenced below.
    ASSERT_NE(spacer, nullptr) << i;
    EXPECT_EQ(spacer->sizeHint(), expected[i].hint) << i;
    EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), expected[i].horizontal) << i;
    EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), expected[i].vertical) << i;
  }
}

TEST(FormKit, BoxesKeepTheStyleSpacingUnlessGivenOne) {
  QWidget plain, kit;
  auto* byHand = new QHBoxLayout(&plain);
  QHBoxLayout* made = form::hbox(&kit);
  // A box without a spacing of its own reports the style's, which differs between styles, so a
  // layout made by hand gives the number to expect.
  EXPECT_EQ(made->spacing(), byHand->spacing());
  EXPECT_EQ(made->contentsMargins(), QMargins());
  // A widget holds one layout and kit has its own already, so the grid gets a new child of kit.
  EXPECT_EQ(form::grid(new QWidget(&kit), {1, 2, 3, 4})->contentsMargins(), QMargins(1, 2, 3, 4));
  // The name goes to a new child widget that carries the column, not to the layout. The spacing of
  // 0 is kept as given and not taken for the style's.
  QVBoxLayout* column = form::namedColumn(&kit, "column", {5, 5, 5, 5}, 0);
  EXPECT_EQ(column->parentWidget()->objectName(), "column");
  EXPECT_EQ(column->parentWidget()->parentWidget(), &kit);
  EXPECT_EQ(column->spacing(), 0);
}

TEST(FormKit, FieldsCarryTheirNameSizeRangeAndItems) {
  QWidget owner;
  // A fixed width leaves the height to the layout, and the other way round.
  auto* wide = form::make<QLabel>(&owner, "wide", {120, 0});
  EXPECT_EQ(wide->minimumWidth(), 120);
  EXPECT_EQ(wide->maximumWidth(), 120);
  // QWIDGETSIZE_MAX is Qt's value for a side without a maximum.
  EXPECT_EQ(wide->maximumHeight(), QWIDGETSIZE_MAX);
  auto* tall = form::make<QLabel>(&owner, QStringLiteral("tall%1").arg(3), {0, 30});
  EXPECT_EQ(tall->objectName(), "tall3");
  EXPECT_EQ(tall->maximumWidth(), QWIDGETSIZE_MAX);
  EXPECT_EQ(tall->maximumHeight(), 30);

  QSpinBox* spin = form::spin(&owner, "spin", 8, 1024, {150, 28});
  EXPECT_EQ(spin->parentWidget(), &owner);
  EXPECT_EQ(spin->objectName(), "spin");
  EXPECT_EQ(spin->minimum(), 8);
  EXPECT_EQ(spin->maximum(), 1024);
  // Equal minimum and maximum sizes are how Qt holds a fixed size.
  EXPECT_EQ(spin->minimumSize(), QSize(150, 28));
  EXPECT_EQ(spin->maximumSize(), QSize(150, 28));

  QComboBox* combo = form::combo(&owner, "combo", {"8", "16", "32"});
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), "32");

  QLabel* caption = form::caption(&owner, "caption", {155, 0});
  EXPECT_EQ(caption->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(caption->maximumWidth(), 155);
  EXPECT_TRUE(caption->text().isEmpty());  // texts are the caller's, in its own context

  QWidget* frame = form::styledFrame(&owner, "frame");
  // With this attribute Qt draws the background a style sheet gives the widget.
  EXPECT_TRUE(frame->testAttribute(Qt::WA_StyledBackground));
}
