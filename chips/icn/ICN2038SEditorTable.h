// The ICN2038S register editor as data: its form, its two rows and the
// register bits behind them, the four-bit gain and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& icn2038sEditorDescription();
