// The layouts that keep the colour cells of a register editor's rows with
// check boxes, or with combo boxes that widen for their items, in the plain
// rows' columns. A check box's text, or a combo box's widest item, in the
// language of the moment, would make its cell wider or narrower than the
// plain rows' cells and move its widgets off theirs: the row's layout gives
// each cell its column, and each cell's own layout starts its widgets where
// the plain rows' widgets of its colour start.
#pragma once

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QList>
#include <QPointer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace editor_columns {

// The layout of a colour cell in a row with a check box, or of a cell whose
// combo box widens for its items. Its first widget
// starts as far from the cell's left edge as the first widget of the plain
// cell it follows stands in a cell as wide as the column, the others after
// it at the cell's spacing; the cell's own lead only adds to the least width
// it asks for. The cell needs width enough for its widgets to fit from
// there, so a row that keeps its columns widens them for it.
class AlignedCellLayout : public QHBoxLayout {
 public:
  explicit AlignedCellLayout(QWidget* cell) : QHBoxLayout(cell) {}

  // The layout of the plain row's cell of the same colour.
  void follow(QBoxLayout* plainCell) { plain = plainCell; }
  // The cell's own items instead: a cell whose widgets widen past their
  // form widths keeps them where they stand at those widths.
  void followOwnItems() { plain = this; }
  // A widget of the cell that widens past its form width for its texts (a
  // combo box for its items): the cell, and the cells that follow it, lay
  // out as though it had its form width, so it keeps its left edge in its
  // column and grows to the right.
  void keepFormWidth(QWidget* widget, int width);
  // The width of the cell's column; the cell itself is wider where its
  // widgets take the room of empty cells after it.
  void setColumnWidth(int width);

  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  void invalidate() override;

 private:
  // Where the plain cell's first widget starts in a cell of the given width,
  // found by laying out stand-ins of its items as the plain cell lays them
  // out; nothing while it has no widget.
  std::optional<int> leadAt(int width) const;
  std::optional<int> runPlainAt(int width) const;
  // The layout the plain cell's items run in for leadAt, made anew only
  // when the plain cell's items change.
  QHBoxLayout* probeOfPlain() const;
  int formWidthOf(QLayoutItem* item) const;
  // Whether a widget of the cell stands wider than its form width.
  bool widened() const;
  // What the least width depends on: the cell's own least width and span,
  // and the plain cell's margins, spacing and items as it lays them out.
  std::vector<int> leastWidthInputs(int ownLeast, int span) const;

  QPointer<QBoxLayout> plain;
  int column = 0;
  std::vector<std::pair<const QWidget*, int>> formWidths;
  mutable std::unique_ptr<QHBoxLayout> probe;
  mutable int probeFirst = -1;
  // The least width found last and what it was found from: Qt asks for it
  // at every layout pass, and the search lays the plain cell out many times.
  mutable std::vector<int> foundFrom;
  mutable int foundWidth = 0;
  // A cell that follows its own items keeps what it found until they
  // change, as its layout is told: the least width, and the leads at the
  // widths asked.
  mutable bool ownFound = false;
  mutable std::vector<std::pair<int, std::optional<int>>> ownLeads;
};

// The layout of the colour cells of such a row. Each cell takes an equal
// share of the row, as the plain rows' cells do, whatever its widgets ask
// for, so the cells stand in the plain rows' columns. Where all three cells
// hold widgets, the row needs each cell as wide as its widest cell needs: the
// dialog widens before one cell could push the others off their columns. A
// control for the whole chip beside empty cells (or cells of blanks) takes
// the room it needs past its column from them instead, and the cells after
// it stand in their columns again where it leaves them room.
class ColumnCellsLayout : public QHBoxLayout {
 public:
  ColumnCellsLayout(QWidget* owner, bool keepColumns)
      : QHBoxLayout(owner), keepColumns(keepColumns) {}

  // A cell of the row; aligned, where given, is its layout, told the width
  // of its column.
  void addCell(QWidget* cell, AlignedCellLayout* aligned);

  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Column {
    QLayoutItem* item;
    AlignedCellLayout* aligned;
  };
  QList<Column> cells() const;

  const bool keepColumns;
  QList<AlignedCellLayout*> aligned;
};

}  // namespace editor_columns
