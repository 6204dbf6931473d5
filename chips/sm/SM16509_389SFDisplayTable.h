// Description of the SM16509_389SF panel: the PLL words and row-scan value
// of the SM16389 panel, its multiple read back by divider pair and chosen
// again on every refresh.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& sm16509_389SFDisplayTable();
