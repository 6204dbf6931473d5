#include "chips/engine/PanelLog.h"

// Debug lines are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcChipPanels, "pivora.chips.panels", QtInfoMsg)
