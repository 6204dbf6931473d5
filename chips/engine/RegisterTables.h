// An editor's private working copy of the three colour tables of register
// words, and how one word is written and read back as hexadecimal text.
// The copy is unsigned so that a word with bit 31 set is an ordinary value
// and nothing that touches it shifts a sign.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "chips/engine/ChipDescription.h"
#include "chips/engine/ChipKernels.h"

struct StructDispParam;

namespace register_tables {

enum class Colour { Red, Green, Blue };

constexpr int kWordsPerColour = 64;

using Table = std::array<uint32_t, kWordsPerColour>;

struct WorkingTables {
  Table red = {};
  Table green = {};
  Table blue = {};

  Table& of(Colour colour);
  const Table& of(Colour colour) const;

  // All 64 words of each colour, bit for bit, in both directions.
  static WorkingTables copiedFrom(const StructDispParam& disp);
  void copyInto(StructDispParam& disp) const;
};

// A field of one word of a table. A word outside the table reads 0 and is
// never written, so a description's slip cannot reach past the table.
uint32_t readField(const Table& table, int word, const chip_kernels::BitRuns& field);
// Writes value unless it is negative (a box without a current item); says
// whether it wrote.
bool writeField(Table& table, int word, const chip_kernels::BitRuns& field, int value);

// A description's register field in one colour's table: its bits written
// in its write form into its word and, where it has one, its further word.
// A negative value or a word outside the table writes nothing; says
// whether it wrote.
bool writeRegister(Table& table, const chip_desc::Register& reg, int value);

// A field one control sets for all three colours: shown from red, stored
// into red, green and blue alike.
uint32_t readShared(const WorkingTables& tables, int word, const chip_kernels::BitRuns& field);
bool writeShared(WorkingTables& tables, const chip_desc::Register& reg, int value);

// "0x" and the word in upper-case hexadecimal, at least four digits, read
// as unsigned 32 bits so every word can be shown.
QString wordText(uint32_t word);

// The word a text stands for: hexadecimal, "0x" optional, blanks around
// ignored. Text that is no 32-bit hexadecimal number stands for 0; an empty
// text stands for nothing, and the word it would replace stays.
std::optional<uint32_t> parseWordText(const QString& text);

}  // namespace register_tables
