// The FM6363 register editor as data: its form, its twelve rows and the
// register bits behind them, the nine-bit gain and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& fm6363EditorDescription();
