// The single-wire chips as data: their panel and register editor.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The panel's rows: rate, gray depth, the two reverse flags and the two
// pulse lengths (plain record fields), next to the timing they give.
const panel_desc::Description& zeroChipDisplayTable();

// The register editor: one current step per colour, each the whole of that
// colour's word 0, on a normal page that is the gain group alone, and the
// three steps packed into one advanced-page word.
const editor_desc::Editor& zeroChipEditorDescription();
