/*
 * Sets up the CFD455C panel by giving the shared engine its description.
 */
#include "chips/cfd455c/CFD455CDisplay.h"

#include "chips/cfd455c/CFD455CDisplayTable.h"

CFD455CDisplay::CFD455CDisplay(QWidget* parent) : ChipPanelEngine(cfd455cDisplayTable(), parent) {}
