/*
 * Builds the C8365 panel by giving the engine its description table.
 */
#include "chips/c8365/C8365Display.h"

#include "chips/c8365/C8365DisplayTable.h"

C8365Display::C8365Display(QWidget* parent) : ChipPanelEngine(c8365DisplayTable(), parent) {}
