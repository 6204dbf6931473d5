// Description of the RT5965_5966 panel: a GCLK chosen from the DCLK texts,
// refresh times and the super-grayscale switch in register word 0, and the
// refresh rate and grayscale bits as read-outs.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& rt5965_5966DisplayTable();
