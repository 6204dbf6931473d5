// A cell grid drawn by Qt alone: rows and columns whose row 0 and column 0
// are headers, per-cell texts of several lines with text and background
// colours, one selected cell, and connection nodes that the grid joins into
// one line per (sending card, port) in the order they were added.
//
// It is a plain child widget of the window it is created in (no native
// window of its own), keeps its cells as plain values rather than objects,
// paints only the cells in view, and scrolls itself with its own bars.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

class QScrollBar;

// Raised with (unused, row, column, user pointer) on the GUI thread.
using GridCtrlCallback = void (*)(int, int, int, void*);

class GridCtrlWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultRowHeight = 30;
  static constexpr int kDefaultColumnWidth = 64;
  static constexpr int kSelectedBit = 1;

  explicit GridCtrlWidget(QWidget* parent = nullptr);

  // Callback 1 follows a left-click selection, 2 a right click (after the
  // selection moved to that cell), 3 a selection moved with the keyboard.
  void setCallbacks(GridCtrlCallback selected, GridCtrlCallback backout, GridCtrlCallback moved,
                    void* user);

  void setRowCount(int rows);
  void setColCount(int columns);
  int rowCount() const { return rows; }
  int colCount() const { return columns; }
  void setRowHeight(int row, int height);
  void setColWidth(int column, int width);
  int rowHeight(int row) const;
  int colWidth(int column) const;

  void setCellText(int row, int column, const QString& text);
  QString cellText(int row, int column) const;
  void setCellFgColor(int row, int column, const QColor& color);
  void setCellBkColor(int row, int column, const QColor& color);
  QColor cellFgColor(int row, int column) const;
  QColor cellBkColor(int row, int column) const;
  // Bit 0: the cell is the selected one.
  int cellState(int row, int column) const;
  void selectCell(int row, int column);

  void addConnNode(int sending, int port, const QColor& color, int row, int column);
  void removeConnNode(int row, int column);
  void removeAllConnNodes();
  void hideConnLine(bool hide);
  bool connLinesHidden() const { return linesHidden; }
  int connNodeCount() const { return int(nodes.size()); }

  // The rectangle of a cell in widget coordinates at the current scroll.
  QRect cellRect(int row, int column) const;
  // How many cells the last paint drew.
  int lastPaintedCells() const { return paintedCells; }

  // Between QColor and the callers' packed 0x00BBGGRR form.
  static QColor fromHostColor(unsigned value);
  static unsigned toHostColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Cell {
    QString text;
    QRgb fg = 0;
    QRgb bg = 0;
    bool hasFg = false, hasBg = false;
  };
  struct Node {
    int sending, port;
    QColor color;
    int row, column;
  };

  bool valid(int row, int column) const {
    return row >= 0 && column >= 0 && row < rows && column < columns;
  }
  Cell* cell(int row, int column);
  const Cell* cell(int row, int column) const;
  void resizeStore(int newRows, int newColumns);
  void updateOffsets();
  int rowTop(int row) const { return rowStarts[size_t(row)]; }
  int colLeft(int column) const { return colStarts[size_t(column)]; }
  // The cell under a widget point, or false.
  bool cellAt(const QPoint& point, int* row, int* column) const;
  void updateScrollBars();
  void raise(GridCtrlCallback callback, int row, int column);
  bool moveSelection(int key);

  int rows = 0, columns = 0;
  std::vector<int> heights, widths;
  std::vector<int> rowStarts, colStarts;  // prefix sums, one longer than the counts
  std::vector<Cell> cells;
  int selectedRow = -1, selectedColumn = -1;
  std::vector<Node> nodes;
  bool linesHidden = false;
  QScrollBar* hBar;
  QScrollBar* vBar;
  GridCtrlCallback callbacks[3] = {nullptr, nullptr, nullptr};
  void* user = nullptr;
  int paintedCells = 0;
  // The wheel's delta not yet scrolled, less than a notch.
  int wheelDelta = 0;
};
