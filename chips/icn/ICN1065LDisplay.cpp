/*
 * Builds the ICN1065L panel by handing its constant description to the shared engine.
 */
#include "chips/icn/ICN1065LDisplay.h"

#include "chips/icn/ICN1065LDisplayTable.h"

ICN1065LDisplay::ICN1065LDisplay(QWidget* parent)
    : ChipPanelEngine(icn1065lDisplayTable(), parent) {}
