// The MBI5034B register editor as data: one register word per colour,
// word 0, shown as five rows (two of them one check box for all three
// colours) and the six-bit gain, and its defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& mbi5034bEditorDescription();
