// The three colours of a register editor in the order its tables, widgets
// and description lists give them, and the words each colour's table holds.
#pragma once

#include "chips/engine/RegisterTables.h"

namespace editor_colours {

inline constexpr register_tables::Colour kColours[3] = {
    register_tables::Colour::Red, register_tables::Colour::Green, register_tables::Colour::Blue};

// The ends of the colours' object names ("sbCleanLevel_Red").
inline constexpr const char* kSuffix[3] = {"Red", "Green", "Blue"};

inline bool validWord(int word) { return word >= 0 && word < register_tables::kWordsPerColour; }

}  // namespace editor_colours
