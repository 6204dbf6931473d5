#include "app/settings/RefreshMultiples.h"

#include <array>
#include <iterator>

namespace {

// Rows by gray levels (the last row for any other level), columns by
// priority mode 0, 1 and any other. Each list is its own object.
constexpr int kRefreshGrayLevels[] = {1024, 2048, 8192, 16384, 32768, 65536};
const std::array<std::array<QList<int>, 3>, 7> kRefreshOptions{{
    {{{1, 2, 4, 8, 16, 24}, {1, 2, 4, 8, 16, 24}, {4, 9, 12}}},
    {{{1, 2, 4, 8, 16, 24}, {1, 2, 4, 8, 16, 32}, {6, 8, 12}}},
    {{{1, 2, 4, 8, 16, 20}, {1, 2, 4, 8, 16, 32}, {6, 8, 12}}},
    {{{1, 2, 4, 8, 16, 20}, {1, 2, 4, 8, 16, 32}, {6, 8, 12}}},
    {{{1, 2, 4, 8, 16, 20}, {1, 2, 4, 8, 16, 32}, {6, 8, 12}}},
    {{{1, 2, 4, 8, 16, 20}, {1, 2, 4, 8, 16, 32}, {6, 13}}},
    {{{1, 2, 4, 8, 16, 24}, {1, 2, 4, 8, 16, 32}, {6, 8, 12}}},
}};

}  // namespace

namespace CommonService {

const QList<int>& refreshTimesOptions(int grayLevels, int priorityMode) {
  std::size_t row = std::size(kRefreshGrayLevels);
  for (std::size_t i = 0; i < std::size(kRefreshGrayLevels); ++i) {
    if (kRefreshGrayLevels[i] == grayLevels) row = i;
  }
  const std::size_t column = priorityMode == 0 ? 0 : priorityMode == 1 ? 1 : 2;
  return kRefreshOptions[row][column];
}

}  // namespace CommonService
