// The ICN1063 register editor as data: its form, its eight rows and the
// register bits behind them, the gain and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& icn1063EditorDescription();
