// The ICN2065 register editor as data: its form, its eleven rows and the
// register bits behind them, the gain of word 28, the defaults, and the
// measures of its cells.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/icn/ICN2065Gain.h"

const editor_desc::Editor& icn2065EditorDescription();
