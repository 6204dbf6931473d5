// A driver-chip panel written down as data: its form row by row, each
// field's list or range, whether a change reaches the page, and the record
// field it edits. The engine (ChipPanelEngine) reads it; the tables under
// chips/tables/ hold one description per panel.
#pragma once

#include <QMargins>
#include <initializer_list>
#include <vector>

namespace panel_desc {

enum class Column { Left, Right };

enum class FieldKind { None, Combo, Spin };

// What a combo box holds when it is built.
enum class ItemsKind {
  None,
  // The fixed texts of `texts`, translated in `context` when it is set.
  Texts,
  // The 31 DCLK frequency texts.
  DclkList,
  // The decimal texts low .. high.
  IntRange,
};

struct Items {
  ItemsKind kind = ItemsKind::None;
  std::vector<const char*> texts = {};
  const char* context = nullptr;
  // A language change re-texts them in their context, keeping the index.
  bool retextOnLanguageChange = false;
  int low = 0;
  int high = 0;
};

// The display-record fields a panel edits.
enum class Scalar {
  None,
  uDclk,
  uPhaseDCLK,
  uGclk,
  nLineBlankLen,
  nCrTime,
  nLightEndTime,
  nGray,
  uMode,
  ufresh_num,
  uSubframe_num,
  uGrayOffset,
};

// How a field's widget maps to its record field.
enum class BindKind {
  None,
  // Stored as the combo's index.
  Index,
  // The field is the current index + 1.
  IndexPlusOne,
  // The field is the number the current text shows.
  DecimalText,
  // Stored as the spin box's value.
  Value,
};

// What a decimal-text load does when no item shows the field's value.
enum class TextMiss { KeepSelection, FirstItem };

struct Binding {
  BindKind kind = BindKind::None;
  Scalar scalar = Scalar::None;
  TextMiss miss = TextMiss::KeepSelection;
};

// One row of a form. A row without label and field is an empty row of its
// column's size.
struct Row {
  Column column = Column::Left;
  const char* rowName = nullptr;
  const char* labelName = nullptr;
  const char* labelText = nullptr;
  const char* fieldName = nullptr;
  FieldKind kind = FieldKind::None;
  // Optional named container (and its width) wrapping a spin box.
  const char* holderName = nullptr;
  int holderWidth = 0;
  Items items = {};
  // Spin-box range.
  int low = 0;
  int high = 0;
  // Watched fields reach a slot group; the group's slot emits paramChanged
  // only while one of its fields has the keyboard focus.
  const char* slotGroup = nullptr;
  Binding binding = {};
};

// The shape of one column: its name, whether its rows stand in a grid
// beside an expanding spacer, and the sizes of its rows.
struct ColumnShape {
  const char* name = nullptr;
  // Right columns of the generic panels: a grid layout of this name.
  const char* gridName = nullptr;
  int gridSpacing = -1;
  int rowWidth = 0;
  int rowHeight = 40;
  int rowSpacing = -1;
  int labelWidth = 130;
  // The row's spacer stands before the label instead of after the field.
  bool spacerFirst = false;
  int endSpacerHeight = 20;
};

struct Frame {
  QMargins margins = {10, 0, 10, 0};
  int spacing = -1;
  ColumnShape left;
  ColumnShape right;
  int comboWidth = 170;
  int comboHeight = 30;
  int spinWidth = 100;
  int spinHeight = 28;
};

struct Description {
  // Doubles as the initial object name (the page renames the panel later)
  // and as the context under which the form's texts are translated.
  const char* formName = nullptr;
  const char* windowTitle = nullptr;
  Frame frame;
  std::vector<Row> rows;
  // Field object names, in the order a load sets them and a save writes them.
  std::vector<const char*> loadOrder;
  std::vector<const char*> saveOrder;
  // The fixed debug line a load ends with, when the panel has one.
  const char* loadLog = nullptr;
  // The load ends by emitting paramChanged whatever has the focus.
  bool emitAfterLoad = false;
};

}  // namespace panel_desc
