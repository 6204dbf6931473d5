// The generic panels as data.
#pragma once

#include "chips/engine/PanelDescription.h"

// The fallback panel, shown for chip codes the table gives no dedicated
// page.
const panel_desc::Description& commonSingleDisplayTable();
// The generic panel of the dual-latch driver chips.
const panel_desc::Description& commonDoubleDisplayTable();
