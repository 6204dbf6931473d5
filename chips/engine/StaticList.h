// A view of a static array, the list type of the chip descriptions and of
// the tables they point to. Descriptions live in static storage and are
// copied by value, so a list is a pointer and a length, never an
// std::initializer_list, which would dangle once its owner is copied.
#pragma once

#include <algorithm>
#include <array>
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

// Stretches of rows or fields laid end to end in one array, so a description
// that shares another's stretches puts its own between them.
template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const T (&... parts)[N]) {
  std::array<T, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts, parts + N, all.begin() + at), at += N), ...);
  return all;
}

// The list of a whole joined array.
template <typename T, std::size_t N>
constexpr List<T> listOf(const std::array<T, N>& all) {
  return {all.data(), static_cast<int>(N)};
}

}  // namespace chip_desc
