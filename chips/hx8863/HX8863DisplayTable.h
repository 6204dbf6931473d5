// The HX8863 panel written down row by row.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& hx8863DisplayTable();
