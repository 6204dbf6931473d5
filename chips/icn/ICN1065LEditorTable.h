// The ICN1065L register editor as data: its form, its fourteen rows and the
// register bits behind them, the coded coupling mode and energy saving, the
// gain in two bands, the defaults, and the paramChanged it emits.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& icn1065lEditorDescription();
