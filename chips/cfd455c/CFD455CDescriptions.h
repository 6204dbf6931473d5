// The CFD455C chip as data: its panel and its register editor.
#pragma once

#include "chips/engine/EditorDescription.h"
#include "chips/engine/PanelDescription.h"

// The panel: a GCLK chosen from the DCLK texts, the grayscale depth and
// refresh times as register codes, and the frequency-multiplication and
// frequency-mixing switches.
const panel_desc::Description& cfd455cDisplayTable();

// The register editor: its form, its twenty-two rows and the register bits
// behind them, the gain, the defaults and the tool tips of the data-output
// boxes.
const editor_desc::Editor& cfd455cEditorDescription();
