// Description of the ICN1065L panel: a GCLK multiple kept as the PLL's M
// and N in register word 2 (bit 0 telling whether the GCLK runs above
// 50 MHz), a frame-insertion switch and group count, and a refresh value
// chosen from a list or, with the customise flag of word 21, typed in.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn1065lDisplayTable();
