// The MBI5253 register editor as data: six register words per colour,
// shown as twelve rows of plain fields and the linear six-bit gain, and the
// defaults, which differ per colour.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& mbi5253EditorDescription();
