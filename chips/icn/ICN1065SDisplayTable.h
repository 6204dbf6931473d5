// Description of the ICN1065S panel: a GCLK multiple kept as the PLL's P,
// M and N in register words 3, 2 and 4, split by the DCLK band and the
// Enhancement flag of word 35, and a refresh code in word 5 chosen from a
// list or, with the customise flag of word 34, typed in.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn1065sDisplayTable();
