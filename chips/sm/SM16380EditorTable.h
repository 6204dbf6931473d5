// The SM16380 register editor as data: its form, its nine rows over words
// 1, 2, 3 and 5, the gain of word 0 and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16380EditorDescription();
