// The pieces every hand-built form of the program is made of: named
// widgets, box rows and grid rows. A form built with them reads as the list
// of its rows. The kit sets no text: callers translate in their own context
// and retranslate on a language change, so every text keeps its context.
//
// Widgets come into being in the order the calls are made, and that order
// is the tab order and the stacking order; the layout calls only place them.
#pragma once

#include <QMargins>
#include <QSizePolicy>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;
class QWidget;

namespace form {

// A fixed width and height; 0 leaves that side to the layout.
struct Fixed {
  int width = 0;
  int height = 0;
};

void applyFixed(QWidget* widget, Fixed fixed);

// An object name, a literal or one built at run time ("wRow3").
struct Name {
  Name(const char* name) : text(QLatin1String(name)) {}
  Name(const QString& name) : text(name) {}
  QString text;
};

// A new W under parent, of the given object name and fixed size.
template <typename W>
W* make(QWidget* parent, const Name& name, Fixed fixed = {}) {
  auto* widget = new W(parent);
  widget->setObjectName(name.text);
  applyFixed(widget, fixed);
  return widget;
}

// A plain widget that paints the background its style sheet gives it.
QWidget* styledFrame(QWidget* parent, const Name& name);

// A caption standing right-aligned before its field.
QLabel* caption(QWidget* parent, const Name& name, Fixed fixed = {});

QSpinBox* spin(QWidget* parent, const Name& name, int low, int high, Fixed fixed = {});

// A combo box with its items, set once; their texts may change later.
QComboBox* combo(QWidget* parent, const Name& name, const QStringList& items = {},
                 Fixed fixed = {});

// A spacing that leaves the style's own.
constexpr int kStyleSpacing = -1;

// A box layout on owner with the given margins and spacing.
QHBoxLayout* hbox(QWidget* owner, const QMargins& margins = {}, int spacing = kStyleSpacing);
QVBoxLayout* vbox(QWidget* owner, const QMargins& margins = {}, int spacing = kStyleSpacing);

// A grid layout on owner with the given margins, for rows of cells.
QGridLayout* grid(QWidget* owner, const QMargins& margins = {});

// A new widget of the given name under parent, laid out by the returned box;
// the caller places its parentWidget() where it belongs.
QHBoxLayout* namedRow(QWidget* parent, const Name& name, const QMargins& margins = {},
                      int spacing = kStyleSpacing);
QVBoxLayout* namedColumn(QWidget* parent, const Name& name, const QMargins& margins = {},
                         int spacing = kStyleSpacing);

// As QBoxLayout::addStretch, whose factor is 0 unless given.
struct Stretch {
  int factor = 0;
};
struct Space {
  int pixels;
};
// A spacer of its own size hint and policies, as a designed form measures
// it; the defaults are a row's expanding spacer.
struct Spacer {
  int width = 40;
  int height = 20;
  QSizePolicy::Policy horizontal = QSizePolicy::Expanding;
  QSizePolicy::Policy vertical = QSizePolicy::Minimum;
};
// A column's expanding spacer.
constexpr Spacer kColumnSpacer = {20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding};

// One entry of a box row: a widget with its stretch, a stretch, a space or
// a spacer. A null widget adds nothing, for the parts a form has only
// sometimes.
class Item {
 public:
  Item(QWidget* widget, int stretch = 0) : widget(widget), factor(stretch) {}
  Item(Stretch stretch) : factor(stretch.factor), kind(Kind::Stretch) {}
  Item(Space space) : factor(space.pixels), kind(Kind::Space) {}
  Item(const Spacer& spacer) : spacer(spacer), kind(Kind::Spacer) {}

  void addTo(QBoxLayout* layout) const;

 private:
  enum class Kind { Widget, Stretch, Space, Spacer };
  QWidget* widget = nullptr;
  int factor = 0;
  Spacer spacer = {};
  Kind kind = Kind::Widget;
};

// Adds the items to the box in their order.
void fill(QBoxLayout* layout, std::initializer_list<Item> items);

// One cell of a grid row: a widget over span columns; a null widget leaves
// its columns empty.
struct Cell {
  Cell(QWidget* widget, int span = 1) : widget(widget), span(span) {}
  QWidget* widget;
  int span;
};

// Lays the rows out from firstRow down, each from column 0 rightwards.
void gridRows(QGridLayout* grid, std::initializer_list<std::initializer_list<Cell>> rows,
              int firstRow = 0);

}  // namespace form
