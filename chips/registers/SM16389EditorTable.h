// The SM16389 register editor as data: its form with seventeen rows over
// words 11-14, 20-22 and 25-29, the ten-bit coupling optimisation split
// over words 11 and 12, the gain in word 22 and the per-colour defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16389EditorDescription();
