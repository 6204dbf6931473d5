// The MBI5153 register editor as data: three register words per colour,
// shown as eleven rows (the coded ghost-elimination level over two words,
// inverted boxes and a compensation split between words 1 and 2) and the
// six-bit gain, and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& mbi5153EditorDescription();
