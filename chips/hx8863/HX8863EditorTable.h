// The HX8863 register editor as data: its form with the irregular cell
// names the style sheet knows, its ten rows and the register bits behind
// them, the two-range gain and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& hx8863EditorDescription();
