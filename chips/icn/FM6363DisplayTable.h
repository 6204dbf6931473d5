// Description of the FM6363 panel: DCLK and GCLK each chosen from the DCLK
// frequency list, the refresh rate and grayscale bits read out, no register
// word. The ICN2163 panel is the same form under its own names, so the form
// is written once, in GclkListForm.inc.
#pragma once

#include "chips/engine/PanelDescription.h"

// The names and texts that tell one panel of this layout from another. A
// panel's table fills this in with gclkListTexts() (GclkListTexts.inc),
// included inside its form context's namespace, so each text is marked in
// the panel's own context.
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

const panel_desc::Description& fm6363DisplayTable();
