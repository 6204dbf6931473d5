// Description of the SM16389 panel: a GCLK multiple kept as the PLL's
// dividers in register words 4-6, a row-scan grayscale value in word 8,
// and the refresh rate, grayscale bits and GCLK as read-outs.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& sm16389DisplayTable();
