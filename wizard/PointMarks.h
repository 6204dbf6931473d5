// The marks of the point-order step, apart from any widget: which output
// lies in which cell of the module's table, which outputs drive no LED, and
// which module row (or column) each further scan line is. The table widget
// only shows what this model holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A lit range of the point pattern: x0, y0, x1, y1.
struct LitRange {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class PointMarks {
 public:
  static constexpr int16_t kEmpty = 0x7FFF;

  // Starts an empty table. The serial data types (4 to 9) have groupRows
  // rows, the others scanCount * groupRows.
  void setup(int columnCount, int scanCount, int groupRows, uint8_t dataType, int pointTotal);
  // Back to a new page's values, without a table.
  void clear();

  bool hasTable() const { return !cells.empty(); }
  int rows() const { return rowCount; }
  int columns() const { return columnCount; }
  int scans() const { return scanCount; }
  int points() const { return pointTotal; }
  int clicks() const { return clickCount; }
  int nulls() const { return int(nullPoints.size()); }
  const std::vector<uint16_t>& nullMarks() const { return nullPoints; }
  int16_t cell(int row, int column) const { return cells[size_t(row * columnCount + column)]; }
  bool complete() const { return hasTable() && clickCount == pointTotal + scanCount - 1; }
  bool placingPoints() const { return clickCount < pointTotal; }

  // A click on a cell: a point while points are placed, else the scan line
  // through the cell. Answers the cells that got the mark, none when the
  // click is ignored (complete, a marked cell, a scan line over marks).
  std::vector<int> mark(int row, int column);
  // "Null Point": counts only while points are placed.
  bool addNull();
  // Takes the last mark back; answers the cells it emptied.
  std::vector<int> undo();
  // Every mark removed, the table kept.
  void reset();

  // What the point pattern lights: the placed points and the next one
  // (blinking) on row 0, then whole rows for the scan lines.
  void litRanges(bool blinkOn, LitRange& first, LitRange& second) const;
  bool hasNullPoints() const { return !nullPoints.empty(); }
  // The board's scan order (128 entries), light order and jump order (1024
  // entries each) from the marks; each table may be absent.
  void fillBoardTables(uint8_t* scanOrder, uint16_t* lightOrder, uint8_t* jumpOrder) const;

 private:
  bool serial() const { return dataType >= 4 && dataType <= 9; }
  int nextValue() const { return clickCount - nulls(); }

  int columnCount = 128;
  int scanCount = 32;
  int groupRows = 1;
  int rowCount = 0;
  int pointTotal = 128;
  uint8_t dataType = 0;
  int clickCount = 0;
  std::vector<int16_t> cells;
  std::vector<uint16_t> nullPoints;
};
