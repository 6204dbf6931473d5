// Description of the SM16380 panel: a GCLK chosen from the DCLK texts and
// stored as an index, and the refresh times as a two-bit code in word 0.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& sm16380DisplayTable();
