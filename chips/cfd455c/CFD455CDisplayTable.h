// Description of the CFD455C panel: a GCLK chosen from the DCLK texts, the
// grayscale depth and refresh times as register codes, and the
// frequency-multiplication and frequency-mixing switches.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& cfd455cDisplayTable();
