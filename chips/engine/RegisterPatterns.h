// Register fields that are more than bits of one word: a value whose bits
// the chip's layout scatters over several words, and pattern tables, where
// each widget value stands for a pattern of bits over one or more words and
// a load must say what a pattern no value stands for becomes. Pure work on
// the working tables; every word and every table row is bounds-checked, so
// no register content reaches past a table.
#pragma once

#include <cstdint>

#include "chips/engine/ChipKernels.h"
#include "chips/engine/RegisterTables.h"
#include "chips/engine/StaticList.h"

namespace register_patterns {

// The most words a pattern or a split value spans.
constexpr int kMaxParts = 3;

// Bits of one register word, in one or more runs.
struct WordBits {
  int word = -1;
  chip_kernels::BitRuns bits = {};
};

// A value whose bits lie in several words: the value's lowest bits go to
// the first part, the next ones to the second, and so on.
struct Split {
  WordBits parts[kMaxParts] = {};
  int count = 0;
};

// The number of value bits all parts hold together.
int width(const Split& split);
// The value of all parts, joined first part lowest. A part outside the
// table reads 0.
uint32_t readSplit(const register_tables::Table& table, const Split& split);
// Writes value over the parts (surplus high bits dropped); a negative value
// (a widget without a current item) leaves the words. Says whether it wrote.
bool writeSplit(register_tables::Table& table, const Split& split, int value);

// One row of a pattern table: the widget value `value` stands for the bits
// values[p] in part p of the table. A part whose bit (1 << p) is set in
// `leaves` is no part of the row: a store leaves that word's bits as they
// are and a load matches whatever they hold (a setting that switches a
// feature off and keeps its tuning for when it comes back).
struct PatternRow {
  int value = 0;
  uint32_t values[kMaxParts] = {};
  unsigned leaves = 0;
};

// What a load makes of bits that no row matches.
enum class PatternMiss {
  // The widget keeps the value it shows.
  KeepValue,
  // The widget shows `missValue`.
  Value,
  // A combo is left without a current item (value -1).
  NoItem,
};

// Widget values to bits over one or more words. A store writes the row of
// the widget's value into every part; a value no row has (a combo without
// item, an index past the table) leaves the words. A load takes the first
// row of `rows`, then of `alsoLoads`, whose bits match every part; the rows
// of `alsoLoads` are read but never written (a chip's other spellings of a
// value, normalised by the next store).
struct PatternTable {
  WordBits parts[kMaxParts] = {};
  int partCount = 0;
  chip_desc::List<PatternRow> rows = {};
  chip_desc::List<PatternRow> alsoLoads = {};
  PatternMiss miss = PatternMiss::KeepValue;
  int missValue = 0;
};

// What a load shows.
struct Loaded {
  // False: keep what the widget shows.
  bool changes = false;
  // The value to show; -1 for no item.
  int value = 0;
};
Loaded loadPattern(const register_tables::Table& table, const PatternTable& pattern);
// Writes the row of value into the parts; a value without a row writes
// nothing. Says whether it wrote.
bool storePattern(register_tables::Table& table, const PatternTable& pattern, int value);

}  // namespace register_patterns
