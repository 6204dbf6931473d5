// The generic panel of the dual-latch driver chips.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& commonDoubleDisplayTable();
