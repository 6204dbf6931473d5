// Description of the single-wire chips' panel: the line's data rate, gray
// depth, break-reverse flags and high-pulse lengths, all record scalars, with
// the bit period and low-level lengths shown beside them.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& zeroChipDisplayTable();
