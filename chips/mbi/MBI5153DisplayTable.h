// Description of the MBI5153 panel: a GCLK chosen from the DCLK texts and
// three single register bits (GCLK multiplication, grayscale bits, refresh
// times) whose writes keep bits 16-31 of their words.
#pragma once

#include "chips/engine/PanelDescription.h"

const panel_desc::Description& mbi5153DisplayTable();
