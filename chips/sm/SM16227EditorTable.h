// The SM16227 register editor as data: its form, its four rows over word 0,
// the gain of bits 3-7 and the defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16227EditorDescription();
