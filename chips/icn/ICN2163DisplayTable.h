// Description of the ICN2163 panel: the FM6363 panel's form under its own
// names, with a load line.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& icn2163DisplayTable();
