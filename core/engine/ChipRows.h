// Lookup in the engine's chip tables. A row names its chip by `code`, or a
// range of chips by `first` and `last`; the first row that names the chip
// wins. A table of one column is a list of ChipValue rows.
#pragma once

#include <cstddef>

template <typename Row, std::size_t N>
constexpr const Row* FindChipRow(const Row (&rows)[N], int icType) {
  for (const Row& row : rows) {
    if constexpr (requires { row.code; }) {
      if (row.code == icType) return &row;
    } else {
      if (icType >= row.first && icType <= row.last) return &row;
    }
  }
  return nullptr;
}

template <typename Value>
struct ChipValue {
  int code;
  Value value;
};

// The chip's value in a one-column table, or `otherwise` when no row names it.
template <typename Value, std::size_t N>
constexpr Value ChipColumn(const ChipValue<Value> (&rows)[N], int icType, Value otherwise) {
  const ChipValue<Value>* row = FindChipRow(rows, icType);
  return row ? row->value : otherwise;
}
