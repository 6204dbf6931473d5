/*
 * Builds the ICN1063 panel by handing its description table to ChipPanelEngine.
 */
#include "chips/icn/ICN1063Display.h"

#include "chips/icn/ICN1063DisplayTable.h"

ICN1063Display::ICN1063Display(QWidget* parent) : ChipPanelEngine(icn1063DisplayTable(), parent) {}
