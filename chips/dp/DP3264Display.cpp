/*
 * Hands the shared panel engine the DP3264 description and adds nothing.
 */
#include "chips/dp/DP3264Display.h"

#include "chips/dp/DP3264DisplayTable.h"

DP3264Display::DP3264Display(QWidget* parent) : ChipPanelEngine(dp3264DisplayTable(), parent) {}
