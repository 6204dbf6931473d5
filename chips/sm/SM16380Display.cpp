/*
 * Builds a ChipPanelEngine panel from the description that sm16380DisplayTable returns.
 */
#include "chips/sm/SM16380Display.h"

#include "chips/sm/SM16380DisplayTable.h"

SM16380Display::SM16380Display(QWidget* parent) : ChipPanelEngine(sm16380DisplayTable(), parent) {}
