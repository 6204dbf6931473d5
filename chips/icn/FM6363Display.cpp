/*
 * Builds the FM6363 panel by handing its description table to ChipPanelEngine.
 */
#include "chips/icn/FM6363Display.h"

#include "chips/icn/FM6363DisplayTable.h"

FM6363Display::FM6363Display(QWidget* parent) : ChipPanelEngine(fm6363DisplayTable(), parent) {}
