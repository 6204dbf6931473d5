// Description of the SM16380SH panel: GCLK division 1 to 8, four row-scan
// grayscales and a subframe rate of 32, 64 or 128.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& sm16380shDisplayTable();
