/*
 * Builds the panel by handing its constant description to the shared engine.
 */
#include "chips/sm/RT5965_5966Display.h"

#include "chips/sm/RT5965_5966DisplayTable.h"

RT5965_5966Display::RT5965_5966Display(QWidget* parent)
    : ChipPanelEngine(rt5965_5966DisplayTable(), parent) {}
