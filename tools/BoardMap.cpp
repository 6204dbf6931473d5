#include "tools/BoardMap.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int kOrderEntries = int(std::size(StructBoardParam{}.tbl_LightOrder));
constexpr int kJumpEntries = int(std::size(StructBoardParam{}.tbl_JumpOrder));
constexpr int kScanEntries = int(std::size(StructBoardParam{}.tbl_ScanOrder));
constexpr int kMoved = -1;

}  // namespace

BoardMapSize boardMapSize(const StructBoardParam& board) {
  BoardMapSize size;
  size.rows = board.scanNum * board.breakNum;
  size.columns = board.width;
  size.drawn = size.columns > 0 && size.rows > 0 &&
               static_cast<long long>(size.rows) * size.columns <= kBoardMapCellCap;
  return size;
}

std::vector<NumberedCell> numberBoardMap(const StructBoardParam& board) {
  const int width = board.width;
  const int scans = board.scanNum;
  const int breaks = board.breakNum;
  std::vector<NumberedCell> cells;
  if (width == 0) return cells;

  // Null positions: the places whose jump entry is 0.
  std::vector<bool> isNull(kJumpEntries, false);
  int nullCount = 0;
  for (int i = 0; i < kJumpEntries; ++i) {
    if (board.tbl_JumpOrder[i] == 0) {
      isNull[i] = true;
      ++nullCount;
    }
  }

  const int wanted = std::min(width * breaks - nullCount, kOrderEntries);
  std::vector<int> order;
  if (wanted > 0) order.assign(board.tbl_LightOrder, board.tbl_LightOrder + wanted);

  // Null-position entries leave a gap where they stand and are re-inserted
  // just after the run of gaps that begins at that point.
  std::vector<std::pair<int, int>> marked;
  for (int k = 0; k < int(order.size()); ++k) {
    const int value = order[k];
    if (value < kJumpEntries && isNull[value]) {
      marked.emplace_back(k, value);
      order[k] = kMoved;
    }
  }
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
    const auto [place, value] = *it;
    if (place >= int(order.size())) continue;
    const auto next =
        std::find_if(order.begin() + place, order.end(), [](int entry) { return entry != kMoved; });
    if (next == order.end()) continue;
    order.insert(next, value);
  }

  // Number the top row of every break region and remember the highest number,
  // which the scan-order column below continues from.
  int highest = 0;
  std::vector<bool> firstColumnNumbered(breaks, false);
  for (int b = 0; b < breaks; ++b) {
    for (int x = 0; x < width; ++x) {
      const int index = b * width + x;
      if (index >= int(order.size())) break;
      const int entry = order[index];
      if (entry == kMoved) continue;
      cells.push_back({b * scans, x, entry + 1});
      highest = std::max(highest, entry + 1);
      if (x == 0) firstColumnNumbered[b] = true;
    }
  }
  // Column 0 of the remaining rows shows the scan order, unless the loop above
  // already numbered that cell.
  const int scanLines = std::min(scans, kScanEntries);
  for (int b = 0; b < breaks; ++b) {
    for (int s = 0; s < scanLines; ++s) {
      if (s == 0 && firstColumnNumbered[b]) continue;
      cells.push_back({b * scans + s, 0, highest + board.tbl_ScanOrder[s]});
    }
  }
  return cells;
}
