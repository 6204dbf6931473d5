// The ICN2163 register editor as data: its form, its six rows and the
// register bits behind them, the nine enable boxes, the nine-bit gain and
// the per-colour defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& icn2163EditorDescription();
