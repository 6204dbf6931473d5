// The MY9866 chip as data: its register editor, for the MY9866 and the
// FM6129 alike: one word per colour, the current reaction speed over the
// six-bit gain.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& my9866EditorDescription();
