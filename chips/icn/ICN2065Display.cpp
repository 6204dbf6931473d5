/*
 * Hands the shared panel engine the ICN2065 description and adds no behaviour.
 */
#include "chips/icn/ICN2065Display.h"

#include "chips/icn/ICN2065DisplayTable.h"

ICN2065Display::ICN2065Display(QWidget* parent) : ChipPanelEngine(icn2065DisplayTable(), parent) {}
