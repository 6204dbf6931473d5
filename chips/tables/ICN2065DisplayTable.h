// Description of the ICN2065 panel: a GCLK multiple of the DCLK band kept
// as the PLL's dividers in register words 4-6, the refresh times as a code in
// red words 7 and 8, and the refresh rate, grayscale bits and GCLK as
// read-outs.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn2065DisplayTable();
