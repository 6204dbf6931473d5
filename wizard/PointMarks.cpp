/*
 * Records the clicks of the point-order step as numbers in a cell table and turns them into board
 * tables. After setup() the first pointTotal clicks place points or nulls, and later ones mark
 * scan lines. A mark's value is the click count less the nulls so far, so values run without gaps
 * and undo() and fillBoardTables() can find marks by value.
 */
#include "wizard/PointMarks.h"

#include <algorithm>

namespace {
constexpr int kScanOrderEntries = 128;
constexpr int kOrderEntries = 1024;
}  // namespace

void PointMarks::setup(int columns, int scans, int groups, uint8_t type, int total) {
  // The table's sizes are stored in the widths the board record has.
  columnCount = uint16_t(columns);
  scanCount = uint8_t(scans);
  groupRows = uint8_t(groups);
  dataType = type;
  pointTotal = total;
  clickCount = 0;
  nullPoints.clear();
  // With 16 scans and 2 groups a non-serial table has 32 rows, a serial one 2.
  rowCount = serial() ? groupRows : scanCount * groupRows;
  cells.assign(size_t(rowCount) * size_t(columnCount), kEmpty);
}

void PointMarks::clear() { *this = PointMarks(); }

std::vector<int> PointMarks::mark(int row, int column) {
  std::vector<int> marked;
  if (complete() || row < 0 || column < 0 || row >= rowCount || column >= columnCount)
    return marked;
  if (cell(row, column) != kEmpty) return marked;
  const int16_t value = int16_t(nextValue());
  if (placingPoints()) {
    marked.push_back(row * columnCount + column);
  } else if (!serial()) {
    for (int i = 0; i < groupRows; ++i) {
      // The line repeats in each group: with 16 scans and 2 groups, row 18 marks rows 2 and 18.
      const int r = row % scanCount + scanCount * i;
      for (int c = 0; c < columnCount; ++c) marked.push_back(r * columnCount + c);
    }
  } else {
    for (int c = column % scanCount; c < columnCount; c += scanCount) {
      for (int r = 0; r < rowCount; ++r) marked.push_back(r * columnCount + c);
    }
  }
  // A scan line may not cover a placed point or another scan line.
  for (int index : marked) {
    // Checked before any cell is written, so a refused click leaves table and count unchanged.
    if (cells[size_t(index)] != kEmpty) return {};
  }
  for (int index : marked) cells[size_t(index)] = value;
  ++clickCount;
  return marked;
}

bool PointMarks::addNull() {
  if (!hasTable() || complete() || !placingPoints()) return false;
  nullPoints.push_back(uint16_t(clickCount));
  ++clickCount;
  return true;
}

std::vector<int> PointMarks::undo() {
  std::vector<int> emptied;
  if (clickCount == 0) return emptied;
  --clickCount;
  // A null holds its click index and no cell, so dropping the entry is enough.
  if (!nullPoints.empty() && nullPoints.back() == clickCount) {
    nullPoints.pop_back();
    return emptied;
  }
  // The count is already lowered, so this is the value the undone mark was given.
  const int16_t value = int16_t(nextValue());
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i] == value) {
      cells[i] = kEmpty;
      emptied.push_back(int(i));
    }
  }
  return emptied;
}

void PointMarks::reset() {
  clickCount = 0;
  nullPoints.clear();
  std::fill(cells.begin(), cells.end(), kEmpty);
}

void PointMarks::litRanges(bool blinkOn, LitRange& first, LitRange& second) const {
  const int blink = blinkOn ? 1 : 0;
  first = LitRange{0, 0, placingPoints() ? clickCount + blink : pointTotal, 1};
  if (placingPoints()) {
    second = LitRange{};
  } else {
    // With 128 points, 130 clicks and blink on, y1 is 130 + 1 - 128 + 1 = 4: two marked lines and
    // the blinking one below row 0.
    second = LitRange{0, 1, pointTotal, clickCount + 1 - pointTotal + blink};
  }
}

void PointMarks::fillBoardTables(uint8_t* scanOrder, uint16_t* lightOrder,
                                 uint8_t* jumpOrder) const {
  if (!hasTable()) return;
  const int placed = pointTotal - nulls();
  if (scanOrder) {
    for (int i = 0; i < std::min(scanCount, kScanOrderEntries); ++i) {
      const int wanted = i == 0 ? 0 : placed - 1 + i;
      const auto it = std::find(cells.begin(), cells.end(), int16_t(wanted));
      if (it == cells.end()) continue;
      const int index = int(it - cells.begin());
      const int line = serial() ? index % columnCount : index / columnCount;
      scanOrder[i] = uint8_t(line % scanCount);
    }
  }
  if (lightOrder) {
    int entry = 0;
    for (int16_t value : cells) {
      // Scan marks start at placed, so this leaves them out along with the empty cells.
      if (value >= placed || value < 0) continue;
      if (entry >= kOrderEntries) break;
      lightOrder[entry++] = uint16_t(value);
    }
  }
  if (jumpOrder && !nullPoints.empty()) {
    std::fill(jumpOrder, jumpOrder + kOrderEntries, uint8_t(1));
    for (uint16_t k : nullPoints) {
      if (k < kOrderEntries) jumpOrder[k] = 0;
    }
  }
}
