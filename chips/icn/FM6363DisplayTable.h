// Description of the FM6363 panel: DCLK and GCLK each chosen from the DCLK
// frequency list, the refresh rate and grayscale bits read out, no register
// word. The ICN2163 panel is the same form under its own names, so the rows
// are laid out once by gclkListPanel().
#pragma once

#include <vector>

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

// The rows of the layout with the given texts, built once; the description's
// rows point into them.
std::vector<panel_desc::Row> gclkListRows(const GclkListPanelTexts& texts);
// The rows, orders and frame of the layout, with the given names and texts.
panel_desc::Description gclkListPanel(const GclkListPanelTexts& texts,
                                      const std::vector<panel_desc::Row>& rows);

const panel_desc::Description& fm6363DisplayTable();
