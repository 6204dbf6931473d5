// The CFD455C register editor as data: its form, its twenty-two rows and
// the register bits behind them, the gain, the defaults and the tool tips of
// the data-output boxes.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& cfd455cEditorDescription();
