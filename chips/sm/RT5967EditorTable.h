// The RT5967 register editor as data: fifteen rows over words 0-4 of each
// colour, four of them one widget for all three colours, the decoupling
// intensity's coded combo and the gain in word 3.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& rt5967EditorDescription();
