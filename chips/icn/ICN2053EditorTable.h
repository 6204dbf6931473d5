// The ICN2053 register editor as data, for the ICN2053, ICN2153 and FM6353
// alike: its form, its six rows and the register bits behind them, the
// nine-bit gain, the enable boxes and the per-colour defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& icn2053EditorDescription();
