// The C8365 register editor as data: its form, its nineteen rows and the
// register bits behind them, the gain, the defaults and the dead-pixel pulse.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& c8365EditorDescription();
