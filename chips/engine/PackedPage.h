// An advanced page of one edit for a chip whose three colours each hold one
// small value in a register word: the edit shows the three values packed
// side by side into one word, and a parse unpacks it again, each colour's
// changed value replacing that colour's whole word. Pure work on the
// working tables.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "chips/engine/RegisterTables.h"

namespace packed_page {

// Where each colour's value sits in the packed word.
struct PackedWord {
  // The word of each colour's table that holds the colour's value.
  int word = 0;
  // The lowest bit of red's, green's and blue's value in the packed word.
  int shifts[3] = {11, 6, 1};
  // How many low bits of each colour's word the packed word holds.
  int width = 5;
  // The packed word's width: what a fill shows and a parse keeps.
  int bits = 16;
};

// The packed word of the three tables' words; a word outside the tables
// packs as 0.
uint32_t pack(const PackedWord& packed, const register_tables::WorkingTables& tables);
// Unpacks value (cut to the packed width first) into the three words, each
// replaced whole by its colour's value where that differs from what pack
// shows of the word; a word whose value is unchanged stays as it is, so a
// word wider than the packed width (a stored step the slider cannot show)
// survives a visit to the advanced page.
void unpack(const PackedWord& packed, register_tables::WorkingTables& tables, uint32_t value);
// The edit's text as a packed word: none for an empty text, 0 for a text
// that does not convert, otherwise its hexadecimal value ("0x" accepted)
// cut to the packed width.
std::optional<uint32_t> parse(const PackedWord& packed, const QString& text);

}  // namespace packed_page
