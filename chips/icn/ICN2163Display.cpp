#include "chips/panels/ICN2163Display.h"

#include "chips/tables/ICN2163DisplayTable.h"

ICN2163Display::ICN2163Display(QWidget* parent) : ChipPanelEngine(icn2163DisplayTable(), parent) {}
