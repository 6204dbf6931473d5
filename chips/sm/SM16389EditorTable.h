// Data for the SM16389 editor: a form of seventeen rows covering w11-14,
// w20-22 and w25-29, a ten-bit coupling optimisation split across w11 and
// w12, the gain in w22, and per-colour defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16389EditorDescription();
