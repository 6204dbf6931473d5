// Layout details of a register editor's form that the description's rows
// do not carry yet: a cell's margins and the exact spacers around its
// widgets, named empty widgets that keep a column's width, check boxes
// narrower than their text and a row's own margins. A chip's class
// applies its details once its form is built; the details are data, the
// code here knows no chip.
#pragma once

#include <QSizePolicy>

#include "chips/engine/EditorDescription.h"

class QWidget;

namespace form_details {

// A spacer's size hint and horizontal policy (the vertical one is Minimum).
struct Spacer {
  int width = 0;
  int height = 20;
  QSizePolicy::Policy policy = QSizePolicy::Expanding;
};

// A colour cell: its layout's margins, the spacer before its widgets (when
// the row has one) and the closing spacer after them.
struct CellDetail {
  const char* cell = nullptr;
  editor_desc::Margins margins = {};
  Spacer lead = {};
  Spacer close = {};
};

// An empty widget of its own name in a cell, before the closing spacer,
// as wide as the widgets of the other columns.
struct Blank {
  const char* cell = nullptr;
  const char* name = nullptr;
  int width = 0;
};

// A widget held to a maximum width, and to its text's width at the least: a
// text wider than the form's width (another language or font) widens it.
struct MaxWidth {
  const char* widget = nullptr;
  int width = 0;
};

struct RowMargins {
  const char* row = nullptr;
  editor_desc::Margins margins = {};
};

struct Details {
  editor_desc::List<CellDetail> cells = {};
  editor_desc::List<Blank> blanks = {};
  editor_desc::List<MaxWidth> maxWidths = {};
  editor_desc::List<RowMargins> rowMargins = {};
};

// Applies the details to the built form under `form`, finding every widget
// by its object name; a name the form lacks is skipped.
void apply(QWidget* form, const Details& details);

}  // namespace form_details
