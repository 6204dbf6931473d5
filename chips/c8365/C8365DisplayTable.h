// Description of the C8365 panel: refresh times, GCLK division and multiple
// in driver registers, with the GCLK read-out they give.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& c8365DisplayTable();
