/*
 * Constructs the single-wire panel from its description table.
 */
#include "chips/singlewire/ZeroChipDisplay.h"

#include "chips/singlewire/ZeroChipDisplayTable.h"

ZeroChipDisplay::ZeroChipDisplay(QWidget* parent)
    : ChipPanelEngine(zeroChipDisplayTable(), parent) {}
