// The SM16169SH register editor as data: its form, its ten rows (two built
// but hidden) and the register bits behind them, the six-bit gain of word
// 20, the two default sets and the spacers of its cells.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16169shEditorDescription();
