/*
 * Builds a ChipPanelEngine panel from the description that sm16380shDisplayTable returns.
 */
#include "chips/sm/SM16380SHDisplay.h"

#include "chips/sm/SM16380SHDisplayTable.h"

SM16380SHDisplay::SM16380SHDisplay(QWidget* parent)
    : ChipPanelEngine(sm16380shDisplayTable(), parent) {}
