// The ICN chips and the FM6363 as data: their panels and register editors.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The ICN1063 panel: refresh rate and refresh times chosen in
// driver-register word 3, the control mode written as the whole of word 16,
// DCLK and GCLK each chosen from the DCLK frequency list, the grayscale bits
// read out.
const panel_desc::Description& icn1063DisplayTable();
// The ICN1065 panel: its GCLK division kept as PLL dividers in words 12 and
// 13, refreshes and refresh times in word 3, the control mode as the whole
// of word 16.
const panel_desc::Description& icn1065DisplayTable();
// The ICN1065L panel: a GCLK multiple kept as the PLL's M and N in register
// word 2 (bit 0 telling whether the GCLK runs above 50 MHz), a
// frame-insertion switch and group count, and a refresh value chosen from a
// list or, with the customise flag of word 21, typed in.
const panel_desc::Description& icn1065lDisplayTable();
// The ICN1065S panel: a GCLK multiple kept as the PLL's P, M and N in
// register words 3, 2 and 4, split by the DCLK band and the Enhancement flag
// of word 35, and a refresh code in word 5 chosen from a list or, with the
// customise flag of word 34, typed in.
const panel_desc::Description& icn1065sDisplayTable();
// The ICN2053 panel: DCLK and GCLK each chosen from the DCLK frequency list,
// refresh times fixed at one choice, the refresh rate and grayscale bits
// read out, no register word.
const panel_desc::Description& icn2053DisplayTable();
// The ICN2065 panel: the band's GCLK multiples stored as dividers in words
// 4-6, the refresh times as a code in red words 7 and 8, and the refresh
// rate, grayscale bits and GCLK as read-outs.
const panel_desc::Description& icn2065DisplayTable();
// The ICN2153S panel: the ICN1065S panel's rows with the chip's own
// multiples, divider tables and refresh codes, and a frame insertion row
// that every load hides.
const panel_desc::Description& icn2153sDisplayTable();
// The ICN2163 panel: the FM6363 panel's form under its own names, with a
// load line.
const panel_desc::Description& icn2163DisplayTable();
// The FM6363 panel: DCLK and GCLK each chosen from the DCLK frequency list,
// the refresh rate and grayscale bits read out, no register word. The
// ICN2163 panel is the same form under its own names, so the form is
// written once, in GclkListForm.inc.
const panel_desc::Description& fm6363DisplayTable();

// The names and texts that tell one panel of the FM6363's layout from
// another. A panel's table fills this in with gclkListTexts()
// (GclkListTexts.inc), included inside its form context's namespace, so each
// text is marked in the panel's own context.
struct GclkListPanelTexts {
  const char* formName = nullptr;
  const char* windowTitle = nullptr;
  const char* refreshRate = nullptr;
  const char* dclkRate = nullptr;
  const char* dclkPhase = nullptr;
  const char* gclkRate = nullptr;
  const char* grayLevel = nullptr;
  const char* lineBlank = nullptr;
  const char* lineBreak = nullptr;
  const char* lightEnd = nullptr;
  // The load's debug line, or none.
  const char* loadLog = nullptr;
};

// The register editors, each its form, its rows and the register bits behind
// them, its gain and its defaults, and:
// ICN1063: eight rows.
const editor_desc::Editor& icn1063EditorDescription();
// ICN1065: fourteen rows and the inert energy-saving boxes. The current
// verification is the class's own code.
const editor_desc::Editor& icn1065EditorDescription();
// ICN1065L: fourteen rows, the coded coupling mode and energy saving, the
// gain in two bands, and the paramChanged it emits.
const editor_desc::Editor& icn1065lEditorDescription();
// ICN1065S: twelve rows, the gain of word 17.
const editor_desc::Editor& icn1065sEditorDescription();
// ICN2153S: thirteen rows, the gain of word 17.
const editor_desc::Editor& icn2153sEditorDescription();
// ICN2065: eleven rows, the gain of word 28, and the measures of its cells.
const editor_desc::Editor& icn2065EditorDescription();
// ICN2038S: two rows, the four-bit gain.
const editor_desc::Editor& icn2038sEditorDescription();
// ICN2053, for the ICN2053, ICN2153 and FM6353 alike: six rows, the nine-bit
// gain, the enable boxes and the per-colour defaults.
const editor_desc::Editor& icn2053EditorDescription();
// ICN2163: six rows, the nine enable boxes, the nine-bit gain and the
// per-colour defaults.
const editor_desc::Editor& icn2163EditorDescription();
// FM6363: twelve rows, the nine-bit gain.
const editor_desc::Editor& fm6363EditorDescription();
