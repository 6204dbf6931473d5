/*
 * A panel without logic of its own: the table handed to the engine describes it.
 */
#include "chips/icn/ICN2163Display.h"

#include "chips/icn/ICN2163DisplayTable.h"

ICN2163Display::ICN2163Display(QWidget* parent) : ChipPanelEngine(icn2163DisplayTable(), parent) {}
