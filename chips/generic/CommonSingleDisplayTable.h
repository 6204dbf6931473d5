// Description of the fallback panel, shown for chip codes the table gives no
// dedicated page.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& commonSingleDisplayTable();
