// The SM16509_389SF register editor as data: its form with eighteen rows
// over words 10-14, 20-22, 25-27, 29 and 30, the ten-bit coupling
// optimisation split over words 11 and 12, the two chip-wide boxes of word
// 11, the gain in word 22 and the per-colour defaults.
#pragma once

#include "chips/engine/EditorDescription.h"

const editor_desc::Editor& sm16509_389sfEditorDescription();
