// The DP3153 register editor as data: its form, its fifteen rows and the
// register bits behind them, the current-output follower, the energy-saving
// switch and list, the gain and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& dp3153EditorDescription();
