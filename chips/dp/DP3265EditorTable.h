// The DP3265 register editor as data: the DP3264 editor's rows and register
// bits with two rows more (coupling 1 in word 7, low-gray enhancement in
// word 8 bit 0), its own defaults, and the same gain and switches.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& dp3265EditorDescription();
