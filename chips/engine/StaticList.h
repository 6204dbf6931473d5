// A view of a static array, the list type of the chip descriptions and of
// the tables they point to. Descriptions live in static storage and are
// copied by value, so a list is a pointer and a length, never an
// std::initializer_list, which would dangle once its owner is copied.
#pragma once

#include <cstddef>

namespace chip_desc {

// A view of a static array: the array and its length.
template <typename T>
struct List {
  const T* items = nullptr;
  int count = 0;

  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + count; }
  constexpr bool empty() const { return count == 0; }
  constexpr int size() const { return count; }
  constexpr const T& operator[](int i) const { return items[i]; }
};

// The list of a whole static array.
template <typename T, std::size_t N>
constexpr List<T> listOf(const T (&array)[N]) {
  return {array, static_cast<int>(N)};
}

}  // namespace chip_desc
