/*
 * Translates between widget values and register bits that lie in up to three words, in two ways.
 * The split functions walk the parts in order with a running bit offset, and because reading and
 * writing use the same order, a value comes back as it was stored. The pattern functions search
 * rows instead: a load compares the table's bits with each row, a store looks up the value and
 * writes that row's bits. Nothing is kept between calls.
 */
#include "chips/engine/RegisterPatterns.h"

namespace register_patterns {

namespace {

bool inTable(int word) { return word >= 0 && word < register_tables::kWordsPerColour; }

// Holds a count to 0..kMaxParts, so no loop over parts indexes past the fixed arrays.
int partCount(int count) { return count < 0 ? 0 : (count > kMaxParts ? kMaxParts : count); }

// Shifting a 32-bit value by 32 is undefined in C++, so full width is handled apart.
uint32_t lowMask(int bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u; }

bool leavesPart(const PatternRow& row, int part) { return (row.leaves >> part) & 1u; }

const PatternRow* rowOf(const PatternTable& pattern, int value) {
  for (const PatternRow& row : pattern.rows)
    if (row.value == value) return &row;
  return nullptr;
}

// A row that leaves every part matches any content and hides the rows after it.
bool matches(const register_tables::Table& table, const PatternTable& pattern,
             const PatternRow& row) {
  for (int p = 0; p < partCount(pattern.partCount); ++p) {
    if (leavesPart(row, p)) continue;
    const WordBits& part = pattern.parts[p];
    const uint32_t mask = lowMask(part.bits.width());
    if (register_tables::readField(table, part.word, part.bits) != (row.values[p] & mask))
      return false;
  }
  return true;
}

}  // namespace

int width(const Split& split) {
  int total = 0;
  for (int p = 0; p < partCount(split.count); ++p) total += split.parts[p].bits.width();
  return total;
}

uint32_t readSplit(const register_tables::Table& table, const Split& split) {
  uint32_t value = 0;
  int placed = 0;
  for (int p = 0; p < partCount(split.count); ++p) {
    const WordBits& part = split.parts[p];
    if (placed < 32) value |= register_tables::readField(table, part.word, part.bits) << placed;
    placed += part.bits.width();
  }
  return value;
}

bool writeSplit(register_tables::Table& table, const Split& split, int value) {
  if (value < 0) return false;
  bool wrote = false;
  int taken = 0;
  for (int p = 0; p < partCount(split.count); ++p) {
    const WordBits& part = split.parts[p];
    const int bits = part.bits.width();
    // With parts of 4 and 2 bits, value 0x2B puts 0xB in the first and 2 in the second.
    const uint32_t chunk = taken < 32 ? (static_cast<uint32_t>(value) >> taken) & lowMask(bits) : 0;
    if (inTable(part.word) && bits > 0) {
      register_tables::writeField(table, part.word, part.bits, static_cast<int>(chunk));
      wrote = true;
    }
    // Advances even past a skipped part, so later parts keep their place in the value.
    taken += bits;
  }
  return wrote;
}

Loaded loadPattern(const register_tables::Table& table, const PatternTable& pattern) {
  for (const chip_desc::List<PatternRow>* rows : {&pattern.rows, &pattern.alsoLoads})
    for (const PatternRow& row : *rows)
      if (matches(table, pattern, row)) return {true, row.value};
  switch (pattern.miss) {
    case PatternMiss::KeepValue:
      break;
    case PatternMiss::Value:
      return {true, pattern.missValue};
    case PatternMiss::NoItem:
      return {true, -1};
  }
  return {false, 0};
}

bool storePattern(register_tables::Table& table, const PatternTable& pattern, int value) {
  // Searches only `rows`, so a value found solely in `alsoLoads` stores nothing.
  const PatternRow* row = rowOf(pattern, value);
  if (!row) return false;
  bool wrote = false;
  for (int p = 0; p < partCount(pattern.partCount); ++p) {
    const WordBits& part = pattern.parts[p];
    // A part without bits names no field, so it writes nothing.
    if (part.bits.width() == 0 || leavesPart(*row, p)) continue;
    const uint32_t bits = row->values[p] & lowMask(part.bits.width());
    if (register_tables::writeField(table, part.word, part.bits, static_cast<int>(bits)))
      wrote = true;
  }
  return wrote;
}

}  // namespace register_patterns
