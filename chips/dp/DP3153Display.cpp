/*
 * Hands the shared panel engine the DP3153 description and adds nothing.
 */
#include "chips/dp/DP3153Display.h"

#include "chips/dp/DP3153DisplayTable.h"

DP3153Display::DP3153Display(QWidget* parent) : ChipPanelEngine(dp3153DisplayTable(), parent) {}
