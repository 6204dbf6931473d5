// Rows of the one-wire chips' panel: rate, gray depth, the two reverse flags
// and the two pulse lengths (plain record fields), next to the timing they
// give.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& zeroChipDisplayTable();
