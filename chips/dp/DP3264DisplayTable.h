// Description of the DP3264 panel (also DP3265, DP3364 and DP3269_3256): the
// GCLK division shown as the core decodes it, the pulses per row in word 2,
// and the GCLK read-out the division multiplies.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& dp3264DisplayTable();
