// Description of the DP3153 panel: the GCLK division and the pulses per row
// in driver registers, the edge selection in word 21, and the GCLK read-out
// the division multiplies.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& dp3153DisplayTable();
