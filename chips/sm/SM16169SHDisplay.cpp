/*
 * Hands this chip's description table to the shared panel engine, adding nothing else.
 */
#include "chips/sm/SM16169SHDisplay.h"

#include "chips/sm/SM16169SHDisplayTable.h"

SM16169SHDisplay::SM16169SHDisplay(QWidget* parent)
    : ChipPanelEngine(sm16169shDisplayTable(), parent) {}
