// The ICN2153S register editor as data: its form, its thirteen rows and the
// register bits behind them, the gain of word 17 and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& icn2153sEditorDescription();
