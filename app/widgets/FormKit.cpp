/*
 * Small builders from which forms are put together: widgets with a name and an optional fixed
 * size, layouts with given margins and spacing, and fillers that place a list of items or cells.
 * The fillers work strictly in list order, so the order in the call is the order on screen.
 */
#include "app/widgets/FormKit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QWidget>

namespace form {

// A width or height of 0 or less leaves that direction free, so {120, 0} fixes only the width.
void applyFixed(QWidget* widget, Fixed fixed) {
  if (fixed.width > 0 && fixed.height > 0)
    widget->setFixedSize(fixed.width, fixed.height);
  else if (fixed.width > 0)
    widget->setFixedWidth(fixed.width);
  else if (fixed.height > 0)
    widget->setFixedHeight(fixed.height);
}

QWidget* styledFrame(QWidget* parent, const Name& name) {
  auto* widget = make<QWidget>(parent, name);
  // Has the style paint the background, so that one given by a style sheet shows.
  widget->setAttribute(Qt::WA_StyledBackground);
  return widget;
}

QLabel* caption(QWidget* parent, const Name& name, Fixed fixed) {
  auto* label = make<QLabel>(parent, name, fixed);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

QSpinBox* spin(QWidget* parent, const Name& name, int low, int high, Fixed fixed) {
  auto* box = make<QSpinBox>(parent, name, fixed);
  // The range also clamps the starting value 0: limits of 5 and 10 make the box start at 5.
  box->setRange(low, high);
  return box;
}

QComboBox* combo(QWidget* parent, const Name& name, const QStringList& items, Fixed fixed) {
  auto* box = make<QComboBox>(parent, name, fixed);
  // Filling an empty box selects its first item, so a form that wants another choice, or none,
  // must set it afterwards.
  box->addItems(items);
  return box;
}

namespace {

template <typename Box>
Box* box(QWidget* owner, const QMargins& margins, int spacing) {
  // A non-null owner gets this as its top-level layout, and a widget can have just one.
  auto* layout = new Box(owner);
  layout->setContentsMargins(margins);
  // kStyleSpacing means no call at all, which keeps the spacing the widget style provides.
  if (spacing != kStyleSpacing) layout->setSpacing(spacing);
  return layout;
}

}  // namespace

QHBoxLayout* hbox(QWidget* owner, const QMargins& margins, int spacing) {
  return box<QHBoxLayout>(owner, margins, spacing);
}

QVBoxLayout* vbox(QWidget* owner, const QMargins& margins, int spacing) {
  return box<QVBoxLayout>(owner, margins, spacing);
}

QGridLayout* grid(QWidget* owner, const QMargins& margins) {
  auto* layout = new QGridLayout(owner);
  layout->setContentsMargins(margins);
  return layout;
}

QHBoxLayout* namedRow(QWidget* parent, const Name& name, const QMargins& margins, int spacing) {
  // Returns the layout, not the new widget, which parentWidget() on the layout gives.
  return hbox(make<QWidget>(parent, name), margins, spacing);
}

QVBoxLayout* namedColumn(QWidget* parent, const Name& name, const QMargins& margins, int spacing) {
  return vbox(make<QWidget>(parent, name), margins, spacing);
}

// The meaning of factor depends on the kind: a stretch factor for widgets and stretches, pixels
// for a space. An item with a null widget adds nothing.
void Item::addTo(QBoxLayout* layout) const {
  switch (kind) {
    case Kind::Widget:
      if (widget) layout->addWidget(widget, factor);
      break;
    case Kind::Stretch:
      layout->addStretch(factor);
      break;
    case Kind::Space:
      layout->addSpacing(factor);
      break;
    case Kind::Spacer:
      layout->addItem(
          new QSpacerItem(spacer.width, spacer.height, spacer.horizontal, spacer.vertical));
      break;
  }
}

void fill(QBoxLayout* layout, std::initializer_list<Item> items) {
  for (const Item& item : items) item.addTo(layout);
}

void gridRows(QGridLayout* grid, std::initializer_list<std::initializer_list<Cell>> rows,
              int firstRow) {
  int row = firstRow;
  for (const auto& cells : rows) {
    int column = 0;
    for (const Cell& cell : cells) {
      if (cell.widget) grid->addWidget(cell.widget, row, column, 1, cell.span);
      // Advances for a null widget too, which leaves its cells blank: spans 1, 2, 1 start at
      // columns 0, 1 and 3.
      column += cell.span;
    }
    ++row;
  }
}

}  // namespace form
