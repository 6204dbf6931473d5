// The SM16207 register editor as data: its form and its four rows of
// three-bit fields in word 0; the chip has no gain group.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16207EditorDescription();
