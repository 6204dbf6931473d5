// Description of the ICN1063 panel: refresh rate and refresh times chosen in
// driver-register word 3, the control mode written as the whole of word 16,
// DCLK and GCLK each chosen from the DCLK frequency list, the grayscale bits
// read out.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn1063DisplayTable();
