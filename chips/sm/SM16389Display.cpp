/*
 * Builds the panel by handing the chip's constant description to ChipPanelEngine.
 */
#include "chips/sm/SM16389Display.h"

#include "chips/sm/SM16389DisplayTable.h"

SM16389Display::SM16389Display(QWidget* parent) : ChipPanelEngine(sm16389DisplayTable(), parent) {}
