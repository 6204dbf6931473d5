// The SM16380SH register editor as data: its form, its thirteen rows (three
// built but hidden) and the register bits behind them, the ten-bit
// cross-board value over words 9 and 10, the six-bit gain of word 20, the
// two default sets and the spacers of its cells.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16380shEditorDescription();
