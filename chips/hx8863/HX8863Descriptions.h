// The HX8863 chip as data: its panel and its register editor.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The panel, written down row by row.
const panel_desc::Description& hx8863DisplayTable();

// The register editor: its form with the irregular cell names the style
// sheet knows, its ten rows and the register bits behind them, the
// two-range gain and the defaults.
const editor_desc::Editor& hx8863EditorDescription();
