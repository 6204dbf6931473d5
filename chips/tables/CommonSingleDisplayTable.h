// The default driver-chip panel, for every chip without a panel of its own.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& commonSingleDisplayTable();
