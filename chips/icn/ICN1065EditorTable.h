// The ICN1065 register editor as data: its form, its fourteen rows and the
// register bits behind them, the inert energy-saving boxes, the gain and
// the defaults. The current verification is the class's own code.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& icn1065EditorDescription();
