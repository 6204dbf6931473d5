// Description of the ICN2153S panel: the ICN1065S panel's rows with the
// chip's own multiples, divider tables and refresh codes, and a frame
// insertion row that every load hides.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn2153sDisplayTable();
