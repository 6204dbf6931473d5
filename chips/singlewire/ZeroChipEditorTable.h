// The single-wire chip's register editor as data: one current step per
// colour, each the whole of that colour's word 0, on a normal page that is
// the gain group alone, and the three steps packed into one advanced-page
// word.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& zeroChipEditorDescription();
