#include "chips/panels/CFD455CDisplay.h"

#include "chips/tables/CFD455CDisplayTable.h"

CFD455CDisplay::CFD455CDisplay(QWidget* parent) : ChipPanelEngine(cfd455cDisplayTable(), parent) {}
