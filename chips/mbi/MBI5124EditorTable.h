// The MBI5124 register editor as data: word 0 of each colour as two combo
// rows and red's improvement box, no gain group, and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& mbi5124EditorDescription();
