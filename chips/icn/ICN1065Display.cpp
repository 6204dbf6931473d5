/*
 * Builds the ICN1065 panel by handing its constant description to the shared engine.
 */
#include "chips/icn/ICN1065Display.h"

#include "chips/icn/ICN1065DisplayTable.h"

ICN1065Display::ICN1065Display(QWidget* parent) : ChipPanelEngine(icn1065DisplayTable(), parent) {}
