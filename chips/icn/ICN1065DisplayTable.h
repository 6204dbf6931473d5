// The ICN1065 panel written down row by row: its GCLK division kept as PLL
// dividers in words 12 and 13, refreshes and refresh times in word 3, the
// control mode as the whole of word 16.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn1065DisplayTable();
