#include "chips/panels/ICN2065Display.h"

#include "chips/tables/ICN2065DisplayTable.h"

ICN2065Display::ICN2065Display(QWidget* parent) : ChipPanelEngine(icn2065DisplayTable(), parent) {}
