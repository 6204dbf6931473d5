// Description of the ICN2053 panel: DCLK and GCLK each chosen from the DCLK
// frequency list, refresh times fixed at one choice, the refresh rate and
// grayscale bits read out, no register word.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn2053DisplayTable();
