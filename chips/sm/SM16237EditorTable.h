// The SM16237 register editor as data: its form, its four rows of three-bit
// fields in word 0, the gain of word 1 and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16237EditorDescription();
