// The MBI chips as data: their panel and register editors.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The MBI5153 panel: a GCLK chosen from the DCLK texts and three single
// register bits (GCLK multiplication, grayscale bits, refresh times) whose
// writes keep bits 16-31 of their words.
const panel_desc::Description& mbi5153DisplayTable();

// The MBI5034B register editor: one register word per colour, word 0, shown
// as five rows (two of them one check box for all three colours) and the
// six-bit gain, and its defaults.
const editor_desc::Editor& mbi5034bEditorDescription();
// The MBI5124 register editor: word 0 of each colour as two combo rows and
// red's improvement box, no gain group, and the defaults.
const editor_desc::Editor& mbi5124EditorDescription();
// The MBI5153 register editor: three register words per colour, shown as
// eleven rows (the coded ghost-elimination level over two words, inverted
// boxes and a compensation split between words 1 and 2) and the six-bit
// gain, and the defaults.
const editor_desc::Editor& mbi5153EditorDescription();
// The MBI5253 register editor: six register words per colour, shown as
// twelve rows of plain fields and the linear six-bit gain, and the defaults,
// which differ per colour.
const editor_desc::Editor& mbi5253EditorDescription();
