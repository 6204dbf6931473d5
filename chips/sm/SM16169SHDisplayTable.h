// Description of the SM16169SH panel: GCLK division 1 or 2, four row-scan
// grayscales and a subframe rate of 32 or 64.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& sm16169shDisplayTable();
