// Builders for the colour cells of the register editors' descriptions. The
// forms differ only in a few measures (the lead before a cell's widgets, the
// spacing between them, the width of a box), so each description names its
// measures once as a CellLook and builds every cell through these.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "chips/engine/EditorDescription.h"

namespace editor_cells {

using editor_desc::Cell;
using editor_desc::Lead;
using editor_desc::LeadKind;
using editor_desc::Row;
using editor_desc::Widget;
using editor_desc::WidgetKind;

// A form's measures for its colour cells.
struct CellLook {
  int spacing = 3;
  Lead lead = {LeadKind::Fixed, 20};
  // The size of a combo or spin box; a check box keeps its natural size.
  int boxWidth = 90;
  int boxHeight = 30;
  int stretch = 0;
};

constexpr Widget box(const CellLook& look, WidgetKind kind, const char* name) {
  return {.kind = kind, .name = name, .width = look.boxWidth, .height = look.boxHeight};
}

// A check box; "" gives it an empty text (the switch beside a box), a text
// marked in the form's context a label of its own.
constexpr Widget check(const char* name, const char* text = "", int width = 0) {
  return {.kind = WidgetKind::Check, .name = name, .width = width, .text = text};
}

constexpr Cell cell(const CellLook& look, const char* name, Widget first, Widget second = {}) {
  return {.name = name,
          .spacing = look.spacing,
          .lead = look.lead,
          .widgets = {first, second},
          .stretch = look.stretch};
}

// One combo or spin box.
constexpr Cell boxCell(const CellLook& look, const char* name, WidgetKind kind,
                       const char* widget) {
  return cell(look, name, box(look, kind, widget));
}

// A combo or spin box with the check box that switches it beside it.
constexpr Cell boxAndCheckCell(const CellLook& look, const char* name, WidgetKind kind,
                               const char* widget, const char* checkBox) {
  return cell(look, name, box(look, kind, widget), check(checkBox));
}

// A check box with its own text.
constexpr Cell checkCell(const CellLook& look, const char* name, const char* checkBox,
                         const char* text, int width = 0) {
  return cell(look, name, check(checkBox, text, width));
}

// A cell without widgets, which keeps the colour columns aligned.
constexpr Cell emptyCell(const char* name, int spacing = 3, Lead lead = {}) {
  // Assigned member by member: the compiler refuses the designated form
  // that leaves the widget array to its default after the lead.
  Cell empty{};
  empty.name = name;
  empty.spacing = spacing;
  empty.lead = lead;
  return empty;
}

// Rows of three like cells, red, green, blue, one control or a box with its
// switch in each; `wrapper` names the widget that holds the cells, if any.
constexpr Row boxRow(const CellLook& look, const char* row, const char* label, const char* text,
                     WidgetKind kind, const char* const (&cells)[3], const char* const (&boxes)[3],
                     const char* wrapper = nullptr) {
  return {
      .name = row,
      .label = label,
      .labelText = text,
      .wrapper = wrapper,
      .cells = {boxCell(look, cells[0], kind, boxes[0]), boxCell(look, cells[1], kind, boxes[1]),
                boxCell(look, cells[2], kind, boxes[2])}};
}

constexpr Row checkRow(const CellLook& look, const char* row, const char* label, const char* text,
                       const char* checkText, const char* const (&cells)[3],
                       const char* const (&checks)[3]) {
  return {.name = row,
          .label = label,
          .labelText = text,
          .cells = {checkCell(look, cells[0], checks[0], checkText),
                    checkCell(look, cells[1], checks[1], checkText),
                    checkCell(look, cells[2], checks[2], checkText)}};
}

constexpr Row boxAndCheckRow(const CellLook& look, const char* row, const char* label,
                             const char* text, WidgetKind kind, const char* const (&cells)[3],
                             const char* const (&boxes)[3], const char* const (&checks)[3]) {
  return {.name = row,
          .label = label,
          .labelText = text,
          .cells = {boxAndCheckCell(look, cells[0], kind, boxes[0], checks[0]),
                    boxAndCheckCell(look, cells[1], kind, boxes[1], checks[1]),
                    boxAndCheckCell(look, cells[2], kind, boxes[2], checks[2])}};
}

// The shared list helpers, for descriptions that join another's stretches.
using chip_desc::joined;
using chip_desc::listOf;

}  // namespace editor_cells
