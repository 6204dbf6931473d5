// The DP chips as data: their panels and register editors.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The DP3153 panel: the GCLK division and the pulses per row in driver
// registers, the edge selection in word 21, and the GCLK read-out the
// division multiplies.
const panel_desc::Description& dp3153DisplayTable();
// The DP3264 panel (also DP3265, DP3364 and DP3269_3256): the GCLK division
// shown as the core decodes it, the pulses per row in word 2, and the GCLK
// read-out the division multiplies.
const panel_desc::Description& dp3264DisplayTable();

// The DP3153 register editor: its form, its fifteen rows and the register
// bits behind them, the current-output follower, the energy-saving switch
// and list, the gain and the defaults.
const editor_desc::Editor& dp3153EditorDescription();
// The DP3264 register editor: its form, its thirteen rows and the register
// bits behind them, the gain, the defaults and the widgets the energy-saving
// and high-grayscale refresh switches drive.
const editor_desc::Editor& dp3264EditorDescription();
// The DP3265 register editor: the DP3264 editor's rows and register bits
// with two rows more (coupling 1 in word 7, low-gray enhancement in word 8
// bit 0), its own defaults, and the same gain and switches.
const editor_desc::Editor& dp3265EditorDescription();
