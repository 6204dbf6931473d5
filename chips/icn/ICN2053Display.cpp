/*
 * Hands the shared panel engine the ICN2053 description and adds no behaviour.
 */
#include "chips/icn/ICN2053Display.h"

#include "chips/icn/ICN2053DisplayTable.h"

ICN2053Display::ICN2053Display(QWidget* parent) : ChipPanelEngine(icn2053DisplayTable(), parent) {}
