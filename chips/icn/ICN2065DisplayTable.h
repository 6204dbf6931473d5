// The ICN2065 panel's rows: the band's GCLK multiples stored as dividers in
// words 4-6, the refresh times as a code in
// red words 7 and 8, and the refresh rate, grayscale bits and GCLK as
// read-outs.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn2065DisplayTable();
