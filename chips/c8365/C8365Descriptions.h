// The C8365 chip as data: its panel and its register editor.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The panel: refresh times, GCLK division and multiple in driver registers,
// with the GCLK read-out they give.
const panel_desc::Description& c8365DisplayTable();

// The register editor: its form, its nineteen rows and the register bits
// behind them, the gain, the defaults and the dead-pixel pulse.
const editor_desc::Editor& c8365EditorDescription();
